// A started program on the headless console with a copy of the delivered
// data files, for the viewer, the help menu and the audit: keys are pushed
// before each call, and the screen is read back as it stood at each key.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "shell/program.h"
#include "support/recording_console.h"
#include "support/temp_dir.h"

namespace ny94::test {

class HelpFixture {
 public:
  HelpFixture() {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(NY94_PROGRAM_DIR)) {
      const std::string name = entry.path().filename().string();
      if (name == "ny94" || name == "ny94tool" || name == "ny94pdf" || name == "VO94.OPT" || !entry.is_regular_file()) continue;
      fs::copy_file(entry.path(), dir.path() / name);
    }
    auto console = std::make_unique<RecordingConsole>('C');
    console_ = console.get();
    machine.console = std::move(console);
    // Drive C: is the directory itself: the program's DOS paths hold no
    // blanks and stay short, whatever the system's temp directory is.
    machine.drives = platform::Drives("C=" + dir.str());
    machine.clock = platform::Clock(platform::DateTime{1995, 4, 15, 10, 30, 0});
    program = std::make_unique<shell::Program>(machine);
    const std::string argv0 = (dir.path() / "ny94").string();
    const char* argv[] = {argv0.c_str(), "-I"};
    EXPECT_EQ(shell::start_up(*program, 2, argv), 0);
    program->ui.colours = kDistinctColours;
  }

  void keys(const std::string& script) { EXPECT_TRUE(console_->push_script(script)); }
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir.path() / name, std::ios::binary) << bytes;
  }
  void remove(const std::string& name) { std::filesystem::remove(dir.path() / name); }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir.path() / name); }

  model::Session& forms() { return program->forms; }
  RecordingConsole& console() { return *console_; }
  std::string row(int r, int from = 1, int to = 80) const { return platform::row_text(machine.video, r, from, to); }
  std::string row_at_key(size_t n, int r, int from = 1, int to = 80) const {
    return platform::row_text(console_->history.at(n), r, from, to);
  }
  const platform::VideoMemory& at_key(size_t n) const { return console_->history.at(n); }

  TempDir dir;
  platform::Machine machine;
  std::unique_ptr<shell::Program> program;

 private:
  RecordingConsole* console_ = nullptr;
};

// A help file line: packed text ended by 255.
inline std::string help_line(const std::string& text) { return text + '\xFF'; }
inline std::string page_mark(int page) { return std::string("^") + static_cast<char>(page); }

// A form help file with the given topics (form number -> topic bytes); the
// other index entries are 0.
inline std::string form_help_file(const std::vector<std::pair<int, std::string>>& topics) {
  std::string index(27 * 4, '\0');
  std::string body;
  for (const auto& [form, bytes] : topics) {
    const auto at = static_cast<uint32_t>(index.size() + body.size());
    for (int i = 0; i < 4; ++i) index[static_cast<size_t>((form - 1) * 4 + i)] = static_cast<char>((at >> (8 * i)) & 0xFF);
    body += bytes + "~";
  }
  return index + body;
}

}  // namespace ny94::test
