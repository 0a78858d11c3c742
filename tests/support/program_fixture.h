// A program directory of its own (a copy of the delivered data files) and a
// program on the headless console, for end-to-end tests of the shell.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless_console.h"
#include "platform/machine.h"
#include "shell/program.h"
#include "support/recording_console.h"
#include "support/temp_dir.h"

namespace ny94::test {

// The program directory NY94 below a temp directory of the test's own, which
// is drive C:, so that the program's DOS paths are the same whatever the
// system's temp directory is called.
class ProgramDir {
 public:
  ProgramDir() : path_(root_.path() / "NY94") { std::filesystem::create_directory(path_); }
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  const TempDir& root() const { return root_; }

 private:
  TempDir root_;
  std::filesystem::path path_;
};

class ProgramFixture {
 public:
  // Copies every delivered data file (not the executables) into a fresh
  // program directory, C:\NY94.
  ProgramFixture() {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(NY94_PROGRAM_DIR)) {
      const std::string name = entry.path().filename().string();
      // Only delivered files: a temp work file or options left by a run by hand stay behind.
      if (name == "ny94" || name == "ny94tool" || name == "ny94pdf" || name == "VO94.OPT" || name == "TEMP!.S94" || !entry.is_regular_file())
        continue;
      fs::copy_file(entry.path(), dir.path() / name);
    }
  }

  // Runs the whole program with a key script and the given arguments
  // (argv[0] is the program file in the program directory); returns the
  // exit code.
  int run(const std::string& keys, std::vector<std::string> args = {}, uint32_t memory = 0) {
    auto console = std::make_unique<RecordingConsole>(display);
    console_ = console.get();
    console->before_key = before_key;
    EXPECT_TRUE(console->push_script(keys));
    machine = std::make_unique<platform::Machine>();
    machine->console = std::move(console);
    machine->drives = platform::Drives(drive_mapping);
    machine->clock = platform::Clock(platform::DateTime{1995, 4, 15, 10, 30, 0});
    if (memory) machine->memory = platform::DosMemory(memory);
    program = std::make_unique<shell::Program>(*machine);
    if (prepare) prepare(*program);
    std::vector<std::string> argv_text = {(dir.path() / "ny94").string()};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<const char*> argv;
    for (const auto& a : argv_text) argv.push_back(a.c_str());
    return shell::run_program(*program, static_cast<int>(argv.size()), argv.data());
  }

  std::string row(int r, int from = 1, int to = 80) const { return platform::row_text(machine->video, r, from, to); }
  uint8_t attr(int r, int c) const { return machine->video.at(r, c).attr; }
  RecordingConsole& console() { return *console_; }
  // The screen when the program read key number n (0-based).
  const platform::VideoMemory& at_key(size_t n) const { return console_->history.at(n); }
  std::string row_at_key(size_t n, int r, int from = 1, int to = 80) const {
    return platform::row_text(at_key(n), r, from, to);
  }
  std::string screen() const { return platform::screen_text(machine->video); }
  // The last key at which row r showed the text, or -1.
  long key_showing(int r, const std::string& text) const {
    for (size_t i = console_->history.size(); i-- > 0;)
      if (row_at_key(i, r).find(text) != std::string::npos) return static_cast<long>(i);
    return -1;
  }
  // The first key from key number `from` on at which row r showed the text, or -1.
  long first_key_showing(int r, const std::string& text, size_t from = 0) const {
    for (size_t i = from; i < console_->history.size(); ++i)
      if (row_at_key(i, r).find(text) != std::string::npos) return static_cast<long>(i);
    return -1;
  }

  ProgramDir dir;
  std::function<void()> before_key;  // handed to the console of each run
  char display = 'C';
  std::string drive_mapping = "C=" + dir.root().str();
  // Runs on the new program before it starts (a recorder in place of
  // starting other programs ...).
  std::function<void(shell::Program&)> prepare;
  std::unique_ptr<platform::Machine> machine;
  std::unique_ptr<shell::Program> program;

 private:
  RecordingConsole* console_ = nullptr;
};

}  // namespace ny94::test
