// The import's workspace: what the import tables fill besides New York
// lines, what the processing at the end of each federal form copy adds up,
// and what the final distribution writes into the return.  All of it is
// cleared when an import starts.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace ny94::import {

constexpr int kMaxDependents = 8;

// Owner codes of the federal forms.
constexpr char kOwnerTaxpayer = '1';
constexpr char kOwnerSpouse = '2';
constexpr char kOwnerBoth = '3';

// Amounts in cents, added up in 64 bits: a file of many large statements
// cannot wrap them.  What goes into a field is checked against the field's
// range before the return is touched (`overflowing_total`).
using Amount = int64_t;

// Taxpayer and spouse.
using PerOwner = std::array<Amount, 2>;

struct Dependent {
  char relationship = ' ';
  std::string name;
  int32_t months = 0;
  std::string ssn;
};

// The values of one wage statement (W-2, W-2G, 1099-R) while it is read.
struct Statement {
  Amount amount = 0;
  std::string state;
  Amount state_amount = 0;
  Amount state_tax = 0;
  std::array<std::string, 2> locality;
  std::array<Amount, 2> local_amount{};
  std::array<Amount, 2> local_tax{};
  std::array<std::string, 2> box_description;
  std::array<Amount, 2> box_amount{};
};

struct ImportVars {
  // The current federal form copy.
  char owner = ' ';
  Statement statement;
  Amount government_pension = 0;
  Amount private_pension = 0;
  PerOwner pension_summary{};
  Amount repaid = 0;
  Amount beneficiary = 0;

  // Names for the household table.
  std::string first_name, last_name, ssn;
  std::string spouse_first_name, spouse_last_name, spouse_ssn;
  std::array<Dependent, kMaxDependents> dependents;

  Amount care_credit_main = 0;   // from the federal main form
  Amount care_credit_form = 0;   // from Form 2441 or Schedule 2
  Amount income_taxes = 0;       // Schedule A, state and local income taxes

  // Business schedules.
  int32_t business_forms = 0;
  std::string business_name;
  Amount business_total = 0;
  PerOwner business_by_owner{};
  PerOwner farm_by_owner{};

  // Earned income credit worksheet.
  char advance_payments = ' ';
  char qualifying_child = ' ';
  bool statutory_employee = false;

  // Wage statements, added up.
  int32_t statements = 0;
  Amount statement_total = 0;        // every statement's amount
  PerOwner ny_wages{};                // statements of New York ("NY" or "XX")
  Amount city_wages = 0, city_tax = 0;
  Amount yonkers_wages = 0, yonkers_tax = 0;
  // New York amounts and tax withheld by statement kind (W-2, W-2G, 1099-R)
  // and owner.
  std::array<PerOwner, 3> ny_amount{};
  std::array<PerOwner, 3> ny_tax{};
  Amount contributions_414h = 0;

  // Pensions by owner.
  PerOwner government_pensions{};
  PerOwner private_pensions{};
  std::array<bool, 2> beneficiary_form{};
};

}  // namespace ny94::import
