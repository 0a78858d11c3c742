// The household members are typed on the main return or on the real
// property tax credit form; whichever is on screen is the one the other
// follows.
#include "recalc/household_table.h"

#include <cstring>

#include "model/activate.h"
#include "model/session.h"
#include "ny94/fields.h"
#include "recalc/credit_steps.h"
#include "recalc/record_access.h"
#include "recalc/resident_steps.h"

namespace ny94::recalc {
namespace {

namespace L = fields::IT201;
namespace P = fields::IT214;

// Keeps the member rows of the main return and the credit form alike by copying text between their
// two records, in a direction set by the copy on screen. With the main return shown,
// copy_household_table brings the credit form's record into the work area and overwrites its rows.
// With the credit form shown, keep_household_table_from_credit uses the record already there, and
// the form's two dependent boxes decide which side gives way. One row table serves both
// directions, so they cannot pair the fields differently.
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
// The short return keeps the table at the same places.
static_assert(fields::IT200::member1_name.offset == L::member1_name.offset &&
              fields::IT200::member8_months.offset == L::member8_months.offset);

// Text with its terminator.
void copy_text(uint8_t* to, fields::Field to_field, const uint8_t* from, fields::Field from_field) {
  static_assert(L::member1_name.width == P::member_name1.width && L::member1_ssn.width == P::member_ssn1.width &&
                L::member1_months.width == P::member_code1.width);
  // The byte count comes from the source field alone, so a narrower destination would have its
  // neighbour overwritten. The equal widths asserted above let one function copy in both
  // directions.
  std::memcpy(to + to_field.offset, from + from_field.offset, static_cast<size_t>(from_field.width) + 1);
}

void main_to_credit(const uint8_t* m, uint8_t* u) {
  for (const Row& row : kRows) {
    copy_text(u, row.credit_name, m, row.main_name);
    copy_text(u, row.credit_number, m, row.main_number);
    copy_text(u, row.credit_code, m, row.main_code);
  }
}

void credit_to_main(const uint8_t* u, uint8_t* m) {
  for (const Row& row : kRows) {
    copy_text(m, row.main_name, u, row.credit_name);
    copy_text(m, row.main_number, u, row.credit_number);
    copy_text(m, row.main_code, u, row.credit_code);
  }
}

// The form of the copy on screen; 0 when there is none.
int shown_form(const model::Session& forms) {
  // Entry 0 is the main return and count is itself a valid index. The 0 returned outside that
  // range matches neither form the callers compare it with.
  const int copy = forms.shown_copy;
  if (copy < 0 || copy > forms.ret.copies.count) return 0;
  return forms.ret.copies.entries[static_cast<size_t>(copy)].form;
}

}  // namespace

void copy_household_table(model::Session& forms, int main_form) {
  // While the credit form is on screen nothing is copied here, so rows typed there are not
  // overwritten.
  if (shown_form(forms) != main_form || forms.screen.forms[P::kForm].copies == 0) return;
  model::activate_form_record(forms.screen, P::kForm);
  main_to_credit(forms.screen.records.main.data(), forms.screen.records.work.data());
}

void keep_household_table_from_credit(model::Session& forms) {
  if (shown_form(forms) != P::kForm) return;
  uint8_t* m = forms.screen.records.main.data();
  uint8_t* u = forms.screen.records.work.data();
  // Once either box is filled the credit form leads, blanks included: a name erased there is
  // erased on the main return too.
  if (is_blank(get(u, P::dependent_yes)) && is_blank(get(u, P::dependent_no))) {
    main_to_credit(m, u);
  } else {
    credit_to_main(u, m);
  }
}

}  // namespace ny94::recalc
