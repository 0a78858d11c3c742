// Printer driver sources (data/drivers/NAME.drv) into the driver files
// NAME.DRV.
//
// Source lines, "#" starting a comment where a word could begin:
//   A "\e@"           control string A: the quoted bytes, \e an ESC, \xHH any
//                     byte, \\ a backslash
//   P 27,64,          a number list: decimal numbers, each followed by a comma
// The driver file gets one line per statement, "A=" with the raw bytes in
// double quotes, or the key and its numbers, each ended by a line feed.
#pragma once
#include <string>
#include <utility>

#include "compiler.h"
#include "diagnostics.h"

namespace ny94::data {

// The program file name ("EPSON9.DRV") and its bytes; an empty name after
// errors.
std::pair<std::string, std::string> compile_driver(const SourceFile& source, Diagnostics& d);

}  // namespace ny94::data
