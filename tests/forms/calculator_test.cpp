// The calculator: its arithmetic key by key, the window on a form's field
// with the delivered screens, and "+" and the form-entry menu end to end.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/activate.h"
#include "forms/calculator.h"
#include "forms/calculator_math.h"
#include "model/session.h"
#include "ny94/fields.h"
#include "platform/keys.h"
#include "recalc/record_access.h"
#include "screen/messages.h"
#include "screen/screenfile.h"
#include "support/program_fixture.h"
#include "support/recording_console.h"
#include "support/temp_dir.h"
#include "support/session_stack.h"

namespace ny94::test {
namespace {

using namespace ny94::keys;

// ---- The arithmetic ------------------------------------------------------

constexpr const char* kKeep = nullptr;  // the entry as the last key left it

struct Step {
  const char* typed;  // the entry's text when the key ends the turn
  int key;
};

struct Outcome {
  int32_t result = 0;
  int32_t memory = 0;
  bool over_limit = false;
};

Outcome press_all(const std::vector<Step>& steps) {
  forms::CalculatorState c;
  Outcome out;
  for (const Step& s : steps) {
    forms::begin_turn(c);
    if (s.typed != kKeep) {
      forms::blank_entry(c);
      for (size_t i = 0; s.typed[i] != '\0' && i < forms::kCalculatorEntryWidth; ++i) c.entry[i] = s.typed[i];
    }
    if (forms::press_calculator_key(c, s.key) == forms::CalculatorStep::kOverLimit) out.over_limit = true;
  }
  out.result = c.result;
  out.memory = c.memory;
  return out;
}

struct ArithmeticCase {
  const char* name;
  std::vector<Step> steps;
  Outcome expected;
};

class CalculatorArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(CalculatorArithmetic, KeysGiveTheResultAndMemory) {
  const ArithmeticCase& c = GetParam();
  const Outcome got = press_all(c.steps);
  EXPECT_EQ(got.result, c.expected.result);
  EXPECT_EQ(got.memory, c.expected.memory);
  EXPECT_EQ(got.over_limit, c.expected.over_limit);
}

INSTANTIATE_TEST_SUITE_P(
    Calculator, CalculatorArithmetic,
    ::testing::Values(
        // (3 + 4) = 7.00, then 7.00 x 2 = 14.00: no precedence.
        ArithmeticCase{"LeftToRight", {{"3", '+'}, {"4", '*'}, {"2", '='}}, {1400, 0, false}},
        // Enter applies like "=": 0 + 12.50.
        ArithmeticCase{"EnterApplies", {{"12.5", kEnter}}, {1250, 0, false}},
        // 1000 cents / 3 = 333.33 -> 333.
        ArithmeticCase{"TenByThree", {{"10", '/'}, {"3", '='}}, {333, 0, false}},
        // 200 / 3 = 66.67 -> 67.
        ArithmeticCase{"TwoByThree", {{"2", '/'}, {"3", '='}}, {67, 0, false}},
        // 0 - 2.00 = -200; -200 / 3 = -66.67 -> -67.
        ArithmeticCase{"NegativeRoundsAway", {{"0", '-'}, {"2", '/'}, {"3", '='}}, {-67, 0, false}},
        // Dividing by 0 keeps 5.00, without a message.
        ArithmeticCase{"DivideByZero", {{"5", '/'}, {"0", '='}}, {500, 0, false}},
        // Reading stops at the first letter: 12.5.
        ArithmeticCase{"ReadingStops", {{"  12.5xy", '='}}, {1250, 0, false}},
        // 99,999,999 + 1 = 100,000,000 is above the limit: result kept.
        ArithmeticCase{"AboveTheLimit", {{"999999.99", '+'}, {".01", '='}}, {99999999, 0, true}},
        // 0 - 99,999.99 is the lowest figure; one more cent is refused.
        ArithmeticCase{"LowestFigure", {{"0", '-'}, {"99999.99", '='}}, {-9999999, 0, false}},
        ArithmeticCase{"BelowTheLimit", {{"0", '-'}, {"99999.99", '='}, {"", '-'}, {"1", '='}}, {-9999999, 0, true}},
        // M: memory 5.00, result 0; F6 brings 5.00 back; 0 + 5.00.
        ArithmeticCase{"MemoryAddAndRecall", {{"5", '='}, {"", 'M'}, {"", kF6}, {kKeep, '='}}, {500, 500, false}},
        // "C" clears memory and result, F4 the memory only.
        ArithmeticCase{"ClearAll", {{"5", '='}, {"", 'm'}, {"7", '='}, {"", 'c'}}, {0, 0, false}},
        ArithmeticCase{"ClearMemory", {{"5", '='}, {"", 'M'}, {"7", '='}, {"", kF4}}, {700, 0, false}},
        // F5: memory 5.00 - 2.00 = 3.00, result 0.
        ArithmeticCase{"MemoryMinus", {{"5", '='}, {"", 'M'}, {"2", '='}, {"", kF5}}, {0, 300, false}},
        // Memory 999,999.99 plus 0.01 would leave the limits: both kept.
        ArithmeticCase{"MemoryLimit", {{"999999.99", '='}, {"", 'M'}, {".01", '='}, {"", 'M'}}, {1, 99999999, true}},
        // After "C" a pending "*" is gone: 0 + 5.00, not 0 x 5.
        ArithmeticCase{"ClearDropsThePendingOperation", {{"3", '*'}, {"", 'C'}, {"5", '='}}, {500, 0, false}},
        // "E" blanks the entry: 0 + blank = 0.
        ArithmeticCase{"ClearEntry", {{"9", 'E'}, {kKeep, '='}}, {0, 0, false}}),
    [](const ::testing::TestParamInfo<ArithmeticCase>& p) { return std::string(p.param.name); });

TEST(CalculatorEntry, ReadsOnlyAPlainDecimalNumber) {
  EXPECT_DOUBLE_EQ(forms::entry_number("    125.50"), 125.5);
  EXPECT_DOUBLE_EQ(forms::entry_number("          "), 0);
  EXPECT_DOUBLE_EQ(forms::entry_number("1.2.3"), 1.2);
  EXPECT_DOUBLE_EQ(forms::entry_number("-3"), -3);
  EXPECT_DOUBLE_EQ(forms::entry_number("nan"), 0);
  EXPECT_DOUBLE_EQ(forms::entry_number("0x10"), 0);
}

TEST(CalculatorEntry, RecallShowsTwoDecimalsAndEveryApplyBlanksIt) {
  forms::CalculatorState c;
  c.memory = -123456;
  forms::press_calculator_key(c, kF6);
  EXPECT_EQ(std::string(c.entry.data()), "  -1234.56");
  forms::begin_turn(c);  // 0 + -1,234.56
  forms::press_calculator_key(c, '=');
  EXPECT_EQ(std::string(c.entry.data()), std::string(10, ' '));
  EXPECT_EQ(c.value_to_store, -123456);
}

TEST(CalculatorEntry, SaveAndLeaveKeysCloseAndOthersGoOn) {
  forms::CalculatorState c;
  EXPECT_EQ(forms::press_calculator_key(c, kF9), forms::CalculatorStep::kStore);
  EXPECT_EQ(forms::press_calculator_key(c, kF10), forms::CalculatorStep::kLeave);
  EXPECT_EQ(forms::press_calculator_key(c, kEsc), forms::CalculatorStep::kLeave);
  EXPECT_EQ(forms::press_calculator_key(c, kF1), forms::CalculatorStep::kNextTurn);
}

// ---- The window on a form's field ----------------------------------------

constexpr int kEntryRow = 14;
constexpr int kResultRow = 12;

class CalculatorWindow : public ::testing::Test, protected SessionStack {
 protected:
  CalculatorWindow() : SessionStack(std::make_unique<RecordingConsole>()) {
    namespace fs = std::filesystem;
    for (const char* name : {"NYFORMS.S94", "VO94.S94", "NYSCRN1.S94"})
      fs::copy_file(fs::path(NY94_PROGRAM_DIR) / name, c.path() / name);
    EXPECT_EQ(screen::load_catalogue(s), 1);
    screen::lay_out_records(s, true);
    model::install_record_activation(f);
    show_form(fields::IT201::kForm);
    f.ret.saved = true;
  }

  void show_form(int form) {
    ASSERT_EQ(screen::load_screen(s, form), 1);
    screen::select_form(s, form);
    screen::blank_record(s, form);
  }
  uint8_t* record(int form) { return form <= 3 ? s.records.main.data() : s.records.work.data(); }
  // Runs the calculator on `field` of the form shown with a key script.
  void calculate(fields::Field field, const std::string& keys) {
    ASSERT_TRUE(console().push_script(keys)) << keys;
    forms::calculator(f, field.index);
  }
  RecordingConsole& console() { return static_cast<RecordingConsole&>(*machine.console); }
  std::string row_at_key(size_t n, int r, int from = 1, int to = 80) {
    return platform::row_text(console().history.at(n), r, from, to);
  }
  std::string last_row(int r, int from, int to) { return row_at_key(console().history.size() - 1, r, from, to); }
  bool message_seen(int number) {
    const std::string text(screen::message_text(number).substr(1));
    for (size_t i = 0; i < console().history.size(); ++i)
      if (row_at_key(i, 24).find(text) != std::string::npos) return true;
    return false;
  }

};

TEST_F(CalculatorWindow, OpensOnTheAmountAndStoresItRoundedByTheOption) {
  using fields::IT201::wages;
  // 125.50 as it stands: 12,550 cents, or 12,600 rounded to whole dollars.
  for (const auto& [option, expected] : {std::pair{'N', 12550}, std::pair{'Y', 12600}}) {
    options.whole_dollar = option;
    recalc::put(record(1), wages, 12550);
    calculate(wages, "{ENTER}{F9}");
    EXPECT_EQ(recalc::get(record(1), wages), expected) << option;
    EXPECT_EQ(options.whole_dollar, option) << "the option is restored";
  }
  EXPECT_EQ(row_at_key(0, kEntryRow, 39, 48), "    125.50");
}

TEST_F(CalculatorWindow, WorksLeftToRightAndShowsTheResult) {
  using fields::IT201::wages;
  calculate(wages, "3+4*2={F9}");
  EXPECT_EQ(recalc::get(record(1), wages), 1400);  // (3 + 4) x 2
  EXPECT_EQ(last_row(kResultRow, 39, 48), "     14.00");
  // The pending operation: none drawn before the first key, "*" once the
  // "*" is pressed (the fifth key, "2", is read under it).
  EXPECT_EQ(row_at_key(0, kEntryRow, 36, 36), " ");
  EXPECT_EQ(row_at_key(4, kEntryRow, 36, 36), "*");
  const std::string bar = row_at_key(0, 25);
  for (const char* label : {"C Mem", "Mem -", "R Mem", "Save R", "NoSave"})
    EXPECT_NE(bar.find(label), std::string::npos) << label << " in " << bar;
}

struct StoreCase {
  const char* name;
  int form;
  fields::Field field;
  const char* keys;
  char whole_dollar;
  int32_t expected;
};

class CalculatorStore : public CalculatorWindow, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(CalculatorStore, StoresByTheFieldsKind) {
  const StoreCase& k = GetParam();
  if (k.form != 1) show_form(k.form);
  options.whole_dollar = k.whole_dollar;
  calculate(k.field, k.keys);
  EXPECT_EQ(recalc::get(record(k.form), k.field), k.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Calculator, CalculatorStore,
    ::testing::Values(
        // "N" keeps whole units: 123,456 cents -> 1234, or 1235 when the
        // value is first rounded to 1,235.00.
        StoreCase{"WholeUnits", fields::NYC202::kForm, fields::NYC202::in_employees, "1234.56{ENTER}{F9}", 'N', 1234},
        StoreCase{"WholeUnitsRounded", fields::NYC202::kForm, fields::NYC202::in_employees, "1234.56{ENTER}{F9}", 'Y',
                  1235},
        // "X" keeps whole dollars as typing does: 125.50 -> 125.00.
        StoreCase{"WholeDollarKind", fields::IT201::kForm, fields::IT201::gifts, "125.5{ENTER}{F9}", 'N', 12500},
        // 1,234 does not fit a two-place field: message 42, the calculator
        // stays open and Esc leaves the field empty; 12 fits.
        StoreCase{"TooWideForTheField", fields::NYC202::kForm, fields::NYC202::a12_months, "1234={F9}{ESC}", 'N', 0},
        StoreCase{"FitsTheField", fields::NYC202::kForm, fields::NYC202::a12_months, "12={F9}", 'N', 12}),
    [](const ::testing::TestParamInfo<StoreCase>& p) { return std::string(p.param.name); });

TEST_F(CalculatorWindow, TextFieldOpensBlankAndTakesNothing) {
  using fields::IT201::yname;
  recalc::put_text(record(1), yname, "JOHN");
  calculate(yname, "5{ENTER}{F9}");
  EXPECT_EQ(recalc::text(record(1), yname).substr(0, 6), "JOHN  ");
  EXPECT_EQ(row_at_key(0, kEntryRow, 39, 48), std::string(10, '_')) << "an empty text field";
  EXPECT_TRUE(f.ret.saved);
}

TEST_F(CalculatorWindow, ResultBeyondTheLimitsShowsMessage42AndKeepsTheResult) {
  using fields::IT201::wages;
  calculate(wages, "999999.99+.01={F9}");
  EXPECT_TRUE(message_seen(42));
  EXPECT_EQ(recalc::get(record(1), wages), 99999999);
}

TEST_F(CalculatorWindow, EscapeLeavesTheFieldAndRestoresNumLockAndTheOption) {
  using fields::IT201::wages;
  recalc::put(record(1), wages, 777);
  machine.keyboard_flags = 0x03;  // both Shift keys down, Num Lock off
  options.whole_dollar = 'Y';
  calculate(wages, "3+4={ESC}");
  EXPECT_EQ(row_at_key(1, 24, 56, 58), "NUM") << "Num Lock is on while the calculator is open";
  EXPECT_EQ(machine.keyboard_flags, 0) << "Num Lock off again, the Shift bits cleared";
  EXPECT_EQ(options.whole_dollar, 'Y');
  EXPECT_EQ(recalc::get(record(1), wages), 777);
  EXPECT_TRUE(f.ret.saved) << "typing into the calculator changes nothing of the return";
}

TEST_F(CalculatorWindow, StoringMarksTheReturnUnsavedAndKeepsNumLockOn) {
  using fields::IT201::wages;
  machine.keyboard_flags = platform::kFlagNumLock;
  calculate(wages, "5={F9}");
  EXPECT_EQ(recalc::get(record(1), wages), 500);
  EXPECT_EQ(machine.keyboard_flags, platform::kFlagNumLock);
  EXPECT_FALSE(f.ret.saved);
}

TEST_F(CalculatorWindow, LineWithASupportingFormRefusesTheValueWithMessage29) {
  using fields::IT201::wages;
  s.records.line_flags[1][static_cast<size_t>(wages.index)] = 1;
  calculate(wages, "5={F9}");
  EXPECT_EQ(recalc::get(record(1), wages), 0);
  EXPECT_EQ(platform::row_text(machine.video, 24, 3, 47), "Entry not permitted. Supporting form present.");
  EXPECT_TRUE(f.ret.saved);
}

// ---- In form entry -------------------------------------------------------

class CalculatorInFormEntry : public ProgramFixture, public ::testing::Test {
 protected:
  int32_t main_amount(fields::Field field) const { return recalc::get(program->screen.records.main.data(), field); }
  bool seen(int r, const std::string& text) {
    for (size_t i = 0; i < console().history.size(); ++i)
      if (row_at_key(i, r).find(text) != std::string::npos) return true;
    return false;
  }
  bool quit_question_seen() { return seen(10, "OK to quit without saving tax return?"); }
};

// Wages are the first stop of the IT-201's page 3.
TEST_F(CalculatorInFormEntry, PlusOnALineStoresTheResultAndTheReturnNeedsSaving) {
  ASSERT_EQ(run("11{ALT-3}+3+4*2={F9}{F10}YQ"), 0);
  EXPECT_EQ(main_amount(fields::IT201::wages), 1400);
  EXPECT_TRUE(quit_question_seen());
}

TEST_F(CalculatorInFormEntry, FormEntryMenuItemFiveOpensIt) {
  ASSERT_EQ(run("11{ALT-3}{F5}5125.5={F9}{F10}YQ"), 0);
  EXPECT_EQ(main_amount(fields::IT201::wages), 12550);
}

TEST_F(CalculatorInFormEntry, EscapeChangesNothing) {
  ASSERT_EQ(run("11{ALT-3}+5={ESC}{F10}QQ"), 0);
  EXPECT_TRUE(seen(9, "CALCULATOR"));
  EXPECT_EQ(main_amount(fields::IT201::wages), 0);
  EXPECT_FALSE(quit_question_seen());
}

}  // namespace
}  // namespace ny94::test
