// The figures the help gives a preparer, held to what the program uses: the
// rate schedules of the menu help against the tables the tax is computed
// with, and the federal line numbers of the form help against the federal
// file's documentation (which federal_file_doc_test.cpp holds to the
// import's numbering).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "import/federal_forms.h"
#include "recalc/it201.h"
#include "recalc/resident_fixture.h"
#include "recalc/schedules.h"
#include "support/federal_file_doc.h"

namespace ny94::test {
namespace {

std::string source(const std::string& relative) {
  std::ifstream in(std::string(NY94_SOURCE_DIR) + "/" + relative);
  EXPECT_TRUE(in) << relative;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A help source as the preparer reads it: no comment or page lines, no
// highlight braces, every run of blanks and line ends one blank.
std::string help_text(const std::string& file) {
  std::istringstream in(source("data/help/" + file));
  std::string out, line;
  while (std::getline(in, line)) {
    if (line.starts_with(".")) continue;
    for (char c : line)
      if (c != '{' && c != '}') out += c;
    out += ' ';
  }
  return std::regex_replace(out, std::regex(" +"), " ");
}

int64_t cents(const std::string& dollars) {
  return std::stoll(std::regex_replace(dollars, std::regex(","), "")) * 100;
}

struct Row {
  int64_t threshold, base;
  double rate;
  bool operator==(const Row& o) const {
    return threshold == o.threshold && base == o.base && std::fabs(rate - o.rate) < 1e-7;
  }
};

// The rows of a schedule that change a result: a row that only repeats the
// rate before it, with the base carried forward to the cent, is left out.
std::vector<Row> computed_rows(recalc::Schedule schedule) {
  std::vector<Row> rows;
  for (const recalc::ScheduleRow* r = recalc::schedule_rows(schedule); r->threshold >= 0; ++r) {
    const Row row{r->threshold, r->base, r->rate};
    if (!rows.empty()) {
      const Row& last = rows.back();
      const auto carried = last.base + std::llround(static_cast<double>(row.threshold - last.threshold) * last.rate);
      if (std::fabs(row.rate - last.rate) < 1e-7 && row.base == carried) continue;
    }
    rows.push_back(row);
  }
  return rows;
}

// "0: 4%;  5,500: 220 + 5%; ..." after the heading, up to the next heading.
std::vector<Row> topic_rows(const std::string& topic, const std::string& heading) {
  const size_t at = topic.find(heading);
  EXPECT_NE(at, std::string::npos) << heading;
  if (at == std::string::npos) return {};
  const size_t from = at + heading.size();
  const std::string part = topic.substr(from, topic.find_first_of("{", from) - from);
  std::vector<Row> rows;
  const std::regex row(R"(([\d,]+): (?:([\d,]+) \+ )?([\d.]+)%)");
  for (auto m = std::sregex_iterator(part.begin(), part.end(), row); m != std::sregex_iterator(); ++m) {
    rows.push_back({cents((*m)[1]), (*m)[2].matched ? cents((*m)[2]) : 0, std::stod((*m)[3]) / 100});
  }
  return rows;
}

TEST(HelpFigures, RateSchedulesOfTheHelpAreTheTablesTheTaxIsFiguredWith) {
  // The schedules section of the menu help, braces kept to find headings.
  const std::string raw = source("data/help/nyscrn1.hlp");
  const size_t start = raw.find("{1994 RATE SCHEDULES}");
  ASSERT_NE(start, std::string::npos);
  const std::string topic = std::regex_replace(raw.substr(start), std::regex("\\s+"), " ");
  using S = recalc::Schedule;
  const std::pair<const char*, S> schedules[] = {
      {"{State, single and married filing separately}", S::S1},
      {"{State, married filing jointly and widow(er)}", S::S2},
      {"{State, head of household}", S::S3},
      {"{City, single and married filing separately}", S::C1},
      {"{City, married filing jointly and widow(er)}", S::C2},
      {"{City, head of household}", S::C3},
  };
  for (const auto& [heading, schedule] : schedules) {
    SCOPED_TRACE(heading);
    const std::vector<Row> shown = topic_rows(topic, heading);
    const std::vector<Row> used = computed_rows(schedule);
    ASSERT_EQ(shown.size(), used.size());
    for (size_t i = 0; i < used.size(); ++i) {
      EXPECT_EQ(shown[i], used[i]) << "row " << i << ": " << shown[i].threshold << " " << shown[i].base << " "
                                   << shown[i].rate;
    }
  }
}

class YonkersFigure : public ResidentFixture, public ::testing::Test {};

TEST_F(YonkersFigure, TheSurchargeOfTheHelpIsTheOneComputed) {
  const std::string topic = help_text("nyscrn1.hlp");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(topic, m, std::regex(R"(Yonkers resident surcharge (\d+)% of the net State tax)")));
  const int64_t percent = std::stoll(m[1]);
  namespace L = fields::IT201;
  start_return(1);
  put(L::status, '1');
  put(L::wages, 3000000);
  put(L::yonkers_resident, 'Y');
  put(L::property_credit, 3300);
  recalc::compute_it201(f);
  const int64_t base = get(L::net_state_tax) - get(L::property_credit) - get(L::eic);
  ASSERT_GT(base, 0);
  EXPECT_EQ(get(L::yonkers_surcharge), base * percent / 100);
}

TEST(HelpFigures, FederalLinesNamedByTheHelpAreThoseOfTheFederalFile) {
  struct Case {
    const char* help;    // source in data/help
    const char* says;    // the help's words, as the preparer reads them
    const char* form;    // federal form of docs/federal-file.md
    const char* field;   // its field name
    const char* line;    // how its federal line begins
  };
  const Case cases[] = {
      {"form01_it201.hlp", "wages (line 7)", "1040", "wages", "Line 7:"},
      {"form01_it201.hlp", "interest (8a)", "1040", "taxable_interest", "Line 8a:"},
      {"form01_it201.hlp", "dividends (9)", "1040", "dividends", "Line 9:"},
      {"form01_it201.hlp", "state and local refunds (10)", "1040", "taxable_refunds", "Line 10:"},
      {"form01_it201.hlp", "alimony (11)", "1040", "alimony", "Line 11:"},
      {"form01_it201.hlp", "business income (12)", "1040", "business", "Line 12:"},
      {"form01_it201.hlp", "capital gain (13)", "1040", "capital_gain", "Line 13:"},
      {"form01_it201.hlp", "other gains (14)", "1040", "other_gains", "Line 14:"},
      {"form01_it201.hlp", "IRA (15b)", "1040", "ira_taxable", "Line 15b:"},
      {"form01_it201.hlp", "pensions and annuities (16b)", "1040", "pensions_taxable", "Line 16b:"},
      {"form01_it201.hlp", "rents and partnerships (17)", "1040", "rents", "Line 17:"},
      {"form01_it201.hlp", "farm (18)", "1040", "farm", "Line 18:"},
      {"form01_it201.hlp", "unemployment (19)", "1040", "unemployment", "Line 19:"},
      {"form01_it201.hlp", "social security (20b)", "1040", "socsec_taxable", "Line 20b:"},
      {"form01_it201.hlp", "other income (21)", "1040", "other_income", "Line 21:"},
      {"form01_it201.hlp", "The federal adjustments (1040 line 30)", "1040", "adjustments", "Line 30:"},
      {"form01_it201.hlp", "a line 4,", "SCHA", "medical", "Line 4:"},
      {"form01_it201.hlp", "b line 9,", "SCHA", "taxes", "Line 9:"},
      {"form01_it201.hlp", "c line 14,", "SCHA", "interest", "Line 14:"},
      {"form01_it201.hlp", "d line 18,", "SCHA", "gifts", "Line 18:"},
      {"form01_it201.hlp", "e line 19,", "SCHA", "casualty", "Line 19:"},
      {"form01_it201.hlp", "f line 27 (moving expenses incurred before 1994", "SCHA", "moving", "Line 27:"},
      {"form01_it201.hlp", "g line 26,", "SCHA", "job_expenses", "Line 26:"},
      {"form01_it201.hlp", "h line 28;", "SCHA", "other_misc", "Line 28:"},
      {"form01_it201.hlp", "i the federal total, line 29.", "SCHA", "total", "Line 29:"},
      {"form03_it203.hlp", "f line 27 (moving expenses incurred before 1994", "SCHA", "moving", "Line 27:"},
      {"form03_it203.hlp", "i the federal total, line 29.", "SCHA", "total", "Line 29:"},
      {"form02_it200.hlp", "wages (1040 line 7, box 1 of the W-2s)", "1040", "wages", "Line 7:"},
      {"form02_it200.hlp", "wages (1040 line 7, box 1 of the W-2s)", "W2", "amount", "Box 1:"},
      {"form11_it215.hlp", "wages (W-2 box 1)", "W2", "amount", "Box 1:"},
  };
  const auto doc = documented_forms();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.help) + ": " + c.says);
    EXPECT_NE(help_text(c.help).find(c.says), std::string::npos);
    const import::FederalForm* form = import::federal_form(std::string_view(c.form));
    ASSERT_NE(form, nullptr);
    const import::FederalField* field = import::federal_field(*form, std::string_view(c.field));
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(doc.contains(form->code));
    const auto row = doc.at(form->code).fields.find(field->number);
    ASSERT_NE(row, doc.at(form->code).fields.end());
    EXPECT_TRUE(row->second.line.starts_with(c.line)) << row->second.line;
  }
}

}  // namespace
}  // namespace ny94::test
