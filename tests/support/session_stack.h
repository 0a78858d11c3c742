// The layers below the preparer's loops, on a machine of the test's own: a
// temp directory that is drive C:, the machine with the given console, the
// screen layer, the options and the return in memory.  Fixtures that need a
// screen and a session start from it.
#pragma once
#include <memory>

#include "model/session.h"
#include "platform/headless_console.h"
#include "platform/machine.h"
#include "screen/screenfile.h"
#include "screen/ui.h"
#include "settings/options.h"
#include "support/temp_dir.h"

namespace ny94::test {

struct SessionStack {
  explicit SessionStack(std::unique_ptr<platform::Console> console = std::make_unique<platform::HeadlessConsole>()) {
    machine.console = std::move(console);
    machine.drives = platform::Drives("C=" + c.str());
  }

  TempDir c;
  platform::Machine machine;
  screen::Ui ui{machine};
  screen::Screen s{ui};
  settings::Options options;
  model::Session f{s, options};
};

}  // namespace ny94::test
