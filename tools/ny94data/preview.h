// A page of a screen file drawn by the program's own screen code on a
// headless machine, as text.
#pragma once
#include <string>

namespace ny94::data {

// `form` 1..26 reads the form from a screen file with a header of offsets
// (VO94.S94); 0 reads a menu screen file.  Fields show empty.  On failure
// returns false with the reason in `error`.
bool preview_page(const std::string& host_path, int form, int page, std::string& text, std::string& error);

}  // namespace ny94::data
