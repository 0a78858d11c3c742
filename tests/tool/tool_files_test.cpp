// What ny94tool reads and writes on the host: only regular files, by any
// path it can write, and nothing left behind, even by a killed run.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <thread>

#include "tool/tool_fixture.h"

namespace {

using namespace ny94::test;
namespace fs = std::filesystem;

std::set<std::string> names_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

class ToolFilesTest : public ToolTest {
 protected:
  // The tool with its own temp directory, to see that it puts nothing there.
  ToolRun tool_in_private_temp(const std::string& arguments) {
    fs::create_directories(private_temp());
    return tool("env TMPDIR=" + quoted(private_temp().string()) + " timeout 20 " + quoted(binary()) + " " + arguments, "");
  }
  fs::path private_temp() const { return dir.path() / "tmp"; }
  static std::string binary() { return std::string(NY94_PROGRAM_DIR) + "/ny94tool"; }
};

// A FIFO, a directory and a device are refused at once with a word of what
// they are, by every command; none of them is read (a FIFO would block).
TEST_F(ToolFilesTest, InputsThatAreNotRegularFilesAreRefusedWithoutBlocking) {
  ASSERT_EQ(::mkfifo(file("F.NY4").c_str(), 0600), 0);
  fs::create_directory(file("D.NY4"));
  const struct {
    std::string path;
    std::string what;
  } inputs[] = {{file("F.NY4"), "is a FIFO"}, {file("D.NY4"), "is a directory"}, {"/dev/null", "is a device"}};
  for (const auto& input : inputs) {
    for (const char* command : {"dump", "calc", "check"}) {
      const ToolRun r = tool_in_private_temp(std::string(command) + " " + quoted(input.path));
      EXPECT_EQ(r.status, 1) << command << " " << input.path;
      EXPECT_NE(r.err.find(input.what), std::string::npos) << command << " " << input.path << ": " << r.err;
      EXPECT_TRUE(r.out.empty());
    }
  }
}

// An existing target that is not a regular file stays as it was.
TEST_F(ToolFilesTest, SaveRefusesATargetThatIsNotARegularFile) {
  sample().write(file("SAMPLE.NY4"));
  ASSERT_EQ(::mkfifo(file("OUT.NY4").c_str(), 0600), 0);
  fs::create_directory(file("DIR.NY4"));
  const struct {
    std::string target;
    std::string what;
    fs::file_type type;
  } targets[] = {{"/dev/null", "is a device", fs::file_type::character},
                 {file("OUT.NY4"), "is a FIFO", fs::file_type::fifo},
                 {file("DIR.NY4"), "is a directory", fs::file_type::directory}};
  for (const auto& t : targets) {
    const ToolRun r = tool_in_private_temp("calc " + arg("SAMPLE.NY4") + " --save " + quoted(t.target));
    EXPECT_EQ(r.status, 1) << t.target;
    EXPECT_NE(r.err.find(t.what + "; only a regular file is replaced"), std::string::npos) << r.err;
    EXPECT_EQ(fs::status(t.target).type(), t.type) << t.target;
  }
  EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"DIR.NY4", "OUT.NY4", "SAMPLE.NY4", "stderr.txt", "tmp"}));
  EXPECT_TRUE(fs::is_empty(private_temp()));
}

// Whatever path --save writes, dump and calc read back: any name, and the
// very file named when another differs from it only by case.
TEST_F(ToolFilesTest, WhatSaveWritesTheToolReadsBack) {
  sample().write(file("SAMPLE.NY4"));
  fs::create_directory(dir.path() / "a");
  fs::create_directory(dir.path() / "A");
  ReturnBytes twin;
  twin.header("THE OTHER ONE");
  twin.copy(1, 1, 0, 0, 0, 0, 0);
  twin.write((dir.path() / "A" / "r.ny4").string());
  for (const std::string& target : {file("my return.json"), (dir.path() / "a" / "r.ny4").string(),
                                   file("long-file-name.NY4")}) {
    const ToolRun calc = tool_in_private_temp("calc " + arg("SAMPLE.NY4") + " --save " + quoted(target));
    ASSERT_EQ(calc.status, 0) << target << ": " << calc.err;
    const ToolRun dump = tool_in_private_temp("dump " + quoted(target));
    EXPECT_EQ(dump.status, 0) << target << ": " << dump.err;
    EXPECT_EQ(dump.out, calc.out) << target;
    // Saving again replaces the file in place.
    EXPECT_EQ(tool_in_private_temp("calc " + quoted(target) + " --save " + quoted(target)).status, 0) << target;
  }
  EXPECT_NE(tool("dump " + arg("A/r.ny4")).out.find("THE OTHER ONE"), std::string::npos);
  EXPECT_EQ(names_in(dir.path() / "a"), std::set<std::string>{"r.ny4"});
  EXPECT_TRUE(fs::is_empty(private_temp()));
}

// Killed at any moment of a save, the tool leaves the old file or the new
// one under the target's name and nothing else, beside it or in the temp
// directory.
TEST_F(ToolFilesTest, AKilledRunLeavesNothingBehind) {
  sample().write(file("SAMPLE.NY4"));
  fs::create_directories(private_temp());
  fs::create_directory(dir.path() / "out");
  const std::string target = (dir.path() / "out" / "OUT.NY4").string();
  const std::string temp = "TMPDIR=" + private_temp().string();
  for (int run = 0; run < 40; ++run) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::putenv(const_cast<char*>(temp.c_str()));
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::execl(binary().c_str(), "ny94tool", "calc", file("SAMPLE.NY4").c_str(), "--save", target.c_str(), nullptr);
      ::_exit(127);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100 * run));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A kill between naming the new file and renaming it over OUT.NY4 may
    // leave that run's NY94T<pid>.$$$; the next run clears it.
    std::set<std::string> left = names_in(dir.path() / "out");
    left.erase("OUT.NY4");
    EXPECT_LE(left.size(), 1u) << "run " << run << ": " << *left.begin();
    for (const std::string& name : left) EXPECT_EQ(name.rfind("NY94T", 0), 0u) << "run " << run << ": " << name;
    EXPECT_TRUE(fs::is_empty(private_temp())) << "run " << run;
  }
  // A whole run after the kills leaves only the return.
  EXPECT_EQ(tool("calc " + arg("SAMPLE.NY4") + " --save " + quoted(target)).status, 0);
  EXPECT_EQ(names_in(dir.path() / "out"), std::set<std::string>{"OUT.NY4"});
  // The file that is there is whole.
  if (fs::exists(target)) {
    EXPECT_EQ(tool("check " + quoted(target)).status, 0);
  }
}

}  // namespace
