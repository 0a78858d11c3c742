// JSON text written straight into one growing buffer.  The program's texts
// are code page 437 bytes: they come out in UTF-8 as the characters the
// screen shows for them, with every control byte escaped.  Host file names
// are the host's own bytes (UTF-8), checked and escaped by nlohmann-json.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ny94::tool {

// The text as a quoted JSON string.
void append_json_string(std::string& out, std::string_view cp437);
std::string json_string(std::string_view cp437);
// A host path or other UTF-8 text as a quoted JSON string; a byte that is
// not UTF-8 becomes U+FFFD.
void append_json_host_text(std::string& out, std::string_view utf8);
void append_json_int(std::string& out, int64_t value);
// The inverse of append_json_string: UTF-8 text as code page 437 bytes,
// control characters as themselves; false for a character the code page
// does not have or text that is not UTF-8.
bool code_page_text(std::string_view utf8, std::string& cp437);

}  // namespace ny94::tool
