// The household members are typed on the main return or on the real
// property tax credit form; whichever is on screen is the one the other
// follows.
#include <cstring>

#include "forms/activate.h"
#include "forms/forms.h"
#include "ny94/fields.h"
#include "recalc/resident_steps.h"

namespace ny94::recalc {
namespace {

namespace L = fields::IT201;
namespace P = fields::IT214;

struct Row {
  fields::Field main_name, main_number, main_code;
  fields::Field credit_name, credit_number, credit_code;
};
constexpr Row kRows[] = {
    {L::member1_name, L::member1_ssn, L::member1_months, P::member_name1, P::member_ssn1, P::member_code1},
    {L::member2_name, L::member2_ssn, L::member2_months, P::member_name2, P::member_ssn2, P::member_code2},
    {L::member3_name, L::member3_ssn, L::member3_months, P::member_name3, P::member_ssn3, P::member_code3},
    {L::member4_name, L::member4_ssn, L::member4_months, P::member_name4, P::member_ssn4, P::member_code4},
    {L::member5_name, L::member5_ssn, L::member5_months, P::member_name5, P::member_ssn5, P::member_code5},
    {L::member6_name, L::member6_ssn, L::member6_months, P::member_name6, P::member_ssn6, P::member_code6},
    {L::member7_name, L::member7_ssn, L::member7_months, P::member_name7, P::member_ssn7, P::member_code7},
    {L::member8_name, L::member8_ssn, L::member8_months, P::member_name8, P::member_ssn8, P::member_code8},
};

// Text with its terminator.
void copy_text(uint8_t* to, fields::Field to_field, const uint8_t* from, fields::Field from_field) {
  std::memcpy(to + to_field.offset, from + from_field.offset, static_cast<size_t>(from_field.width) + 1);
}

}  // namespace

void copy_household_table(forms::Forms& forms, int main_form) {
  const int copy = forms.shown_copy;
  if (copy < 0 || copy > forms.ret.copies.count) return;
  const int shown = forms.ret.copies.entries[static_cast<size_t>(copy)].form;
  if (shown != main_form || forms.screen.forms[P::kForm].copies == 0) return;
  forms::activate_form_record(forms.screen, P::kForm);
  const uint8_t* m = forms.screen.records.main.data();
  uint8_t* u = forms.screen.records.work.data();
  for (const Row& row : kRows) {
    copy_text(u, row.credit_name, m, row.main_name);
    copy_text(u, row.credit_number, m, row.main_number);
    copy_text(u, row.credit_code, m, row.main_code);
  }
}

}  // namespace ny94::recalc
