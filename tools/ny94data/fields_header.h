// The generated C++ header of field constants: index, record offset, type
// and width of every named field, one namespace per form.
#pragma once
#include <string>
#include <vector>

#include "catalogue.h"
#include "screen_source.h"

namespace ny94::data {

// Forms are named by their catalogue names, menu screen files NYSCRN1 ...
// NYSCRN4.  `screens` may come in any order; the header lists them by form
// number, then the menus.
std::string fields_header(const std::vector<CatalogueEntry>& catalogue, const std::vector<const ScreenSource*>& screens);

}  // namespace ny94::data
