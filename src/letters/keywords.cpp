#include "letters/keywords.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "base/text_trim.h"
#include "model/activate.h"
#include "model/record_access.h"
#include "print/print_data.h"
#include "recalc/fee_total.h"
#include "screen/text.h"

namespace ny94::letters {

namespace {

namespace F = ny94::fields;

constexpr int kEstimateForm = 12;
constexpr int kAmendedForm = 6;

std::string main_text(const model::Session& f, fields::Field field) {
  return base::trimmed(model::text(f.screen.records.main.data(), field));
}

int32_t main_amount(const model::Session& f, fields::Field field) { return model::get(f.screen.records.main.data(), field); }

// With nothing to join the value is empty (not a lone comma), so that a
// line holding only the keyword goes.
std::string joined(const std::string& a, const std::string& separator, const std::string& b) {
  return a.empty() && b.empty() ? std::string() : a + separator + b;
}

std::string city_line(const std::string& city, const std::string& state, const std::string& zip) {
  const std::string rest = joined(base::trimmed(state), "   ", base::trimmed(zip));
  return joined(base::trimmed(city), ", ", rest);
}

// Without a name the comma between the names goes too, so that a line
// holding only the keyword goes.
std::string taxpayer_last_first(const model::Session& f) {
  const std::string text = print::build_name_texts(f).taxpayer_last_first;
  return text.find_first_not_of(", ") == std::string::npos ? std::string() : text;
}

// QTR1 .. QTR4: form 12's installments, its record made current for the
// reading and the work area given back afterwards.
std::string installment(model::Session& f, int quarter, bool whole_dollar) {
  if (f.screen.forms[kEstimateForm].copies == 0) return {};
  static constexpr std::array<fields::Field, 4> kInstallments = {F::IT2105::installment1, F::IT2105::installment2,
                                                                  F::IT2105::installment3, F::IT2105::installment4};
  const int before = f.screen.records.active_form;
  model::activate_form_record(f.screen, kEstimateForm);
  const int32_t value = model::get(f.screen.records.work.data(), kInstallments[static_cast<size_t>(quarter - 1)]);
  if (before != kEstimateForm && before >= 4) model::activate_form_record(f.screen, before);
  return letter_amount(value, whole_dollar);
}

// An amount of a supporting form's record, made current for the reading and
// the work area given back afterwards.
int32_t form_amount(model::Session& f, int form, fields::Field field) {
  const int before = f.screen.records.active_form;
  model::activate_form_record(f.screen, form);
  const int32_t value = model::get(f.screen.records.work.data(), field);
  if (before != form && before >= 4) model::activate_form_record(f.screen, before);
  return value;
}

// STATEn and the amounts of other state n: the leading letters name the
// item, the last character the entry.
bool state_keyword(const Keywords& k, std::string_view name, bool whole_dollar, std::string& value) {
  static constexpr std::array<std::string_view, kStateAmounts> kAmounts = {"OVERST", "REFST", "CREDST", "DUEST",
                                                                           "PENST"};
  static constexpr std::array<std::string_view, 4> kQuarters = {"QTR1ST", "QTR2ST", "QTR3ST", "QTR4ST"};
  if (name.empty()) return false;
  const OtherState& s = k.states.entry(name.back() - '0');
  if (name.starts_with("STATE")) {
    value = s.name;
    return true;
  }
  for (size_t i = 0; i < kAmounts.size(); ++i) {
    if (name.starts_with(kAmounts[i])) {
      value = letter_amount(s.amounts[i], whole_dollar);
      return true;
    }
  }
  for (size_t i = 0; i < kQuarters.size(); ++i) {
    if (name.starts_with(kQuarters[i])) {
      value = letter_amount(s.quarters[i], whole_dollar);
      return true;
    }
  }
  return false;
}

std::string raw_value(const Keywords& k, std::string_view name) {
  model::Session& f = k.f;
  const settings::Options& o = f.options;
  const bool whole = o.whole_dollar == 'Y';
  using namespace F::IT201;
  if (name == "JNAME") return print::build_name_texts(f).name_line;
  if (name == "NAME") return main_text(f, lname);
  if (name == "TNAME") return taxpayer_last_first(f);
  if (name == "SNAME") return print::build_name_texts(f).spouse_last_first;
  if (name == "TSSN" || name == "EIN") return main_text(f, yssn);
  if (name == "SSSN") return main_text(f, sssn);
  if (name == "DOB1") return main_text(f, ybirth);
  if (name == "PHONE1") return main_text(f, yphone);
  if (name == "OCC1") return main_text(f, yocc);
  if (name == "DOB2") return main_text(f, sbirth);
  if (name == "PHONE2") return main_text(f, sphone);
  if (name == "OCC2") return main_text(f, socc);
  if (name == "ADDR") return main_text(f, addr);
  if (name == "CITY") return city_line(main_text(f, city), main_text(f, state), main_text(f, zip));
  if (name == "PNAME") return base::trimmed(o.preparer_name);
  if (name == "PFIRM") return base::trimmed(o.firm_name);
  if (name == "PADDR") return base::trimmed(o.address);
  if (name == "PPHONE") return base::trimmed(o.preparer_phone);
  if (name == "PCITY") return city_line(o.city, o.state, o.zip);
  if (name == "DATE") {
    const platform::DateTime now = f.machine.clock.now();
    return written_date(now.year, now.month, now.day);
  }
  if (name == "FEE") return letter_amount(recalc::fee_total(f), whole);
  if (name == "FORMNAME") return return_form_name(f);
  if (is_amended(f)) {
    // What the amended return itself settles, after what the original paid
    // or had refunded; its overpayment is refunded.
    if (name == "OVERPD" || name == "REFUND") return letter_amount(form_amount(f, kAmendedForm, F::IT201X::overpayment), whole);
    if (name == "DUE") return letter_amount(form_amount(f, kAmendedForm, F::IT201X::amount_owed), whole);
    if (name == "CREDIT" || name == "PENALTY") return {};
  }
  if (name == "OVERPD") return letter_amount(main_amount(f, overpayment), whole);
  if (name == "REFUND") return letter_amount(main_amount(f, refund), whole);
  if (name == "CREDIT") return letter_amount(main_amount(f, applied_to_estimate), whole);
  if (name == "DUE") return letter_amount(main_amount(f, amount_owed), whole);
  if (name == "PENALTY") return letter_amount(main_amount(f, penalty), whole);
  if (name.size() == 4 && name.starts_with("QTR") && name[3] >= '1' && name[3] <= '4')
    return installment(f, name[3] - '0', whole);
  std::string value;
  if (state_keyword(k, name, whole, value)) return value;
  return {};
}

}  // namespace

bool is_amended(const model::Session& f) { return f.screen.forms[kAmendedForm].copies > 0; }

std::string return_form_name(const model::Session& f) {
  if (is_amended(f)) return "IT-201-X";
  switch (f.ret.copies.entries[0].form) {
    case 2: return "IT-200";
    case 3: return "IT-203";
    default: return "IT-201";
  }
}

int32_t letter_amount_owed(model::Session& f) {
  return is_amended(f) ? form_amount(f, kAmendedForm, F::IT201X::amount_owed) : main_amount(f, F::IT201::amount_owed);
}

std::string keyword_value(const Keywords& k, std::string_view name) {
  std::string value = raw_value(k, name);
  screen::trim_right(value);
  return value;
}

std::string with_thousands(std::string_view text, bool whole_dollar) {
  std::string in(text);
  if (whole_dollar && in.size() >= 2) in.resize(in.size() - 2);
  std::string out;
  int digits = 0;
  for (size_t i = in.size(); i-- > 0;) {
    const char c = in[i];
    if (c == '.' || c == ' ' || c == '-') {
      digits = 0;
    } else if (++digits == 4) {
      out.insert(out.begin(), ',');
      digits = 1;
    }
    out.insert(out.begin(), c);
  }
  const size_t width = in.size() + 1;
  if (out.size() < width) out.insert(0, width - out.size(), ' ');
  return out;
}

std::string letter_amount(int32_t cents, bool whole_dollar) {
  if (cents == 0) return {};
  return "$" + with_thousands(screen::format_amount(cents, 8, 2), whole_dollar);
}

std::string written_date(int year, int month, int day) {
  static constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",
                                                          "May",     "June",     "July",      "August",
                                                          "September", "October", "November", "December"};
  const char* month_name = month >= 1 && month <= 12 ? kMonths[static_cast<size_t>(month - 1)] : "";
  char text[40];
  std::snprintf(text, sizeof text, "%s %02d, %04d", month_name, day % 100, year);
  return text;
}

std::vector<std::string> filed_form_titles(const model::Session& f) {
  std::vector<std::string> titles;
  for (int form = 1; form <= 26; ++form) {
    const screen::FormEntry& e = f.screen.forms[static_cast<size_t>(form)];
    if (e.copies > 0 && e.kind == 'N') titles.push_back(base::trimmed(e.title));
  }
  return titles;
}

}  // namespace ny94::letters
