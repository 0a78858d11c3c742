// The final distribution: after the last record, the import's totals go
// into the main return and into the supporting forms the return holds.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "import/import_steps.h"
#include "model/record_access.h"
#include "model/session.h"
#include "ny94/fields.h"

namespace ny94::import {
namespace {

namespace R = fields::IT201;
namespace S = fields::IT200;
namespace N = fields::IT203;
namespace E = fields::IT215;
namespace W = fields::ITEMLIM;

// Lines at the same place on all three main forms.
static_assert(S::fed_care_credit.offset == R::fed_care_credit.offset && N::fed_care_credit.offset == R::fed_care_credit.offset);
static_assert(S::state_withheld.offset == R::state_withheld.offset && N::state_withheld.offset == R::state_withheld.offset);
static_assert(S::city_withheld.offset == R::city_withheld.offset && N::city_withheld.offset == R::city_withheld.offset);
static_assert(S::yonkers_withheld.offset == R::yonkers_withheld.offset &&
              N::yonkers_withheld.offset == R::yonkers_withheld.offset);
static_assert(S::member1_name.offset == R::member1_name.offset && S::member8_months.offset == R::member8_months.offset);

int32_t sum(const PerOwner& p) { return p[0] + p[1]; }

// The household table of the resident returns: eight rows of name,
// number and months.
struct Member {
  fields::Field name, ssn, months;
};
constexpr std::array<Member, 8> kMembers = {{
    {R::member1_name, R::member1_ssn, R::member1_months},
    {R::member2_name, R::member2_ssn, R::member2_months},
    {R::member3_name, R::member3_ssn, R::member3_months},
    {R::member4_name, R::member4_ssn, R::member4_months},
    {R::member5_name, R::member5_ssn, R::member5_months},
    {R::member6_name, R::member6_ssn, R::member6_months},
    {R::member7_name, R::member7_ssn, R::member7_months},
    {R::member8_name, R::member8_ssn, R::member8_months},
}};

std::string full_name(const std::string& first, const std::string& last) {
  if (first.empty()) return last;
  return last.empty() ? first : first + " " + last;
}

void household_table(uint8_t* m, const ImportVars& v) {
  for (const Member& row : kMembers) {
    model::put_text(m, row.name, "");
    model::put_text(m, row.ssn, "");
    model::put_text(m, row.months, "");
  }
  size_t row = 0;
  model::put_text(m, kMembers[row].name, full_name(v.first_name, v.last_name));
  model::put_text(m, kMembers[row].ssn, v.ssn);
  ++row;
  if (!v.spouse_first_name.empty() || !v.spouse_last_name.empty()) {
    model::put_text(m, kMembers[row].name, full_name(v.spouse_first_name, v.spouse_last_name));
    model::put_text(m, kMembers[row].ssn, v.spouse_ssn);
    ++row;
  }
  // Children who lived with the taxpayer and other dependents live in the
  // household; children living elsewhere do not.
  for (const Dependent& d : v.dependents) {
    if (row >= kMembers.size()) break;
    if (d.relationship != '1' && d.relationship != '3') continue;
    char months[16];
    std::snprintf(months, sizeof months, "%2.2i", static_cast<int>(d.months));
    model::put_text(m, kMembers[row].name, d.name);
    model::put_text(m, kMembers[row].ssn, d.ssn);
    model::put_text(m, kMembers[row].months, months);
    ++row;
  }
}

bool checked(char c) { return c == 'X' || c == 'x'; }

// A yes/no answer on a pair of check boxes.
void answer_boxes(uint8_t* u, fields::Field yes, fields::Field no, bool answer) {
  model::put(u, yes, answer ? 'X' : ' ');
  model::put(u, no, answer ? ' ' : 'X');
}

void earned_income_form(model::Session& f, const ImportVars& v) {
  if (f.screen.forms[E::kForm].copies == 0 || !make_target_current(f, E::kForm, false)) return;
  uint8_t* u = f.screen.records.work.data();
  answer_boxes(u, E::advance_yes, E::advance_no, checked(v.advance_payments));
  answer_boxes(u, E::qchild_yes, E::qchild_no, checked(v.qualifying_child));
  answer_boxes(u, E::claimed_yes, E::claimed_no, model::get(u, E::fed_eic) != 0);
  // One business by its name; several cannot be named on the one line.
  if (v.business_forms > 1) {
    model::put_text(u, E::business, "SEVERAL");
  } else if (!v.business_name.empty()) {
    model::put_text(u, E::business, v.business_name);
  } else if (v.statutory_employee) {
    model::put_text(u, E::business, "STATUTORY EMPLOYEE");
  }
  // Self-employment earnings as an amount with its sign in the boxes; the
  // business schedules' net profit when the worksheet gave none.
  int32_t earnings = model::get(u, E::se_earnings);
  if (earnings == 0) earnings = v.business_total;
  model::put(u, E::se_earnings, earnings < 0 ? -earnings : earnings);
  model::put(u, E::profit, earnings > 0 ? 'X' : ' ');
  model::put(u, E::loss, earnings < 0 ? 'X' : ' ');
}

void limitation_worksheet(model::Session& f, const ImportVars& v) {
  if (f.screen.forms[W::kForm].copies == 0 || !make_target_current(f, W::kForm, false)) return;
  model::put(f.screen.records.work.data(), W::income_taxes, v.income_taxes);
}

}  // namespace

void distribute(model::Session& f, const ImportVars& v) {
  const int main_form = f.ret.copies.entries[0].form;
  uint8_t* m = f.screen.records.main.data();
  model::put(m, R::fed_care_credit, v.care_credit_form != 0 ? v.care_credit_form : v.care_credit_main);
  const bool statements = v.statements > 0;
  if (statements) {
    int32_t state_tax = 0;
    for (const PerOwner& t : v.ny_tax) state_tax += sum(t);
    model::put(m, R::state_withheld, state_tax);
    model::put(m, R::city_withheld, v.city_tax);
    model::put(m, R::yonkers_withheld, v.yonkers_tax);
  }
  const bool pensions = sum(v.government_pensions) != 0;
  const bool private_pensions = sum(v.private_pensions) != 0 || v.beneficiary_form[0] || v.beneficiary_form[1];
  switch (main_form) {
    case R::kForm:
      if (statements) model::put(m, R::ret_414h, v.contributions_414h);
      if (pensions) model::put(m, R::gov_pensions, sum(v.government_pensions));
      if (private_pensions) {
        model::put(m, R::pension_excl, std::max(0, v.private_pensions[0]));
        model::put(m, R::spouse_excl, std::max(0, v.private_pensions[1]));
      }
      household_table(m, v);
      break;
    case S::kForm:
      // The short return has no line of its own for 414(h) contributions.
      if (v.contributions_414h != 0) {
        model::put(m, S::othadd, v.contributions_414h);
        model::put_text(m, S::othadddesc, "414(h) CONTRIBUTIONS");
      }
      household_table(m, v);
      break;
    case N::kForm:
      if (statements) {
        model::put(m, N::fed_414h, v.contributions_414h);
        model::put(m, N::nys_414h, v.contributions_414h);
        model::put(m, N::nys_wages, sum(v.ny_amount[0]));
      }
      if (pensions) model::put(m, N::fed_gov_pensions, sum(v.government_pensions));
      if (private_pensions) {
        model::put(m, N::fed_pension_excl, std::max(0, v.private_pensions[0]));
        model::put(m, N::fed_spouse_excl, std::max(0, v.private_pensions[1]));
      }
      break;
    default: break;
  }
  earned_income_form(f, v);
  limitation_worksheet(f, v);
}

}  // namespace ny94::import
