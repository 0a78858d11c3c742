// Return files in a data directory on a headless machine with the delivered
// menu screens, for the tests of the return directory, the picker and the
// file utilities.
#pragma once
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/session.h"
#include "platform/headless_console.h"
#include "platform/machine.h"
#include "screen/menu.h"
#include "screen/messages.h"
#include "screen/screenfile.h"
#include "settings/options.h"
#include "support/temp_dir.h"
#include "support/session_stack.h"

namespace ny94::test {

// Keeps the screen as it stood each time a key was read.
class ReturnsConsole : public platform::HeadlessConsole {
 public:
  int read_key() override {
    history.push_back(last_presented());
    return HeadlessConsole::read_key();
  }
  std::vector<platform::VideoMemory> history;
};

// A local time, as the preparer's clock showed it.
struct Stamp {
  int year, month, day, hour, minute;
};

struct ReturnsFixture : SessionStack {
  ReturnsFixture() : SessionStack(std::make_unique<ReturnsConsole>()) {
    namespace fs = std::filesystem;
    log = static_cast<ReturnsConsole*>(machine.console.get());
    fs::copy_file(fs::path(NY94_PROGRAM_DIR) / "NYSCRN1.S94", c.path() / "NYSCRN1.S94");
    EXPECT_EQ(screen::load_screen(s, 0), 1);
    fs::create_directories(c.path() / "DATA");
    options.data_dir = "C:\\DATA";
  }

  // A return file with its header record and a few bytes after it.
  std::filesystem::path write_return(const std::string& dir, const std::string& file, const std::string& description,
                                     Stamp when = {1995, 4, 15, 10, 30}) {
    std::string header = std::string("\x29\x00H", 3) + "04/15/95" + "10:30" + description;
    header.resize(41, ' ');
    return write_file(dir, file, header + "F-record-bytes", when);
  }
  std::filesystem::path write_file(const std::string& dir, const std::string& file, const std::string& bytes,
                                   Stamp when = {1995, 4, 15, 10, 30}) {
    const std::filesystem::path path = c.path() / dir / file;
    std::filesystem::create_directories(path.parent_path());
    { std::ofstream(path, std::ios::binary) << bytes; }
    std::tm tm{};
    tm.tm_year = when.year - 1900;
    tm.tm_mon = when.month - 1;
    tm.tm_mday = when.day;
    tm.tm_hour = when.hour;
    tm.tm_min = when.minute;
    tm.tm_isdst = -1;
    const timespec times[2] = {{std::mktime(&tm), 0}, {std::mktime(&tm), 0}};
    EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    return path;
  }
  static std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : f.directory.entries) out.push_back(e.name);
    return out;
  }
  void keys(const std::string& script) { ASSERT_TRUE(log->push_script(script)) << script; }
  std::string row_at_key(size_t n, int r, int from = 1, int to = 80) const {
    return platform::row_text(log->history.at(n), r, from, to);
  }
  std::string row(int r, int from = 1, int to = 80) const { return platform::row_text(machine.video, r, from, to); }
  std::string message_line() const { return row(24, 3, 52); }
  static std::string message(int n) {
    std::string text(screen::message_text(n).substr(1));
    text.resize(50, ' ');
    return text;
  }
  static std::string padded(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
  }

  ReturnsConsole* log = nullptr;
};

}  // namespace ny94::test
