#include "model/statement.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/message_numbers.h"
#include "model/activate.h"
#include "model/copies.h"
#include "model/session.h"
#include "platform/keys.h"
#include "model/record_access.h"
#include "screen/menu.h"
#include "screen/text.h"
#include "screen/video.h"

namespace ny94::model {
namespace {

namespace STMT = fields::STMT;
using fields::STMT::kForm;

constexpr std::array<fields::Field, kStatementLines> kDescriptions = {
    STMT::description1,  STMT::description2,  STMT::description3,  STMT::description4,  STMT::description5,
    STMT::description6,  STMT::description7,  STMT::description8,  STMT::description9,  STMT::description10,
    STMT::description11, STMT::description12, STMT::description13, STMT::description14, STMT::description15,
    STMT::description16, STMT::description17, STMT::description18, STMT::description19, STMT::description20,
    STMT::description21, STMT::description22, STMT::description23, STMT::description24, STMT::description25,
    STMT::description26, STMT::description27, STMT::description28, STMT::description29, STMT::description30,
    STMT::description31, STMT::description32, STMT::description33, STMT::description34, STMT::description35,
    STMT::description36, STMT::description37, STMT::description38, STMT::description39, STMT::description40,
    STMT::description41, STMT::description42, STMT::description43, STMT::description44, STMT::description45};
constexpr std::array<fields::Field, kStatementLines> kAmounts = {
    STMT::amount1,  STMT::amount2,  STMT::amount3,  STMT::amount4,  STMT::amount5,  STMT::amount6,
    STMT::amount7,  STMT::amount8,  STMT::amount9,  STMT::amount10, STMT::amount11, STMT::amount12,
    STMT::amount13, STMT::amount14, STMT::amount15, STMT::amount16, STMT::amount17, STMT::amount18,
    STMT::amount19, STMT::amount20, STMT::amount21, STMT::amount22, STMT::amount23, STMT::amount24,
    STMT::amount25, STMT::amount26, STMT::amount27, STMT::amount28, STMT::amount29, STMT::amount30,
    STMT::amount31, STMT::amount32, STMT::amount33, STMT::amount34, STMT::amount35, STMT::amount36,
    STMT::amount37, STMT::amount38, STMT::amount39, STMT::amount40, STMT::amount41, STMT::amount42,
    STMT::amount43, STMT::amount44, STMT::amount45};

constexpr int kLinesPerPage = 15;
constexpr int kHeadFields = 3;        // heading, total and title on every page
constexpr uint8_t kOverrideBit = 0x80;

uint8_t* record(Session& f) {
  activate_form_record(f.screen, kForm);
  return f.screen.records.work.data();
}

uint8_t& amount_flag(Session& f, int line) {
  return f.screen.records.line_flags[kForm][static_cast<size_t>(kAmounts[static_cast<size_t>(line)].index)];
}

// A flag byte that names the copy attached to the line.
bool names_copy(const Session& f, uint8_t flag) {
  return flag != 0 && (flag & kOverrideBit) == 0 && flag <= f.ret.copies.count;
}

bool description_blank(const uint8_t* rec, int line) {
  return model::text(rec, kDescriptions[static_cast<size_t>(line)]).find_first_not_of(' ') == std::string_view::npos;
}

// A line insert may use: nothing on it, and nothing attached to it that
// the lines moving down would overwrite.
bool free_line(Session& f, const uint8_t* rec, int line) {
  return description_blank(rec, line) && model::get(rec, kAmounts[static_cast<size_t>(line)]) == 0 &&
         amount_flag(f, line) == 0;
}

void blank_line(Session& f, uint8_t* rec, int line) {
  model::put_text(rec, kDescriptions[static_cast<size_t>(line)], "");
  model::put(rec, kAmounts[static_cast<size_t>(line)], 0);
  amount_flag(f, line) = 0;
}

char folded(uint8_t c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

// <0, 0, >0 as description a sorts before, with or after description b,
// letters without regard to case, over the whole width.
int compare_descriptions(const uint8_t* rec, int a, int b) {
  const uint8_t* x = rec + kDescriptions[static_cast<size_t>(a)].offset;
  const uint8_t* y = rec + kDescriptions[static_cast<size_t>(b)].offset;
  for (int i = 0; i < kDescriptions[0].width; ++i) {
    const auto cx = static_cast<uint8_t>(folded(x[i]));
    const auto cy = static_cast<uint8_t>(folded(y[i]));
    if (cx != cy) return cx < cy ? -1 : 1;
  }
  return 0;
}

bool out_of_order(const uint8_t* rec, int i, int j, char key, char direction) {
  const bool ascending = direction == 'A';
  if (key == 'D') {
    const int c = compare_descriptions(rec, i, j);
    return ascending ? c > 0 : c < 0;
  }
  const int32_t a = model::get(rec, kAmounts[static_cast<size_t>(i)]);
  const int32_t b = model::get(rec, kAmounts[static_cast<size_t>(j)]);
  return ascending ? a > b : a < b;
}

}  // namespace

fields::Field statement_description(int line) { return kDescriptions[static_cast<size_t>(line)]; }
fields::Field statement_amount(int line) { return kAmounts[static_cast<size_t>(line)]; }

int statement_line_of_field(int field) {
  const int fields_per_page = kHeadFields + 2 * kLinesPerPage;
  if (field < 0 || field >= 3 * fields_per_page) return -1;
  const int page = field / fields_per_page;
  const int within = field % fields_per_page - kHeadFields;
  if (within < 0) return -1;
  return page * kLinesPerPage + within / 2;
}

void build_statement_heading(Session& f, int copy_index) {
  if (copy_index <= 0 || copy_index > f.ret.copies.count) return;
  const CopyEntry& c = f.ret.copies.entries[static_cast<size_t>(copy_index)];
  const auto label_end = std::find(c.label.begin(), c.label.end(), '\0');
  const std::string line = " Line " + std::string(c.label.begin(), label_end);
  std::string title = f.screen.forms[c.parent_form].title;
  screen::trim_right(title);
  // A title too long for the heading gives way, so the line always shows.
  const size_t room = STMT::heading.width > line.size() ? STMT::heading.width - line.size() : 0;
  if (title.size() > room) title.resize(room);
  model::put_text(record(f), STMT::heading, title + line);
}

void show_statement_total(Session& f) {
  uint8_t* rec = record(f);
  int64_t sum = 0;
  for (const fields::Field& amount : kAmounts) sum += model::get(rec, amount);
  // The total is a 32-bit amount like every other; one past the range is
  // held to its nearest end, as the computations hold their figures.
  const auto total = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
  model::put(rec, STMT::total, total);

  const auto& fields = f.screen.store.forms.fields;
  if (f.screen.store.loaded_form != kForm || STMT::total.index >= static_cast<int>(fields.size())) return;
  const screen::FieldDesc& d = fields[static_cast<size_t>(STMT::total.index)];
  screen::Ui& ui = f.ui;
  ui.attr = ui.colours.field;
  screen::put_text(ui, d.row, d.column, screen::format_amount(total, d.width, 2));
}

void start_statement_with(Session& f, int copy_index, std::string_view description, int32_t amount) {
  if (!select_copy(f, kForm, copy_index)) return;
  activate_form_record(f.screen, kForm);
  uint8_t* rec = record(f);
  model::put_text(rec, statement_description(0), description);
  model::put(rec, statement_amount(0), amount);
  model::put(rec, STMT::total, amount);
  f.mark_changed();
}

void exchange_statement_lines(Session& f, int a, int b) {
  if (a == b || a < 0 || b < 0 || a >= kStatementLines || b >= kStatementLines) return;
  uint8_t* rec = record(f);
  const fields::Field da = kDescriptions[static_cast<size_t>(a)], db = kDescriptions[static_cast<size_t>(b)];
  // The characters change places; each keeps its terminator.
  std::swap_ranges(rec + da.offset, rec + da.offset + da.width, rec + db.offset);
  const fields::Field aa = kAmounts[static_cast<size_t>(a)], ab = kAmounts[static_cast<size_t>(b)];
  const int32_t amount_a = model::get(rec, aa);
  model::put(rec, aa, model::get(rec, ab));
  model::put(rec, ab, amount_a);

  uint8_t& flag_a = amount_flag(f, a);
  uint8_t& flag_b = amount_flag(f, b);
  std::swap(flag_a, flag_b);
  // A copy attached to a line goes where its line went.
  for (const auto& [flag, field] : {std::pair{flag_a, aa.index}, std::pair{flag_b, ab.index}}) {
    if (!names_copy(f, flag)) continue;
    CopyEntry& c = f.ret.copies.entries[flag];
    c.parent_line = static_cast<uint8_t>(field);
    c.second_parent_line = static_cast<uint8_t>(field);
  }
}

int insert_statement_line(Session& f, int field) {
  const int line = statement_line_of_field(field);
  if (line < 0) return 0;
  uint8_t* rec = record(f);
  int free = -1;
  for (int b = kStatementLines - 1; b > line && free < 0; --b)
    if (free_line(f, rec, b)) free = b;
  if (free < 0) {
    screen::show_message(f.ui, msg::kNoBlankLineBelow);
    return 0;
  }
  // The free line climbs to the cursor; the lines it passes move down one,
  // with whatever is attached to them.
  for (int i = free - 1; i >= line; --i) exchange_statement_lines(f, i, i + 1);
  blank_line(f, rec, line);
  return 1;
}

int delete_statement_line(Session& f, int field) {
  const int line = statement_line_of_field(field);
  if (line < 0) return 0;
  // Removing the line would leave its copy posting into whatever line moved
  // up; the copy has to be deleted first.
  if (names_copy(f, amount_flag(f, line))) {
    screen::show_message(f.ui, msg::kSupportingFormPresent);
    return 0;
  }
  uint8_t* rec = record(f);
  blank_line(f, rec, line);
  for (int j = line + 1; j < kStatementLines; ++j) exchange_statement_lines(f, j - 1, j);
  return 1;
}

void sort_statement(Session& f, char key, char direction) {
  const uint8_t* rec = record(f);
  for (int i = 0; i < kStatementLines - 1; ++i) {
    for (int j = i + 1; j < kStatementLines; ++j) {
      const bool blank_j = description_blank(rec, j);
      if (description_blank(rec, i) && !blank_j) {
        exchange_statement_lines(f, i, j);
      } else if (!blank_j && out_of_order(rec, i, j, key, direction)) {
        exchange_statement_lines(f, i, j);
      }
    }
  }
}

}  // namespace ny94::model
