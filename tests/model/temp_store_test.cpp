#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "model/temp_store.h"
#include "model/session_fixture.h"

namespace ny94::test {
namespace {

constexpr int kW2 = 26;  // a multi-copy form

size_t record_size(const SessionFixture& fx) { return fx.s.forms[kW2].record_size; }
size_t flag_count(const SessionFixture& fx) { return static_cast<size_t>(fx.s.forms[kW2].last_field + 1); }
uint8_t record_byte(int seed, size_t i) { return static_cast<uint8_t>(seed * 31 + i * 7); }
uint8_t flag_byte(int seed, size_t i) { return static_cast<uint8_t>(seed * 5 + i + 1); }

// Gives the loaded copy of form 26 a record and line flag bytes of its own.
void fill(SessionFixture& fx, int seed) {
  screen::select_form(fx.s, kW2);
  for (size_t i = 0; i < record_size(fx); ++i) fx.s.records.work[i] = record_byte(seed, i);
  for (size_t i = 0; i < flag_count(fx); ++i) fx.s.records.line_flags[kW2][i] = flag_byte(seed, i);
}

testing::AssertionResult holds(SessionFixture& fx, int seed) {
  screen::select_form(fx.s, kW2);
  for (size_t i = 0; i < record_size(fx); ++i) {
    if (fx.s.records.work[i] != record_byte(seed, i)) return testing::AssertionFailure() << "record byte " << i;
  }
  for (size_t i = 0; i < flag_count(fx); ++i) {
    if (fx.s.records.line_flags[kW2][i] != flag_byte(seed, i)) return testing::AssertionFailure() << "flag " << i;
  }
  return testing::AssertionSuccess();
}

void use_mode(SessionFixture& fx, int mode) {
  fx.options.temp_file_mode = mode;
  if (mode == 2) fx.f.temp.file = fx.machine.drives.open(fx.f.temp.path, "w+b");
}

TEST(TempFile, CopiesSwapThroughTheFileInBothModes) {
  for (const int mode : {1, 2}) {
    SCOPED_TRACE("temp file mode " + std::to_string(mode));
    SessionFixture fx;
    use_mode(fx, mode);
    std::FILE* kept = fx.f.temp.file;
    fx.start_return(1);
    const int a = model::create_copy_from_xref(fx.f, kW2);
    fill(fx, 1);
    const int b = model::create_copy_from_xref(fx.f, kW2);
    fill(fx, 2);
    const int c = model::create_copy_from_xref(fx.f, kW2);
    fill(fx, 3);

    for (const auto& [copy, seed] : {std::pair{a, 1}, std::pair{c, 3}, std::pair{b, 2}, std::pair{a, 1}}) {
      ASSERT_EQ(model::select_copy(fx.f, kW2, copy), 1);
      EXPECT_EQ(fx.s.forms[kW2].loaded_copy, copy);
      EXPECT_TRUE(holds(fx, seed)) << "copy " << copy;
    }

    // Each copy was appended once, in the order first stored, and rewritten
    // in place after that.
    const long stored = static_cast<long>(record_size(fx) + flag_count(fx));
    EXPECT_EQ(fx.entry(a).temp_position, 0);
    EXPECT_EQ(fx.entry(b).temp_position, stored);
    EXPECT_EQ(fx.entry(c).temp_position, 2 * stored);
    EXPECT_EQ(fx.f.temp.file, kept);
    if (kept) std::fflush(kept);
    EXPECT_EQ(std::filesystem::file_size(fx.temp_file()), static_cast<uintmax_t>(3 * stored));
    EXPECT_FALSE(fx.ui.message_shown);
    fx.f.temp.close();
  }
}

// A copy that goes out unchanged is not written again, so the file must
// take every change made after the copy was stored or loaded.
TEST(TempFile, ChangesAfterALoadOrStoreGoOutAgain) {
  for (const int mode : {1, 2}) {
    SCOPED_TRACE("temp file mode " + std::to_string(mode));
    SessionFixture fx;
    use_mode(fx, mode);
    fx.start_return(1);
    const int a = model::create_copy_from_xref(fx.f, kW2);
    fill(fx, 1);
    const int b = model::create_copy_from_xref(fx.f, kW2);  // stores a
    fill(fx, 2);
    ASSERT_EQ(model::select_copy(fx.f, kW2, a), 1);  // stores b, loads a
    fill(fx, 3);                                     // a changed after its load
    ASSERT_EQ(model::select_copy(fx.f, kW2, b), 1);
    fill(fx, 4);                                     // b changed after its load
    ASSERT_EQ(model::select_copy(fx.f, kW2, a), 1);
    EXPECT_TRUE(holds(fx, 3));
    ASSERT_EQ(model::select_copy(fx.f, kW2, b), 1);
    EXPECT_TRUE(holds(fx, 4));

    EXPECT_FALSE(fx.ui.message_shown);
    fx.f.temp.close();
  }
}

TEST(TempFile, NeverStoredCopyIsSelectedEmptyAndKeepsNoPosition) {
  SessionFixture fx;
  fx.start_return(1);
  const int a = model::create_copy_from_xref(fx.f, kW2);
  fill(fx, 1);
  const int b = model::attach_copy(fx.f, kW2, 0, 22);

  ASSERT_EQ(model::select_copy(fx.f, kW2, b), 1);
  screen::select_form(fx.s, kW2);
  for (size_t i = 0; i < record_size(fx); ++i) ASSERT_EQ(fx.s.records.work[i], 0) << "record byte " << i;
  for (size_t i = 0; i < flag_count(fx); ++i) ASSERT_EQ(fx.s.records.line_flags[kW2][i], 0) << "flag " << i;
  EXPECT_EQ(fx.entry(a).temp_position, 0);
  EXPECT_EQ(fx.entry(b).temp_position, -1);

  ASSERT_EQ(model::select_copy(fx.f, kW2, a), 1);
  EXPECT_GT(fx.entry(b).temp_position, 0);
  EXPECT_TRUE(holds(fx, 1));
}

TEST(TempFile, FailedStoreShowsMessage19AndKeepsTheCopyInMemory) {
  struct Case {
    const char* name;
    int mode;
    std::function<void(SessionFixture&)> spoil;
  };
  const Case cases[] = {
      {"temp directory on a drive that is not there", 1, [](SessionFixture& fx) { fx.set_temp_dir("Q:\\TMP"); }},
      {"a directory where the file should be", 1,
       [](SessionFixture& fx) { std::filesystem::create_directory(fx.temp_file()); }},
      {"a full disk", 1, [](SessionFixture& fx) { std::filesystem::create_symlink("/dev/full", fx.temp_file()); }},
      {"no open file in mode 2", 2, [](SessionFixture& fx) { fx.f.temp.close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SessionFixture fx;
    use_mode(fx, c.mode);
    fx.start_return(1);
    const int a = model::create_copy_from_xref(fx.f, kW2);
    fill(fx, 1);
    const int b = model::attach_copy(fx.f, kW2, 0, 22);
    c.spoil(fx);

    EXPECT_EQ(model::select_copy(fx.f, kW2, b), 0);
    EXPECT_EQ(fx.message_line(), SessionFixture::message(19));
    EXPECT_EQ(fx.s.forms[kW2].loaded_copy, a);
    EXPECT_TRUE(holds(fx, 1));
    EXPECT_EQ(fx.entry(a).temp_position, -1);
    EXPECT_EQ(fx.entry(b).temp_position, -1);

    // A new copy is still made, but the one in memory stays loaded.
    const int made = model::create_copy_from_xref(fx.f, kW2);
    EXPECT_GT(made, b);
    EXPECT_EQ(fx.s.forms[kW2].loaded_copy, a);
    EXPECT_TRUE(holds(fx, 1));
    fx.f.temp.close();
  }
}

TEST(TempFile, FailedLoadShowsMessage19AndKeepsTheCopyInMemory) {
  SessionFixture fx;
  fx.start_return(1);
  const int a = model::create_copy_from_xref(fx.f, kW2);
  fill(fx, 1);
  const int b = model::create_copy_from_xref(fx.f, kW2);
  fill(fx, 2);
  ASSERT_EQ(model::select_copy(fx.f, kW2, a), 1);
  // The file is lost: storing copy a makes a new one, which has no copy b.
  std::filesystem::remove(fx.temp_file());

  EXPECT_EQ(model::select_copy(fx.f, kW2, b), 0);
  EXPECT_EQ(fx.message_line(), SessionFixture::message(19));
  EXPECT_EQ(fx.s.forms[kW2].loaded_copy, a);
  EXPECT_TRUE(holds(fx, 1));

  // Without any file, loading fails before reading anything.
  std::filesystem::remove(fx.temp_file());
  fx.ui.message_shown = false;
  EXPECT_EQ(model::temp_load(fx.f, b), 0);
  EXPECT_EQ(fx.message_line(), SessionFixture::message(19));
  EXPECT_TRUE(holds(fx, 1));
}

}  // namespace
}  // namespace ny94::test
