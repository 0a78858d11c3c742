// A return from the JSON `dump` prints: every member checked against the
// forms' fields, every refusal naming its place, and the return turned into
// the bytes of a return file the program's reader then loads.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "returns/return_file.h"
#include "tool/file_bookkeeping.h"

namespace ny94::tool {

struct BuiltReturn {
  std::vector<uint8_t> bytes;   // a return file for the program's reader
  FileBookkeeping file;         // what the JSON says of the file beside the return
};

// False with `error` set ("copies[2].fields[7]: ...") when the text is not
// such a return; `shapes` are the forms' field layouts.
bool build_return(const std::string& json_text, const returns::FormShapes& shapes, BuiltReturn& out,
                  std::string& error);

}  // namespace ny94::tool
