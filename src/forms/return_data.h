// The return in memory beyond its records: the copy list, the posting area,
// the return-wide scratch block, the return's name and description, the fee,
// the letters and the saved flag.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "forms/copy_list.h"

namespace ny94::forms {

constexpr int kPostingAreaSize = 348;
constexpr int kScratchBlockSize = 468;
// Client instruction letter and client statement: 120 lines of 65
// characters, each with its NUL.
constexpr int kLetterTextSize = 7920;

struct ReturnData {
  CopyList copies;
  std::array<uint8_t, kPostingAreaSize> posting{};
  std::array<uint8_t, kScratchBlockSize> scratch{};
  std::string name = std::string(8, ' ');          // return file name, blank = none
  std::string description = std::string(25, ' ');
  int32_t fee = 0;
  char letter_created = 'N';       // client instruction letter
  char statement_created = 'N';    // client statement
  std::array<uint8_t, kLetterTextSize> letter_text{};
  std::array<uint8_t, kLetterTextSize> statement_text{};
  bool saved = true;               // no unsaved changes
};

// The temp work file holding the copies that are not in memory.
struct TempWorkFile {
  std::string path;                // temp work directory + "TEMP!.S94"
  std::FILE* file = nullptr;

  void close() {
    if (file) std::fclose(file);
    file = nullptr;
  }
};

}  // namespace ny94::forms
