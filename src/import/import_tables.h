// The import tables: for each main form one table of the New York lines
// and workspace values the federal fields fill, and one common table of
// workspace values for every return.  Several rows may name the same
// federal field; all of them apply, in table order.
#pragma once
#include <cstdint>
#include <span>

namespace ny94::import {

// Row actions: a field kind letter (the federal value is added to or
// stored in the target as that kind), or one of the codes below.
namespace action {
constexpr uint8_t kText = 'A';
constexpr uint8_t kChar = 'B';
constexpr uint8_t kYesNo = 'Y';
constexpr uint8_t kCount16 = 'I';
constexpr uint8_t kAmount = '$';
constexpr uint8_t kOwner = '?';          // the form's owner code
constexpr uint8_t kCountForm = 1;        // one more federal business schedule
constexpr uint8_t kHouseholdReset = 2;   // a return without dependents
// Values that each go into a workspace value of their own, replacing what
// it held: the current wage statement's amounts and texts, pensions, the
// earned income credit answers.
constexpr uint8_t kStatementAmount = 6;
constexpr uint8_t kStateCode = 7;
constexpr uint8_t kStateAmount = 11;
constexpr uint8_t kStateTax = 12;
constexpr uint8_t kLocality1 = 13;
constexpr uint8_t kLocalAmount1 = 14;
constexpr uint8_t kLocalTax1 = 15;
constexpr uint8_t kLocality2 = 16;
constexpr uint8_t kLocalAmount2 = 17;
constexpr uint8_t kLocalTax2 = 18;
constexpr uint8_t kBoxDescription1 = 19;
constexpr uint8_t kBoxDescription2 = 20;
constexpr uint8_t kEarnedIncomeNote = 21;   // sets the statutory employee flag
constexpr uint8_t kBusinessByOwner = 26;    // added by owner, halved for both
constexpr uint8_t kFarmByOwner = 27;        // added by owner, halved for both
constexpr uint8_t kBoxAmount1 = 128;
constexpr uint8_t kBoxAmount2 = 130;
constexpr uint8_t kGovernmentPension = 140;
constexpr uint8_t kPrivatePension = 141;
constexpr uint8_t kPensionTaxpayer = 142;
constexpr uint8_t kPensionSpouse = 143;
constexpr uint8_t kRepaid = 144;
constexpr uint8_t kBeneficiary = 145;
constexpr uint8_t kAdvancePayments = 146;
constexpr uint8_t kQualifyingChild = 147;
constexpr uint8_t kBusinessName = 148;
}  // namespace action

// Workspace values a row of a kind letter can name (ImportVars members).
enum class Var : uint8_t {
  kField,   // the New York field named by the row
  kFirstName,
  kLastName,
  kSsn,
  kSpouseFirstName,
  kSpouseLastName,
  kSpouseSsn,
  kDependentRelationship,   // with the dependent's index
  kDependentName,
  kDependentMonths,
  kDependentSsn,
  kCareCreditMain,
  kCareCreditForm,
  kIncomeTaxes,
  kBusinessForms,
  kBusinessTotal,
};

struct ImportRow {
  uint16_t federal_form;
  uint16_t federal_field;
  uint8_t action;
  uint8_t ny_form;     // main tables only; 0 in the common table
  int16_t ny_field;    // field index on that form (Var::kField)
  Var target;
  uint8_t index;       // which dependent
};

// The main table of a main form (1, 2 or 3).
std::span<const ImportRow> main_table(int main_form);
std::span<const ImportRow> common_table();

}  // namespace ny94::import
