// Keyword values of the client letters: "%" and a name in a template line is
// replaced by the client's names, numbers and amounts, the preparer's data,
// today's date, the fee, the list of forms filed and the results of the
// other state returns.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "letters/other_states.h"

namespace ny94::model {
struct Session;
}

namespace ny94::letters {

struct Keywords {
  model::Session& f;
  const OtherStates& states;
};

// The keyword's text without trailing blanks; an unknown name gives "".
// CONTENTS is built by the substitution itself (it takes lines).
std::string keyword_value(const Keywords& k, std::string_view name);

// An amount as the letters show it: 0 gives ""; otherwise "$" and the
// amount with 2 decimals in width 8 with thousands separators.
std::string letter_amount(int32_t cents, bool whole_dollar);
// Thousands separators on a right-aligned amount text, one character wider
// than the text (cents dropped first in whole-dollar mode).
std::string with_thousands(std::string_view text, bool whole_dollar);
// "March 07, 1995".
std::string written_date(int year, int month, int day);

// The return is amended: it holds an IT-201-X.
bool is_amended(const model::Session& f);
// The form the client's payment names: "IT-201", "IT-200", "IT-203", or
// "IT-201-X" for an amended return (the FORMNAME keyword).
std::string return_form_name(const model::Session& f);
// What the client still owes: the main form's amount owed, or for an
// amended return the IT-201-X's (after what the original paid).
int32_t letter_amount_owed(model::Session& f);

// Titles of the forms filed with the return: forms 1 to 26 with copies,
// of kind "N".
std::vector<std::string> filed_form_titles(const model::Session& f);

}  // namespace ny94::letters
