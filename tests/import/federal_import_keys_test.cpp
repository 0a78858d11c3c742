// F3 in form entry end to end on the headless console: the list of the
// federal return files, the import of the chosen one, Esc.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "import_fixture.h"
#include "support/program_fixture.h"

namespace ny94::test {
namespace {

namespace L = fields::IT201;

class FederalImportKeys : public ProgramFixture, public ::testing::Test {
 protected:
  // A federal return file in the program directory, which is the federal
  // return directory when the federal module has no options file.
  void federal_file(const std::string& name) {
    FederalBuilder b;
    b.header("ANN SMITH");
    b.form(import::fed::k1040).text("first_name", "ANN").text("last_name", "SMITH").ch("filing_status", '1').count("exemptions", 1).amount("wages", 4100000);
    b.form(import::fed::kW2).ch("owner", '1').amount("amount", 4100000).text("state", "NY").amount("state_tax", 210000);
    std::ofstream(dir.path() / name, std::ios::binary) << b.bytes();
  }
  int32_t main_amount(fields::Field f) const { return recalc::get(program->screen.records.main.data(), f); }
};

TEST_F(FederalImportKeys, F3ListsTheFederalFilesAndImportsTheChosenOne) {
  federal_file("SMITH.R94");
  ASSERT_EQ(run("11{F3}{ENTER}{F10}YQ", {"-I"}), 0);
  const long list = key_showing(4, "SELECT FEDERAL RETURN");
  ASSERT_GE(list, 0);
  EXPECT_NE(row_at_key(static_cast<size_t>(list), 6).find("SMITH      "), std::string::npos);
  EXPECT_NE(row_at_key(static_cast<size_t>(list), 6).find("ANN SMITH"), std::string::npos) << "the file's header name";
  // After the import: the return under the federal file's name, recomputed.
  const long after = key_showing(1, "[SMITH   ]");
  ASSERT_GT(after, list);
  EXPECT_NE(row_at_key(static_cast<size_t>(after), 24).find("TAX ="), std::string::npos);
  EXPECT_EQ(program->forms.ret.name, "SMITH   ");
  EXPECT_EQ(main_amount(L::wages), 4100000);
  EXPECT_EQ(main_amount(L::state_withheld), 210000);
  // Single, no dependents: 41,000.00 of wages less the single standard
  // deduction of 6,000.00 is 35,000.00; the table taxes the middle of its
  // 50-dollar row, 35,025: 665 on the first 13,000 and 7.875% of 22,025
  // (1,734.47), 2,399 in whole dollars.
  EXPECT_EQ(main_amount(L::taxable_income), 3500000);
  EXPECT_EQ(main_amount(L::dependent_exemption), 0);
  EXPECT_EQ(main_amount(L::state_tax), 239900);
}

// A file that does not import leaves the return's name as it was, so the
// next F2 does not save under the failed file's name.
TEST_F(FederalImportKeys, AFailedImportKeepsTheReturnName) {
  std::ofstream(dir.path() / "CUT.R94", std::ios::binary) << std::string("\x29\x00H", 3);
  ASSERT_EQ(run("11{F3}{ENTER}{F10}YQ", {"-I"}), 0);
  ASSERT_GE(key_showing(4, "SELECT FEDERAL RETURN"), 0);
  EXPECT_GT(key_showing(24, "Error loading tax return"), key_showing(4, "SELECT FEDERAL RETURN"));
  EXPECT_EQ(program->forms.ret.name, "        ");
}

TEST_F(FederalImportKeys, EscInTheListChangesNothing) {
  federal_file("SMITH.R94");
  // A new return is saved; after Esc in the list it still is: F10 leaves
  // without asking.
  ASSERT_EQ(run("11{F3}{ESC}{F10}Q", {"-I"}), 0);
  ASSERT_GE(key_showing(4, "SELECT FEDERAL RETURN"), 0);
  EXPECT_EQ(program->forms.ret.name, "        ");
  EXPECT_EQ(main_amount(L::wages), 0);
  EXPECT_TRUE(program->forms.ret.saved);
  EXPECT_EQ(key_showing(10, "OK to quit without saving"), -1);
  // Back in form entry with its own function keys.
  const long back = key_showing(25, "F3Prime");
  EXPECT_GT(back, key_showing(4, "SELECT FEDERAL RETURN"));
}

}  // namespace
}  // namespace ny94::test
