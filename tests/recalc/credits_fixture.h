// A return in memory with the credit forms attached, for the tests of the
// credits and attachments: lines of a supporting form are read and written
// in its own record, brought into the work area first.
#pragma once
#include <gtest/gtest.h>

#include "model/activate.h"
#include "model/copies.h"
#include "resident_fixture.h"
#include "support/amounts.h"

namespace ny94::test {

struct CreditsFixture : ResidentFixture {
  // A copy hung where the table hangs the form (its parent made first).
  int attach(int form) {
    const int copy = model::create_copy_from_xref(f, form);
    EXPECT_GT(copy, 0) << "form " << form;
    return copy;
  }
  int32_t line(int form, fields::Field field) {
    model::activate_form_record(s, form);
    return recalc::get(s.records.work.data(), field);
  }
  void set_line(int form, fields::Field field, int32_t v) {
    model::activate_form_record(s, form);
    recalc::put(s.records.work.data(), field, v);
  }
  int32_t slot(int position) { return recalc::read_slot(f, position); }
  void set_slot(int position, int32_t v) { recalc::write_slot(f, position, v); }
};

}  // namespace ny94::test
