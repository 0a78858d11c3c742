// Applying the import tables' rows and adding up each federal form copy.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "base/forms.h"
#include "import/federal_file.h"
#include "import/federal_forms.h"
#include "import/import_steps.h"
#include "model/copies.h"
#include "model/record_access.h"
#include "model/session.h"
#include "recalc/arithmetic.h"
#include "screen/screenfile.h"

namespace ny94::import {
namespace {

namespace a = action;

constexpr int kHalf = 5000;   // 50% in basis points
// The household reset: household members, dependents and the short
// return's "no dependents" answer, at their places in the main record.
constexpr fields::Field kHouseholdMembers = fields::IT201::household;
constexpr fields::Field kDependents = fields::IT201::dependents;
constexpr fields::Field kNoDependents = fields::IT200::no_dependents;
static_assert(fields::IT203::household.offset == kHouseholdMembers.offset);
static_assert(fields::IT203::dependents.offset == kDependents.offset);
static_assert(fields::IT200::dependents.offset == kDependents.offset);

bool is_amount(uint8_t act) { return act == '$' || act == '%' || act == '@' || act == 'N' || act == 'Z'; }

int owner_index(char owner) { return owner == kOwnerSpouse ? 1 : 0; }

// Adds to the owner's total; for both owners the taxpayer gets half and the
// spouse the rest.  A form without an owner code is the taxpayer's.
void add_by_owner(PerOwner& totals, char owner, Amount amount, char whole_dollar) {
  if (owner == kOwnerBoth) {
    const Amount share = recalc::percent_of(amount, kHalf, whole_dollar);
    totals[0] += share;
    totals[1] += amount - share;
  } else {
    totals[static_cast<size_t>(owner_index(owner))] += amount;
  }
}

// The first pass: what the row would add into its field.  A household
// reset is not followed, so a count is only ever taken as larger than it
// will be.
void add_to_total(FieldTotals& totals, const ImportRow& row, std::string_view value, char wd) {
  const bool count = row.action == a::kCount16;
  if (!count && !is_amount(row.action)) return;
  FieldTotal& t = totals[{row.ny_form, row.ny_field}];
  t.count = count;
  t.total += count ? value16(value) : recalc::round_dollars(value32(value), wd);
}

char first_char(std::string_view value) { return value.empty() ? ' ' : value[0]; }

void store_in_field(model::Session& f, const ImportRow& row, std::string_view value) {
  auto& fields = f.screen.store.forms.fields;
  if (row.ny_field < 0 || static_cast<size_t>(row.ny_field) >= fields.size()) return;
  screen::FieldDesc& d = fields[static_cast<size_t>(row.ny_field)];
  if (!d.value) return;
  const char wd = f.options.whole_dollar;
  // The totals were checked against the field's range before the return
  // was touched (`overflowing_total`).
  if (is_amount(row.action)) {
    model::put32(d.value, static_cast<int32_t>(model::get32(d.value) + recalc::round_dollars(value32(value), wd)));
  } else if (row.action == a::kText) {
    const std::string_view t = text_of(value);
    const size_t n = std::min(t.size(), static_cast<size_t>(d.width));
    std::memset(d.value, ' ', d.width);
    std::memcpy(d.value, t.data(), n);
    d.value[d.width] = 0;
  } else if (row.action == a::kChar || row.action == a::kYesNo) {
    d.value[0] = static_cast<uint8_t>(first_char(value));
  } else if (row.action == a::kCount16) {
    model::put16(d.value, static_cast<int16_t>(model::get16(d.value) + value16(value)));
  }
}

void household_reset(model::Session& f) {
  uint8_t* m = f.screen.records.main.data();
  model::put(m, kHouseholdMembers, 0);
  model::put(m, kDependents, 0);
  m[kNoDependents.offset] = 'Y';
}

void store_text(std::string& target, std::string_view value) { target = std::string(text_of(value)); }

// Rows whose target is a workspace value named by the row.
void apply_to_var(ImportVars& v, const ImportRow& row, std::string_view value, char wd) {
  Dependent& dep = v.dependents[std::min<size_t>(row.index, kMaxDependents - 1)];
  const Amount amount = recalc::round_dollars(value32(value), wd);
  switch (row.target) {
    case Var::kField: break;
    case Var::kFirstName: store_text(v.first_name, value); break;
    case Var::kLastName: store_text(v.last_name, value); break;
    case Var::kSsn: store_text(v.ssn, value); break;
    case Var::kSpouseFirstName: store_text(v.spouse_first_name, value); break;
    case Var::kSpouseLastName: store_text(v.spouse_last_name, value); break;
    case Var::kSpouseSsn: store_text(v.spouse_ssn, value); break;
    case Var::kDependentRelationship: dep.relationship = first_char(value); break;
    case Var::kDependentName: store_text(dep.name, value); break;
    case Var::kDependentMonths: dep.months += value16(value); break;
    case Var::kDependentSsn: store_text(dep.ssn, value); break;
    case Var::kCareCreditMain: v.care_credit_main += amount; break;
    case Var::kCareCreditForm: v.care_credit_form += amount; break;
    case Var::kIncomeTaxes: v.income_taxes += amount; break;
    case Var::kBusinessForms: ++v.business_forms; break;
    case Var::kBusinessTotal: v.business_total += amount; break;
  }
}

// Rows of the special codes, each with a workspace value of its own.
void apply_special(ImportVars& v, uint8_t act, std::string_view value, char wd) {
  Statement& s = v.statement;
  const Amount amount = recalc::round_dollars(value32(value), wd);
  switch (act) {
    case a::kOwner: v.owner = first_char(value); break;
    case a::kStatementAmount: s.amount = amount; break;
    case a::kStateCode: store_text(s.state, value); break;
    case a::kStateAmount: s.state_amount = amount; break;
    case a::kStateTax: s.state_tax = amount; break;
    case a::kLocality1: store_text(s.locality[0], value); break;
    case a::kLocalAmount1: s.local_amount[0] = amount; break;
    case a::kLocalTax1: s.local_tax[0] = amount; break;
    case a::kLocality2: store_text(s.locality[1], value); break;
    case a::kLocalAmount2: s.local_amount[1] = amount; break;
    case a::kLocalTax2: s.local_tax[1] = amount; break;
    case a::kBoxDescription1: store_text(s.box_description[0], value); break;
    case a::kBoxDescription2: store_text(s.box_description[1], value); break;
    case a::kBoxAmount1: s.box_amount[0] = amount; break;
    case a::kBoxAmount2: s.box_amount[1] = amount; break;
    case a::kEarnedIncomeNote: v.statutory_employee = begins_with(text_of(value), "Sched C, line 1"); break;
    case a::kBusinessByOwner: add_by_owner(v.business_by_owner, v.owner, amount, wd); break;
    case a::kFarmByOwner: add_by_owner(v.farm_by_owner, v.owner, amount, wd); break;
    case a::kGovernmentPension: v.government_pension = amount; break;
    case a::kPrivatePension: v.private_pension = amount; break;
    case a::kPensionTaxpayer: v.pension_summary[0] = amount; break;
    case a::kPensionSpouse: v.pension_summary[1] = amount; break;
    case a::kRepaid: v.repaid = amount; break;
    case a::kBeneficiary: v.beneficiary = amount; break;
    case a::kAdvancePayments: v.advance_payments = first_char(value); break;
    case a::kQualifyingChild: v.qualifying_child = first_char(value); break;
    case a::kBusinessName: store_text(v.business_name, value); break;
    default: break;
  }
}

bool state_is_new_york(std::string_view state) {
  auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
  const std::string_view t = text_of(state);
  if (t.size() != 2) return false;
  const char c0 = upper(t[0]), c1 = upper(t[1]);
  return (c0 == 'N' && c1 == 'Y') || (c0 == 'X' && c1 == 'X');
}

bool city_locality(std::string_view name) {
  // "NY", "NYC", "NEW YORK" and "NEW YORK CITY" all begin one of these.
  return begins_with(name, "NY") || begins_with(name, "NEW YORK");
}
bool yonkers_locality(std::string_view name) { return begins_with(name, "YK") || begins_with(name, "YONKERS"); }
bool box_414h(std::string_view name) {
  return begins_with(name, "414(h)") || begins_with(name, "414-h") || begins_with(name, "414h");
}

void end_of_statement(ImportVars& v, int kind) {
  const Statement& s = v.statement;
  const auto owner = static_cast<size_t>(owner_index(v.owner));
  v.statement_total += s.amount;
  if (state_is_new_york(s.state)) {
    v.ny_wages[owner] += s.amount;
    v.ny_amount[static_cast<size_t>(kind)][owner] += s.state_amount;
    v.ny_tax[static_cast<size_t>(kind)][owner] += s.state_tax;
  }
  for (size_t i = 0; i < 2; ++i) {
    if (city_locality(s.locality[i])) {
      v.city_wages += s.local_amount[i];
      v.city_tax += s.local_tax[i];
    } else if (yonkers_locality(s.locality[i])) {
      v.yonkers_wages += s.local_amount[i];
      v.yonkers_tax += s.local_tax[i];
    }
    if (kind == 0 && box_414h(s.box_description[i])) v.contributions_414h += s.box_amount[i];
  }
}

}  // namespace

std::string_view text_of(std::string_view value) {
  const size_t nul = value.find('\0');
  if (nul != std::string_view::npos) value = value.substr(0, nul);
  while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
  return value;
}

bool begins_with(std::string_view text, std::string_view prefix) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != std::toupper(static_cast<unsigned char>(prefix[i])))
      return false;
  }
  return true;
}

bool make_target_current(model::Session& f, int form, bool create) {
  const int main_form = f.ret.copies.entries[0].form;
  if (base::is_main_form(form)) {
    if (form != main_form) return false;
    model::make_form_current(f, form);
    return true;
  }
  screen::FormEntry& e = f.screen.forms[static_cast<size_t>(form)];
  if (e.copies == 0 && (!create || model::create_copy_from_xref(f, form) == 0)) return false;
  if (!screen::load_screen(f.screen, form)) return false;
  if (e.loaded_copy != e.first_copy && !model::select_copy(f, form, e.first_copy)) return false;
  model::make_form_current(f, form);
  return true;
}

void clear_targets(model::Session& f, std::span<const ImportRow> table) {
  for (const ImportRow& row : table) {
    if (row.target != Var::kField || row.ny_form == 0 || row.action == a::kHouseholdReset) continue;
    if (!make_target_current(f, row.ny_form, false)) continue;
    auto& fields = f.screen.store.forms.fields;
    if (row.ny_field < 0 || static_cast<size_t>(row.ny_field) >= fields.size()) continue;
    screen::FieldDesc& d = fields[static_cast<size_t>(row.ny_field)];
    if (!d.value) continue;
    switch (d.type_code()) {
      case screen::kTypeText:
        std::memset(d.value, ' ', d.width);
        d.value[d.width] = 0;
        break;
      case screen::kTypeChar:
      case screen::kTypeYesNo: d.value[0] = ' '; break;
      default: std::memset(d.value, 0, static_cast<size_t>(screen::value_size(d.type, d.width))); break;
    }
  }
}

void apply_row(model::Session& f, ImportVars& v, const ImportRow& row, std::string_view value, FieldTotals* totals) {
  const char wd = f.options.whole_dollar;
  if (row.target == Var::kField && row.ny_form != 0) {
    if (totals) {
      add_to_total(*totals, row, value, wd);
      return;
    }
    if (!make_target_current(f, row.ny_form, true)) return;
    if (row.action == a::kHouseholdReset) {
      household_reset(f);
    } else {
      store_in_field(f, row, value);
    }
    return;
  }
  if (row.target == Var::kField) {
    apply_special(v, row.action, value, wd);
  } else {
    apply_to_var(v, row, value, wd);
  }
}

void end_of_form(model::Session& f, ImportVars& v, int form_code) {
  const char wd = f.options.whole_dollar;
  const auto owner = static_cast<size_t>(owner_index(v.owner));
  switch (form_code) {
    case fed::kW2: end_of_statement(v, 0); break;
    case fed::kW2G: end_of_statement(v, 1); break;
    case fed::k1099R: end_of_statement(v, 2); break;
    case fed::kGovernmentPension: add_by_owner(v.government_pensions, v.owner, v.government_pension, wd); break;
    case fed::kPrivatePension: add_by_owner(v.private_pensions, v.owner, v.private_pension, wd); break;
    case fed::kPensionSummary:
      v.private_pensions[0] += v.pension_summary[0];
      v.private_pensions[1] += v.pension_summary[1];
      break;
    case fed::kPensionRepaid: v.private_pensions[owner] -= v.repaid; break;
    case fed::kBeneficiary:
      v.private_pensions[owner] += v.beneficiary;
      v.beneficiary_form[owner] = true;
      break;
    default: break;
  }
  v.owner = ' ';
  v.statement = Statement{};
  v.government_pension = v.private_pension = v.repaid = v.beneficiary = 0;
  v.pension_summary = {};
}

}  // namespace ny94::import
