#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "returns/return_directory.h"
#include "returns_fixture.h"

namespace ny94::test {
namespace {

using returns::read_return_directory;

// Two returns saved on the same day, one the year before and one after.
void write_dated_returns(ReturnsFixture& fx) {
  fx.write_return("DATA", "BAKER.NY4", "Baker", {1994, 3, 15, 9, 0});
  fx.write_return("DATA", "ADAMS.NY4", "Adams", {1995, 1, 2, 8, 0});
  fx.write_return("DATA", "CLARK.NY4", "Clark", {1994, 3, 15, 14, 30});
  fx.write_return("DATA", "DAVIS.NY4", "Davis", {1993, 12, 31, 23, 59});
}

TEST(ReturnDirectory, SortOrdersAndWhetherTheListingIsKept) {
  struct Case {
    char order;
    std::vector<std::string> names;
    bool reread_after;
  };
  const Case cases[] = {
      {'1', {"ADAMS", "BAKER", "CLARK", "DAVIS"}, true},   // as the directory lists them
      {'2', {"ADAMS", "BAKER", "CLARK", "DAVIS"}, false},
      {'3', {"DAVIS", "BAKER", "CLARK", "ADAMS"}, false},
      {'4', {"ADAMS", "CLARK", "BAKER", "DAVIS"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    ReturnsFixture fx;
    write_dated_returns(fx);
    fx.options.sort_order = c.order;
    EXPECT_EQ(read_return_directory(fx.f, "C:\\DATA", ".NY4"), 4);
    EXPECT_EQ(fx.names(), c.names);
    EXPECT_EQ(fx.f.directory.reread, c.reread_after);
    EXPECT_EQ(fx.message_line(), std::string(50, ' '));
  }
}

TEST(ReturnDirectory, EntriesKeepTheDosDateAndTimeOfTheFile) {
  ReturnsFixture fx;
  fx.write_return("DATA", "ADAMS.NY4", "Adams", {1995, 1, 2, 8, 7});
  fx.write_return("DATA", "LATER.NY4", "Later", {2026, 11, 30, 23, 59});
  ASSERT_EQ(read_return_directory(fx.f, "C:\\DATA", ".NY4"), 2);
  const auto& adams = fx.f.directory.entries[0];
  EXPECT_EQ(adams.date, (15 << 9) | (1 << 5) | 2);
  EXPECT_EQ(adams.time >> 5, (8 << 6) | 7);
  EXPECT_EQ(returns::listing_date(adams.date), "01-02-95");
  EXPECT_EQ(returns::listing_time(adams.time), "08:07");
  // A year the two digits cannot tell from 1926 still fits the listing.
  EXPECT_EQ(returns::listing_date(fx.f.directory.entries[1].date), "11-30-26");
  EXPECT_EQ(returns::listing_time(fx.f.directory.entries[1].time), "23:59");
}

// Whatever another program did to the directory since the last listing,
// even within the same second, the next listing shows it.
TEST(ReturnDirectory, ListingIsReadAgainEveryTime) {
  ReturnsFixture fx;
  fx.write_return("DATA", "ADAMS.NY4", "Adams");
  fx.write_return("DATA", "BAKER.NY4", "Baker");
  ASSERT_EQ(read_return_directory(fx.f, "C:\\DATA", ".NY4"), 2);
  ASSERT_FALSE(fx.f.directory.reread);

  fx.write_return("DATA", "CLARK.NY4", "Clark");   // another program adds one
  EXPECT_EQ(read_return_directory(fx.f, "C:\\DATA", ".NY4"), 3);

  std::filesystem::remove(fx.c.path() / "DATA" / "BAKER.NY4");   // and removes one
  EXPECT_EQ(read_return_directory(fx.f, "C:\\DATA", ".NY4"), 2);
  fx.write_return("DATA", "BAKER.NY4", "Baker");

  std::filesystem::remove(fx.c.path() / "DATA" / "ADAMS.NY4");
  EXPECT_EQ(read_return_directory(fx.f, "C:\\DATA", ".NY4"), 2);
  EXPECT_EQ(fx.names(), (std::vector<std::string>{"BAKER", "CLARK"}));
}

TEST(ReturnDirectory, ListingOfAnotherDirectoryIsNeverReused) {
  // Both directories hold ADAMS: the listing of DATA must not stand for
  // OTHER's, whose first file also exists under DATA's name.
  ReturnsFixture fx;
  fx.write_return("DATA", "ADAMS.NY4", "Adams");
  fx.write_return("DATA", "BAKER.NY4", "Baker");
  fx.write_return("OTHER", "ADAMS.NY4", "Adams");
  ASSERT_EQ(read_return_directory(fx.f, "C:\\DATA", ".NY4"), 2);
  EXPECT_EQ(read_return_directory(fx.f, "C:\\OTHER", ".NY4"), 1);
  EXPECT_EQ(fx.names(), (std::vector<std::string>{"ADAMS"}));
  EXPECT_EQ(read_return_directory(fx.f, "c:\\data", ".NY4"), 2) << "the same directory in lower case";
  EXPECT_EQ(read_return_directory(fx.f, "C:\\DATA", ".BNY"), 0) << "another extension is read again";
}

TEST(ReturnDirectory, OnlyFilesOfTheExtensionAreListed) {
  ReturnsFixture fx;
  fx.write_return("DATA", "ADAMS.NY4", "Adams");
  fx.write_return("DATA", "ADAMS.BNY", "Adams backup");
  fx.write_return("DATA", "BAKER.R94", "Federal");
  std::filesystem::create_directories(fx.c.path() / "DATA" / "OLD.NY4");
  EXPECT_EQ(read_return_directory(fx.f, "C:\\DATA", ".NY4"), 1);
  EXPECT_EQ(fx.names(), (std::vector<std::string>{"ADAMS"}));
  fx.f.directory.reread = true;
  EXPECT_EQ(read_return_directory(fx.f, "c:\\data", ".BNY"), 1);
}

TEST(ReturnDirectory, MessagesForNoReturnsADriveErrorAndAFullTable) {
  {
    ReturnsFixture fx;
    EXPECT_EQ(read_return_directory(fx.f, "C:\\DATA", ".NY4"), 0);
    EXPECT_EQ(fx.message_line(), fx.message(13));
  }
  {
    ReturnsFixture fx;
    EXPECT_EQ(read_return_directory(fx.f, "Q:\\", ".NY4"), 0);
    EXPECT_EQ(fx.message_line(), fx.message(10));
  }
  {
    ReturnsFixture fx;
    for (int i = 0; i <= returns::kMaxListedReturns; ++i) fx.write_file("DATA", "R" + std::to_string(i) + ".NY4", "");
    EXPECT_EQ(read_return_directory(fx.f, "C:\\DATA", ".NY4"), returns::kMaxListedReturns);
    EXPECT_EQ(fx.message_line(), fx.message(26));
  }
}

TEST(ReturnDirectory, DescriptionComesFromTheHeaderRecord) {
  ReturnsFixture fx;
  fx.write_return("DATA", "ADAMS.NY4", "John Q. Adams");
  fx.write_file("DATA", "SHORT.NY4", std::string("\x29\x00H", 3) + "04/15/95");
  std::string not_header = std::string("\x29\x00F", 3) + std::string(38, 'x');
  fx.write_file("DATA", "OTHER.NY4", not_header);
  EXPECT_EQ(returns::return_description(fx.f, "C:\\DATA\\ADAMS.NY4"), fx.padded("John Q. Adams", 25));
  for (const char* path : {"C:\\DATA\\SHORT.NY4", "C:\\DATA\\OTHER.NY4", "C:\\DATA\\NONE.NY4", "Q:\\ADAMS.NY4"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(returns::return_description(fx.f, path), std::string(25, ' '));
  }
}

TEST(ReturnDirectory, ReturnNamesAreDosNamesOfEightCharacters) {
  struct Case {
    const char* name;
    bool valid;
  };
  const Case cases[] = {
      {"SMITH", true},     {"smith   ", true}, {"J&B_1-94", true}, {"12345678", true},
      {"", false},         {"        ", false}, {"TOOLONGER", false}, {"A.B", false},
      {"A\\B", false},     {"A/B", false},    {"C:AB", false},      {"AB*", false},
      {"A?", false},       {"AB CD", false},  {" AB", false},       {"A+B", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReturnsFixture fx;
    EXPECT_EQ(returns::valid_return_name(c.name), c.valid);
    EXPECT_EQ(returns::check_return_name(fx.f, c.name), c.valid ? 1 : 0);
    EXPECT_EQ(fx.message_line(), c.valid ? std::string(50, ' ') : fx.message(6));
  }
}

}  // namespace
}  // namespace ny94::test
