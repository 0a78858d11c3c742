// Printing marked returns from the main menu: a return that cannot be loaded
// keeps its message on row 24 while the next ones print, until a key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/program_fixture.h"

namespace ny94::test {
namespace {

namespace fs = std::filesystem;

TEST(PrintReturns, TheLoadErrorOfAMarkedReturnStaysUntilAKey) {
  ProgramFixture r;
  // A.NY4 has a header (so it is listed) and nothing after it; B.NY4 is a
  // whole return.
  std::string header = std::string("\x29\x00H", 3) + "04/15/95" + "10:30" + "Unreadable";
  header.resize(41, ' ');
  std::ofstream(r.dir.path() / "A.NY4", std::ios::binary) << header;
  fs::copy_file(fs::path(NY94_SOURCE_DIR) / "tests/fuzz/corpus/fuzz_return_file/SMITH.NY4", r.dir.path() / "B.NY4");
  // Both marked (F9), the options to a print file, the complete return.
  ASSERT_EQ(r.run("2{F9}{ENTER}2{PGDN}{DOWN}{DOWN}{DOWN}N{F2}5Q", {"-i"}), 0);
  const size_t after_jobs = r.console().history.size() - 1;  // Q at the main menu
  EXPECT_EQ(r.row_at_key(after_jobs, 24, 3, 26), "Error loading tax return");
  EXPECT_TRUE(fs::exists(r.dir.path() / "B.LDT")) << "B printed after A failed";
}

}  // namespace
}  // namespace ny94::test
