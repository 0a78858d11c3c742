// A return on the IT-201 with copies of the City and Yonkers forms, for the
// tests of their computations: a copy is made as F6 on its line makes it,
// filled through the work area while it is the loaded copy, and computed
// the way the recalculation driver computes it.
#pragma once
#include <string_view>

#include "model/copies.h"
#include "recalc/compute_form.h"
#include "resident_fixture.h"
#include "support/amounts.h"

namespace ny94::test {

struct CityFixture : ResidentFixture {
  CityFixture() { start_return(fields::IT201::kForm); }

  int add(int form) {
    const int copy = model::create_copy_from_xref(f, form);
    EXPECT_GT(copy, 0);
    return copy;
  }
  // The copy becomes the loaded copy of its form, its record in the work area.
  void show(int copy) {
    const int form = f.ret.copies.entries[static_cast<size_t>(copy)].form;
    screen::load_screen(s, form);
    screen::select_form(s, form);
    model::select_copy(f, form, copy);
  }
  void compute(int copy) {
    show(copy);
    recalc::compute_form(f, copy);
  }
  uint8_t* u() { return s.records.work.data(); }
  // A field of the copy, read or written after bringing it in.
  int32_t at(int copy, fields::Field field) {
    show(copy);
    return recalc::get(u(), field);
  }
  void set(int copy, fields::Field field, int32_t v) {
    show(copy);
    recalc::put(u(), field, v);
  }
  std::string_view text_at(int copy, fields::Field field) {
    show(copy);
    return recalc::text(u(), field);
  }
  void set_text(int copy, fields::Field field, std::string_view v) {
    show(copy);
    recalc::put_text(u(), field, v);
  }
  int32_t slot(int position) { return recalc::read_slot(f, position); }
  void set_slot(int position, int32_t v) { recalc::write_slot(f, position, v); }
};

}  // namespace ny94::test
