// JSON strings of the program's texts, which are code page 437 bytes.
#pragma once
#include <string>
#include <string_view>

namespace ny94::tool {

// The text as a quoted JSON string in UTF-8: bytes above 127 as the
// characters the screen shows for them, control bytes escaped.
std::string json_string(std::string_view cp437);

}  // namespace ny94::tool
