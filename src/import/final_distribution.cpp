// The final distribution: after the last record, the import's totals go
// into the main return and into the supporting forms the return holds.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "import/import_steps.h"
#include "model/record_access.h"
#include "model/session.h"
#include "ny94/fields.h"
#include "recalc/arithmetic.h"
#include "screen/screenfile.h"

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

Amount sum(const PerOwner& p) { return p[0] + p[1]; }

bool fits(Amount a) { return a >= recalc::kSmallestAmount && a <= recalc::kLargestAmount; }

// An amount the final distribution writes into the main record.
struct Put {
  fields::Field field;
  Amount value;
  int form = R::kForm;   // whose field table names it (the three main forms name their shared lines alike)
};

// The amounts of the main record the final distribution writes, by main form.
std::vector<Put> main_record_amounts(int main_form, const ImportVars& v) {
  std::vector<Put> puts;
  puts.push_back({R::fed_care_credit, v.care_credit_form != 0 ? v.care_credit_form : v.care_credit_main});
  const bool statements = v.statements > 0;
  if (statements) {
    Amount state_tax = 0;
    for (const PerOwner& t : v.ny_tax) state_tax += sum(t);
    puts.push_back({R::state_withheld, state_tax});
    puts.push_back({R::city_withheld, v.city_tax});
    puts.push_back({R::yonkers_withheld, v.yonkers_tax});
  }
  const bool pensions = sum(v.government_pensions) != 0;
  const bool private_pensions = sum(v.private_pensions) != 0 || v.beneficiary_form[0] || v.beneficiary_form[1];
  switch (main_form) {
    case R::kForm:
      if (statements) puts.push_back({R::ret_414h, v.contributions_414h});
      if (pensions) puts.push_back({R::gov_pensions, sum(v.government_pensions)});
      if (private_pensions) {
        puts.push_back({R::pension_excl, std::max<Amount>(0, v.private_pensions[0])});
        puts.push_back({R::spouse_excl, std::max<Amount>(0, v.private_pensions[1])});
      }
      break;
    case S::kForm:
      // The short return has no line of its own for 414(h) contributions.
      if (v.contributions_414h != 0) puts.push_back({S::othadd, v.contributions_414h, S::kForm});
      break;
    case N::kForm:
      if (statements) {
        puts.push_back({N::fed_414h, v.contributions_414h, N::kForm});
        puts.push_back({N::nys_414h, v.contributions_414h, N::kForm});
        puts.push_back({N::nys_wages, sum(v.ny_amount[0]), N::kForm});
      }
      if (pensions) puts.push_back({N::fed_gov_pensions, sum(v.government_pensions), N::kForm});
      if (private_pensions) {
        puts.push_back({N::fed_pension_excl, std::max<Amount>(0, v.private_pensions[0]), N::kForm});
        puts.push_back({N::fed_spouse_excl, std::max<Amount>(0, v.private_pensions[1]), N::kForm});
      }
      break;
    default: break;
  }
  return puts;
}

// "field NAME of form N" (the field's index when it has no name).
std::string field_named(int form, int index, int named_by = 0) {
  const int table = named_by != 0 ? named_by : form;
  const char* const* names = table >= 1 && table < screen::kFormCount ? fields::kFieldNames[table] : nullptr;
  std::string name = std::to_string(index);
  for (int i = 0; names && names[i]; ++i)
    if (i == index && *names[i]) name = names[i];
  return "field " + name + " of form " + std::to_string(form);
}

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
  Amount earnings = model::get(u, E::se_earnings);
  if (earnings == 0) earnings = v.business_total;
  model::put(u, E::se_earnings, recalc::held(earnings < 0 ? -earnings : earnings));
  model::put(u, E::profit, earnings > 0 ? 'X' : ' ');
  model::put(u, E::loss, earnings < 0 ? 'X' : ' ');
}

void limitation_worksheet(model::Session& f, const ImportVars& v) {
  if (f.screen.forms[W::kForm].copies == 0 || !make_target_current(f, W::kForm, false)) return;
  model::put(f.screen.records.work.data(), W::income_taxes, static_cast<int32_t>(v.income_taxes));
}

}  // namespace

void distribute(model::Session& f, const ImportVars& v) {
  const int main_form = f.ret.copies.entries[0].form;
  uint8_t* m = f.screen.records.main.data();
  // Every amount was checked against the record's range before the return
  // was touched (`overflowing_total`).
  for (const Put& p : main_record_amounts(main_form, v)) model::put(m, p.field, static_cast<int32_t>(p.value));
  if (main_form == S::kForm && v.contributions_414h != 0) model::put_text(m, S::othadddesc, "414(h) CONTRIBUTIONS");
  if (main_form == R::kForm || main_form == S::kForm) household_table(m, v);
  earned_income_form(f, v);
  limitation_worksheet(f, v);
}

std::string overflowing_total(const model::Session& f, const FieldTotals& totals, const ImportVars& v) {
  for (const auto& [key, t] : totals) {
    const bool ok = t.count ? t.total >= INT16_MIN && t.total <= INT16_MAX : fits(t.total);
    if (!ok) return field_named(key.first, key.second);
  }
  const int main_form = f.ret.copies.entries[0].form;
  for (const Put& p : main_record_amounts(main_form, v))
    if (!fits(p.value)) return field_named(main_form, p.field.index, p.form);
  if (!fits(v.business_total)) return field_named(E::kForm, E::se_earnings.index);
  if (!fits(v.income_taxes)) return field_named(W::kForm, W::income_taxes.index);
  return {};
}

}  // namespace ny94::import
