// How an amount is computed: explanations checked against lines worked by
// hand, and against the computations themselves on a rich return.
#include "recalc/explain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "model/record_access.h"
#include "recalc/recalc.h"
#include "tool/rich_return.h"
#include "tool/tool_files.h"

namespace ny94::test {
namespace {

namespace L = fields::IT201;
using recalc::LineKey;
using recalc::Source;

class ExplainTest : public ::testing::Test {
 protected:
  ExplainTest() : r(1) {}
  model::Session& forms() { return r.forms(); }
  uint8_t* main() { return forms().screen.records.main.data(); }
  // Explained as the tool explains: each input tried with other values.
  recalc::Explanations explained() {
    bytes_ = r.bytes();
    return recalc::Explanations(forms(), [this] {
      std::string error;
      return tool::load_return_bytes(r.session, "T.NY4", bytes_, error);
    });
  }
  std::set<std::string> input_names(recalc::Explanations& ex, const recalc::Explained& e) {
    std::set<std::string> names;
    for (const LineKey& in : e.inputs) names.insert(ex.explain(in).name);
    return names;
  }
  RichReturn r;
  std::vector<uint8_t> bytes_;
};

// The IT-201 tax from its bracket: single, $45,000.00 of wages less $500.00
// of adjustments and the $6,000.00 standard deduction is $38,500.00
// taxable, taxed at the middle of its $50 bracket, $38,525.00: $665.00 plus
// 7.875% of $25,525.00 is $2,675.09, $2,675.00 in whole dollars.
TEST_F(ExplainTest, TheStateTaxNamesItsScheduleBracketBaseAndRate) {
  ASSERT_TRUE(r.ok);
  main()[L::status.offset] = '1';
  model::put(main(), L::wages, 4500000);
  model::put(main(), L::fedadj, 50000);   // $500.00 of adjustments
  recalc::Explanations ex = explained();
  const recalc::Explained tax = ex.explain({0, L::state_tax.index});
  EXPECT_EQ(tax.name, "1.state_tax");
  EXPECT_EQ(tax.source, Source::computed);
  EXPECT_EQ(tax.value.number, 267500);
  EXPECT_NE(tax.rule.find("36 New York State tax on line 35 amount"), std::string::npos) << tax.rule;
  EXPECT_NE(tax.rule.find("tax rate schedule S1 (filing status 1): $665.00 plus 7.875% of the amount over $13,000.00, "
                          "on $38,525.00, the middle of the tax table's $50 bracket"),
            std::string::npos)
      << tax.rule;
  const std::set<std::string> inputs = input_names(ex, tax);
  EXPECT_TRUE(inputs.count("1.taxable_income")) << tax.rule;
  EXPECT_TRUE(inputs.count("1.status"));
  EXPECT_EQ(ex.explain({0, L::taxable_income.index}).value.number, 3850000);
}

// A total of lines names every line it adds; an entered line names none.
TEST_F(ExplainTest, ATotalNamesTheLinesItAddsAndAnEnteredLineNone) {
  ASSERT_TRUE(r.ok);
  model::put(main(), L::wages, 3000000);
  model::put(main(), L::interest, 12345);
  recalc::Explanations ex = explained();
  const recalc::Explained total = ex.explain({0, L::total_income.index});
  EXPECT_EQ(total.value.number, 3012345);
  EXPECT_EQ(total.rule, "16 Add lines 1 through 15");
  EXPECT_EQ(input_names(ex, total),
            (std::set<std::string>{"1.wages", "1.interest", "1.dividends", "1.refunds", "1.alimony", "1.business",
                                   "1.capgain", "1.othgains", "1.ira", "1.pensions", "1.rents", "1.farm",
                                   "1.unemployment", "1.socsec", "1.othinc"}));
  const recalc::Explained wages = ex.explain({0, L::wages.index});
  EXPECT_EQ(wages.source, Source::entered);
  EXPECT_TRUE(wages.inputs.empty());
  EXPECT_EQ(recalc::value_text(wages.value), "30,000.00");
}

// A figure a statement posts to its line: the line names the statement,
// and the statement's total names the statement's lines.
TEST_F(ExplainTest, APostedFigureNamesTheCopyThatPostsIt) {
  ASSERT_TRUE(r.ok);
  recalc::select_copy_of(forms(), 0);
  const int statement = model::attach_copy(forms(), screen::kStatementForm, 0, L::othinc.index);
  ASSERT_GT(statement, 0);
  ASSERT_TRUE(recalc::select_copy_of(forms(), statement));
  uint8_t* work = forms().screen.records.work.data();
  model::put(work, fields::STMT::amount1, 10000);
  model::put(work, fields::STMT::amount2, 25050);
  recalc::Explanations ex = explained();
  const recalc::Explained line = ex.explain({0, L::othinc.index});
  EXPECT_EQ(line.source, Source::statement);
  EXPECT_EQ(line.from_copy, statement);
  EXPECT_EQ(line.value.number, 35050);
  ASSERT_EQ(line.inputs.size(), 1u);
  const recalc::Explained total = ex.explain(line.inputs[0]);
  EXPECT_EQ(total.name, "25#1.total");
  const std::set<std::string> lines = input_names(ex, total);
  EXPECT_TRUE(lines.count("25#1.amount1") && lines.count("25#1.amount2") && lines.count("25#1.amount45"))
      << lines.size();
}

// An overridden line names no inputs; the lines computed from it name it.
TEST_F(ExplainTest, AnOverriddenLineIsItsOwnSource) {
  ASSERT_TRUE(r.ok);
  main()[L::status.offset] = '1';
  model::put(main(), L::wages, 4500000);
  model::put(main(), L::taxable_income, 1000000);
  forms().screen.records.line_flags[1][static_cast<size_t>(L::taxable_income.index)] = 0x80;
  recalc::Explanations ex = explained();
  const recalc::Explained line = ex.explain({0, L::taxable_income.index});
  EXPECT_EQ(line.source, Source::override);
  EXPECT_EQ(line.value.number, 1000000);
  EXPECT_TRUE(line.inputs.empty());
  EXPECT_TRUE(input_names(ex, ex.explain({0, L::state_tax.index})).count("1.taxable_income"));
}

// On a return with every supporting form the IT-201 takes, for every line
// a computation writes, each input its explanation names is one the line
// depends on: when the computations read another value for the input,
// some value changes the line.
TEST_F(ExplainTest, EveryInputNamedOfEveryComputedLineChangesTheLine) {
  ASSERT_TRUE(r.ok);
  r.make_rich();
  const std::vector<uint8_t> bytes = r.bytes();
  tool::ToolSession probe;
  std::string error;
  ASSERT_TRUE(tool::start_session(probe, (std::string(NY94_PROGRAM_DIR) + "/ny94tool").c_str(), error)) << error;
  ASSERT_TRUE(tool::load_return_bytes(probe, "RICH.NY4", bytes, error)) << error;
  model::Session& f = probe.program->forms;
  std::vector<std::pair<LineKey, std::vector<LineKey>>> computed;
  {
    recalc::Explanations ex(f, [&] { return tool::load_return_bytes(probe, "RICH.NY4", bytes, error); });
    for (int copy = 0; copy <= f.ret.copies.count; ++copy) {
      ASSERT_TRUE(recalc::select_copy_of(f, copy));
      const size_t count = f.screen.store.forms.fields.size();
      for (size_t field = 0; field < count; ++field) {
        const recalc::Explained e = ex.explain({copy, static_cast<int>(field)});
        if (e.source == Source::computed && !e.inputs.empty()) computed.push_back({e.line, e.inputs});
      }
    }
  }
  ASSERT_GT(computed.size(), 100u);
  ASSERT_TRUE(tool::load_return_bytes(probe, "RICH.NY4", bytes, error)) << error;
  recalc::recalc_all(f);
  std::map<LineKey, std::string> before;
  std::map<LineKey, std::vector<std::string>> values;
  for (const auto& [line, inputs] : computed) {
    before[line] = recalc::line_bytes(f, line);
    for (const LineKey& input : inputs) {
      ASSERT_TRUE(recalc::select_copy_of(f, input.copy));
      values[input] = recalc::other_values(f.screen.store.forms.fields[static_cast<size_t>(input.field)]);
    }
  }
  int checked = 0;
  for (const auto& [line, inputs] : computed) {
    for (const LineKey& input : inputs) {
      bool changed = false;
      for (const std::string& v : values[input]) {
        ASSERT_TRUE(tool::load_return_bytes(probe, "RICH.NY4", bytes, error)) << error;
        recalc::ValueTrial other(f, input, v);
        {
          model::Recording on(other);
          recalc::recalc_all(f);
        }
        if (recalc::line_bytes(f, line) != before[line]) {
          changed = true;
          break;
        }
      }
      EXPECT_TRUE(changed) << recalc::line_name(f, line.copy, line.field) << " names "
                           << recalc::line_name(f, input.copy, input.field);
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace ny94::test
