#include "letters/other_states.h"

#include <cstdlib>
#include <string_view>

#include "base/message_numbers.h"
#include "base/text_trim.h"
#include "model/session.h"
#include "screen/menu.h"
#include "screen/text.h"

namespace ny94::letters {

namespace {

constexpr int kMaxRecord = 258;
constexpr size_t kMaxStateName = 15;

// Decimal numbers, each followed by a comma, after the record letter and
// its comma.  Text after the last comma is not a number.
std::vector<int> numbers_of(std::string_view line) {
  std::vector<int> out;
  size_t at = 2;
  for (;;) {
    const size_t comma = line.find(',', at);
    if (comma == std::string_view::npos || comma > at + 9) return out;
    out.push_back(std::atoi(std::string(line.substr(at, comma - at)).c_str()));
    at = comma + 1;
  }
}

int32_t le32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// Field record: type, field number (16 bits), type byte, flag byte, value.
void take_field(OtherState& state, int form, const uint8_t* record, size_t size) {
  if (size < 9) return;
  const int field = record[1] | record[2] << 8;
  const int type = record[3] & 0x0F;
  if (type != 5 && type != 7 && type != 9) return;  // "$", "Z", "X"
  const int32_t value = le32(record + 5);
  auto same = [](int a, int b) { return (a & 0xFF) == (b & 0xFF); };
  for (const LinkAmounts& link : state.amount_links) {
    if (link.state != state.code || !same(link.form, form)) continue;
    for (int k = 0; k < kStateAmounts; ++k) {
      if (same(link.fields[static_cast<size_t>(k)], field)) state.amounts[static_cast<size_t>(k)] = value;
    }
  }
  if (state.quarter_link.set && same(state.quarter_link.form, form)) {
    for (size_t q = 0; q < 4; ++q) {
      if (same(state.quarter_link.fields[q], field)) {
        state.quarters[q] = value;
        break;
      }
    }
  }
}

void forget_link(OtherState& state) {
  state.code.clear();
  state.name.clear();
  state.extension.clear();
  state.amount_links.clear();
  state.quarter_link = LinkQuarters{};
}

}  // namespace

void read_link_file(std::FILE* file, OtherState& state) {
  forget_link(state);
  std::string line;
  while (screen::read_line(file, line)) {
    if (line.size() < 2 || line[1] != ',') continue;
    const std::string_view rest = std::string_view(line).substr(2);
    switch (line[0]) {
      case 'S':
        state.code = std::string(rest.substr(0, 2));
        state.extension = "." + state.code + "4";
        break;
      case 'N': state.name = base::trimmed_right(std::string(rest.substr(0, kMaxStateName))); break;
      case 'M': {
        const std::vector<int> n = numbers_of(line);
        if (n.size() < 6 || state.amount_links.size() >= kMaxAmountLinks) break;
        LinkAmounts link{state.code, n[0], {n[1], n[2], n[3], n[4], n[5]}};
        state.amount_links.push_back(link);
        break;
      }
      case 'E': {
        const std::vector<int> n = numbers_of(line);
        if (n.size() < 5) break;
        state.quarter_link = LinkQuarters{true, n[0], {n[1], n[2], n[3], n[4]}};
        break;
      }
      default: break;
    }
  }
}

bool read_state_return(std::FILE* file, OtherState& state) {
  int form = 0;
  uint8_t record[kMaxRecord];
  for (;;) {
    uint8_t length_bytes[2];
    const size_t got = std::fread(length_bytes, 1, 2, file);
    if (got == 0) return true;  // the file ends between records
    if (got < 2) return false;
    const size_t length = static_cast<size_t>(length_bytes[0] | length_bytes[1] << 8);
    if (length < 2 || length > kMaxRecord) return false;
    const size_t size = length - 2;
    if (std::fread(record, 1, size, file) != size) return false;
    if (size == 0) continue;
    switch (record[0]) {
      case 'H':
      case 'E': break;
      case 'S': return true;
      case 'F':
        if (size >= 2) form = record[1];
        break;
      case 'A':
        if (std::fread(state.extra.data(), 1, 4, file) != 4) return false;
        break;
      default: take_field(state, form, record, size); break;
    }
  }
}

void refresh_other_states(model::Session& f, const std::string& program_dir, OtherStates& states) {
  for (int n = 1; n <= 3; ++n) {
    const settings::OtherState& configured = f.options.other_states[static_cast<size_t>(n - 1)];
    OtherState& state = states.entries[static_cast<size_t>(n)];
    const std::string code = base::trimmed_right(configured.code);
    if (code.empty()) {
      state.present = 'N';
      continue;
    }
    state.present = 'N';
    state.amounts = {};
    state.quarters = {};
    state.extra = {};
    std::string program = base::trimmed_right(configured.program_dir);
    if (program.empty()) program = program_dir;
    // The link file is read again whenever the code it gave differs from
    // the configured one (a missing file gave none).
    if (state.code != code) {
      std::FILE* link = f.machine.drives.open(screen::build_path(program, code + "LINK.F94"), "r");
      if (link == nullptr) {
        forget_link(state);
        continue;
      }
      read_link_file(link, state);
      std::fclose(link);
    }
    const std::string name = base::trimmed_right(f.ret.name);
    if (state.extension.empty() || name.empty()) continue;
    std::string data = base::trimmed_right(configured.data_dir);
    if (data.empty()) data = program;
    std::FILE* file = f.machine.drives.open(screen::build_path(data, name, state.extension), "rb");
    if (file == nullptr) continue;
    state.present = 'Y';
    const bool read = read_state_return(file, state);
    std::fclose(file);
    if (!read) screen::show_message(f.ui, msg::kLoadError);
  }
}

}  // namespace ny94::letters
