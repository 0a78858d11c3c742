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

// Taxpayer and spouse.
using PerOwner = std::array<int32_t, 2>;

struct Dependent {
  char relationship = ' ';
  std::string name;
  int16_t months = 0;
  std::string ssn;
};

// The values of one wage statement (W-2, W-2G, 1099-R) while it is read.
struct Statement {
  int32_t amount = 0;
  std::string state;
  int32_t state_amount = 0;
  int32_t state_tax = 0;
  std::array<std::string, 2> locality;
  std::array<int32_t, 2> local_amount{};
  std::array<int32_t, 2> local_tax{};
  std::array<std::string, 2> box_description;
  std::array<int32_t, 2> box_amount{};
};

struct ImportVars {
  // The current federal form copy.
  char owner = ' ';
  Statement statement;
  int32_t government_pension = 0;
  int32_t private_pension = 0;
  PerOwner pension_summary{};
  int32_t repaid = 0;
  int32_t beneficiary = 0;

  // Names for the household table.
  std::string first_name, last_name, ssn;
  std::string spouse_first_name, spouse_last_name, spouse_ssn;
  std::array<Dependent, kMaxDependents> dependents;

  int32_t care_credit_main = 0;   // from the federal main form
  int32_t care_credit_form = 0;   // from Form 2441 or Schedule 2
  int32_t income_taxes = 0;       // Schedule A, state and local income taxes

  // Business schedules.
  int16_t business_forms = 0;
  std::string business_name;
  int32_t business_total = 0;
  PerOwner business_by_owner{};
  PerOwner farm_by_owner{};

  // Earned income credit worksheet.
  char advance_payments = ' ';
  char qualifying_child = ' ';
  bool statutory_employee = false;

  // Wage statements, added up.
  int16_t statements = 0;
  int32_t statement_total = 0;        // every statement's amount
  PerOwner ny_wages{};                // statements of New York ("NY" or "XX")
  int32_t city_wages = 0, city_tax = 0;
  int32_t yonkers_wages = 0, yonkers_tax = 0;
  // New York amounts and tax withheld by statement kind (W-2, W-2G, 1099-R)
  // and owner.
  std::array<PerOwner, 3> ny_amount{};
  std::array<PerOwner, 3> ny_tax{};
  int32_t contributions_414h = 0;

  // Pensions by owner.
  PerOwner government_pensions{};
  PerOwner private_pensions{};
  std::array<bool, 2> beneficiary_form{};
};

}  // namespace ny94::import
