#include "import/import_tables.h"

#include <array>

#include "import/federal_forms.h"
#include "ny94/fields.h"

namespace ny94::import {
namespace {

using fields::Field;
namespace a = action;

struct Table {
  std::array<ImportRow, 256> rows{};
  int count = 0;

  constexpr void field(int fed_form, int fed_field, uint8_t act, int ny_form, Field f) {
    rows[static_cast<size_t>(count++)] = {static_cast<uint16_t>(fed_form), static_cast<uint16_t>(fed_field), act,
                                          static_cast<uint8_t>(ny_form), f.index, Var::kField, 0};
  }
  constexpr void var(int fed_form, int fed_field, uint8_t act, Var v, int index = 0) {
    rows[static_cast<size_t>(count++)] = {static_cast<uint16_t>(fed_form), static_cast<uint16_t>(fed_field), act, 0, -1, v,
                                          static_cast<uint8_t>(index)};
  }
  constexpr std::span<const ImportRow> span() const { return {rows.data(), static_cast<size_t>(count)}; }
};

// The federal main forms carry the same identification block at their own
// field numbers.
struct MainForm {
  int code;
  int first;     // taxpayer's names, number, occupation, phone, birth date
  int spouse;    // the same for the spouse
  int address;   // address, city, state, ZIP
  int status;    // filing status
};
constexpr std::array<MainForm, 3> kMainForms = {{
    {fed::k1040, 0, 9, 18, 23},
    {fed::k1040A, 0, 8, 16, 21},
    {fed::k1040EZ, 0, 8, 16, 21},
}};
constexpr int kDependentAnswer = 7;   // the same field on all three

// The identification lines lie at the same places on all three main forms.
namespace L = fields::IT201;
constexpr std::array<Field, 6> kTaxpayer = {L::yname, L::lname, L::yssn, L::yocc, L::yphone, L::ybirth};
constexpr std::array<Field, 6> kSpouse = {L::sname, L::slname, L::sssn, L::socc, L::sphone, L::sbirth};
constexpr std::array<Field, 4> kAddress = {L::addr, L::city, L::state, L::zip};

// Names, address, filing status and the dependent answer; fields 12 to 15
// of forms 1 and 2 and the name fields of form 3 are at the same indexes
// up to the address.
constexpr void header_rows(Table& t, int ny_form, Field status, Field dependent) {
  for (const MainForm& m : kMainForms) {
    for (int i = 0; i < 6; ++i) t.field(m.code, m.first + i, a::kText, ny_form, kTaxpayer[i]);
    for (int i = 0; i < 6; ++i) t.field(m.code, m.spouse + i, a::kText, ny_form, kSpouse[i]);
    for (int i = 0; i < 4; ++i) t.field(m.code, m.address + i, a::kText, ny_form, kAddress[i]);
    t.field(m.code, m.status, a::kChar, ny_form, status);
    t.field(m.code, kDependentAnswer, a::kChar, ny_form, dependent);
  }
}

// The household count, the 1040EZ's reset (it has no dependents), the
// dependents added up from the federal counts and the care persons.
constexpr void household_rows(Table& t, int ny_form, Field itemize, Field household, Field dependents, Field care) {
  t.field(fed::k1040, 164, a::kChar, ny_form, itemize);
  t.field(fed::k1040, 167, a::kChar, ny_form, itemize);
  t.field(fed::k1040, 84, a::kCount16, ny_form, household);
  t.field(fed::k1040A, 82, a::kCount16, ny_form, household);
  t.field(fed::k1040EZ, 21, a::kHouseholdReset, ny_form, household);
  for (int f : {80, 81, 82}) t.field(fed::k1040, f, a::kCount16, ny_form, dependents);
  for (int f : {78, 79, 80}) t.field(fed::k1040A, f, a::kCount16, ny_form, dependents);
  t.field(fed::k2441, 12, a::kCount16, ny_form, care);
  t.field(fed::kSchedule2, 12, a::kCount16, ny_form, care);
}

// The federal income lines 7 to 22 and the adjustments, into lines 1 to 17
// of the resident return or the federal column of the nonresident one.
constexpr void income_rows(Table& t, int ny_form, std::array<Field, 14> lines, Field othincdesc, Field othinc,
                           Field adjustments) {
  constexpr std::array<int, 14> k1040 = {106, 107, 111, 112, 113, 116, 118, 120, 124, 126, 129, 130, 131, 134};
  for (size_t i = 0; i < lines.size(); ++i) t.field(fed::k1040, k1040[i], a::kAmount, ny_form, lines[i]);
  t.field(fed::k1040, 135, a::kText, ny_form, othincdesc);
  t.field(fed::k1040, 136, a::kAmount, ny_form, othinc);
  // Form 1040A: wages, interest, dividends; IRA and pensions; unemployment
  // and social security.
  constexpr std::array<std::pair<int, int>, 7> k1040A = {{{96, 0}, {97, 1}, {101, 2}, {105, 8}, {107, 9}, {108, 12}, {111, 13}}};
  for (const auto& [fed_field, line] : k1040A) t.field(fed::k1040A, fed_field, a::kAmount, ny_form, lines[static_cast<size_t>(line)]);
  t.field(fed::k1040EZ, 27, a::kAmount, ny_form, lines[0]);
  t.field(fed::k1040EZ, 28, a::kAmount, ny_form, lines[1]);
  t.field(fed::k1040, 154, a::kAmount, ny_form, adjustments);
  t.field(fed::k1040A, 117, a::kAmount, ny_form, adjustments);
}

// Schedule A's eight deduction lines, its total and the income taxes that
// New York subtracts; the two forms keep them at the same places.
constexpr void itemized_rows(Table& t, int ny_form, std::array<Field, 10> lines) {
  constexpr std::array<int, 10> sources = {5, 16, 26, 37, 38, 56, 57, 62, 63, 9};
  for (size_t i = 0; i < lines.size(); ++i) t.field(fed::kScheduleA, sources[i], a::kAmount, ny_form, lines[i]);
}

// The earned income credit form: Schedule EIC's children and the
// worksheet's earned income and credit.
constexpr void eic_rows(Table& t) {
  namespace E = fields::IT215;
  constexpr int f = E::kForm;
  t.field(fed::kScheduleEIC, 0, a::kText, f, E::child1_name);
  t.field(fed::kScheduleEIC, 4, a::kText, f, E::child1_year);
  t.field(fed::kScheduleEIC, 2, a::kText, f, E::child1_ssn);
  t.field(fed::kScheduleEIC, 8, a::kText, f, E::child2_name);
  t.field(fed::kScheduleEIC, 12, a::kText, f, E::child2_year);
  t.field(fed::kScheduleEIC, 10, a::kText, f, E::child2_ssn);
  t.field(fed::kEICWorksheet, 13, a::kAmount, f, E::wages);
  t.field(fed::kEICWorksheet, 14, a::kAmount, f, E::nontaxable);
  t.field(fed::kEICWorksheet, 16, a::kAmount, f, E::other_earned);
  t.field(fed::kEICWorksheet, 17, a::kAmount, f, E::se_earnings);
  t.field(fed::kEICWorksheet, 22, a::kAmount, f, E::fed_eic);
}

// Form 6251's preferences into the federal column of the minimum tax form.
constexpr void minimum_tax_rows(Table& t) {
  namespace M = fields::IT220;
  constexpr int f = M::kForm;
  t.field(fed::k6251, 15, a::kAmount, f, M::b_realdep);
  t.field(fed::k6251, 14, a::kAmount, f, M::b_leasedep);
  t.field(fed::k6251, 17, a::kAmount, f, M::b_pollution);
  t.field(fed::k6251, 18, a::kAmount, f, M::b_depletion);
  t.field(fed::k6251, 20, a::kAmount, f, M::b_drilling);
}

constexpr void limitation_rows(Table& t) {
  namespace W = fields::ITEMLIM;
  t.field(fed::kItemizedWorksheet, 2, a::kAmount, W::kForm, W::itemized);
  t.field(fed::kItemizedWorksheet, 8, a::kAmount, W::kForm, W::limitation);
}

// The business schedules are counted; the care credit of the main form
// and of Form 2441 or Schedule 2 are kept apart until the end.
constexpr void workspace_rows(Table& t) {
  for (int form : {fed::kScheduleC, fed::kScheduleCEZ, fed::kScheduleF}) t.var(form, 0, a::kCountForm, Var::kBusinessForms);
  t.var(fed::k1040, 188, a::kAmount, Var::kCareCreditMain);
  t.var(fed::k1040A, 135, a::kAmount, Var::kCareCreditMain);
  t.var(fed::k2441, 19, a::kAmount, Var::kCareCreditForm);
  t.var(fed::kSchedule2, 24, a::kAmount, Var::kCareCreditForm);
}

// Dependents 1 to 4 from the main form, 5 to 8 from the statement, for the
// household table.
constexpr void dependent_rows(Table& t) {
  struct Source {
    int form, first, dependent;
  };
  for (const Source s : {Source{fed::k1040, 40, 0}, Source{fed::k1040A, 40, 0}, Source{fed::kDependents, 0, 4}}) {
    for (int k = 0; k < 4; ++k) {
      const int field = s.first + 4 * k;
      t.var(s.form, field, a::kChar, Var::kDependentRelationship, s.dependent + k);
      t.var(s.form, field + 1, a::kText, Var::kDependentName, s.dependent + k);
      t.var(s.form, field + 2, a::kCount16, Var::kDependentMonths, s.dependent + k);
      t.var(s.form, field + 3, a::kText, Var::kDependentSsn, s.dependent + k);
    }
  }
}

// The paid preparer block: its answer, its code and nine texts, eleven
// fields in a row on every main form.
constexpr void preparer_rows(Table& t, int ny_form, Field marker) {
  for (int i = 0; i < 11; ++i) {
    const Field f{static_cast<int16_t>(marker.index + i), 0, i == 0 ? 'Y' : i == 1 ? 'B' : 'A', 0};
    t.field(fed::kPreparer, i, i == 0 ? a::kYesNo : i == 1 ? a::kChar : a::kText, ny_form, f);
  }
}
static_assert(L::preparer_phone.index == L::preparer_marker.index + 10);
static_assert(fields::IT200::preparer_phone.index == fields::IT200::preparer_marker.index + 10);
static_assert(fields::IT203::preparer_phone.index == fields::IT203::preparer_marker.index + 10);

constexpr Table it201_table() {
  Table t;
  constexpr int f = L::kForm;
  header_rows(t, f, L::status, L::dependent);
  household_rows(t, f, L::itemize, L::household, L::dependents, L::care_persons);
  income_rows(t, f,
              {L::wages, L::interest, L::dividends, L::refunds, L::alimony, L::business, L::capgain, L::othgains, L::ira,
               L::pensions, L::rents, L::farm, L::unemployment, L::socsec},
              L::othincdesc, L::othinc, L::fedadj);
  itemized_rows(t, f,
                {L::item_medical, L::item_taxes, L::item_interest, L::item_gifts, L::item_casualty, L::item_moving,
                 L::item_job, L::item_othmisc, L::fed_itemized, L::itemized_income_taxes});
  eic_rows(t);
  minimum_tax_rows(t);
  limitation_rows(t);
  workspace_rows(t);
  dependent_rows(t);
  preparer_rows(t, f, L::preparer_marker);
  return t;
}

constexpr Table it200_table() {
  namespace S = fields::IT200;
  Table t;
  constexpr int f = S::kForm;
  header_rows(t, f, S::status, S::dependent);
  household_rows(t, f, S::itemize, S::household, S::dependents, S::care_persons);
  for (auto [form, field] : {std::pair{fed::k1040, 106}, {fed::k1040A, 96}, {fed::k1040EZ, 27}})
    t.field(form, field, a::kAmount, f, S::wages);
  for (auto [form, field] : {std::pair{fed::k1040, 107}, {fed::k1040A, 97}, {fed::k1040EZ, 28}})
    t.field(form, field, a::kAmount, f, S::interest);
  t.field(fed::k1040, 111, a::kAmount, f, S::dividends);
  t.field(fed::k1040A, 101, a::kAmount, f, S::dividends);
  t.field(fed::k1040, 112, a::kAmount, f, S::refunds);
  t.field(fed::k1040, 131, a::kAmount, f, S::unemployment);
  t.field(fed::k1040A, 108, a::kAmount, f, S::unemployment);
  // The short return's one adjustment line takes the IRA deductions.
  for (int field : {138, 139}) t.field(fed::k1040, field, a::kAmount, f, S::fedadj);
  for (int field : {115, 116}) t.field(fed::k1040A, field, a::kAmount, f, S::fedadj);
  eic_rows(t);
  workspace_rows(t);
  dependent_rows(t);
  preparer_rows(t, f, S::preparer_marker);
  return t;
}

constexpr Table it203_table() {
  namespace N = fields::IT203;
  Table t;
  constexpr int f = N::kForm;
  header_rows(t, f, N::status, N::dependent);
  household_rows(t, f, N::itemize, N::household, N::dependents, N::care_persons);
  income_rows(t, f,
              {N::fed_wages, N::fed_interest, N::fed_dividends, N::fed_refunds, N::fed_alimony, N::fed_business,
               N::fed_capgain, N::fed_othgains, N::fed_ira, N::fed_pensions, N::fed_rents, N::fed_farm,
               N::fed_unemployment, N::fed_socsec},
              N::othincdesc, N::fed_othinc, N::fed_adjustments);
  itemized_rows(t, f,
                {N::item_medical, N::item_taxes, N::item_interest, N::item_gifts, N::item_casualty, N::item_moving,
                 N::item_job, N::item_othmisc, N::fed_itemized, N::itemized_income_taxes});
  eic_rows(t);
  minimum_tax_rows(t);
  limitation_rows(t);
  workspace_rows(t);
  preparer_rows(t, f, N::preparer_marker);
  return t;
}

constexpr Table common() {
  Table t;
  for (int form : {fed::kScheduleC, fed::kScheduleCEZ, fed::kScheduleF, fed::kW2, fed::kW2G, fed::k1099R,
                   fed::kGovernmentPension, fed::kPrivatePension, fed::kPensionRepaid, fed::kBeneficiary})
    t.var(form, 0, a::kOwner, Var::kField);
  for (const MainForm& m : kMainForms) {
    t.var(m.code, m.first, a::kText, Var::kFirstName);
    t.var(m.code, m.first + 1, a::kText, Var::kLastName);
    t.var(m.code, m.first + 2, a::kText, Var::kSsn);
    t.var(m.code, m.spouse, a::kText, Var::kSpouseFirstName);
    t.var(m.code, m.spouse + 1, a::kText, Var::kSpouseLastName);
    t.var(m.code, m.spouse + 2, a::kText, Var::kSpouseSsn);
  }
  t.var(fed::kScheduleA, 9, a::kAmount, Var::kIncomeTaxes);
  // Business schedules: the name, the net profit and its owner.
  for (auto [form, profit] : {std::pair{fed::kScheduleC, 31}, {fed::kScheduleCEZ, 3}, {fed::kScheduleF, 37}}) {
    t.var(form, 1, a::kBusinessName, Var::kField);
    t.var(form, profit, a::kAmount, Var::kBusinessTotal);
    t.var(form, profit, form == fed::kScheduleF ? a::kFarmByOwner : a::kBusinessByOwner, Var::kField);
  }
  // Wage statements.
  for (int form : {fed::kW2, fed::kW2G, fed::k1099R}) {
    t.var(form, 3, a::kStatementAmount, Var::kField);
    t.var(form, 5, a::kStateCode, Var::kField);
    t.var(form, 7, a::kStateAmount, Var::kField);
    t.var(form, 8, a::kStateTax, Var::kField);
    t.var(form, 9, a::kLocality1, Var::kField);
    t.var(form, 10, a::kLocalAmount1, Var::kField);
    t.var(form, 11, a::kLocalTax1, Var::kField);
  }
  t.var(fed::kW2, 12, a::kLocality2, Var::kField);
  t.var(fed::kW2, 13, a::kLocalAmount2, Var::kField);
  t.var(fed::kW2, 14, a::kLocalTax2, Var::kField);
  t.var(fed::kW2, 15, a::kBoxDescription1, Var::kField);
  t.var(fed::kW2, 16, a::kBoxAmount1, Var::kField);
  t.var(fed::kW2, 17, a::kBoxDescription2, Var::kField);
  t.var(fed::kW2, 18, a::kBoxAmount2, Var::kField);
  // Pensions.
  t.var(fed::kGovernmentPension, 3, a::kGovernmentPension, Var::kField);
  t.var(fed::kPrivatePension, 3, a::kPrivatePension, Var::kField);
  t.var(fed::kPensionSummary, 1, a::kPensionTaxpayer, Var::kField);
  t.var(fed::kPensionSummary, 2, a::kPensionSpouse, Var::kField);
  t.var(fed::kPensionRepaid, 3, a::kRepaid, Var::kField);
  t.var(fed::kBeneficiary, 3, a::kBeneficiary, Var::kField);
  // Earned income credit answers.
  t.var(fed::kEICWorksheet, 1, a::kAdvancePayments, Var::kField);
  t.var(fed::kEICWorksheet, 2, a::kQualifyingChild, Var::kField);
  t.var(fed::kEICWorksheet, 20, a::kEarnedIncomeNote, Var::kField);
  return t;
}

constexpr Table kIt201 = it201_table();
constexpr Table kIt200 = it200_table();
constexpr Table kIt203 = it203_table();
constexpr Table kCommon = common();

}  // namespace

std::span<const ImportRow> main_table(int main_form) {
  switch (main_form) {
    case 1: return kIt201.span();
    case 2: return kIt200.span();
    case 3: return kIt203.span();
    default: return {};
  }
}

std::span<const ImportRow> common_table() { return kCommon.span(); }

}  // namespace ny94::import
