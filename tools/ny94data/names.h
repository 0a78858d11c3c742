// Names that become C++ identifiers in the generated field header.
#pragma once
#include <string_view>

namespace ny94::data {

// A C++ identifier that is no keyword and none of the names the header
// itself declares.
bool usable_field_name(std::string_view name);

}  // namespace ny94::data
