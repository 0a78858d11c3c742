// The delivered data files of the build, read through the program's own
// loader on a headless machine, for the tests of the screens as shipped.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless_console.h"
#include "platform/machine.h"
#include "screen/screenfile.h"
#include "screen/ui.h"

namespace ny94::test {

struct DeliveredScreens {
  DeliveredScreens() {
    machine.console = std::make_unique<platform::HeadlessConsole>();
    machine.drives = platform::Drives(std::string("C=") + NY94_PROGRAM_DIR);
    catalogue = screen::load_catalogue(s);
  }
  // The form's screen, its fields bound into its record.
  const std::vector<screen::FieldDesc>& load(int form) {
    EXPECT_EQ(catalogue, 1);
    EXPECT_EQ(screen::load_screen(s, form), 1) << form;
    return s.store.forms.fields;
  }
  // Where the loader bound a field of the loaded form, as an offset in its
  // record; -1 when it is unbound.
  int offset_of(const screen::FieldDesc& d) const {
    if (d.value == nullptr) return -1;
    const uint8_t* base = s.store.loaded_form <= 3 ? s.records.main.data() : s.records.work.data();
    return static_cast<int>(d.value - base);
  }

  platform::Machine machine;
  screen::Ui ui{machine};
  screen::Screen s{ui};
  int catalogue = 0;
};

}  // namespace ny94::test
