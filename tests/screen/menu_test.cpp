#include "screen/menu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/recording_console.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/message_numbers.h"
#include "platform/keys.h"
#include "screen/keyboard.h"
#include "screen/messages.h"
#include "screen/notice.h"
#include "screen/video.h"
#include "screenfile_fixture.h"

namespace ny94::screen {
namespace {

using platform::row_text;
using test::Bytes;
using test::cat;
using test::field;
using test::page;
using test::text_line;

constexpr Colours kTestColours = test::kDistinctColours;

using test::RecordingConsole;

Bytes item(int row, int column, std::string_view text) { return text_line(row, column, text, 2, true); }

// The main menu file of these tests.  Line indexes: page 1 lines 0-2,
// page 2 lines 3-9 (items 4-7), page 3 line 10 (an item), page 4 line 11,
// page 5 line 12, page 6 lines 13-16 (items 14-16), page 17 line 17.
Bytes main_menus() {
  return cat({
      page(1),
      text_line(1, 30, "FIRST", 1),
      text_line(3, 2, "HEADER", 0),
      text_line(1, 40, "LAST", 1),
      page(2),
      text_line(5, 30, "@-05-08-14-60 Title", 2),
      item(7, 12, "1 Start new return"),
      item(8, 12, "2 Print returns"),
      item(9, 12, "5 File utilities"),
      item(10, 12, "Quit"),
      text_line(11, 12, "@ not a box", 0),
      text_line(12, 12, "\xF2\x05-\x9D \xAF\x05", 3),
      page(3),
      item(4, 4, "Next page item"),
      page(4),
      text_line(4, 4, "no items here", 0),
      page(5),
      text_line(6, 4, "Zebra", 0),
      page(6),
      text_line(11, 30, "placeholder", 2),
      item(12, 35, "Yes"),
      item(12, 40, "No"),
      item(12, 45, "Cancel"),
      page(17),
      text_line(3, 5, "Hot letter not here", 1, true),
  });
}

struct MenuFixture : test::ScreenFixture {
  MenuFixture() {
    auto recording = std::make_unique<RecordingConsole>();
    console = recording.get();
    machine.console = std::move(recording);
    machine.clock = platform::Clock(platform::DateTime{1995, 4, 15, 10, 30, 0});
    ui.colours = kTestColours;
    ui.title_code = "ABCDE";
    ui.last_keyboard_flags = 0;  // no indicator writes on row 24
  }
  void load(const std::string& name, const Bytes& data) {
    test::write_file(c.str(), name, data);
    ui.menu_file = name;
    s.forms[0].copies = 0;
    ASSERT_EQ(load_screen(s, 0), 1);
    select_form(s, 0);
  }
  void press(std::string_view script) { ASSERT_TRUE(console->push_script(script)); }
  std::string row(int r, int from = 1, int to = 80) const { return row_text(machine.video, r, from, to); }
  uint8_t ch(int r, int col) const { return machine.video.at(r, col).ch; }
  uint8_t attr(int r, int col) const { return machine.video.at(r, col).attr; }

  RecordingConsole* console = nullptr;
};

TEST(KeyBar, TenSlotsWithF0AndTheLabelTexts) {
  MenuFixture f;
  set_label(f.ui, 3, kLabelReturn);
  reset_keys(f.ui);
  set_label(f.ui, 1, kLabelHelp);
  set_label(f.ui, 5, kLabelSave);
  set_label(f.ui, 10, kLabelReturn);
  draw_key_bar(f.ui);
  EXPECT_EQ(f.row(25), "F1 Help F2      F3      F4      F5 Save F6      F7      F8      F9      F0Return");
  for (int slot = 0; slot < 10; ++slot) {
    const int col = 8 * slot + 1;
    EXPECT_EQ(f.attr(25, col), kTestColours.key_number) << "slot " << slot;
    EXPECT_EQ(f.attr(25, col + 1), kTestColours.key_number) << "slot " << slot;
    EXPECT_EQ(f.attr(25, col + 2), kTestColours.key_label) << "slot " << slot;
    EXPECT_EQ(f.attr(25, col + 7), kTestColours.key_label) << "slot " << slot;
  }
  EXPECT_EQ(label_text(kLabelYes), "  Yes ");
  EXPECT_EQ(label_text(kLabelNo), "  No  ");
  EXPECT_EQ(label_text(kLabelMemMinus), "Mem - ");
  EXPECT_EQ(label_text(kLabelAbort), "Abort ");
  EXPECT_EQ(label_text(99), "      ");
}

TEST(MenuDraw, TitleLineOfPageOne) {
  MenuFixture f;
  f.load("NYSCRN1.S94", main_menus());
  f.machine.video.at(1, 66) = {'x', 0x4E};
  draw_page(f.s, 0, 1, true);
  EXPECT_EQ(f.row(1, 1, 18), "VO94PRO.mmdd ABCDE");
  EXPECT_EQ(f.attr(1, 1), kTestColours.title);
  EXPECT_EQ(f.attr(1, 14), kTestColours.title);
  // Row 1 from column 20 to 65 is cleared before each line, so of the two
  // lines drawn there only the last one stays.
  EXPECT_EQ(f.row(1, 20, 65), std::string(20, ' ') + "LAST" + std::string(22, ' '));
  EXPECT_EQ(f.attr(1, 30), kTestColours.message_line);
  EXPECT_EQ(f.attr(1, 40), kTestColours.title);
  EXPECT_EQ(f.attr(1, 65), kTestColours.message_line);
  EXPECT_EQ(f.machine.video.at(1, 66), (platform::Cell{'x', 0x4E})) << "the clock's place is left alone";
  EXPECT_EQ(f.row(3, 2, 7), "HEADER");
  EXPECT_EQ(f.attr(3, 2), kTestColours.screen);

  f.machine.video.at(1, 1).ch = 'x';
  draw_page(f.s, 0, 2, true);
  EXPECT_EQ(f.ch(1, 1), 'x') << "only page 1 has the title line";
}

TEST(MenuDraw, BoxRunsWordsAndHotLetters) {
  MenuFixture f;
  f.load("NYSCRN1.S94", main_menus());
  draw_page(f.s, 0, 2, true);
  EXPECT_EQ(f.ch(5, 8), 201);
  EXPECT_EQ(f.ch(5, 60), 187);
  EXPECT_EQ(f.ch(14, 8), 200);
  EXPECT_EQ(f.ch(14, 60), 188);
  EXPECT_EQ(f.ch(8, 8), 186);
  EXPECT_EQ(f.attr(8, 8), kTestColours.box);
  EXPECT_EQ(f.attr(8, 40), kTestColours.menu) << "interior";
  EXPECT_EQ(f.row(5, 29, 37), "\xCD Title\xCD\xCD") << "the rest of the line at its column";
  EXPECT_EQ(f.attr(5, 31), kTestColours.menu);

  EXPECT_EQ(f.row(7, 12, 29), "1 Start new return");
  EXPECT_EQ(f.attr(7, 12), kTestColours.hot);
  EXPECT_EQ(f.attr(7, 13), kTestColours.menu);
  EXPECT_EQ(f.attr(7, 29), kTestColours.menu);
  EXPECT_EQ(f.row(11, 12, 22), "@ not a box") << "'@' on a later line is a character";
  EXPECT_EQ(f.attr(11, 12), kTestColours.screen);
  EXPECT_EQ(f.row(12, 12, 30), "-----tax worksheet ") << "run, word, escaped word";
  EXPECT_EQ(f.attr(12, 12), kTestColours.hot);
  EXPECT_EQ(f.attr(12, 29), kTestColours.hot);

  draw_page(f.s, 0, 17, true);
  EXPECT_EQ(f.row(3, 5, 23), "Hot letter not here");
  EXPECT_EQ(f.attr(3, 5), kTestColours.title) << "page 17 items have no hot letter";
  EXPECT_EQ(f.attr(3, 6), kTestColours.title);
}

// Field values: one field per row from row 2, column 20, on page 3.
struct FieldCase {
  const char* what;
  int kind;  // type code | flag << 4
  int width;
  const char* code;
  std::vector<uint8_t> value;
  std::string want;
};

std::vector<uint8_t> i32(int32_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24)};
}
std::vector<uint8_t> i16(int16_t v) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }
std::vector<uint8_t> chars(std::string_view t) {
  std::vector<uint8_t> out(t.begin(), t.end());
  out.push_back(0);
  return out;
}

Bytes fields_page(int n, const std::vector<FieldCase>& cases) {
  Bytes out = cat({page(n), text_line(24, 70, "caption", 0)});
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    const Bytes f = std::strlen(c.code) ? field(static_cast<int>(i) + 2, 20, c.kind, c.width, 0, c.code)
                                        : field(static_cast<int>(i) + 2, 20, c.kind, c.width);
    out.insert(out.end(), f.begin(), f.end());
  }
  return out;
}

TEST(MenuFields, TextOfEveryFieldType) {
  const std::vector<FieldCase> cases = {
      {"$ amount", kTypeMoney, 8, "", i32(-12345), " -123.45"},
      {"$ zero", kTypeMoney, 8, "", i32(0), "        "},
      {"% amount", kTypePercent, 6, "", i32(525), "  5.25"},
      {"Z zero", kTypeZero, 8, "", i32(0), "    0.00"},
      {"@ amount", kTypeAt, 8, "", i32(7), "     .07"},
      {"N amount", kTypeWhole, 6, "", i32(1234), "  1234"},
      {"N zero", kTypeWhole, 6, "", i32(0), "      "},
      {"X dollars", kTypeDollars, 8, "", i32(123456), "   1234."},
      {"I zero", kTypeInteger, 3, "", i16(0), "  0"},
      {"I negative", kTypeInteger, 5, "", i16(-42), "  -42"},
      {"B character", kTypeChar, 1, "", chars("X"), "X"},
      {"Y answer", kTypeYesNo, 1, "", chars("N"), "N"},
      {"A stored text", kTypeText, 6, "", chars("Smith "), "Smith "},
      {"A social security number", kTypeText, 11, "SSN", chars("           "), "___-__-____"},
      {"A date", kTypeText, 8, "MDY", chars("        "), "__/__/__"},
      {"A first date", kTypeText, 8, "DT1", chars("        "), "__/__/__"},
      {"A month and year", kTypeText, 5, "MY", chars("     "), "__/__"},
      {"A phone", kTypeText, 12, "PH", chars("            "), "___-___-____"},
      {"A employer number", kTypeText, 10, "EID", chars("          "), "__-_______"},
      {"A partly typed date", kTypeText, 8, "MDY", chars(" 4      "), " 4/__/__"},
      {"A typed date", kTypeText, 8, "MDY", chars("0415    "), "0415    "},
      {"A blank without a code", kTypeText, 4, "", chars("    "), "____"},
      {"A list code", kTypeText, 4, "COU", chars("    "), "____"},
  };
  MenuFixture f;
  f.load("NYSCRN1.S94", cat({page(1), fields_page(3, cases)}));
  ASSERT_EQ(f.s.store.menus.fields.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    f.s.store.menus.fields[i].value = const_cast<uint8_t*>(cases[i].value.data());
  }
  draw_page(f.s, 0, 3, false);
  EXPECT_EQ(f.row(24, 70, 76), "       ") << "no text lines without the flag";
  for (size_t i = 0; i < cases.size(); ++i) {
    const int r = static_cast<int>(i) + 2;
    const auto& c = cases[i];
    EXPECT_EQ(f.row(r, 20, 19 + c.width), c.want) << c.what;
    EXPECT_EQ(f.ch(r, 20 + c.width), ' ') << c.what << ": nothing past the width";
    EXPECT_EQ(f.attr(r, 19 + c.width), kTestColours.field) << c.what;
  }
}

TEST(MenuFields, MarksHighlightAndUnboundFields) {
  const std::vector<FieldCase> cases = {
      {"supporting form attached", kTypeMoney, 8, "", i32(100), "    1.00"},
      {"overridden", kTypeMoney | 1 << 4, 8, "", i32(200), "    2.00"},
      {"unbound", kTypeMoney, 8, "", {}, ""},
  };
  MenuFixture f;
  f.load("NYSCRN1.S94", cat({page(1), fields_page(3, cases)}));
  for (size_t i = 0; i < 2; ++i) f.s.store.menus.fields[i].value = const_cast<uint8_t*>(cases[i].value.data());
  f.s.store.line_flags[0] = 5;
  f.s.store.line_flags[1] = 0x80;
  f.s.store.line_flags[2] = 7;
  const platform::VideoMemory before = f.machine.video;
  draw_page(f.s, 0, 3, true);
  EXPECT_EQ(f.ch(2, 17), '*');
  EXPECT_EQ(f.attr(2, 17), kTestColours.title);
  EXPECT_EQ(f.ch(3, 17), 'O');
  EXPECT_EQ(f.attr(3, 17), kTestColours.title);
  EXPECT_EQ(f.row(3, 20, 27), "    2.00");
  EXPECT_EQ(f.attr(3, 27), kTestColours.hot) << "highlighted field";
  EXPECT_EQ(f.attr(2, 27), kTestColours.field);
  EXPECT_EQ(f.row(4, 1, 80), row_text(before, 4)) << "an unbound field draws nothing, not even its mark";
}

TEST(MenuFields, TwoMenuPagesShowTextFieldsAsStored) {
  struct Case {
    const char* file;
    int page;
    const char* want;
  };
  const Case cases[] = {
      {"NYSCRN1.S94", 12, "           "},
      {"NYSCRN1.S94", 9, "___-__-____"},
      {"NYSCRN4.S94", 9, "           "},
      {"NYSCRN4.S94", 12, "___-__-____"},
  };
  const std::vector<FieldCase> ssn = {{"ssn", kTypeText, 11, "SSN", chars("           "), ""}};
  for (const auto& c : cases) {
    MenuFixture f;
    f.load(c.file, cat({page(1), fields_page(9, ssn), fields_page(12, ssn)}));
    for (auto& fd : f.s.store.menus.fields) fd.value = const_cast<uint8_t*>(ssn[0].value.data());
    draw_page(f.s, 0, c.page, false);
    EXPECT_EQ(f.row(2, 20, 30), c.want) << c.file << " page " << c.page;
  }
}

struct Selection {
  const char* script;
  int key;
  int item;
};

void expect_selections(const std::vector<Selection>& cases, void (*setup)(Ui&) = nullptr) {
  for (const auto& c : cases) {
    MenuFixture f;
    f.load("NYSCRN1.S94", main_menus());
    if (setup) setup(f.ui);
    f.press(c.script);
    draw_page(f.s, 0, 2, true);
    EXPECT_EQ(select_from_menu(f.s, 2), c.key) << c.script;
    EXPECT_EQ(f.ui.remembered_item, c.item) << c.script;
    EXPECT_EQ(f.console->keys_left(), 0u) << c.script;
  }
}

TEST(MenuSelect, NavigationKeysWrapWithinThePage) {
  expect_selections({
      {"{ENTER}", '1', 4},
      {"{DOWN}{ENTER}", '2', 5},
      {"{TAB}{RIGHT}{ENTER}", '5', 6},
      {"{UP}{ENTER}", 'Q', 7},
      {"{END}{DOWN}{ENTER}", '1', 4},
      {"{END}{HOME}{SHIFT-TAB}{LEFT}{ENTER}", '5', 6},
      {"{DOWN}{ESC}", keys::kEsc, 5},
      {"{F10}", keys::kF10, 4},
  });
}

TEST(MenuSelect, LettersPickItemsOfThisPageOnly) {
  expect_selections({
      {"q", 'Q', 7},
      {"2", '2', 5},
      {"x{ENTER}", '1', 4},
      {"n{ESC}", keys::kEsc, 4},  // "Next page item" is on page 3
      {"z{ESC}", keys::kEsc, 4},
  });
}

TEST(MenuSelect, CommandKeysAreTranslatedIntoChoices) {
  expect_selections({{"{F8}", '1', 4}, {"{F2}{ESC}", keys::kEsc, 4}},
                    [](Ui& ui) {
                      set_label(ui, 8, kLabelForms);
                      set_label(ui, 2, kLabelSave);
                    });
  expect_selections({{"{F8}{ESC}", keys::kEsc, 4}, {"+{ESC}", keys::kEsc, 4}});  // not command keys
  expect_selections({{"{ALT-Q}", 'Q', 7}, {"+", '5', 6}, {"{F11}", '5', 6}, {"{ALT-D}", '2', 5}},
                    [](Ui& ui) {
                      add_exit_key(ui, keys::alt_letter('Q'));
                      add_exit_key(ui, '+');
                      add_exit_key(ui, keys::kF11);
                      add_exit_key(ui, keys::alt_letter('D'));
                    });
}

TEST(MenuSelect, HighlightHasABlankOnEitherSide) {
  MenuFixture f;
  f.load("NYSCRN1.S94", main_menus());
  draw_page(f.s, 0, 2, true);
  f.ui.remembered_item = 6;
  f.press("{UP}{ENTER}");
  EXPECT_EQ(select_from_menu(f.s, 2), '2') << "starts at the remembered item";
  for (int c = 11; c <= 27; ++c) EXPECT_EQ(f.attr(8, c), kTestColours.highlight) << c;
  EXPECT_EQ(f.row(8, 11, 27), " 2 Print returns ");
  EXPECT_EQ(f.attr(8, 28), kTestColours.menu);
  // The item left behind is drawn as on the page again.
  EXPECT_EQ(f.attr(9, 11), kTestColours.menu);
  EXPECT_EQ(f.attr(9, 12), kTestColours.hot);
  EXPECT_EQ(f.attr(9, 13), kTestColours.menu);
  EXPECT_EQ(f.attr(9, 28), kTestColours.menu);
  // While waiting for the second key the previous item was highlighted.
  EXPECT_EQ(f.console->history.at(0).at(9, 12).attr, kTestColours.highlight);
  EXPECT_EQ(f.console->history.at(1).at(8, 12).attr, kTestColours.highlight);
}

TEST(MenuSelect, PageWithoutItems) {
  MenuFixture f;
  f.load("NYSCRN1.S94", main_menus());
  EXPECT_EQ(first_item(f.s, 4), 12) << "the position after the page's last line";
  EXPECT_EQ(last_item(f.s, 4), 10) << "one before the page's first line";
  f.press("q{DOWN}{ENTER}");
  EXPECT_EQ(select_from_menu(f.s, 4), 'Z') << "Enter gives the first character of the next line";
  EXPECT_EQ(f.console->keys_left(), 0u);
}

TEST(MenuItems, NextAndPreviousWrapAroundTheLineTable) {
  MenuFixture f;
  f.load("NYSCRN1.S94", main_menus());
  EXPECT_EQ(first_item(f.s, 2), 4);
  EXPECT_EQ(last_item(f.s, 2), 7);
  EXPECT_EQ(next_item(f.s, 2, 5), 6);
  EXPECT_EQ(previous_item(f.s, 2, 5), 4);
  EXPECT_EQ(next_item(f.s, 2, 7), 4) << "the next item (on page 3) is outside the page";
  EXPECT_EQ(previous_item(f.s, 2, 4), 7);
  EXPECT_EQ(next_item(f.s, 17, 17), 17) << "the next item round the table is on page 2";
  EXPECT_EQ(next_item(f.s, 6, 16), 14);
}

TEST(YesNo, AnswersByKey) {
  struct Case {
    const char* script;
    int answer;
    int bells;
  };
  const Case cases[] = {
      {"Y", 1, 0}, {"y", 1, 0}, {"n", 0, 0},           {"{ESC}", 0, 0},
      {"{F9}", 1, 0}, {"{F10}", 0, 0}, {"{ENTER}", 1, 0}, {"{RIGHT}{ENTER}", 0, 0},
      {"c", 0, 1},  // an answer that is neither rings the bell
      {"{RIGHT}{RIGHT}{ENTER}", 0, 1},
  };
  for (const auto& c : cases) {
    MenuFixture f;
    f.load("NYSCRN1.S94", main_menus());
    f.press(c.script);
    EXPECT_EQ(ask_yes_no(f.s, "Delete this return?"), c.answer) << c.script;
    EXPECT_EQ(f.console->bells(), c.bells) << c.script;
    EXPECT_EQ(f.console->keys_left(), 0u) << c.script;
  }
}

TEST(YesNo, APageWithoutItsItemsStillTakesEveryAnswer) {
  // The yes/no page damaged down to a line of text: the question takes one
  // key by its own rule instead of waiting for an item that is not there.
  Bytes menus = main_menus();
  const Bytes yes_item = item(12, 35, "Yes");
  const Bytes no_item = item(12, 40, "No");
  const Bytes cancel_item = item(12, 45, "Cancel");
  for (const Bytes* gone : {&yes_item, &no_item, &cancel_item}) {
    const auto at = std::search(menus.begin(), menus.end(), gone->begin(), gone->end());
    ASSERT_NE(at, menus.end());
    menus.erase(at, at + static_cast<std::ptrdiff_t>(gone->size()));
  }
  struct Case {
    const char* script;
    int answer;
    int bells;
  };
  for (const Case& c : {Case{"Y", 1, 0}, Case{"y", 1, 0}, Case{"{F9}", 1, 0}, Case{"n", 0, 0}, Case{"{ESC}", 0, 0},
                        Case{"{F10}", 0, 0}, Case{"c", 0, 1}}) {
    MenuFixture f;
    f.load("NYSCRN1.S94", menus);
    f.press(c.script);
    EXPECT_EQ(ask_yes_no(f.s, "Delete this return?"), c.answer) << c.script;
    EXPECT_EQ(f.console->bells(), c.bells) << c.script;
    EXPECT_EQ(f.console->keys_left(), 0u) << c.script;
  }
}

TEST(YesNo, QuestionCentredInABoxAndThePageLeftAsItWas) {
  MenuFixture f;
  f.load("NYSCRN1.S94", main_menus());
  const size_t text_size = f.s.store.menus.text.size();
  f.ui.remembered_item = 5;
  f.press("Y");
  ASSERT_EQ(ask_yes_no(f.s, "Delete this return?"), 1);  // 19 characters
  const platform::VideoMemory& shown = f.console->history.at(0);
  EXPECT_EQ(row_text(shown, 11, 31, 49), "Delete this return?");
  EXPECT_EQ(shown.at(9, 29).ch, 201);
  EXPECT_EQ(shown.at(9, 51).ch, 187);
  EXPECT_EQ(shown.at(13, 29).ch, 200);
  EXPECT_EQ(shown.at(13, 51).ch, 188);
  EXPECT_EQ(row_text(shown, 12, 34, 38), " Yes ");
  EXPECT_EQ(shown.at(12, 35).attr, kTestColours.highlight) << "starts at the first item";
  EXPECT_EQ(row_text(shown, 25, 65, 80), "F9  Yes F0  No  ");

  EXPECT_EQ(f.s.store.menus.text.size(), text_size);
  EXPECT_STREQ(f.s.store.menus.line_text(f.s.store.menus.lines[13]), "placeholder");
  EXPECT_EQ(f.s.store.menus.lines[13].column, 30);
  EXPECT_EQ(f.ui.remembered_item, 5) << "the caller's menu keeps its place";
}

TEST(MenuHelp, RunsOnTheHelpMenusAndSwitchesBack) {
  MenuFixture f;
  f.load("NYSCRN1.S94", main_menus());
  test::write_file(f.c.str(), "NYSCRN3.S94",
                   cat({page(1), page(10), item(5, 10, "1 Help for this form"), item(6, 10, "9 Nothing"),
                        item(7, 10, "Quit")}));
  f.ui.remembered_item = 6;
  f.press("19q");
  std::string asked;
  help_menu(f.s, [&](int key) {
    asked += static_cast<char>(key);
    return key == '1';
  });
  EXPECT_EQ(asked, "19") << "q leaves without reaching the topics";
  ASSERT_EQ(f.console->history.size(), 3u);
  EXPECT_EQ(row_text(f.console->history[0], 5, 10, 29), "1 Help for this form");
  EXPECT_EQ(row_text(f.console->history[0], 25, 9, 16), "F2Print ");
  EXPECT_EQ(row_text(f.console->history[0], 25, 73, 80), "F0Return");
  EXPECT_EQ(row_text(f.console->history[1], 24, 3, 15), "             ") << "a topic's own key shows no message";
  EXPECT_EQ(row_text(f.console->history[2], 24, 3, 15), "Invalid value");

  EXPECT_EQ(f.ui.menu_file, "NYSCRN1.S94");
  EXPECT_EQ(f.s.forms[0].copies, 1);
  EXPECT_EQ(first_item(f.s, 2), 4) << "the main menus are back";
  EXPECT_EQ(f.ui.remembered_item, 6);
}

TEST(Messages, ShownOnRow24WithABellByClass) {
  struct Case {
    int number;
    const char* shown;
    int bells;
  };
  const Case cases[] = {
      {0, "Program disk not in B: or not installed", 1},
      {2, "Invalid value", 1},
      {49, "DCNs on Form 8453 were updated...", 0},
      {54, "System options have been set to defaults", 0},
      {57, "Bad date format. Enter as MM-YY (03/94)", 1},
      {30, " ", 0},  // a free number shows nothing
  };
  for (const auto& c : cases) {
    MenuFixture f;
    for (int col = 1; col <= 80; ++col) f.machine.video.at(24, col) = {'x', 0x4E};
    set_cursor(f.ui, 10, 10);
    show_message(f.ui, c.number);
    const std::string text = c.shown;
    EXPECT_EQ(f.row(24, 1, 53), "  " + text + std::string(51 - text.size(), ' ')) << c.number;
    EXPECT_EQ(f.ch(24, 54), 'x') << c.number;
    EXPECT_EQ(f.attr(24, 1), kTestColours.message_line) << c.number;
    EXPECT_EQ(f.attr(24, 3), kTestColours.message) << c.number;
    EXPECT_EQ(f.attr(24, 53), kTestColours.message_line) << c.number;
    EXPECT_EQ(f.console->bells(), c.bells) << c.number;
    EXPECT_TRUE(f.ui.message_shown) << c.number;
    EXPECT_EQ(f.machine.video.cursor_row, 10) << c.number;
  }
  EXPECT_EQ(message_text(58), " ");
  EXPECT_EQ(message_text(59), "0 ");
  EXPECT_EQ(message_text(-1), "0 ");
}

// Each name of the message table stands for the message of that text.
TEST(Messages, NamesStandForTheirTexts) {
  struct Case {
    int number;
    std::string_view begins;
  };
  const Case cases[] = {
      {msg::kProgramDisk, "Program disk not in B: o"},
      {msg::kInvalidTempDrive, "Invalid drive for temp w"},
      {msg::kInvalidValue, "Invalid value"},
      {msg::kTempSpaceNeeded, "20K of free space needed"},
      {msg::kNotEnoughMemory, "Not enough memory"},
      {msg::kDiskFull, "Diskette error (probably"},
      {msg::kInvalidFilename, "Invalid filename"},
      {msg::kTempDriveNotReady, "Drive for temp work disk"},
      {msg::kSameDrives, "TO drive cannot be same "},
      {msg::kCannotDeleteMainForm, "Can't delete main form"},
      {msg::kDiskDriveError, "Disk drive error"},
      {msg::kCannotWriteReturn, "Can't write tax return t"},
      {msg::kNoReturnLoaded, "First load a tax return "},
      {msg::kNoReturnsFound, "No tax returns found on "},
      {msg::kPrinterNotReady, "Printer not ready. Corre"},
      {msg::kNoSupportingDetail, "No supporting detail for"},
      {msg::kNoMoreForms, "Can't support any more f"},
      {msg::kProgramNotFound, "Program not found."},
      {msg::kNoCodesOnHp, "Can't change control cod"},
      {msg::kTempFileError, "Error with temp storage "},
      {msg::kNoMoreChaining, "Can't chain any more for"},
      {msg::kNotFilingJoint, "Not filing joint return"},
      {msg::kMaxCopies, "Max number of copies in "},
      {msg::kMustStartNewReturn, "Must start a new return "},
      {msg::kInvalidPath, "Drive and/or path invali"},
      {msg::kOnlyThroughF6, "Must access this form us"},
      {msg::kMaxReturnsListed, "Max number of returns li"},
      {msg::kCannotAttach, "Supporting form cannot a"},
      {msg::kLoadError, "Error loading tax return"},
      {msg::kSupportingFormPresent, "Entry not permitted. Sup"},
      {msg::kBadDate, "Bad date format. Enter a"},
      {msg::kNoDriver, "Can't find print driver "},
      {msg::kNoMemoryToConvert, "Not enough memory to con"},
      {msg::kConverterNotFound, "Conversion program not f"},
      {msg::kDateBefore1994, "Date must be 01-01-94 or"},
      {msg::kDateBefore1995, "Date must be 01-01-95 or"},
      {msg::kCannotOpenTaxFile, "Can't open tax file"},
      {msg::kCannotCreateTaxFile, "Can't create tax file"},
      {msg::kLayoutMissing, "Print file for form not "},
      {msg::kLaserMissing, "Sheetcraft Software not "},
      {msg::kCalculatorLimit, "Calculator result exceed"},
      {msg::kLetterNotCreated, "Letter must first be cre"},
      {msg::kNoMemoryToLink, "Not enough memory to lin"},
      {msg::kFilingNotInstalled, "Electronic Filing not in"},
      {msg::kDirectEntryNotInstalled, "Nelco Direct Entry not i"},
      {msg::kShortFormNotInstalled, "Form 1040PC not installe"},
      {msg::kDcnsUpdated, "DCNs on Form 8453 were u"},
      {msg::kHelpNotOnHardDrive, "Help file must be instal"},
      {msg::kHelpNotAvailable, "Help not available for t"},
      {msg::kEndBeforeBeginning, "Ending date must be afte"},
      {msg::kPrintOverflow, "Print field(s) overflowe"},
      {msg::kOptionsDefaulted, "System options have been"},
      {msg::kUseConfiguration, "Use Sys Config (#4) to s"},
      {msg::kNoBlankLineBelow, "Can't insert...no blank "},
      {msg::kBadMonthYear, "Bad date format. Enter a"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(message_text(c.number).substr(1, c.begins.size()), c.begins) << c.number;
  }
  EXPECT_EQ(message_text(msg::kBlank), " ");
}

TEST(Messages, TheNotAvailableNoticeStaysInsideTheMessageArea) {
  MenuFixture f;
  for (int col = 1; col <= 80; ++col) f.machine.video.at(24, col).ch = 'x';
  show_unavailable(f.ui, "Printing");
  EXPECT_EQ(f.row(24, 3, 52), "Printing is not available in this version." + std::string(8, ' '));
  show_unavailable(f.ui, "Starting other programs");
  EXPECT_EQ(f.row(24, 3, 52), "Starting other programs is not available." + std::string(9, ' '));
  EXPECT_EQ(f.ch(24, 54), 'x') << "the lock indicators' columns are left alone";
}

TEST(Messages, StatusBlinksUnlessAMessageShows) {
  MenuFixture f;
  show_status(f.ui, "Working. Please wait...");
  EXPECT_EQ(f.row(24, 3, 25), "Working. Please wait...");
  EXPECT_EQ(f.attr(24, 3), kTestColours.message | 0x80);
  for (int col = 1; col <= 80; ++col) f.machine.video.at(24, col).ch = 'x';
  clear_status(f.ui);
  EXPECT_EQ(f.row(24, 1, 79), std::string(79, ' '));
  EXPECT_EQ(f.attr(24, 79), kTestColours.message_line);
  EXPECT_EQ(f.ch(24, 80), 'x');

  show_message(f.ui, 2);
  show_status(f.ui, "Loading tax return...");
  clear_status(f.ui);
  EXPECT_EQ(f.row(24, 3, 15), "Invalid value") << "a message is never overwritten";

  f.press("a");
  EXPECT_EQ(get_key(f.ui), 'a');
  EXPECT_EQ(f.row(24, 1, 56), std::string(56, ' ')) << "the next key removes the message";
  EXPECT_FALSE(f.ui.message_shown);
}

}  // namespace
}  // namespace ny94::screen

namespace ny94::screen {
namespace {

// On the pages of forms an empty input field of any kind shows its extent,
// and dates show their template's separators; what is computed (protected)
// or not empty shows as before.
TEST(FormFields, EmptyInputFieldsShowTheirExtentAndDatesTheirTemplate) {
  struct Case {
    const char* what;
    uint8_t type;
    int width;
    const char* code;
    std::vector<uint8_t> value;
    const char* want;
  };
  const std::vector<Case> cases = {
      {"empty amount", kTypeMoney, 8, "", i32(0), "________"},
      {"computed amount", static_cast<uint8_t>(kTypeMoney | kProtected), 8, "", i32(0), "        "},
      {"an amount", kTypeMoney, 8, "", i32(-12345), " -123.45"},
      {"empty whole dollars", kTypeDollars, 6, "", i32(0), "______"},
      {"empty answer", kTypeYesNo, 1, "", chars(" "), "_"},
      {"an answer", kTypeYesNo, 1, "", chars("N"), "N"},
      {"empty mark", kTypeChar, 1, "", chars(" "), "_"},
      {"a date with dashes", kTypeText, 8, "MDY", chars("03-14-34"), "03/14/34"},
      {"a month and year", kTypeText, 5, "MY", chars("03-94"), "03/94"},
      {"a phone keeps its dashes", kTypeText, 12, "PH", chars("518-555-1234"), "518-555-1234"},
      {"an employer number in 11", kTypeText, 11, "EID", chars("           "), "__-_______ "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldDesc d;
    d.type = c.type;
    d.width = static_cast<uint8_t>(c.width);
    d.has_code = std::strlen(c.code) > 0;
    d.code = c.code;
    std::vector<uint8_t> value = c.value;
    value.resize(static_cast<size_t>(c.width) + 1, 0);
    d.value = value.data();
    EXPECT_EQ(shown_field_text(d, true, true), c.want);
  }
  // Menus (dialogs, the summary) keep blank amounts blank.
  FieldDesc d;
  d.type = kTypeMoney;
  d.width = 6;
  std::vector<uint8_t> zero = i32(0);
  d.value = zero.data();
  EXPECT_EQ(shown_field_text(d, true), "      ");
}

// A line's mark goes three columns left of its field unless a caption's
// text stands there.
TEST(FormFields, AMarkIsNotDrawnOverACaption) {
  const std::vector<FieldCase> cases = {
      {"after leader dots", kTypeMoney, 8, "", i32(100), "    1.00"},
      {"under a caption", kTypeMoney, 8, "", i32(200), "    2.00"},
  };
  MenuFixture f;
  f.load("NYSCRN1.S94", cat({page(1), fields_page(3, cases)}));
  for (size_t i = 0; i < 2; ++i) f.s.store.menus.fields[i].value = const_cast<uint8_t*>(cases[i].value.data());
  f.s.store.line_flags[0] = 5;
  f.s.store.line_flags[1] = 5;
  put_text(f.ui, 2, 10, "Line .........");
  put_text(f.ui, 3, 10, "(allocation");
  draw_page_fields(f.s, 0, 3);
  EXPECT_EQ(f.ch(2, 17), '*');
  EXPECT_EQ(f.row(3, 10, 19), "(allocatio");
}

}  // namespace
}  // namespace ny94::screen
