// A main return record with the answers the tax rules read, on a machine
// with no screen: the rules need only the records and the settings.
#pragma once
#include <cstdint>

#include "model/session.h"
#include "platform/machine.h"
#include "recalc/main_header.h"
#include "recalc/record_access.h"
#include "screen/screenfile.h"
#include "screen/ui.h"
#include "settings/options.h"
#include "support/session_stack.h"

namespace ny94::test {

struct TaxFixture : SessionStack {
  explicit TaxFixture(char status = '1', char whole_dollar = 'N') {
    options.whole_dollar = whole_dollar;
    set(recalc::main_header::status, status);
    set(recalc::main_header::dependent_of_another, 'N');
    set(recalc::main_header::city_resident, 'Y');
  }
  void set(fields::Field field, int32_t value) { recalc::put(s.records.main.data(), field, value); }
  int32_t main(fields::Field field) const { return recalc::get(s.records.main.data(), field); }
  int32_t work(fields::Field field) const { return recalc::get(s.records.work.data(), field); }

};

}  // namespace ny94::test
