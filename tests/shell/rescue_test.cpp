// Ended from outside with an unsaved return: the return is kept beside the
// data directory's returns and offered at the next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/record_access.h"
#include "ny94/fields.h"
#include "platform/instance_lock.h"
#include "platform/termination.h"
#include "returns/return_directory.h"
#include "shell/rescue.h"
#include "support/program_fixture.h"

namespace ny94::test {
namespace {

namespace fs = std::filesystem;
namespace L = fields::IT201;

class Rescue : public ProgramFixture, public ::testing::Test {
 protected:
  fs::path kept() const { return dir.path() / "NONAME$$.RNY"; }
  std::string main_text(fields::Field f) const {
    std::string t(model::text(program->screen.records.main.data(), f));
    return t.substr(0, t.find_last_not_of(' ') + 1);
  }
  int key = 0;
};

// A real SIGTERM while a new return with a typed name waits for its next
// key: the process ends with 128 + the signal, the return is in its kept
// file (owner only), the temp work file is gone.
TEST_F(Rescue, SigtermKeepsTheUnsavedReturnAndEnds) {
  EXPECT_EXIT(
      {
        platform::catch_termination_signals();
        before_key = [this] {
          if (++key == 8) ::raise(SIGTERM);   // after "11" and the name, in form entry
        };
        run("11JOHN{TAB}{TAB}{TAB}{F10}YQ");
        std::_Exit(0);   // never reached: the signal ends the run
      },
      ::testing::ExitedWithCode(128 + SIGTERM), "");
  ASSERT_TRUE(fs::exists(kept()));
  struct stat st {};
  ASSERT_EQ(::stat(kept().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_FALSE(fs::exists(dir.path() / "TEMP!.S94"));

  // The next start asks, and "Y" opens it, not saved, in form entry.
  ASSERT_EQ(run("Y{F10}YQ"), 0);
  std::string asked;
  for (int r = 9; r <= 13; ++r) asked += row_at_key(0, r) + "\n";
  EXPECT_NE(asked.find("An unsaved return was kept when the program ended. Open it?"), std::string::npos) << asked;
  EXPECT_EQ(main_text(L::yname), "JOHN");
  EXPECT_FALSE(program->forms.ret.saved);
  EXPECT_FALSE(fs::exists(kept()));
}

// A listing of returns does not show the kept file; "N" at the next start
// removes it; a saved return, or none, is not kept.
TEST_F(Rescue, KeptFilesAreOutOfTheListingAndOnlyUnsavedReturnsAreKept) {
  ASSERT_EQ(run("Q"), 0);
  ASSERT_EQ(shell::begin_new_return(*program, 1), 1);
  model::put_text(program->screen.records.main.data(), L::yname, "ANN");
  program->forms.ret.name = "SMITH   ";
  program->forms.ret.saved = false;
  EXPECT_TRUE(shell::keep_unsaved_return(*program));
  ASSERT_TRUE(fs::exists(dir.path() / "SMITH.RNY"));
  EXPECT_EQ(returns::read_return_directory(program->forms, "C:\\NY94", ".NY4"), 0);

  program->forms.ret.saved = true;
  fs::remove(dir.path() / "SMITH.RNY");
  EXPECT_FALSE(shell::keep_unsaved_return(*program));
  EXPECT_FALSE(fs::exists(dir.path() / "SMITH.RNY"));

  program->forms.ret.saved = false;
  ASSERT_TRUE(shell::keep_unsaved_return(*program));
  ASSERT_EQ(run("NQ"), 0);
  EXPECT_FALSE(fs::exists(dir.path() / "SMITH.RNY"));
  EXPECT_FALSE(program->forms.ret.copies.return_in_memory());
}

// What killed runs leave (the temp work file, the options being written, a
// return being saved) is removed at start; not while another run of the
// program holds its directory, and never another program's files.  What
// stands is looked at when the program waits for its first key.
TEST_F(Rescue, LeftoversOfKilledRunsGoWhenNoOtherRunIsAlive) {
  const fs::path leftovers[] = {dir.path() / "TEMP!.S94", dir.path() / "VO94.OP$", dir.path() / "SMITH.$$$"};
  std::vector<bool> standing;
  before_key = [&] {
    if (!standing.empty()) return;
    for (const fs::path& f : leftovers) standing.push_back(fs::exists(f));
    standing.push_back(fs::exists(dir.path() / "NOTES.TXT"));
  };
  auto leave = [&] {
    for (const fs::path& f : leftovers) std::ofstream(f) << "client figures";
    std::ofstream(dir.path() / "NOTES.TXT") << "not ours";
    standing.clear();
  };
  {
    platform::InstanceLock other;   // another run, still alive
    ASSERT_TRUE(other.take(dir.path().string()));
    leave();
    ASSERT_EQ(run("Q"), 0);
    EXPECT_EQ(standing, (std::vector<bool>{true, true, true, true}));
  }
  program.reset();
  leave();
  ASSERT_EQ(run("Q"), 0);
  EXPECT_EQ(standing, (std::vector<bool>{false, false, false, true}));
}

}  // namespace
}  // namespace ny94::test
