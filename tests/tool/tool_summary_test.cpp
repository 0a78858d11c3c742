// The summary line says what it means on every main form.
#include "tool/rich_return.h"
#include "tool/tool_fixture.h"

namespace ny94::test {
namespace {

class ToolSummaryTest : public ToolTest {
 protected:
  // The summary line of a rich return on `form`, and its full JSON.
  std::pair<nlohmann::json, nlohmann::json> summary_of(int form) {
    RichReturn r(form);
    EXPECT_TRUE(r.ok);
    r.make_rich();
    r.save(file("R.NY4"));
    const ToolRun line = tool("calc " + arg("R.NY4") + " --summary");
    EXPECT_EQ(line.status, 0) << line.err;
    return {parsed(line.out), parsed(tool("calc " + arg("R.NY4")).out)};
  }
};

TEST_F(ToolSummaryTest, AnIt203GivesTheNewYorkColumnAndTheIncomePercentage) {
  const auto [line, ret] = summary_of(3);
  EXPECT_EQ(line["form"], "IT203");
  EXPECT_EQ(line["ny_agi"], field_of(ret, 0, f::IT203::fed_nyagi.index)["value"]);
  EXPECT_EQ(line["ny_source_agi"], field_of(ret, 0, f::IT203::nys_nyagi.index)["value"]);
  EXPECT_EQ(line["income_percentage"], field_of(ret, 0, f::IT203::income_percentage.index)["value"]);
  EXPECT_EQ(line["total_tax"], field_of(ret, 0, f::IT203::total_tax.index)["value"]);
}

TEST_F(ToolSummaryTest, AnAmendedReturnGivesItsOwnResultBesideTheCorrectedReturns) {
  const auto [line, ret] = summary_of(1);
  const int amended = [&ret] {
    for (const nlohmann::json& c : ret["copies"])
      if (c["form"] == f::IT201X::kForm) return c["index"].get<int>();
    return -1;
  }();
  ASSERT_GT(amended, 0);
  EXPECT_EQ(line["amended"], (nlohmann::json{{"overpayment", field_of(ret, amended, f::IT201X::overpayment.index)["value"]},
                                             {"balance_due", field_of(ret, amended, f::IT201X::amount_owed.index)["value"]}}));
}

}  // namespace
}  // namespace ny94::test
