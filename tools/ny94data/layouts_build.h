// The print layouts of a build: every data/layouts/*.lay source compiled
// against the catalogue and the form screens.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "compiler.h"
#include "diagnostics.h"
#include "layout_source.h"

namespace ny94::data {

// Compiles the layout sources; appends their files (NAME.P94, GXNAME.P94)
// to `files`.  `compiled` (when given) receives the parsed layouts.
bool compile_layouts(const std::vector<const SourceFile*>& sources, const std::vector<CatalogueEntry>& catalogue,
                     const std::map<int, const ScreenSource*>& screens,
                     std::vector<std::pair<std::string, std::string>>& files, Diagnostics& d,
                     std::vector<LayoutSource>* compiled = nullptr);

}  // namespace ny94::data
