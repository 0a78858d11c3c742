// Audit checks of the withholding on the wage statements and of credits the
// computation cannot test: the part of the audit report that follows the
// checks of the forms.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/session.h"

namespace ny94::help {

// The W-2 screens of the return added up: wages of every statement, and the
// State tax of the New York ones (state code NY or XX, as the import
// counts them) and the local tax of the City and Yonkers localities.
struct StatementTotals {
  int64_t wages = 0;
  int64_t state_tax = 0;
  int64_t city_tax = 0;
  int64_t yonkers_tax = 0;
};
StatementTotals statement_totals(model::Session& f);

// Appends the codes of these checks that fail, in report order; `main_form`
// is the return's main form (1 to 3, 0 for none).
void statement_and_credit_checks(model::Session& f, int main_form, std::vector<std::string>& codes);

}  // namespace ny94::help
