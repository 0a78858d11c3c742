// A session on a headless machine whose drive C: is a fresh directory, with
// the delivered printer drivers copied in, for the tests of printing.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "model/session.h"
#include "platform/headless_console.h"
#include "platform/machine.h"
#include "platform/headless_console.h"
#include "screen/screenfile.h"
#include "screen/ui.h"
#include "settings/options.h"
#include "support/recording_console.h"
#include "support/temp_dir.h"
#include "support/session_stack.h"

namespace ny94::test {

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct PrintFixture : SessionStack {
  PrintFixture() : SessionStack(std::make_unique<RecordingConsole>()) {
    namespace fs = std::filesystem;
    for (const char* name : {"EPSON9.DRV", "EPSON24.DRV", "IBM9.DRV", "IBM24.DRV", "HP.DRV"})
      fs::copy_file(fs::path(NY94_PROGRAM_DIR) / name, dir.path() / name);
    machine.drives.change_directory("C:\\");
    options.print.print_path = "C:\\";
    options.print.output_to_printer = 'N';
  }
  std::string row(int r) const { return platform::row_text(machine.video, r, 1, 80); }
  // Row r as it stood when the program read its last key.
  std::string row_at_last_key(int r) const { return platform::row_text(headless->history.back(), r, 1, 80); }
  std::string file(const std::string& name) const { return read_file(dir.path() / name); }

  // The printing tests' names for the stack's drive C:, screen and session.
  TempDir& dir = c;
  screen::Screen& screen = s;
  model::Session& session = f;
  RecordingConsole* headless = static_cast<RecordingConsole*>(machine.console.get());
};

}  // namespace ny94::test
