// The return in memory beyond its records: the copy list, the posting area,
// the return-wide scratch block, the return's name and description, the fee,
// the letters and the saved flag.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/copy_list.h"

namespace ny94::model {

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
  // Per form, the bytes the file holds at a place as this program last
  // wrote or read them there: a copy that goes out unchanged is not
  // written again.  Forgotten whenever the file may be another one.
  struct Known {
    int32_t position = -1;
    std::vector<uint8_t> bytes;
  };
  std::array<Known, 27> known{};

  void forget() {
    for (Known& k : known) k.position = -1;
  }
  void close() {
    if (file) std::fclose(file);
    file = nullptr;
    forget();
  }
};

}  // namespace ny94::model
