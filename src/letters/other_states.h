// The results of up to three other state returns prepared with the
// companion state programs: each program's link file (xxLINK.F94 in its
// program directory) says which fields of its return file hold which
// amounts, and the state's return file of this client gives the amounts.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace ny94::model {
struct Session;
}

namespace ny94::letters {

// The five amounts an "M" line of a link file names, in its order.
enum StateAmount { kOverpaid, kRefund, kCredit, kDue, kPenalty, kStateAmounts };

struct LinkAmounts {     // an "M" line
  std::string state;     // the state code in effect when it was read
  int form = 0;
  std::array<int, kStateAmounts> fields{};
};
struct LinkQuarters {    // the "E" line
  bool set = false;
  int form = 0;
  std::array<int, 4> fields{};
};

struct OtherState {
  std::string code;               // from the link file's "S" line
  std::string name;               // up to 15 characters, from its "N" line
  std::string extension;          // "." + code + "4": the state's return files
  std::vector<LinkAmounts> amount_links;  // at most 3
  LinkQuarters quarter_link;
  std::array<uint8_t, 4> extra{};         // from the return file's "A" record
  std::array<int32_t, kStateAmounts> amounts{};
  std::array<int32_t, 4> quarters{};
  char present = 'N';             // 'Y': this client's state return was read
};

// Entry 0 stays empty: the state keywords of an entry that is not 1 to 3,
// or not present, read it.
struct OtherStates {
  std::array<OtherState, 4> entries{};
  const OtherState& entry(int n) const {
    return n >= 1 && n <= 3 && entries[static_cast<size_t>(n)].present == 'Y' ? entries[static_cast<size_t>(n)]
                                                                              : entries[0];
  }
};

constexpr int kMaxAmountLinks = 3;

// Reads a link file's lines into the entry (its earlier link data cleared).
void read_link_file(std::FILE* file, OtherState& state);

// Reads a state return file's records into the entry's amounts and extra
// value.  false when a record length is outside 2 to 258 or the file ends
// inside a record: the values read so far stay.
bool read_state_return(std::FILE* file, OtherState& state);

// For every configured entry: link file (again when its code changed) and
// this client's state return, with message 28 for a damaged one.
void refresh_other_states(model::Session& f, const std::string& program_dir, OtherStates& states);

}  // namespace ny94::letters
