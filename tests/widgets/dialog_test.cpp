#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "widgets/editor_fixture.h"
#include "widgets/dialog.h"
#include "widgets/field_input.h"
#include "platform/keys.h"

namespace ny94::test {
namespace {

using screen::kTypeMoney;
using screen::kTypeText;

TEST(Dialog, FieldRulesCheckAndStoreBack) {
  struct Case {
    const char* code;
    int width;
    const char* text;
    int message;          // 0 = accepted
    const char* stored;   // after the check (nullptr: unchanged)
  };
  const Case cases[] = {
      {"DIR", 20, "", 0, nullptr},
      {"DIR", 20, "a", 0, "A:\\"},
      {"DIR", 20, "b:", 0, "B:\\"},
      {"DIR", 20, "1:\\", 24, nullptr},
      {"DIR", 20, "c:\\tax\\returns", 0, "C:\\tax\\returns"},
      {"DIR", 20, "C:\\NOWHERE", 24, nullptr},
      {"DIR", 20, "C:\\TAX\\FILE.TXT", 24, nullptr},   // a file is not a directory
      {"X", 1, "x", 0, "X"},
      {"X", 1, "n", 2, "N"},
      {"1-4", 1, "4", 0, nullptr},
      {"1-4", 1, "5", 2, nullptr},
      {"1-9", 1, "9", 0, nullptr},
      {"1-9", 1, " ", 2, nullptr},
      {"AD", 1, "d", 0, "D"},
      {"AD", 1, "B", 2, nullptr},
      {"CLR", 2, "07", 0, nullptr},
      {"CLR", 2, "15", 0, nullptr},
      {"CLR", 2, " 9", 0, nullptr},
      {"CLR", 2, "1_", 0, nullptr},
      {"CLR", 2, "16", 2, nullptr},
      {"CLR", 2, "1x", 2, nullptr},
      {"MDY", 8, "99/99/99", 0, nullptr},   // form rules do not apply to dialogs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " \"" + c.text + "\"");
    EditorFixture fx;
    std::filesystem::create_directories(fx.c.path() / "TAX" / "RETURNS");
    { std::ofstream(fx.c.path() / "TAX" / "FILE.TXT") << "x"; }
    const int field = fx.add(5, 10, kTypeText, c.width, c.code);
    fx.set_text(field, c.text);
    const std::string before = fx.text(field);

    EXPECT_EQ(widgets::check_dialog_field(fx.f, field), c.message == 0 ? 1 : 0);

    EXPECT_EQ(fx.message_line(), c.message ? fx.message(c.message) : std::string(50, ' '));
    std::string expected = c.stored ? c.stored : before;
    expected.resize(static_cast<size_t>(c.width), ' ');
    EXPECT_EQ(fx.text(field), expected);
  }
}

TEST(Dialog, ToDriveMustDifferFromTheFieldBeforeIt) {
  struct Case {
    const char* from;
    const char* to;
    int message;
  };
  for (const Case c : {Case{"A:\\", "a", 8}, Case{"A:\\", "B", 0}, Case{"A:\\", "7", 24}}) {
    SCOPED_TRACE(c.to);
    EditorFixture fx;
    const int from = fx.add(5, 10, kTypeText, 20, "DIR");
    const int to = fx.add(6, 10, kTypeText, 20, "TO");
    fx.set_text(from, c.from);
    fx.set_text(to, c.to);

    EXPECT_EQ(widgets::check_dialog_field(fx.f, to), c.message == 0 ? 1 : 0);
    EXPECT_EQ(fx.message_line(), c.message ? fx.message(c.message) : std::string(50, ' '));
  }
}

TEST(Dialog, OtherFieldsGoToTheDialogsOwnCheck) {
  EditorFixture fx;
  const int plain = fx.add(5, 10, kTypeText, 4);
  const int coded = fx.add(6, 10, kTypeText, 4, "ZZ");
  EXPECT_EQ(widgets::check_dialog_field(fx.f, plain), 1);

  int checked = -1;
  fx.f.editor.dialog_check = [&](widgets::Widgets&, int field) {
    checked = field;
    return 0;
  };
  EXPECT_EQ(widgets::check_dialog_field(fx.f, coded), 0);
  EXPECT_EQ(checked, coded);
}

// A dialog page: three stops on two rows and a protected field among them.
struct DialogPage : EditorFixture {
  DialogPage() {
    first = add(5, 10, kTypeText, 4);
    add(5, 20, kTypeMoney | screen::kProtected, 10);
    second = add(5, 40, kTypeText, 4);
    third = add(7, 10, kTypeText, 2, "CLR");
    screen::reset_keys(ui);
    screen::set_label(ui, 10, screen::kLabelReturn);
    screen::set_label(ui, 1, screen::kLabelHelp);
    draw();
  }
  int first, second, third;
};

TEST(Dialog, MovesBetweenTheStopsOfItsPage) {
  struct Case {
    const char* keys;   // each move then types the field's name letter
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"{TAB}S{TAB}{TAB}F{F10}", "F   ", "S   "},       // Tab skips the protected field, wraps round
      {"{DOWN}7{UP}S{F10}", "    ", "S   "},          // Down to the next row, Up to the stop before
      {"{END}{SHIFT-TAB}S{HOME}F{F10}", "F   ", "S   "},
      {"{TAB}{PGDN}F{F10}", "F   ", "    "},          // a dialog is one page: its first stop
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    DialogPage fx;
    fx.f.editor.form_entry_active = true;  // the page keys end input
    fx.keys(c.keys);

    EXPECT_EQ(widgets::dialog_entry(fx.f, 1), keys::kF10);

    EXPECT_EQ(fx.text(fx.first), c.first);
    EXPECT_EQ(fx.text(fx.second), c.second);
  }
}

TEST(Dialog, TabWrappingRoundEndsTheDialogWithItsExitCode) {
  DialogPage fx;
  fx.f.editor.dialog_exit_code = 77;
  fx.keys("{TAB}{TAB}{ENTER}");

  EXPECT_EQ(widgets::dialog_entry(fx.f, 1), 77);
  EXPECT_EQ(fx.console().keys_left(), 0u);
}

TEST(Dialog, ARejectedFieldKeepsTheCursorUntilItIsPutRight) {
  DialogPage fx;
  fx.keys("{END}99{TAB}12X{F10}");

  EXPECT_EQ(widgets::dialog_entry(fx.f, 1), keys::kF10);

  EXPECT_EQ(fx.row_at_key(3, 24, 3, 52), fx.message(2));
  EXPECT_EQ(fx.text(fx.third), "12");
  // After the colour was put right Tab wrapped round to the first stop.
  EXPECT_EQ(fx.text(fx.first), "X   ");
}

TEST(Dialog, HelpKeysLeaveWithoutTheCheckOtherCommandsAfterIt) {
  struct Case {
    const char* keys;
    int result;
  };
  for (const Case c : {Case{"{END}99{F1}", keys::kF1}, Case{"{END}99{F10}15{F10}", keys::kF10}}) {
    SCOPED_TRACE(c.keys);
    DialogPage fx;
    fx.keys(c.keys);

    EXPECT_EQ(widgets::dialog_entry(fx.f, 1), c.result);
    EXPECT_EQ(fx.console().keys_left(), 0u);
  }
}

}  // namespace
}  // namespace ny94::test
