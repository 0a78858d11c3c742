// The IT-201 computed end to end from the main return record.  Every
// expected figure is worked out by hand from the form's rules and the 1994
// rate schedules; the comments show the working.
#include <gtest/gtest.h>

#include <string>

#include "model/copies.h"
#include "model/xref.h"
#include "recalc/it201.h"
#include "recalc/recalc.h"
#include "resident_fixture.h"
#include "shell/consistency_stop.h"
#include "support/program_fixture.h"
#include "support/amounts.h"
#include "support/case_name.h"

namespace ny94::test {
namespace {

namespace L = fields::IT201;

class It201 : public ResidentFixture, public ::testing::Test {
 protected:
  void SetUp() override { start_return(1); }
  void single_with_wages(int32_t wages) {
    put(L::status, '1');
    put(L::wages, wages);
  }
  void compute() { recalc::compute_it201(f); }
};

TEST_F(It201, IncomeLinesPastTheRangeAddUpWithoutWrapping) {
  // Four lines of 21,474,836.47 (as a loaded file may hold them) and a
  // negative business line: the sums are worked in 64 bits and each line
  // holds the nearest amount it can, never a wrapped figure.
  put(L::status, '1');
  for (const fields::Field line : {L::wages, L::interest, L::dividends, L::pensions}) put(line, INT32_MAX);
  put(L::business, -dollars(1000000));
  compute();
  // 4 x 21,474,836.47 - 1,000,000.00 = 84,899,345.88: held at 21,474,836.47.
  EXPECT_EQ(get(L::total_income), INT32_MAX);
  EXPECT_EQ(get(L::fed_agi), INT32_MAX);
  EXPECT_GT(get(L::state_tax), dollars(1000000)) << "a tax on the largest income, not on a wrapped one";
  // The federal AGI goes on from the wide total, not from the held line:
  // 84,899,345.88 - 21,474,836.47 = 63,424,509.41, still past the range.
  put(L::fedadj, INT32_MAX);
  compute();
  EXPECT_EQ(get(L::fed_agi), INT32_MAX);
  // Within the range every figure is exact: 21,474,836.47 - 1,000,000.00.
  for (const fields::Field line : {L::interest, L::dividends, L::pensions, L::fedadj}) put(line, 0);
  compute();
  EXPECT_EQ(get(L::total_income), INT32_MAX - dollars(1000000));
}

// Filing statuses, each with its schedule, deduction, exemption and
// household credit.
struct StatusCase {
  const char* name;
  char status;
  int32_t wages;
  int dependents;
  int household;
  int32_t spouse_agi;       // entered; only a separate return keeps it
  int spouse_household;
  int32_t taxable_income;
  int32_t state_tax;
  int32_t household_credit;
};

const StatusCase kStatuses[] = {
    // 30,000 - 6,000; midpoint 24,025: 665 + 11,025 x .07875 = 1,533.22 -> 1,533
    {"single", '1', dollars(30000), 0, 1, 0, 0, dollars(24000), dollars(1533), 0},
    // 21,000 - 9,500 - 2 x 1,000; midpoint 9,525 x .04 = 381; credit 50 + 4 x 10
    {"joint", '2', dollars(21000), 2, 4, dollars(5000), 1, dollars(9500), dollars(381), dollars(90)},
    // 12,000 - 4,750; midpoint 7,275: 220 + 1,775 x .05 = 308.75 -> 309;
    // household income 12,000 + 9,000, members 2 + 1: (50 + 3 x 10) / 2
    {"separate", '3', dollars(12000), 0, 2, dollars(9000), 1, dollars(7250), dollars(309), dollars(40)},
    // 18,000 - 7,000 - 1,000; midpoint 10,025: 300 + 2,525 x .05 = 426.25 -> 426; 45 + 2 x 15
    {"head_of_household", '4', dollars(18000), 1, 2, 0, 0, dollars(10000), dollars(426), dollars(75)},
    // 50,000 - 9,500 - 1,000; midpoint 39,525: 1,330 + 13,525 x .07875 = 2,395.09 -> 2,395
    {"widower", '5', dollars(50000), 1, 2, 0, 0, dollars(39500), dollars(2395), 0},
};

class It201Status : public It201, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(It201Status, ScheduleDeductionExemptionAndHouseholdCredit) {
  const StatusCase& t = GetParam();
  put(L::status, t.status);
  put(L::wages, t.wages);
  put(L::dependents, t.dependents);
  put(L::household, t.household);
  put(L::spouse_agi, t.spouse_agi);
  put(L::spouse_household, t.spouse_household);
  compute();
  EXPECT_EQ(get(L::taxable_income), t.taxable_income);
  EXPECT_EQ(get(L::state_tax), t.state_tax);
  EXPECT_EQ(get(L::household_credit), t.household_credit);
  EXPECT_EQ(get(L::net_state_tax), t.state_tax - t.household_credit);
  EXPECT_EQ(get(L::spouse_agi), t.status == '3' ? t.spouse_agi : 0);
  EXPECT_EQ(get(L::standard_box), 'X');
  EXPECT_EQ(get(L::itemized_box), ' ');
  EXPECT_EQ(get(L::dependent), 'N');
}

INSTANTIATE_TEST_SUITE_P(It201Statuses, It201Status, ::testing::ValuesIn(kStatuses),
                         CaseName{});

TEST_F(It201, ItemizedDeductionTakenWhenLargerOrAskedFor) {
  single_with_wages(dollars(30000));
  put(L::fed_itemized, dollars(9000));
  put(L::itemized_income_taxes, dollars(2000));
  put(L::itemized_additions, dollars(500));
  compute();
  // 9,000 - 2,000 + 500 = 7,500 is more than the 6,000 standard deduction.
  EXPECT_EQ(get(L::ny_itemized), dollars(7500));
  EXPECT_EQ(get(L::deduction), dollars(7500));
  EXPECT_EQ(get(L::itemized_box), 'X');
  EXPECT_EQ(get(L::standard_box), ' ');

  put(L::itemized_additions, 0);
  put(L::fed_itemized, dollars(3000));
  put(L::itemize, 'Y');
  compute();
  EXPECT_EQ(get(L::deduction), dollars(1000)) << "itemize-anyway takes the smaller itemized deduction";
  EXPECT_EQ(get(L::itemized_box), 'X');
}

TEST_F(It201, CityAndYonkersResidentTaxes) {
  single_with_wages(dollars(30000));
  put(L::city_resident, 'Y');
  put(L::yonkers_resident, 'Y');
  compute();
  // City: midpoint 24,025: 451 + 9,025 x .0428 = 837.27 -> 837.
  EXPECT_EQ(get(L::city_tax), dollars(837));
  EXPECT_EQ(get(L::net_city_tax), dollars(837));
  // Yonkers: 15% of the net State tax of 1,533.
  EXPECT_EQ(get(L::yonkers_surcharge), 22995);
  EXPECT_EQ(get(L::city_yonkers_taxes), dollars(837) + 22995);
  EXPECT_EQ(get(L::total_tax), dollars(1533) + dollars(837) + 22995);
}

TEST_F(It201, YonkersSurchargeLeavesOutTheRefundableCredits) {
  single_with_wages(dollars(30000));
  put(L::yonkers_resident, 'Y');
  put(L::property_credit, dollars(33));
  put(L::eic, dollars(100));
  compute();
  // 15% of 1,533 - 33 - 100 = 1,400.
  EXPECT_EQ(get(L::yonkers_surcharge), dollars(210));
}

TEST_F(It201, CityTaxNeedsTwentyFiveDollarsOfTaxableIncome) {
  single_with_wages(602499);  // 24.99 of taxable income
  put(L::city_resident, 'Y');
  compute();
  EXPECT_EQ(get(L::taxable_income), 2499);
  EXPECT_EQ(get(L::city_tax), 0);
  // The City household credit of a single return below 7,500 is 15.
  EXPECT_EQ(get(L::city_credits), dollars(15));
  EXPECT_EQ(get(L::net_city_tax), 0);
}

struct PensionCase {
  const char* name;
  char status;
  const char* birth;
  const char* spouse_birth;
  int32_t own_expected;
  int32_t spouse_expected;
};

// 25,000 entered for each; the cap is 20,000.
const PensionCase kPensions[] = {
    {"born_june_1935_capped", '2', "06-30-35", "06-30-35", dollars(20000), dollars(20000)},
    {"born_july_1935_nothing", '2', "07-01-35", "07-01-35", 0, 0},
    {"older_taxpayer_spouse_not_joint", '1', "01-01-30", "01-01-30", dollars(20000), 0},
    {"no_birth_date", '2', "", "12-31-34", 0, dollars(20000)},
};

class It201Pension : public It201, public ::testing::WithParamInterface<PensionCase> {};

TEST_P(It201Pension, ExclusionAtFiftyNineAndAHalf) {
  const PensionCase& t = GetParam();
  put(L::status, t.status);
  put(L::wages, dollars(60000));
  put_text(L::ybirth, t.birth);
  put_text(L::sbirth, t.spouse_birth);
  put(L::pension_excl, dollars(25000));
  put(L::spouse_excl, dollars(25000));
  compute();
  EXPECT_EQ(get(L::pension_excl), t.own_expected);
  EXPECT_EQ(get(L::spouse_excl), t.spouse_expected);
  EXPECT_EQ(get(L::total_excl), t.own_expected + t.spouse_expected);
  EXPECT_EQ(get(L::ny_agi), dollars(60000) - t.own_expected - t.spouse_expected);
}

INSTANTIATE_TEST_SUITE_P(It201Births, It201Pension, ::testing::ValuesIn(kPensions),
                         CaseName{});

TEST_F(It201, SubtractionsFollowTheIncomeLines) {
  single_with_wages(dollars(30000));
  put(L::refunds, dollars(400));
  put(L::socsec, dollars(1000));
  put(L::fedadj, dollars(2000));
  put(L::bond_interest, dollars(300));
  put(L::us_interest, dollars(50));
  compute();
  EXPECT_EQ(get(L::total_income), dollars(31400));
  EXPECT_EQ(get(L::fed_agi), dollars(29400));
  EXPECT_EQ(get(L::income_additions), dollars(29700));
  EXPECT_EQ(get(L::sub_refunds), dollars(400));
  EXPECT_EQ(get(L::sub_socsec), dollars(1000));
  EXPECT_EQ(get(L::subtractions), dollars(1450));
  EXPECT_EQ(get(L::ny_agi), dollars(28250));
}

TEST_F(It201, GuardedLinesKeepThePreparersFigures) {
  single_with_wages(dollars(30000));
  put(L::refunds, dollars(400));
  put(L::sub_refunds, dollars(100));
  override_line(1, L::sub_refunds);
  put(L::taxable_income, dollars(20000));
  override_line(1, L::taxable_income);
  compute();
  EXPECT_EQ(get(L::sub_refunds), dollars(100));
  EXPECT_EQ(get(L::taxable_income), dollars(20000));
  // Midpoint 20,025: 665 + 7,025 x .07875 = 1,218.22 -> 1,218.
  EXPECT_EQ(get(L::state_tax), dollars(1218));
}

struct ResultCase {
  const char* name;
  int32_t withheld;
  int32_t applied;   // entered as applied to next year
  int32_t penalty;
  int32_t overpayment, refund, applied_after, owed;
  char penalty_box;
};

// The tax is 1,533 (single, 30,000 of wages) throughout.
const ResultCase kResults[] = {
    {"paid_exactly", dollars(1533), 0, 0, 0, 0, 0, 0, ' '},
    {"owed", dollars(1000), dollars(50), 0, 0, 0, 0, dollars(533), ' '},
    {"applied_capped_at_overpayment", dollars(1833), dollars(500), 0, dollars(300), 0, dollars(300), 0, ' '},
    {"applied_in_part", dollars(1833), dollars(100), 0, dollars(300), dollars(200), dollars(100), 0, ' '},
    {"penalty_turns_refund_into_owed", dollars(1563), 0, dollars(50), dollars(30), 0, 0, dollars(20), 'X'},
    {"penalty_taken_from_refund", dollars(1633), 0, dollars(50), dollars(100), dollars(50), 0, 0, 'X'},
    {"penalty_added_to_owed", dollars(1500), 0, dollars(50), 0, 0, 0, dollars(83), 'X'},
};

class It201Result : public It201, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(It201Result, RefundOwedAppliedAndPenalty) {
  const ResultCase& t = GetParam();
  single_with_wages(dollars(30000));
  put(L::state_withheld, t.withheld);
  put(L::applied_to_estimate, t.applied);
  put(L::penalty, t.penalty);
  put(L::penalty_box, 'X');
  compute();
  EXPECT_EQ(get(L::total_tax), dollars(1533));
  EXPECT_EQ(get(L::total_payments), t.withheld);
  EXPECT_EQ(get(L::overpayment), t.overpayment);
  EXPECT_EQ(get(L::refund), t.refund);
  EXPECT_EQ(get(L::applied_to_estimate), t.applied_after);
  EXPECT_EQ(get(L::amount_owed), t.owed);
  EXPECT_EQ(get(L::penalty_box), t.penalty_box);
}

INSTANTIATE_TEST_SUITE_P(It201Payments, It201Result, ::testing::ValuesIn(kResults),
                         CaseName{});

TEST_F(It201, WorksheetAttachedOverOneHundredThousandAndRemovedBelow) {
  single_with_wages(dollars(120000));
  compute();
  ASSERT_EQ(copies(fields::TAXCOMP::kForm), 1);
  const int sheet = model::find_copy(f, fields::TAXCOMP::kForm, 1);
  EXPECT_EQ(s.records.line_flags[1][L::state_tax.index], sheet);
  // Taxable 114,000: flat 8,977.50; schedule 4,760 + 49,000 x .07875 =
  // 8,618.75; recapture 40% of the 358.75 difference = 143.50.
  EXPECT_EQ(get(L::state_tax), 876225);

  // Over 150,000 the flat rate applies to all of it: 154,100 x .07875.
  put(L::wages, dollars(160100));
  compute();
  EXPECT_EQ(copies(fields::TAXCOMP::kForm), 1);
  EXPECT_EQ(get(L::state_tax), 1213537);

  // Back under 100,000: the worksheet goes and the schedule gives the tax:
  // 84,000: 4,760 + 19,000 x .07875 = 6,256.25.
  put(L::wages, dollars(90000));
  compute();
  EXPECT_EQ(copies(fields::TAXCOMP::kForm), 0);
  EXPECT_EQ(f.ret.copies.count, 0);
  EXPECT_EQ(s.records.line_flags[1][L::state_tax.index], 0);
  EXPECT_EQ(get(L::state_tax), 625625);
}

TEST_F(It201, WorksheetStaysWhileThePreparerIsOnIt) {
  single_with_wages(dollars(120000));
  compute();
  ASSERT_EQ(copies(fields::TAXCOMP::kForm), 1);
  f.shown_copy = model::find_copy(f, fields::TAXCOMP::kForm, 1);
  put(L::wages, dollars(90000));
  compute();
  EXPECT_EQ(copies(fields::TAXCOMP::kForm), 1);
  f.shown_copy = 0;
  compute();
  EXPECT_EQ(copies(fields::TAXCOMP::kForm), 0);
}

TEST_F(It201, WorksheetRemovalKeepsTheOtherCopiesAndTheirLines) {
  single_with_wages(dollars(120000));
  compute();
  const int credit = model::create_copy_from_xref(f, fields::IT214::kForm);
  ASSERT_GT(credit, 0);
  const int property_line = model::kXref[7].line;  // form 10 on form 1
  ASSERT_EQ(model::kXref[7].child, fields::IT214::kForm);
  f.shown_copy = credit;
  put(L::wages, dollars(90000));
  compute();
  EXPECT_EQ(copies(fields::TAXCOMP::kForm), 0);
  ASSERT_EQ(f.ret.copies.count, 1);
  EXPECT_EQ(f.ret.copies.entries[1].form, fields::IT214::kForm);
  EXPECT_EQ(s.records.line_flags[1][property_line], 1) << "the credit's line names its new index";
  EXPECT_EQ(f.shown_copy, 1) << "the copy on screen is found again";
}

TEST_F(It201, DescriptionsSayWhenAStatementCarriesTheLine) {
  single_with_wages(dollars(30000));
  put_text(L::rs_fedadjdesc, "MOVING");
  put_text(L::othincdesc, "See Statement");
  override_line(1, L::fedadj);
  compute();
  EXPECT_EQ(text(L::rs_fedadjdesc), "See Statement        ");
  EXPECT_EQ(text(L::othincdesc).substr(0, 13), "See Statement") << "other income keeps its words";

  s.records.line_flags[1][L::fedadj.index] = 0;
  compute();
  EXPECT_EQ(text(L::rs_fedadjdesc), std::string(L::rs_fedadjdesc.width, ' '));
  EXPECT_EQ(text(L::othincdesc).substr(0, 13), "See Statement");
}

TEST_F(It201, StatementOnALineWithAShortDescriptionStopsTheProgram) {
  single_with_wages(dollars(30000));
  m()[L::rs_othadddesc.offset] = 'A';
  m()[L::rs_othadddesc.offset + 1] = '\0';
  override_line(1, L::othadd);
  EXPECT_EXIT(shell::stop_on_consistency_check([&] {
                compute();
                return 0;
              }),
              ::testing::ExitedWithCode(3),
              "Assertion failed: strlen \\(fNY201.rs_othadddesc\\) EQ sizeof \\(fNY201.rs_othadddesc\\) - 1, "
              "file NYrecalc, line [0-9]+\nabnormal program termination");
}

TEST_F(It201, PreparerBlockComesFromTheConfiguration) {
  single_with_wages(dollars(30000));
  options.preparer_code = 'x';
  options.preparer_name = "ANN PREPARER";
  options.firm_name = "MAIN STREET TAX";
  options.preparer_phone = "518-555-0100";
  compute();
  EXPECT_EQ(get(L::preparer_marker), 'Y');
  EXPECT_EQ(get(L::preparer_code), 'X');
  EXPECT_EQ(text(L::preparer_name).substr(0, 12), "ANN PREPARER");
  EXPECT_EQ(text(L::firm_name).substr(0, 15), "MAIN STREET TAX");
  EXPECT_EQ(text(L::preparer_phone), "518-555-0100");

  put(L::preparer_marker, 'N');
  put_text(L::preparer_name, "OWN PREPARER");
  compute();
  EXPECT_EQ(text(L::preparer_name).substr(0, 12), "OWN PREPARER");
}

class ResultLine : public It201 {};

TEST_F(ResultLine, ShowsTaxAndOverpaidOrBalanceDue) {
  single_with_wages(dollars(30000));
  put(L::state_withheld, dollars(1800));
  compute();
  recalc::show_result_line(f);
  const std::string tax = "   TAX = " + std::string(5, ' ') + "   1533.00";
  EXPECT_EQ(platform::row_text(machine.video, 24, 1, 53), tax + "  OVERPAID = " + "    267.00" + std::string(6, ' '));
  EXPECT_EQ(machine.video.at(24, 4).attr, ui.colours.message);

  put(L::state_withheld, dollars(1000));
  compute();
  recalc::show_result_line(f);
  EXPECT_EQ(platform::row_text(machine.video, 24, 1, 53), tax + "  BALANCE DUE = " + "    533.00" + std::string(3, ' '));
}

// A return with no tax yet (a new one) reads TAX = 0.00, not a blank.
TEST_F(ResultLine, NoTaxReadsZero) {
  compute();
  recalc::show_result_line(f);
  EXPECT_EQ(platform::row_text(machine.video, 24, 1, 24), "   TAX = " + std::string(5, ' ') + "      0.00");
}

// The same return typed in on the headless console: F4 recalculates and
// row 24 shows the result.
class It201Typed : public ProgramFixture, public ::testing::Test {
 protected:
  // Alt+page, then Tab over the stops before the field on the delivered
  // IT-201 screen.
  std::string keys_to(fields::Field field) {
    platform::Machine m;
    m.console = std::make_unique<platform::HeadlessConsole>();
    m.drives = platform::Drives("C=/");
    m.drives.change_directory(m.drives.dos_path_of(dir.str()));
    screen::Ui u(m);
    auto sc = std::make_unique<screen::Screen>(u);
    screen::lay_out_records(*sc, true);
    EXPECT_EQ(screen::load_catalogue(*sc), 1);
    EXPECT_EQ(screen::load_screen(*sc, L::kForm), 1);
    for (int page = 1; page <= sc->forms[L::kForm].pages; ++page) {
      const screen::PageRange r = screen::page_range(*sc, L::kForm, page);
      if (field.index < r.first_field || field.index >= r.end_field) continue;
      std::string keys = "{ALT-" + std::to_string(page) + "}";
      bool first = true;
      for (int i = r.first_field; i < field.index; ++i) {
        if (sc->store.forms.fields[static_cast<size_t>(i)].is_protected()) continue;
        if (!first) keys += "{TAB}";
        first = false;
      }
      return first ? keys : keys + "{TAB}";
    }
    ADD_FAILURE() << "field " << field.index << " is on no page";
    return "";
  }
  int32_t main_amount(fields::Field field) const { return recalc::get(program->screen.records.main.data(), field); }
};

TEST_F(It201Typed, RecalculatedOnF4WithTheResultOnRowTwentyFour) {
  const std::string keys = "11" + keys_to(L::status) + "2{TAB}" + keys_to(L::wages) + "21000{TAB}" +
                           keys_to(L::dependents) + "2{TAB}" + keys_to(L::household) + "4{TAB}" +
                           keys_to(L::state_withheld) + "200{TAB}{F4}{F10}YQ";
  ASSERT_EQ(run(keys), 0);
  // Joint, 21,000 of wages, two dependents, four in the household: tax 381
  // less the 90 household credit; 200 withheld leaves 91 due.
  EXPECT_EQ(main_amount(L::taxable_income), dollars(9500));
  EXPECT_EQ(main_amount(L::total_tax), dollars(291));
  EXPECT_EQ(main_amount(L::amount_owed), dollars(91));
  bool shown = false;
  for (size_t i = 0; i < console().history.size() && !shown; ++i)
    shown = row_at_key(i, 24, 1, 50) == "   TAX = " + std::string(5, ' ') + "    291.00  BALANCE DUE =      91.00";
  EXPECT_TRUE(shown) << "row 24 never showed the result";
}

}  // namespace
}  // namespace ny94::test
