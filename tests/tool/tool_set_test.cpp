// ny94tool set: values typed into named lines as form entry takes them.
#include "tool/tool_fixture.h"

namespace ny94::test {
namespace {

class ToolSetTest : public ToolTest {
 protected:
  void SetUp() override { sample().write(file("SAMPLE.NY4")); }
  ToolRun set(const std::string& assignments) { return tool("set " + arg("SAMPLE.NY4") + " " + assignments); }
};

nlohmann::json value_of(const std::string& out, int copy, const f::Field& field) {
  return field_of(parsed(out), copy, field.index)["value"];
}

// Each kind of field, as a preparer types it, stored as form entry stores it.
TEST_F(ToolSetTest, EachKindOfFieldIsTypedInAsFormEntryTakesIt) {
  const struct {
    std::string assignment;
    f::Field field;
    nlohmann::json stored;
  } cases[] = {
      {"1.yname=JANE", f::IT201::yname, "JANE"},
      {"1.yssn=123456789", f::IT201::yssn, "123-45-6789"},
      {"1.ybirth=03-14-34", f::IT201::ybirth, "03/14/34"},
      {"1.status=2", f::IT201::status, "2"},
      {"1.city_resident=y", f::IT201::city_resident, "Y"},
      {"1.household=3", f::IT201::household, 3},
      {"1.wages=45000.00", f::IT201::wages, 4500000},
      {"'1.wages=$45000'", f::IT201::wages, 4500000},
      {"1.wages=12.5", f::IT201::wages, 1250},
      {"1.wages=-250.00", f::IT201::wages, -25000},
      {"1.wages=", f::IT201::wages, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.assignment);
    const ToolRun r = set(c.assignment);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(value_of(r.out, 0, c.field), c.stored);
  }
}

// The return is recalculated after the values go in, several at a time,
// and --save writes what was printed.
TEST_F(ToolSetTest, TheReturnIsRecalculatedAndSavedAsPrinted) {
  const ToolRun r = set("1.wages=1000.00 26#2.w1_wages=250.00 --save " + arg("OUT.NY4"));
  ASSERT_EQ(r.status, 0) << r.err;
  // Wages and the sample's overridden interest line.
  EXPECT_EQ(value_of(r.out, 0, f::IT201::total_income), 100000 + kInterest);
  EXPECT_EQ(value_of(r.out, 2, f::W2::w1_wages), 25000);
  EXPECT_EQ(tool("dump " + arg("OUT.NY4")).out, r.out);
}

// A supporting form the return has no copy of yet is added where the
// table hangs it when its first copy is named.
TEST_F(ToolSetTest, TheFirstCopyOfAFormIsAddedWhereTheTableHangsIt) {
  const ToolRun r = set("10#1.renter=X");
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json ret = parsed(r.out);
  const nlohmann::json& added = ret["copies"].back();
  EXPECT_EQ(added["form"], 10);
  EXPECT_EQ(added["parent_form"], 1);
  EXPECT_EQ(field_of(ret, added["index"].get<int>(), f::IT214::renter.index)["value"], "X");
}

// A computed line is refused unless --override, which flags it as F9 does
// and keeps the value through the recalculation; a protected total is
// never typed on.
TEST_F(ToolSetTest, AComputedLineTakesAValueOnlyWithOverride) {
  const ToolRun refused = set("1.taxable_income=100.00 --save " + arg("OUT.NY4"));
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("1.taxable_income: a computed line; --override"), std::string::npos) << refused.err;
  EXPECT_FALSE(std::filesystem::exists(file("OUT.NY4")));
  const ToolRun overridden = set("1.taxable_income=100.00 --override");
  ASSERT_EQ(overridden.status, 0) << overridden.err;
  const nlohmann::json line = field_of(parsed(overridden.out), 0, f::IT201::taxable_income.index);
  EXPECT_EQ(line["value"], 10000);
  EXPECT_EQ(line["flag"], 128);
  const ToolRun total = set("1.total_income=5.00 --override");
  EXPECT_EQ(total.status, 1);
  EXPECT_NE(total.err.find("not one the preparer types on"), std::string::npos) << total.err;
}

// A value the field refuses exits 1 with the field input's message; a
// name the return does not have exits 2 naming it.  Nothing is written.
TEST_F(ToolSetTest, RefusedValuesExitOneAndUnknownNamesExitTwo) {
  const struct {
    std::string assignment;
    int status;
    std::string message;
  } cases[] = {
      {"1.status=7", 1, "1.status: Invalid value"},
      {"1.ybirth=13-45-34", 1, "1.ybirth: Bad date format"},
      {"1.wages=99999999.00", 1, "1.wages: Invalid value"},
      {"1.wages=abc", 1, "1.wages: the field does not take 'abc'"},
      {"1.wages=45,000", 1, "1.wages: the field does not take '45,000'"},
      {"1.city_resident=X", 1, "the field does not take 'X'"},
      {"1.yname=ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1, "the field does not take"},
      {"1.salary=5", 2, "1.salary=5: form 1 has no field 'salary'"},
      {"3.wages=5", 2, "the return is on form 1, not form 3"},
      {"27.x=5", 2, "there is no form 27"},
      {"26.w1_wages=5", 2, "form 26 has 2 copies: name one as 26#COPY.w1_wages"},
      {"26#3.w1_wages=5", 2, "the return has no copy 3 of form 26"},
      {"8.total_days=5", 2, "the return has no copy of form 8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.assignment);
    const ToolRun r = set(c.assignment + " --save " + arg("OUT.NY4"));
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(std::filesystem::exists(file("OUT.NY4")));
  }
  EXPECT_EQ(tool("set " + arg("SAMPLE.NY4")).status, 2);
  EXPECT_EQ(set("wages=5").status, 2);
}

}  // namespace
}  // namespace ny94::test
