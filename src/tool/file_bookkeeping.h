// What a return file holds beside the return itself: the date and time its
// header was written with, and the temp work file position each copy-list
// entry had in memory when it was written.  The reader drops both; the
// tool's JSON keeps them, so that a file built from the JSON of another is
// that file byte for byte.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "returns/return_file.h"

namespace ny94::tool {

struct FileBookkeeping {
  std::string stamp;                     // the header's 13 characters of date and time
  std::vector<int32_t> temp_positions;   // by copy index
};

// Taken from the bytes of a file that loaded.
FileBookkeeping bookkeeping_of(const std::vector<uint8_t>& bytes, const returns::FormShapes& shapes);

// Writes them into the bytes the program's writer made: the stamp when it
// is given, each copy's position when the list has one for it.
void apply_bookkeeping(std::vector<uint8_t>& bytes, const returns::FormShapes& shapes, const FileBookkeeping& keep);

}  // namespace ny94::tool
