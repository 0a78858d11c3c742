// A return in memory with supporting copies made the way F6 makes them, for
// the tests of the nonresident return and the forms that serve it.
#pragma once
#include <string>

#include "model/activate.h"
#include "model/copies.h"
#include "resident_fixture.h"
#include "support/amounts.h"
#include "support/case_name.h"

namespace ny94::test {

struct NonresidentFixture : ResidentFixture {
  // A new copy of a supporting form on its line, its record in the work
  // area and blank.
  int attach(int form) {
    const int copy = model::create_copy_from_xref(f, form);
    EXPECT_GT(copy, 0) << "form " << form;
    model::activate_form_record(s, form);
    return copy;
  }
  // The record of a supporting form, made the one in the work area.
  uint8_t* u(int form) {
    model::activate_form_record(s, form);
    return s.records.work.data();
  }
  int32_t get_in(int form, fields::Field field) { return recalc::get(u(form), field); }
  void put_in(int form, fields::Field field, int32_t v) { recalc::put(u(form), field, v); }
  std::string_view text_in(int form, fields::Field field) { return recalc::text(u(form), field); }
};

}  // namespace ny94::test
