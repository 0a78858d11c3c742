// ny94tool explain: a line's value, source, rule and inputs, as text and
// as JSON.
#include "tool/tool_fixture.h"

namespace ny94::test {
namespace {

class ToolExplainTest : public ToolTest {
 protected:
  void SetUp() override { sample().write(file("SAMPLE.NY4")); }
  ToolRun explain(const std::string& rest) { return tool("explain " + arg("SAMPLE.NY4") + " " + rest); }
};

// The JSON names every field as the command line does and gives amounts
// in cents; an input below the depth asked for is named with its value
// and source only.
TEST_F(ToolExplainTest, JsonGivesTheRuleAndTheInputsWithTheirSources) {
  const ToolRun r = explain("1.total_income --json");
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json e = parsed(r.out);
  EXPECT_EQ(e["schema"], 1);
  EXPECT_EQ(e["field"], "1.total_income");
  EXPECT_EQ(e["value"], kWages + kInterest);
  EXPECT_EQ(e["source"], "computed");
  EXPECT_EQ(e["rule"], "16 Add lines 1 through 15");
  std::map<std::string, nlohmann::json> inputs;
  for (const nlohmann::json& in : e["inputs"]) inputs[in["field"].get<std::string>()] = in;
  ASSERT_TRUE(inputs.count("1.wages") && inputs.count("1.interest")) << r.out;
  EXPECT_EQ(inputs["1.wages"], (nlohmann::json{{"field", "1.wages"}, {"value", kWages}, {"source", "entered"}}));
  EXPECT_EQ(inputs["1.interest"]["source"], "override");
  EXPECT_FALSE(inputs["1.wages"].contains("inputs"));

  const ToolRun deeper = explain("1.ny_agi --json --depth 2");
  ASSERT_EQ(deeper.status, 0) << deeper.err;
  const nlohmann::json total = parsed(deeper.out)["inputs"];
  bool nested = false;
  for (const nlohmann::json& in : total) {
    if (in["field"] == "1.income_additions") nested = in.contains("inputs") && !in["inputs"].empty() && in.contains("rule");
  }
  EXPECT_TRUE(nested) << deeper.out;
}

// The text says the same for a reader; a supporting copy's line is named
// with its copy number.
TEST_F(ToolExplainTest, TextShowsTheValueSourceRuleAndInputs) {
  const ToolRun r = explain("1.total_income");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "1.total_income = 1,239.56 (computed)");
  EXPECT_NE(r.out.find("  rule: 16 Add lines 1 through 15\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("    1.wages = 1,234.56 (entered)  1 Wages, salaries, tips, etc\n"), std::string::npos) << r.out;
  const ToolRun copy = explain("26#2.w1_employer");
  ASSERT_EQ(copy.status, 0) << copy.err;
  EXPECT_EQ(copy.out.substr(0, copy.out.find('\n')), "26#2.w1_employer = BETA & SONS (entered)");
}

TEST_F(ToolExplainTest, AnUnknownLineExitsTwoNamingIt) {
  const struct {
    std::string args;
    std::string message;
  } cases[] = {
      {"1.salary", "1.salary: form 1 has no field 'salary'"},
      {"26.w1_wages", "form 26 has 2 copies"},
      {"wages", "'wages' is not FORM.NAME or FORM#COPY.NAME"},
      {"1.wages --depth 0", "--depth needs a number of levels from 1 to 64"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun r = explain(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace ny94::test

namespace ny94::test {
namespace {

// Every command the tool runs is in its usage.
TEST_F(ToolTest, TheUsageListsEveryCommand) {
  const ToolRun r = tool("");
  EXPECT_EQ(r.status, 2);
  for (const char* command : {"calc", "dump", "build", "set", "explain", "check", "audit", "print", "federal", "import",
                              "version"}) {
    EXPECT_NE(r.err.find(std::string("\n  ") + command + " "), std::string::npos) << command << "\n" << r.err;
  }
}

}  // namespace
}  // namespace ny94::test
