// The checks of the audit report, in the order the report lists them.
#include <cctype>

#include "help/audit.h"
#include "help/audit_statements.h"
#include "model/activate.h"
#include "model/copies.h"
#include "model/record_access.h"

namespace ny94::help {

namespace {

namespace F1 = fields::IT201;
namespace F2 = fields::IT200;
namespace F3 = fields::IT203;

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// "NY" in either case, blanks around it allowed.
bool new_york_code(std::string_view state) {
  const size_t start = state.find_first_not_of(' ');
  const size_t end = state.find_last_not_of(' ');
  if (start == std::string_view::npos || end != start + 1) return false;
  return std::toupper(static_cast<unsigned char>(state[start])) == 'N' &&
         std::toupper(static_cast<unsigned char>(state[end])) == 'Y';
}

bool present(const model::Session& f, int form) { return f.screen.forms[static_cast<size_t>(form)].copies > 0; }

int flag(const model::Session& f, int form, int field) {
  return f.screen.records.line_flags[static_cast<size_t>(form)][static_cast<size_t>(field)];
}

int two_digits(std::string_view date, size_t at) {
  if (date.size() < at + 2 || !std::isdigit(static_cast<unsigned char>(date[at])) ||
      !std::isdigit(static_cast<unsigned char>(date[at + 1]))) {
    return -1;
  }
  return (date[at] - '0') * 10 + (date[at + 1] - '0');
}

// 59 and a half during 1994: born from January to June 1935, and also from
// July to December 1934 (59 at the start of the year, 59 1/2 before its end).
bool reaches_59_and_a_half(std::string_view birth) {
  const int year = two_digits(birth, 6);
  const int month = two_digits(birth, 0);
  if (year < 0 || month < 1 || month > 12) return false;
  return (94 - year == 59 && month <= 6) || (94 - year == 60 && month >= 7);
}

bool digits_only(std::string_view text, size_t count) {
  size_t n = 0;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) ++n;
    else if (c != '-' && c != ' ') return false;
  }
  return n == count;
}

// The record of a supporting form's copy, made current.
const uint8_t* current_record(model::Session& f, int form, int copy_index) {
  model::select_copy(f, form, copy_index);
  model::activate_form_record(f.screen, form);
  return model::record_of(f, form);
}

int32_t amount_at(const uint8_t* record, int offset) { return model::get32(record + offset); }

int main_form(const model::Session& f) {
  for (int form = 1; form <= 3; ++form) {
    if (present(f, form)) return form;
  }
  return 0;
}

}  // namespace

std::vector<std::string> failed_checks(model::Session& f) {
  std::vector<std::string> codes;
  auto report = [&](bool failed, const char* code) {
    if (failed) codes.emplace_back(code);
  };
  const uint8_t* m = f.screen.records.main.data();
  auto txt = [m](fields::Field field) { return model::text(m, field); };
  const char status = static_cast<char>(m[F1::status.offset]);
  const bool spouse_name = !blank(txt(F1::sname));
  const bool spouse_ssn = !blank(txt(F1::sssn));

  report(spouse_name && status != '2', "001");
  report(!spouse_name && status == '2', "002");
  report(spouse_ssn && (status < '2' || status > '3'), "003");
  report(!spouse_ssn && (status == '2' || status == '3'), "004");
  report(blank(txt(F1::addr)) || blank(txt(F1::city)) || blank(txt(F1::state)) || blank(txt(F1::zip)), "005");
  // County and school district belong to a New York address: an IT-203
  // mailed to another state has none.
  const int form = main_form(f);
  const bool new_york_address = form != 3 || blank(txt(F1::state)) || new_york_code(txt(F1::state));
  report(new_york_address && blank(txt(F1::county)), "006");
  report(new_york_address && blank(txt(F1::school)), "007");
  report(new_york_address && blank(txt(F1::school_code)), "008");
  report(blank(txt(F1::yssn)), "014");

  const bool taxpayer_59 = reaches_59_and_a_half(txt(F1::ybirth));
  const bool spouse_59 = status == '2' && reaches_59_and_a_half(txt(F1::sbirth));
  const int32_t taxpayer_excl = model::get(m, F1::pension_excl);
  const int32_t spouse_excl = model::get(m, F1::spouse_excl);
  if (present(f, 1)) {
    report(flag(f, 1, F1::pension_excl.index) == 0 && taxpayer_excl != 0 && taxpayer_59, "YAGE");
    report(flag(f, 1, F1::spouse_excl.index) == 0 && spouse_excl != 0 && spouse_59, "SAGE");
  }
  if (present(f, 3)) {
    report(flag(f, 3, F3::fed_pension_excl.index) == 0 && taxpayer_excl != 0 && taxpayer_59, "YAGE");
    report(flag(f, 3, F3::fed_spouse_excl.index) == 0 && spouse_excl != 0 && spouse_59, "SAGE");
  }
  if (present(f, fields::IT215::kForm)) {
    // Months of New York residence left at 0 beside a New York adjusted
    // gross income: the part-year credit comes to nothing.
    namespace E = fields::IT215;
    const uint8_t* e = current_record(f, E::kForm, model::copies_of(f, E::kForm).front());
    report(amount_at(e, E::nr_nyagi.offset) > 0 && amount_at(e, E::nr_months.offset) == 0, "EIC-1");
  }
  if (present(f, fields::IT21059::kForm)) {
    namespace P = fields::IT21059;
    const uint8_t* p = current_record(f, P::kForm, model::copies_of(f, P::kForm).front());
    report(amount_at(p, P::net_after_withholding.offset) > 10000 && amount_at(p, P::prior_year_tax.offset) == 0, "PEN-1");
  }

  // Checks of our own, after those above.
  if (form == 1 || form == 3) {
    const int dependents = form == 1 ? model::get(m, F1::dependents) : model::get(m, F3::dependents);
    report(dependents > 0 && model::get(m, F1::household) == 0, "HH-1");
  }
  if (form == 1 || form == 2) {
    const bool resident = form == 1 ? m[F1::city_resident.offset] == 'Y' : m[F2::city_resident.offset] == 'Y';
    const int32_t taxable = form == 1 ? model::get(m, F1::taxable_income) : model::get(m, F2::taxable_income);
    const int32_t city_tax = form == 1 ? model::get(m, F1::city_tax) : model::get(m, F2::city_tax);
    const int32_t city_withheld = form == 1 ? model::get(m, F1::city_withheld) : model::get(m, F2::city_withheld);
    report(resident && taxable > 0 && city_tax == 0, "NYC-1");
    report(!resident && city_withheld > 0, "NYC-2");
  }
  if (form != 0 && present(f, fields::W2::kForm)) {
    report(statement_totals(f).wages != model::get(m, F1::wages), "W2-1");
  }
  report(!blank(txt(F1::school_code)) && !digits_only(txt(F1::school_code), 3), "SCH-1");
  if (form == 3) {
    report(model::get(m, F3::fed_total_income) != 0 && model::get(m, F3::nys_total_income) == 0, "NR-1");
  }
  report((!blank(txt(F1::yssn)) && !digits_only(txt(F1::yssn), 9)) ||
             (spouse_ssn && !digits_only(txt(F1::sssn), 9)),
         "SSN-1");
  statement_and_credit_checks(f, form, codes);
  return codes;
}

}  // namespace ny94::help
