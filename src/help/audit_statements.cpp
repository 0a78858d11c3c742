#include "help/audit_statements.h"

#include <cctype>
#include <string_view>

#include "model/activate.h"
#include "model/copies.h"
#include "model/record_access.h"

namespace ny94::help {

namespace {

namespace F1 = fields::IT201;
namespace W = fields::W2;

bool present(const model::Session& f, int form) { return f.screen.forms[static_cast<size_t>(form)].copies > 0; }

const uint8_t* current_record(model::Session& f, int form, int copy_index) {
  model::select_copy(f, form, copy_index);
  model::activate_form_record(f.screen, form);
  return model::record_of(f, form);
}

// Leading blanks skipped, letters compared without regard to case.
bool begins_with(std::string_view text, std::string_view prefix) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  text.remove_prefix(start);
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool new_york_state(std::string_view code) { return begins_with(code, "NY") || begins_with(code, "XX"); }

}  // namespace

StatementTotals statement_totals(model::Session& f) {
  constexpr int kStatements = 18;
  constexpr int kStride = W::w2_wages.offset - W::w1_wages.offset;
  StatementTotals t;
  for (int copy : model::copies_of(f, W::kForm)) {
    const uint8_t* record = current_record(f, W::kForm, copy);
    for (int n = 0; n < kStatements; ++n) {
      const uint8_t* w = record + n * kStride;
      t.wages += model::get(w, W::w1_wages);
      if (new_york_state(model::text(w, W::w1_state))) t.state_tax += model::get(w, W::w1_state_tax);
      const std::string_view locality = model::text(w, W::w1_locality);
      const int32_t local_tax = model::get(w, W::w1_local_tax);
      // "NY", "NYC", "NEW YORK" and "NEW YORK CITY" all begin one of these.
      if (begins_with(locality, "NY") || begins_with(locality, "NEW YORK")) t.city_tax += local_tax;
      else if (begins_with(locality, "YK") || begins_with(locality, "YONKERS")) t.yonkers_tax += local_tax;
    }
  }
  return t;
}

void statement_and_credit_checks(model::Session& f, int main_form, std::vector<std::string>& codes) {
  auto report = [&](bool failed, const char* code) {
    if (failed) codes.emplace_back(code);
  };
  const uint8_t* m = f.screen.records.main.data();
  // The three main forms keep their withholding lines at the same places.
  const int64_t state_line = model::get(m, F1::state_withheld);
  const int64_t city_line = model::get(m, F1::city_withheld);
  const int64_t yonkers_line = model::get(m, F1::yonkers_withheld);

  StatementTotals w;
  if (main_form != 0 && present(f, W::kForm)) {
    w = statement_totals(f);
    report(w.state_tax != state_line, "WH-1");
    report(w.city_tax != city_line, "WH-2");
    report(w.yonkers_tax != yonkers_line, "WH-3");
  }
  const bool city_withheld = city_line > 0 || w.city_tax > 0;
  const bool yonkers_withheld = yonkers_line > 0 || w.yonkers_tax > 0;

  // Earnings tax forms: the City's for a nonresident return, the Yonkers
  // one whenever the return is not a full-year Yonkers resident's.  A
  // part-year resident's withholding may belong to the IT-360.1 instead.
  constexpr int kNyc203 = 19, kY203 = 21, kIt3601 = 15;
  const bool part_year = present(f, kIt3601);
  if (main_form == 3) {
    report(city_withheld && !present(f, kNyc203) && !part_year, "NYC-3");
  }
  const bool yonkers_resident = main_form != 3 && m[F1::yonkers_resident.offset] == 'Y';
  if (main_form != 0) {
    report(yonkers_withheld && !yonkers_resident && !present(f, kY203) && !part_year, "YK-1");
  }

  // The real property tax credit: questions 1 (property value) and 6 (rent)
  // are the preparer's to judge; the computation tests only 2 to 5.
  namespace P = fields::IT214;
  if (present(f, P::kForm)) {
    const uint8_t* p = current_record(f, P::kForm, model::copies_of(f, P::kForm).front());
    const bool renter = p[P::renter.offset] == 'X';
    const bool no_to_1 = p[P::value_no.offset] == 'X';
    const bool no_to_6 = renter && p[P::rent_no.offset] == 'X';
    report((no_to_1 || no_to_6) && model::get(p, P::credit) > 0, "214-1");
  }
}

}  // namespace ny94::help
