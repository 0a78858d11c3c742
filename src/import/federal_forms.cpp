#include "import/federal_forms.h"

#include <algorithm>
#include <array>

namespace ny94::import {
namespace {

template <size_t... N>
constexpr std::array<FederalField, (N + ...)> join(const std::array<FederalField, N>&... parts) {
  std::array<FederalField, (N + ...)> out{};
  size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), out.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
  return out;
}

// clang-format off
// The identification block of the three federal main forms: the
// taxpayer at the same numbers on all three, the spouse and the address
// where each form keeps them.
constexpr std::array<FederalField, 7> kTaxpayerFields = {{
    {0, "first_name", Kind::kText, "Your first name and initial"},
    {1, "last_name", Kind::kText, "Your last name"},
    {2, "ssn", Kind::kText, "Your social security number"},
    {3, "occupation", Kind::kText, "Your occupation"},
    {4, "phone", Kind::kText, "Daytime telephone number"},
    {5, "birth_date", Kind::kText, "Your date of birth (MM-DD-YY)"},
    {7, "dependent_of_another", Kind::kYesNo, "Another person can claim you as a dependent (Y or N)"},
}};

constexpr std::array<FederalField, 6> spouse_fields(uint16_t first) {
  return {{
      {static_cast<uint16_t>(first + 0), "spouse_first_name", Kind::kText, "Spouse's first name and initial"},
      {static_cast<uint16_t>(first + 1), "spouse_last_name", Kind::kText, "Spouse's last name"},
      {static_cast<uint16_t>(first + 2), "spouse_ssn", Kind::kText, "Spouse's social security number"},
      {static_cast<uint16_t>(first + 3), "spouse_occupation", Kind::kText, "Spouse's occupation"},
      {static_cast<uint16_t>(first + 4), "spouse_phone", Kind::kText, "Spouse's daytime telephone number"},
      {static_cast<uint16_t>(first + 5), "spouse_birth_date", Kind::kText, "Spouse's date of birth (MM-DD-YY)"},
  }};
}

constexpr std::array<FederalField, 4> address_fields(uint16_t first) {
  return {{
      {static_cast<uint16_t>(first + 0), "address", Kind::kText, "Home address (number and street)"},
      {static_cast<uint16_t>(first + 1), "city", Kind::kText, "City, town or post office"},
      {static_cast<uint16_t>(first + 2), "state", Kind::kText, "State"},
      {static_cast<uint16_t>(first + 3), "zip", Kind::kText, "ZIP code"},
  }};
}

// Dependents 1 to 4 of the 1040 and the 1040A.
constexpr std::array<FederalField, 16> kMainDependentFields = {{
    {40, "dependent1_relationship", Kind::kChar, "Dependent 1: 1 child living with you, 2 child not living with you, 3 other dependent"},
    {41, "dependent1_name", Kind::kText, "Dependent 1: first and last name"},
    {42, "dependent1_months", Kind::kCount, "Dependent 1: months lived in your home"},
    {43, "dependent1_ssn", Kind::kText, "Dependent 1: social security number"},
    {44, "dependent2_relationship", Kind::kChar, "Dependent 2: 1 child living with you, 2 child not living with you, 3 other dependent"},
    {45, "dependent2_name", Kind::kText, "Dependent 2: first and last name"},
    {46, "dependent2_months", Kind::kCount, "Dependent 2: months lived in your home"},
    {47, "dependent2_ssn", Kind::kText, "Dependent 2: social security number"},
    {48, "dependent3_relationship", Kind::kChar, "Dependent 3: 1 child living with you, 2 child not living with you, 3 other dependent"},
    {49, "dependent3_name", Kind::kText, "Dependent 3: first and last name"},
    {50, "dependent3_months", Kind::kCount, "Dependent 3: months lived in your home"},
    {51, "dependent3_ssn", Kind::kText, "Dependent 3: social security number"},
    {52, "dependent4_relationship", Kind::kChar, "Dependent 4: 1 child living with you, 2 child not living with you, 3 other dependent"},
    {53, "dependent4_name", Kind::kText, "Dependent 4: first and last name"},
    {54, "dependent4_months", Kind::kCount, "Dependent 4: months lived in your home"},
    {55, "dependent4_ssn", Kind::kText, "Dependent 4: social security number"},
}};

constexpr std::array<FederalField, 27> k1040Own = {{
    {23, "filing_status", Kind::kChar, "Filing status, 1 to 5 (lines 1 to 5)"},
    {80, "children_at_home", Kind::kCount, "Line 6c: children who lived with you"},
    {81, "children_away", Kind::kCount, "Line 6c: children who didn't live with you"},
    {82, "other_dependents", Kind::kCount, "Line 6c: other dependents"},
    {84, "exemptions", Kind::kCount, "Line 6e: total number of exemptions"},
    {106, "wages", Kind::kAmount, "Line 7: wages, salaries, tips"},
    {107, "taxable_interest", Kind::kAmount, "Line 8a: taxable interest"},
    {111, "dividends", Kind::kAmount, "Line 9: dividend income"},
    {112, "taxable_refunds", Kind::kAmount, "Line 10: taxable refunds of state and local income taxes"},
    {113, "alimony", Kind::kAmount, "Line 11: alimony received"},
    {116, "business", Kind::kAmount, "Line 12: business income or (loss)"},
    {118, "capital_gain", Kind::kAmount, "Line 13: capital gain or (loss)"},
    {120, "other_gains", Kind::kAmount, "Line 14: other gains or (losses)"},
    {124, "ira_taxable", Kind::kAmount, "Line 15b: taxable IRA distributions"},
    {126, "pensions_taxable", Kind::kAmount, "Line 16b: taxable pensions and annuities"},
    {129, "rents", Kind::kAmount, "Line 17: rents, royalties, partnerships, estates, trusts"},
    {130, "farm", Kind::kAmount, "Line 18: farm income or (loss)"},
    {131, "unemployment", Kind::kAmount, "Line 19: unemployment compensation"},
    {134, "socsec_taxable", Kind::kAmount, "Line 20b: taxable social security benefits"},
    {135, "other_income_type", Kind::kText, "Line 21: other income, type"},
    {136, "other_income", Kind::kAmount, "Line 21: other income"},
    {138, "ira_deduction", Kind::kAmount, "Line 23a: your IRA deduction"},
    {139, "spouse_ira_deduction", Kind::kAmount, "Line 23b: spouse's IRA deduction"},
    {154, "adjustments", Kind::kAmount, "Line 30: total adjustments"},
    {164, "spouse_itemizes", Kind::kYesNo, "Line 33c: married filing separately and your spouse itemizes (Y or N)"},
    {167, "itemize_election", Kind::kYesNo, "Election to itemize although the itemized deductions are less than the standard deduction (Y or N)"},
    {188, "child_care_credit", Kind::kAmount, "Line 41: credit for child and dependent care expenses"},
}};

constexpr std::array<FederalField, 16> k1040AOwn = {{
    {21, "filing_status", Kind::kChar, "Filing status, 1 to 5 (lines 1 to 5)"},
    {78, "children_at_home", Kind::kCount, "Line 6c: children who lived with you"},
    {79, "children_away", Kind::kCount, "Line 6c: children who didn't live with you"},
    {80, "other_dependents", Kind::kCount, "Line 6c: other dependents"},
    {82, "exemptions", Kind::kCount, "Line 6e: total number of exemptions"},
    {96, "wages", Kind::kAmount, "Line 7: wages, salaries, tips"},
    {97, "taxable_interest", Kind::kAmount, "Line 8a: taxable interest"},
    {101, "dividends", Kind::kAmount, "Line 9: dividends"},
    {105, "ira_taxable", Kind::kAmount, "Line 10b: taxable IRA distributions"},
    {107, "pensions_taxable", Kind::kAmount, "Line 11b: taxable pensions and annuities"},
    {108, "unemployment", Kind::kAmount, "Line 12: unemployment compensation"},
    {111, "socsec_taxable", Kind::kAmount, "Line 13b: taxable social security benefits"},
    {115, "ira_deduction", Kind::kAmount, "Line 15a: your IRA deduction"},
    {116, "spouse_ira_deduction", Kind::kAmount, "Line 15b: spouse's IRA deduction"},
    {117, "adjustments", Kind::kAmount, "Line 15c: total adjustments"},
    {135, "child_care_credit", Kind::kAmount, "Line 24a: credit for child and dependent care expenses (Schedule 2)"},
}};

constexpr std::array<FederalField, 3> k1040EZOwn = {{
    {21, "filing_status", Kind::kChar, "Filing status: 1 single, 2 married filing jointly (no dependents)"},
    {27, "wages", Kind::kAmount, "Line 1: wages, salaries, tips"},
    {28, "taxable_interest", Kind::kAmount, "Line 2: taxable interest income"},
}};

constexpr auto k1040Fields = join(kTaxpayerFields, spouse_fields(9), address_fields(18), kMainDependentFields, k1040Own);
constexpr auto k1040AFields = join(kTaxpayerFields, spouse_fields(8), address_fields(16), kMainDependentFields, k1040AOwn);
constexpr auto k1040EZFields = join(kTaxpayerFields, spouse_fields(8), address_fields(16), k1040EZOwn);

// What the three wage statements share.
constexpr std::array<FederalField, 10> kStatementFields = {{
    {0, "owner", Kind::kChar, "Whose form: 1 taxpayer, 2 spouse, 3 both"},
    {2, "ein", Kind::kText, "Payer's identification number"},
    {4, "federal_withheld", Kind::kAmount, "Federal income tax withheld"},
    {5, "state", Kind::kText, "State code (two letters; XX several states)"},
    {6, "state_id", Kind::kText, "Payer's state identification number"},
    {7, "state_amount", Kind::kAmount, "State wages or distribution"},
    {8, "state_tax", Kind::kAmount, "State income tax withheld"},
    {9, "locality", Kind::kText, "Name of locality"},
    {10, "local_amount", Kind::kAmount, "Local wages or distribution"},
    {11, "local_tax", Kind::kAmount, "Local income tax withheld"},
}};

constexpr std::array<FederalField, 9> kW2Own = {{
    {1, "employer", Kind::kText, "Employer's name"},
    {3, "amount", Kind::kAmount, "Box 1: wages, tips, other compensation"},
    {12, "locality2", Kind::kText, "Name of second locality"},
    {13, "local_amount2", Kind::kAmount, "Second local wages"},
    {14, "local_tax2", Kind::kAmount, "Second local income tax withheld"},
    {15, "box_description1", Kind::kText, "First other box: description (for example 414(h))"},
    {16, "box_amount1", Kind::kAmount, "First other box: amount"},
    {17, "box_description2", Kind::kText, "Second other box: description"},
    {18, "box_amount2", Kind::kAmount, "Second other box: amount"},
}};

constexpr std::array<FederalField, 2> kW2GOwn = {{
    {1, "payer", Kind::kText, "Payer's name"},
    {3, "amount", Kind::kAmount, "Box 1: gross winnings"},
}};

constexpr std::array<FederalField, 2> k1099ROwn = {{
    {1, "payer", Kind::kText, "Payer's name"},
    {3, "amount", Kind::kAmount, "Box 2a: taxable amount"},
}};

constexpr auto kW2Fields = join(kStatementFields, kW2Own);
constexpr auto kW2GFields = join(kStatementFields, kW2GOwn);
constexpr auto k1099RFields = join(kStatementFields, k1099ROwn);

constexpr std::array<FederalField, 10> kScheduleAFields = {{
    {5, "medical", Kind::kAmount, "Line 4: deductible medical and dental expenses"},
    {9, "income_taxes", Kind::kAmount, "Line 5: state and local income taxes"},
    {16, "taxes", Kind::kAmount, "Line 9: total taxes you paid"},
    {26, "interest", Kind::kAmount, "Line 14: total interest you paid"},
    {37, "gifts", Kind::kAmount, "Line 18: total gifts to charity"},
    {38, "casualty", Kind::kAmount, "Line 19: casualty and theft losses"},
    {56, "moving", Kind::kAmount, "Line 27: moving expenses incurred before 1994 (Form 3903, Part III)"},
    {57, "job_expenses", Kind::kAmount, "Line 26: job expenses and miscellaneous deductions after the 2% floor"},
    {62, "other_misc", Kind::kAmount, "Line 28: other miscellaneous deductions"},
    {63, "total", Kind::kAmount, "Line 29: total itemized deductions"},
}};

constexpr std::array<FederalField, 3> kScheduleCFields = {{
    {0, "owner", Kind::kChar, "Whose form: 1 taxpayer, 2 spouse, 3 both"},
    {1, "business_name", Kind::kText, "Line A/C: principal business or name of business"},
    {31, "net_profit", Kind::kAmount, "Line 31: net profit or (loss)"},
}};

constexpr std::array<FederalField, 3> kScheduleFFields = {{
    {0, "owner", Kind::kChar, "Whose form: 1 taxpayer, 2 spouse, 3 both"},
    {1, "business_name", Kind::kText, "Line A: principal product"},
    {37, "net_profit", Kind::kAmount, "Line 36: net farm profit or (loss)"},
}};

constexpr std::array<FederalField, 2> k2441Fields = {{
    {12, "qualifying_persons", Kind::kCount, "Line 2: number of qualifying persons"},
    {19, "credit", Kind::kAmount, "Line 10: credit for child and dependent care expenses"},
}};

constexpr std::array<FederalField, 5> k6251Fields = {{
    {14, "leased_property", Kind::kAmount, "Line 4m: amortization and leased personal property"},
    {15, "depreciation", Kind::kAmount, "Line 4l: depreciation of property placed in service after 1986"},
    {17, "pollution_facilities", Kind::kAmount, "Line 4n: certified pollution control facilities"},
    {18, "depletion", Kind::kAmount, "Line 4o: depletion"},
    {20, "intangible_drilling", Kind::kAmount, "Line 4q: intangible drilling costs"},
}};

constexpr std::array<FederalField, 3> kBeneficiaryFields = {{
    {0, "owner", Kind::kChar, "Whose form: 1 taxpayer, 2 spouse, 3 both"},
    {1, "decedent", Kind::kText, "Decedent's name"},
    {3, "amount", Kind::kAmount, "Pension or annuity received as the decedent's beneficiary"},
}};

constexpr std::array<FederalField, 2> kSchedule2Fields = {{
    {12, "qualifying_persons", Kind::kCount, "Line 2: number of qualifying persons"},
    {24, "credit", Kind::kAmount, "Line 11: credit for child and dependent care expenses"},
}};

constexpr std::array<FederalField, 16> kDependentsFields = {{
    {0, "dependent5_relationship", Kind::kChar, "Dependent 5: 1 child living with you, 2 child not living with you, 3 other dependent"},
    {1, "dependent5_name", Kind::kText, "Dependent 5: first and last name"},
    {2, "dependent5_months", Kind::kCount, "Dependent 5: months lived in your home"},
    {3, "dependent5_ssn", Kind::kText, "Dependent 5: social security number"},
    {4, "dependent6_relationship", Kind::kChar, "Dependent 6: 1 child living with you, 2 child not living with you, 3 other dependent"},
    {5, "dependent6_name", Kind::kText, "Dependent 6: first and last name"},
    {6, "dependent6_months", Kind::kCount, "Dependent 6: months lived in your home"},
    {7, "dependent6_ssn", Kind::kText, "Dependent 6: social security number"},
    {8, "dependent7_relationship", Kind::kChar, "Dependent 7: 1 child living with you, 2 child not living with you, 3 other dependent"},
    {9, "dependent7_name", Kind::kText, "Dependent 7: first and last name"},
    {10, "dependent7_months", Kind::kCount, "Dependent 7: months lived in your home"},
    {11, "dependent7_ssn", Kind::kText, "Dependent 7: social security number"},
    {12, "dependent8_relationship", Kind::kChar, "Dependent 8: 1 child living with you, 2 child not living with you, 3 other dependent"},
    {13, "dependent8_name", Kind::kText, "Dependent 8: first and last name"},
    {14, "dependent8_months", Kind::kCount, "Dependent 8: months lived in your home"},
    {15, "dependent8_ssn", Kind::kText, "Dependent 8: social security number"},
}};

constexpr std::array<FederalField, 2> kItemizedWorksheetFields = {{
    {2, "itemized_before_limit", Kind::kAmount, "Line 1: itemized deductions before the limitation"},
    {8, "limitation", Kind::kAmount, "Line 9: the amount the deductions are reduced by"},
}};

constexpr std::array<FederalField, 6> kScheduleEICFields = {{
    {0, "child1_name", Kind::kText, "Line 1: first child, name"},
    {2, "child1_ssn", Kind::kText, "Line 4: first child, social security number"},
    {4, "child1_birth_year", Kind::kText, "Line 2: first child, year of birth"},
    {8, "child2_name", Kind::kText, "Line 1: second child, name"},
    {10, "child2_ssn", Kind::kText, "Line 4: second child, social security number"},
    {12, "child2_birth_year", Kind::kText, "Line 2: second child, year of birth"},
}};

constexpr std::array<FederalField, 2> kPensionSummaryFields = {{
    {1, "taxpayer_amount", Kind::kAmount, "Your qualifying private pensions and annuities"},
    {2, "spouse_amount", Kind::kAmount, "Spouse's qualifying private pensions and annuities"},
}};

constexpr std::array<FederalField, 3> kGovernmentPensionFields = {{
    {0, "owner", Kind::kChar, "Whose form: 1 taxpayer, 2 spouse, 3 both"},
    {1, "payer", Kind::kText, "Payer's name"},
    {3, "amount", Kind::kAmount, "Taxable pension from New York State, its local governments or the United States"},
}};

constexpr std::array<FederalField, 3> kPrivatePensionFields = {{
    {0, "owner", Kind::kChar, "Whose form: 1 taxpayer, 2 spouse, 3 both"},
    {1, "payer", Kind::kText, "Payer's name"},
    {3, "amount", Kind::kAmount, "Taxable private pension or annuity that qualifies for the exclusion"},
}};

constexpr std::array<FederalField, 3> kScheduleCEZFields = {{
    {0, "owner", Kind::kChar, "Whose form: 1 taxpayer, 2 spouse, 3 both"},
    {1, "business_name", Kind::kText, "Line A/C: principal business or name of business"},
    {3, "net_profit", Kind::kAmount, "Line 3: net profit"},
}};

constexpr std::array<FederalField, 2> kPensionRepaidFields = {{
    {0, "owner", Kind::kChar, "Whose form: 1 taxpayer, 2 spouse, 3 both"},
    {3, "amount", Kind::kAmount, "Pension or annuity repaid in 1994"},
}};

constexpr std::array<FederalField, 11> kPreparerFields = {{
    {0, "paid_preparer", Kind::kYesNo, "A paid preparer signs the return (Y or N)"},
    {1, "preparer_code", Kind::kChar, "Preparer code"},
    {2, "firm_name", Kind::kText, "Firm's name"},
    {3, "firm_ein", Kind::kText, "Employer identification number"},
    {4, "preparer_name", Kind::kText, "Preparer's name"},
    {5, "address", Kind::kText, "Firm's address"},
    {6, "city", Kind::kText, "City"},
    {7, "state", Kind::kText, "State"},
    {8, "zip", Kind::kText, "ZIP code"},
    {9, "preparer_ssn", Kind::kText, "Preparer's social security number"},
    {10, "phone", Kind::kText, "Telephone number"},
}};

constexpr std::array<FederalField, 8> kEICWorksheetFields = {{
    {1, "advance_payments", Kind::kChar, "X when advance earned income credit payments were received"},
    {2, "qualifying_child_of_another", Kind::kChar, "X when you (or your spouse) are another person's qualifying child"},
    {13, "wages", Kind::kAmount, "Line 1: wages, salaries and tips"},
    {14, "nontaxable_earned", Kind::kAmount, "Line 2: nontaxable earned income"},
    {16, "other_earned", Kind::kAmount, "Line 3: other earned income"},
    {17, "se_earnings", Kind::kAmount, "Line 4: net earnings from self-employment (negative for a loss)"},
    {20, "earned_income_note", Kind::kText, "Where other earned income is reported (for example \"Sched C, line 1\" for a statutory employee)"},
    {22, "eic", Kind::kAmount, "Line 13: earned income credit"},
}};

constexpr std::array<FederalForm, 23> kForms = {{
    {fed::k1040, "1040", "Form 1040, U.S. individual income tax return", k1040Fields},
    {fed::k1040A, "1040A", "Form 1040A", k1040AFields},
    {fed::kScheduleA, "SCHA", "Schedule A, itemized deductions", kScheduleAFields},
    {fed::kScheduleC, "SCHC", "Schedule C, profit or loss from business", kScheduleCFields},
    {fed::kScheduleF, "SCHF", "Schedule F, profit or loss from farming", kScheduleFFields},
    {fed::k2441, "2441", "Form 2441, child and dependent care expenses", k2441Fields},
    {fed::k6251, "6251", "Form 6251, alternative minimum tax", k6251Fields},
    {fed::kBeneficiary, "BENEFICIARY", "Pension received as a decedent's beneficiary", kBeneficiaryFields},
    {fed::kSchedule2, "SCH2", "Schedule 2 (Form 1040A), child and dependent care expenses", kSchedule2Fields},
    {fed::kDependents, "DEPENDENTS", "Statement of dependents 5 to 8", kDependentsFields},
    {fed::kW2, "W2", "Form W-2, wage and tax statement", kW2Fields},
    {fed::kW2G, "W2G", "Form W-2G, certain gambling winnings", kW2GFields},
    {fed::k1099R, "1099R", "Form 1099-R, distributions with tax withheld", k1099RFields},
    {fed::kItemizedWorksheet, "ITEMWS", "Itemized deductions worksheet (limitation over $111,800)", kItemizedWorksheetFields},
    {fed::kScheduleEIC, "SCHEIC", "Schedule EIC, qualifying children", kScheduleEICFields},
    {fed::kPensionSummary, "PENSIONS", "Qualifying private pensions, summary by owner", kPensionSummaryFields},
    {fed::kGovernmentPension, "GOVPENSION", "Government pension (Form 1099-R)", kGovernmentPensionFields},
    {fed::kPrivatePension, "PRIVPENSION", "Qualifying private pension or annuity (Form 1099-R)", kPrivatePensionFields},
    {fed::k1040EZ, "1040EZ", "Form 1040EZ", k1040EZFields},
    {fed::kScheduleCEZ, "SCHCEZ", "Schedule C-EZ, net profit from business", kScheduleCEZFields},
    {fed::kPensionRepaid, "REPAID", "Pension or annuity repaid", kPensionRepaidFields},
    {fed::kPreparer, "PREPARER", "Paid preparer", kPreparerFields},
    {fed::kEICWorksheet, "EICWS", "Earned income credit worksheet", kEICWorksheetFields},
}};
// clang-format on

}  // namespace

std::span<const FederalForm> federal_forms() { return kForms; }

const FederalForm* federal_form(int code) {
  for (const FederalForm& f : kForms)
    if (f.code == code) return &f;
  return nullptr;
}

const FederalForm* federal_form(std::string_view name) {
  for (const FederalForm& f : kForms)
    if (f.name == name) return &f;
  return nullptr;
}

const FederalField* federal_field(const FederalForm& form, int number) {
  for (const FederalField& f : form.fields)
    if (f.number == number) return &f;
  return nullptr;
}

const FederalField* federal_field(const FederalForm& form, std::string_view name) {
  for (const FederalField& f : form.fields)
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace ny94::import
