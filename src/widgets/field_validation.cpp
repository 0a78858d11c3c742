// Field validation: codes, dates and the special entries of number fields,
// checked when the preparer leaves a field of a form page.
#include "widgets/field_validation.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/message_numbers.h"
#include "base/text_trim.h"
#include "widgets/field_input.h"
#include "widgets/widgets.h"
#include "ny94/fields.h"
#include "screen/menu.h"

namespace ny94::widgets {

namespace {

constexpr int kDateBefore94 = 35;
constexpr int kDateBefore95 = 36;

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

bool same_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

bool all_blank(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

// The number in two characters, read as a decimal conversion reads it:
// leading blanks, then the digits.
int two_digit_number(std::string_view t, size_t at) {
  int value = 0;
  size_t i = at;
  const size_t end = std::min(t.size(), at + 2);
  while (i < end && t[i] == ' ') ++i;
  for (; i < end && is_digit(t[i]); ++i) value = value * 10 + (t[i] - '0');
  return value;
}

int16_t read_i16(const uint8_t* p) { return static_cast<int16_t>(p[0] | p[1] << 8); }

char filing_status(const Widgets& f) {
  return static_cast<char>(f.screen.records.main[static_cast<size_t>(fields::IT201::status.offset)]);
}

// Sets the first character, keeping the return's saved flag honest.
void set_first(Widgets& f, screen::FieldDesc& d, char c) {
  if (static_cast<char>(d.value[0]) == c) return;
  d.value[0] = static_cast<uint8_t>(c);
  f.mark_changed();
}

void set_text(Widgets& f, screen::FieldDesc& d, std::string_view text) {
  if (stored_text(d) == text) return;
  store_text(d, text);
  f.mark_changed();
}

std::string upper_cased(std::string t) {
  for (char& c : t) c = upper(c);
  return t;
}

bool value_empty(const screen::FieldDesc& d) {
  if (d.value == nullptr) return true;
  switch (d.type_code()) {
    case 0: return all_blank(std::string_view(reinterpret_cast<const char*>(d.value), d.width));
    case 1:
    case 2: return d.value[0] == ' ' || d.value[0] == 0;
    case 3: return d.value[0] == 0 && d.value[1] == 0;
    default: return d.value[0] == 0 && d.value[1] == 0 && d.value[2] == 0 && d.value[3] == 0;
  }
}

// The fields after an owner code up to the next one (a wage statement) are
// all empty.
bool nothing_owned(Widgets& f, const screen::FieldDesc& owner) {
  for (const screen::ScreenBuffers* b : {&f.screen.store.forms, &f.screen.store.menus}) {
    const std::vector<screen::FieldDesc>& fields = b->fields;
    auto at = std::find_if(fields.begin(), fields.end(), [&](const screen::FieldDesc& x) { return &x == &owner; });
    if (at == fields.end()) continue;
    for (++at; at != fields.end() && at->code != "EE"; ++at)
      if (!value_empty(*at)) return false;
    return true;
  }
  return false;
}

int check_spouse_code(Widgets& f, screen::FieldDesc& d) {  // "EE"
  char c = static_cast<char>(d.value[0]);
  // A blank owner of an empty statement stays blank: a "1" there would
  // print a row of nothing but the owner.
  if ((c == ' ' || c == '\0') && nothing_owned(f, d)) return 0;
  if (c == ' ' || c == '\0') set_first(f, d, c = '1');
  if (c != '1' && c != '2') return msg::kInvalidValue;
  if (c == '2' && filing_status(f) != '2') return msg::kNotFilingJoint;
  return 0;
}

int check_joint_code(Widgets& f, screen::FieldDesc& d) {  // "YSJ"
  const bool joint = filing_status(f) == '2';
  char c = upper(static_cast<char>(d.value[0]));
  if (c == ' ' || c == '\0') c = joint ? '3' : '1';
  set_first(f, d, c);
  if (c != '1' && c != '2' && c != '3') return msg::kInvalidValue;
  if (c != '1' && !joint) return msg::kNotFilingJoint;
  return 0;
}

int check_ssn(std::string_view text) {
  static constexpr std::array<std::string_view, 10> kSpecial = {
      "NRA", "DECEDENT", "REFUSED", "TAXEXEMPT", "EXEMPT", "UNABLE", "AMISH", "MENNONITE", "SSA205(c)", "See Stmt"};
  if (text.size() >= 7 && same_ignoring_case(text.substr(0, 7), "APPLIED")) return 0;
  const std::string entry = base::trimmed_right(text);
  for (std::string_view special : kSpecial) {
    if (same_ignoring_case(entry, special)) return 0;
  }
  if (text.size() >= 10 && all_blank(text.substr(0, 10))) return 0;
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '-' || is_digit(c); });
  return plain ? 0 : msg::kInvalidValue;
}

// Dates of this tax year or later: a two-digit year from 1 up to `before`
// is refused with `message`.
int check_date_from(std::string_view text, int before, int message) {
  if (!date_ok(text, DateForm::kMonthDayYear)) return msg::kBadDate;
  const int year = two_digit_number(text, 6);
  return year >= 1 && year <= before ? message : 0;
}

int check(Widgets& f, screen::FieldDesc& d) {
  const std::string& code = d.code;
  if (code == "EE") return check_spouse_code(f, d);
  if (code == "YSJ") return check_joint_code(f, d);
  if (code == "mm") return read_i16(d.value) < 13 ? 0 : msg::kInvalidValue;
  if (code == "dd") return read_i16(d.value) < 32 ? 0 : msg::kInvalidValue;
  if (code == "MDY") return date_ok(stored_text(d), DateForm::kMonthDayYear) ? 0 : msg::kBadDate;
  if (code == "MY") return date_ok(stored_text(d), DateForm::kMonthYear) ? 0 : msg::kBadDate;
  if (code == "X") return check_box(d);
  if (code == "SDX") {
    const std::string text = upper_cased(stored_text(d));
    set_text(f, d, text);
    const char c = text.empty() ? ' ' : text[0];
    return c == 'S' || c == 'D' || c == 'X' || c == ' ' ? 0 : msg::kInvalidValue;
  }
  if (code == "SSN") return check_ssn(stored_text(d));
  if (code == "DT1") return check_date_from(stored_text(d), kTaxYear - 1, kDateBefore94);
  if (code == "DT2") return check_date_from(stored_text(d), kTaxYear, kDateBefore95);
  if (code.size() == 3 && code[0] == '1' && code[1] == '-' && code[2] >= '2' && code[2] <= '7') {
    return check_digit_up_to(d, code[2]);
  }
  if (code == "UP") set_text(f, d, upper_cased(stored_text(d)));
  return 0;
}

}  // namespace

std::string stored_text(const screen::FieldDesc& d) {
  if (d.value == nullptr) return {};
  const char letter = screen::type_letter(d.type);
  if (letter == 'B' || letter == 'Y') return std::string(1, d.value[0] == 0 ? ' ' : static_cast<char>(d.value[0]));
  if (letter != 'A') return {};
  const char* text = reinterpret_cast<const char*>(d.value);
  std::string out(d.width, ' ');
  for (size_t i = 0; i < out.size() && text[i] != '\0'; ++i) out[i] = text[i];
  return out;
}

void store_text(screen::FieldDesc& d, std::string_view text) {
  if (d.value == nullptr) return;
  const char letter = screen::type_letter(d.type);
  if (letter == 'B' || letter == 'Y') {
    d.value[0] = static_cast<uint8_t>(text.empty() ? ' ' : text[0]);
    return;
  }
  if (letter != 'A') return;
  for (size_t i = 0; i < d.width; ++i) d.value[i] = static_cast<uint8_t>(i < text.size() ? text[i] : ' ');
  d.value[d.width] = 0;
}

bool date_ok(std::string_view text, DateForm form) {
  if (same_ignoring_case(base::trimmed_right(text), "See Stmt") || all_blank(text) || is_letter(text[0])) return true;
  const bool with_day = form == DateForm::kMonthDayYear;
  if (with_day && text.find(' ') != std::string_view::npos) return false;
  const int month = two_digit_number(text, 0);
  if (month < 1 || month > 12) return false;
  if (with_day) {
    const int day = two_digit_number(text, 3);
    if (day < 1 || day > 31) return false;
  }
  const int year = two_digit_number(text, with_day ? 6 : 3);
  return year >= 1 && year <= 99;
}

int check_box(screen::FieldDesc& d) {
  std::string text = stored_text(d);
  if (text.empty()) return 0;
  text[0] = upper(text[0]);
  store_text(d, text);
  const char c = text[0];
  return c == 'X' || c == ' ' || c == '_' ? 0 : msg::kInvalidValue;
}

int check_digit_up_to(screen::FieldDesc& d, char top) {
  const char c = stored_text(d).c_str()[0];
  return c >= '1' && c <= top ? 0 : msg::kInvalidValue;
}

int validate_field(Widgets& f, int form, int field) {
  screen::ScreenBuffers& b = form == 0 ? f.screen.store.menus : f.screen.store.forms;
  if (field < 0 || field >= static_cast<int>(b.fields.size())) return 1;
  screen::FieldDesc& d = b.fields[static_cast<size_t>(field)];
  if (!d.has_code || d.value == nullptr) return 1;
  const int message = check(f, d);
  if (message == 0) return 1;
  screen::show_message(f.ui, message);
  return 0;
}

}  // namespace ny94::widgets
