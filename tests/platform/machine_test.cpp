#include "platform/machine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/exec.h"
#include "scoped_env.h"
#include "../support/temp_dir.h"

namespace ny94::platform {
namespace {

namespace fs = std::filesystem;
using test::ScopedEnv;
using test::TempDir;

class QuietConsole : public Console {
 public:
  void present(const VideoMemory&) override {}
  bool key_waiting(int) override { return false; }
  int read_key() override { return 27; }
  void bell() override {}
  char display_type() const override { return 'M'; }
};

void write_file(const fs::path& path, const std::string& text, fs::perms perms) {
  std::ofstream(path, std::ios::binary) << text;
  fs::permissions(path, perms);
}

TEST(DosMemory, AllocateTakesFromTheLargestBlock) {
  DosMemory memory(100 * 16 + 15);  // the odd bytes make no paragraph
  EXPECT_EQ(memory.largest_free_paragraphs(), 100u);
  EXPECT_EQ(memory.allocate(101), 0);
  EXPECT_EQ(memory.largest_free_paragraphs(), 100u);
  EXPECT_EQ(memory.allocate(60), 1);
  EXPECT_EQ(memory.largest_free_paragraphs(), 40u);
  EXPECT_EQ(memory.allocate(40), 1);
  EXPECT_EQ(memory.allocate(1), 0);
  EXPECT_EQ(memory.largest_free_paragraphs(), 0u);
}

TEST(DosMemory, EnvironmentOverridesTheDefault) {
  const struct {
    const char* text;
    uint32_t paragraphs;
    bool warns;
  } cases[] = {
      {"65536", 4096, false},
      {"0", 0, false},
      {"4294967295", 4294967295u / 16, false},
      {"4294967296", DosMemory::kDefaultFreeBytes / 16, true},  // does not fit: ignored
      {"12345678901234567890", DosMemory::kDefaultFreeBytes / 16, true},
      {"64k", DosMemory::kDefaultFreeBytes / 16, true},
      {"abc", DosMemory::kDefaultFreeBytes / 16, true},
      {"-1", DosMemory::kDefaultFreeBytes / 16, true},
      {" 16", DosMemory::kDefaultFreeBytes / 16, true},
      {"", DosMemory::kDefaultFreeBytes / 16, false},
  };
  for (const auto& c : cases) {
    const ScopedEnv memory("NY94_MEMORY", c.text);
    testing::internal::CaptureStderr();
    EXPECT_EQ(DosMemory::from_environment().largest_free_paragraphs(), c.paragraphs) << '"' << c.text << '"';
    const std::string warning = testing::internal::GetCapturedStderr();
    if (c.warns) {
      EXPECT_EQ(warning, std::string("ny94: ignoring NY94_MEMORY=\"") + c.text +
                             "\" (expected a number of bytes from 0 to 4294967295)\n");
    } else {
      EXPECT_EQ(warning, "") << '"' << c.text << '"';
    }
  }
}

TEST(Machine, ExecFailuresReadAsProgramNotFound) {
  TempDir tmp;
  write_file(tmp.path() / "DATA.EXE", "#!/bin/sh\nexit 0\n", fs::perms::owner_read | fs::perms::owner_write);
  write_file(tmp.path() / "JUNK.EXE", "\x01\x02 not a program", fs::perms::owner_all);
  for (const char* name : {"MISSING.EXE", "DATA.EXE", "JUNK.EXE"}) {
    EXPECT_EQ(exec_replace((tmp.path() / name).string()), ExecError::kNotFound) << name;
  }
}

TEST(Machine, ExecReplacesTheProcessWithNoArguments) {
  TempDir tmp;
  const fs::path program = tmp.path() / "TAX94.EXE";
  const fs::path seen = tmp.path() / "seen";
  write_file(program, "#!/bin/sh\necho \"$# $0\" > '" + seen.string() + "'\n", fs::perms::owner_all);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    exec_replace(program.string());
    ::_exit(99);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(seen);
  const std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(line, "0 " + program.string() + "\n");
}

TEST(Machine, FromEnvironmentReadsEveryOverride) {
  TempDir tmp;
  const std::string drives = "C=" + tmp.str() + ";a=" + tmp.str() + "/floppy";
  const ScopedEnv e1("NY94_DRIVES", drives.c_str());
  const ScopedEnv e2("NY94_NOW", "1995-04-15 10:30:05");
  const ScopedEnv e3("NY94_MEMORY", "32768");
  const ScopedEnv e4("NY94_LPT2", "/dev/null");
  auto console = std::make_unique<QuietConsole>();
  const Console* given = console.get();
  Machine machine = Machine::from_environment(std::move(console));
  EXPECT_EQ(machine.console.get(), given);
  EXPECT_EQ(machine.drives.mount(2), tmp.str());
  EXPECT_EQ(machine.drives.mount(0), tmp.str() + "/floppy");
  ASSERT_TRUE(machine.clock.fixed());
  EXPECT_EQ(machine.clock.now().second, 5);
  EXPECT_EQ(machine.memory.largest_free_paragraphs(), 2048u);
  EXPECT_EQ(machine.printers.target(1), "/dev/null");
  EXPECT_EQ(machine.printers.status(1), 0x90);
  EXPECT_EQ(machine.keyboard_flags, 0);
}

}  // namespace
}  // namespace ny94::platform
