#include <gtest/gtest.h>

#include <cstring>

#include <string>

#include "widgets/editor_fixture.h"
#include "widgets/field_input.h"
#include "platform/keys.h"

namespace ny94::test {
namespace {

using screen::kTypeDollars;
using screen::kTypePercent;
using screen::kTypeChar;
using screen::kTypeInteger;
using screen::kTypeMoney;
using screen::kTypeText;
using screen::kTypeWhole;
using screen::kTypeYesNo;

TEST(FieldInput, TemplatesPutTheirSeparatorsInWhileDigitsAreTyped) {
  struct Case {
    const char* code;
    int width;
    const char* keys;
    const char* shown;
  };
  const Case cases[] = {
      {"SSN", 11, "123456789", "123-45-6789"},
      {"SSN", 11, "123-45-6789", "123-45-6789"},
      {"MDY", 8, "041594", "04/15/94"},
      {"DT1", 8, "04/15/94", "04/15/94"},
      {"MY", 5, "03-94", "03/94"},
      {"PH", 12, "5185551234", "518-555-1234"},
      {"EID", 10, "123456789", "12-3456789"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.keys);
    EditorFixture fx;
    const int field = fx.add(5, 10, kTypeText, c.width, c.code);
    fx.draw();
    fx.keys(c.keys);

    // Typing the last place leaves the field as Tab does.
    EXPECT_EQ(widgets::field_input(fx.f, field), keys::kTab);

    EXPECT_EQ(fx.console().keys_left(), 0u);
    EXPECT_EQ(fx.row(5, 10, 9 + c.width), c.shown);
    EXPECT_EQ(fx.text(field), c.shown);
    EXPECT_EQ(fx.value(field)[c.width], 0);
  }
}

// An employer identification number is NN-NNNNNNN also in a member one
// character wider (the preparer's, the NYC-202's): its template has ten
// places, the ninth digit leaves the field, and the next keystrokes go to
// the next field rather than into the eleventh place.
TEST(FieldInput, AnEmployerNumberHasTenPlacesInAWiderField) {
  for (const int width : {10, 11}) {
    SCOPED_TRACE(width);
    EditorFixture fx;
    const int ein = fx.add(5, 10, kTypeText, width, "EID");
    fx.draw();
    EXPECT_EQ(fx.row(5, 10, 9 + width), "__-_______" + std::string(static_cast<size_t>(width - 10), ' '));
    fx.keys("1234567895");

    EXPECT_EQ(widgets::field_input(fx.f, ein), keys::kTab);

    EXPECT_EQ(fx.console().keys_left(), 1u) << "the tenth digit is left for the next field";
    EXPECT_EQ(fx.text(ein), "12-3456789" + std::string(static_cast<size_t>(width - 10), ' '));
    EXPECT_EQ(fx.value(ein)[width], 0);
  }
}

TEST(FieldInput, TypingAtTheStartOfAShortFieldReplacesItButNotOfAWideOne) {
  struct Case {
    uint8_t type;
    int width;
    const char* keys;
    const char* stored_text;   // text fields
    int32_t stored_amount;     // amount fields
  };
  const Case cases[] = {
      {kTypeMoney, 10, "7{TAB}", nullptr, 700},
      {kTypeText, 10, "X{TAB}", "X         ", 0},
      {kTypeText, 30, "X{ENTER}", "XLD TEXT                      ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorFixture fx;
    const int field = fx.add(5, 10, c.type, c.width);
    if (c.stored_text) {
      fx.set_text(field, "OLD TEXT");
    } else {
      fx.set_i32(field, 1250);
    }
    fx.draw();
    fx.keys(c.keys);

    widgets::field_input(fx.f, field);

    if (c.stored_text) {
      EXPECT_EQ(fx.text(field), c.stored_text);
    } else {
      EXPECT_EQ(fx.i32(field), c.stored_amount);
    }
  }
}

TEST(FieldInput, AmountsAreStoredInCentsAndRoundedWithTheWholeDollarOption) {
  struct Case {
    char whole_dollar;
    const char* shown;
    int32_t stored;
  };
  for (const Case& c : {Case{'N', "     12.50", 1250}, Case{'Y', "     13.00", 1300}}) {
    SCOPED_TRACE(c.whole_dollar);
    EditorFixture fx;
    fx.options.whole_dollar = c.whole_dollar;
    const int field = fx.add(5, 10, kTypeMoney, 10);
    fx.draw();
    fx.keys("12.5{ENTER}");

    EXPECT_EQ(widgets::field_input(fx.f, field), keys::kEnter);

    EXPECT_EQ(fx.i32(field), c.stored);
    EXPECT_EQ(fx.row(5, 10, 19), c.shown);
    EXPECT_FALSE(fx.f.ret.saved);
  }
}

// The stored value as text: the number of a numeric field, the character
// of a one-character field ("" while it holds none).
std::string stored(EditorFixture& fx, int field) {
  switch (fx.field(field).type) {
    case kTypeInteger: return std::to_string(fx.i16(field));
    case kTypeChar:
    case kTypeYesNo: return fx.value(field)[0] ? std::string(1, static_cast<char>(fx.value(field)[0])) : "";
    default: return std::to_string(fx.i32(field));
  }
}

TEST(FieldInput, EachKindTakesOnlyItsOwnCharacters) {
  struct Case {
    uint8_t type;
    int width;
    const char* keys;
    const char* stored;
    int bells;
  };
  const Case cases[] = {
      {kTypeMoney, 10, "1a2-{TAB}", "-1200", 1},
      {kTypeInteger, 5, "4$2{TAB}", "42", 1},
      {kTypeInteger, 5, "99999", "32767", 0},   // held to 16 bits, never wrapped
      {kTypeWhole, 8, "1234.{TAB}", "1234", 1},
      {kTypeYesNo, 1, "x{TAB}", "", 1},
      {kTypeYesNo, 1, "y", "Y", 0},
      {kTypeChar, 1, "%", "%", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorFixture fx;
    const int field = fx.add(5, 10, c.type, c.width);
    fx.draw();
    fx.keys(c.keys);

    EXPECT_EQ(widgets::field_input(fx.f, field), keys::kTab);

    EXPECT_EQ(stored(fx, field), c.stored);
    EXPECT_EQ(fx.console().bells(), c.bells);
  }
}

TEST(FieldInput, KeysAreClassifiedForTheFieldBeingEdited) {
  using widgets::KeyClass;
  struct Case {
    int width;
    int key;
    bool form_entry;
    KeyClass expected;
  };
  const Case cases[] = {
      {10, '+', false, KeyClass::kCommand},      // in the command keys
      {10, keys::kF2, false, KeyClass::kCommand}, // labelled
      {10, keys::kF3, false, KeyClass::kEdit},    // not labelled
      {10, '7', false, KeyClass::kDigit},
      {10, 'q', false, KeyClass::kLetter},
      {10, ' ', false, KeyClass::kSpace},
      {10, '/', false, KeyClass::kPunctuation},
      {10, keys::kTab, false, KeyClass::kExit},
      {10, keys::kEnd, false, KeyClass::kExit},
      {30, keys::kTab, false, KeyClass::kEdit},
      {30, keys::kHome, false, KeyClass::kEdit},
      {30, keys::kEnter, false, KeyClass::kExit},
      {30, keys::kDown, false, KeyClass::kExit},
      {10, keys::kPgDn, false, KeyClass::kEdit},
      {10, keys::kPgDn, true, KeyClass::kExit},
      {10, keys::kEsc, false, KeyClass::kEdit},
  };
  EditorFixture fx;
  screen::add_exit_key(fx.ui, '+');
  screen::set_label(fx.ui, 2, screen::kLabelSave);
  for (const Case& c : cases) {
    fx.f.editor.form_entry_active = c.form_entry;
    EXPECT_EQ(widgets::classify_key(fx.f, c.width, c.key), c.expected) << "key " << c.key << " width " << c.width;
  }
}

TEST(FieldInput, CommandKeysEndInputNegatedAndStoreWhatWasTyped) {
  EditorFixture fx;
  screen::set_label(fx.ui, 10, screen::kLabelReturn);
  const int field = fx.add(5, 10, kTypeMoney, 10);
  fx.draw();
  fx.keys("5{F10}");

  EXPECT_EQ(widgets::field_input(fx.f, field), -keys::kF10);

  EXPECT_EQ(fx.i32(field), 500);
}

TEST(FieldInput, AnAmountTheRecordCannotHoldIsRefusedWithMessageTwo) {
  // The record holds -21,474,836.48 to 21,474,836.47 in cents.
  struct Case {
    int kind;
    int width;
    const char* typed;
    bool refused;
    int32_t stored;  // when accepted
  };
  const Case cases[] = {
      {kTypeMoney, 14, "21474836.47", false, 2147483647},
      {kTypeMoney, 14, "21474836.48", true, 0},
      {kTypeMoney, 14, "-21474836.48", false, -2147483647 - 1},
      {kTypeMoney, 14, "-21474836.49", true, 0},
      {kTypeMoney, 15, "123456789012345", true, 0},  // too wide for the field once ".00" is added
      {kTypeMoney, 10, "12345678", true, 0},         // 12345678.00 does not fit ten places
      {kTypeDollars, 14, "21474836", false, 2147483600},
      {kTypeDollars, 14, "21474837", true, 0},
      {kTypeWhole, 12, "2147483647", false, 2147483647},
      {kTypeWhole, 12, "2147483648", true, 0},
      {kTypePercent, 14, "21474836.48", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EditorFixture fx;
    screen::set_label(fx.ui, 10, screen::kLabelReturn);
    const int field = fx.add(5, 10, c.kind, c.width);
    fx.draw();
    // A refused amount keeps the field open: Backspace takes the text back
    // and 5 is typed instead; every key that would leave it waits till then.
    std::string back;
    for (size_t i = 0; i < std::strlen(c.typed); ++i) back += "{BS}";
    fx.keys(std::string(c.typed) + "{TAB}{F10}" + back + "5{TAB}");
    const size_t tab = std::strlen(c.typed);  // the number of the first Tab among the keys read

    const int key = widgets::field_input(fx.f, field);
    EXPECT_EQ(key, keys::kTab);
    if (c.refused) {
      EXPECT_EQ(fx.row_at_key(tab + 1, 24, 3, 52), fx.message(2)) << "shown after the first Tab";
      EXPECT_EQ(fx.row_at_key(tab + 2, 24, 3, 52), fx.message(2)) << "and again after F10";
      EXPECT_EQ(fx.i32(field), c.kind == kTypeWhole ? 5 : 500) << "only the corrected figure is stored";
    } else {
      EXPECT_EQ(fx.i32(field), c.stored);
      EXPECT_EQ(fx.message_line(), std::string(50, ' '));
    }
  }
}

TEST(FieldInput, ALineWithASupportingCopyRefusesTypingButNotLeaving) {
  struct Case {
    uint8_t flag;
    bool refused;
  };
  for (const Case c : {Case{3, true}, Case{127, true}, Case{0x80, false}}) {
    SCOPED_TRACE(c.flag);
    EditorFixture fx;
    screen::set_label(fx.ui, 10, screen::kLabelReturn);
    const int field = fx.add(5, 10, kTypeMoney, 10);
    fx.s.store.line_flags[field] = c.flag;
    fx.set_i32(field, 1250);
    fx.draw();
    fx.keys("9{TAB}{F10}");

    EXPECT_EQ(widgets::field_input(fx.f, field), keys::kTab);
    EXPECT_EQ(fx.i32(field), c.refused ? 1250 : 900);
    // The message stands until the next key is pressed.
    EXPECT_EQ(fx.row_at_key(1, 24, 3, 52), c.refused ? fx.message(29) : std::string(50, ' '));
    EXPECT_EQ(widgets::field_input(fx.f, field), -keys::kF10);
  }
}

TEST(FieldInput, EditKeysChangeTheTextInPlace) {
  struct Case {
    const char* keys;
    const char* stored;
  };
  const Case cases[] = {
      {"{RIGHT}{RIGHT}{DEL}{TAB}", "ABDEF   "},
      {"{RIGHT}{RIGHT}{CTRL-END}{TAB}", "AB      "},
      {"{END}{TAB}", "ABCDEF  "},                 // End is an exit key here: nothing changes
      {"{RIGHT}{RIGHT}{RIGHT}{BS}{BS}{TAB}", "A  DEF  "},
      {"{RIGHT}{INS}XY{TAB}", "AXYBCDEF"},
      {"{RIGHT}{INS}XYZ{TAB}", "AXYZBCDE"},       // the last character falls off
      {"{RIGHT}{INS}{INS}X{TAB}", "AXCDEF  "},
      {"{INS}X{TAB}", "X       "},                // typing at the start switches insert off
      {"{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}Z{ENTER}", "ABCDEF Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorFixture fx;
    fx.options.auto_advance = 'N';
    const int field = fx.add(5, 10, kTypeText, 8);
    fx.set_text(field, "ABCDEF");
    fx.draw();
    fx.keys(c.keys);

    widgets::field_input(fx.f, field);

    EXPECT_EQ(fx.text(field), c.stored);
    EXPECT_EQ(fx.row(24, 65, 67), fx.f.editor.insert_mode ? "INS" : "   ");
  }
}

TEST(FieldInput, InsertModeShowsItsIndicatorAndLastsBeyondTheField) {
  EditorFixture fx;
  const int field = fx.add(5, 10, kTypeText, 8);
  fx.draw();
  fx.keys("{INS}{TAB}");

  widgets::field_input(fx.f, field);

  EXPECT_EQ(fx.row_at_key(1, 24, 65, 67), "INS");
  EXPECT_TRUE(fx.f.editor.insert_mode);
  EXPECT_EQ(fx.row(24, 65, 67), "INS");
}

TEST(FieldInput, TheLastPlaceLeavesTheFieldOnlyWithAutomaticExit) {
  struct Case {
    char auto_advance;
    const char* keys;
    int key;
    int16_t stored;
  };
  for (const Case c : {Case{'Y', "123", keys::kTab, 123}, Case{'N', "1234{ENTER}", keys::kEnter, 124}}) {
    SCOPED_TRACE(c.keys);
    EditorFixture fx;
    fx.options.auto_advance = c.auto_advance;
    const int field = fx.add(5, 10, kTypeInteger, 3);
    fx.draw();
    fx.keys(c.keys);

    EXPECT_EQ(widgets::field_input(fx.f, field), c.key);
    EXPECT_EQ(fx.i16(field), c.stored);
  }
}

TEST(FieldInput, WideFieldsMoveInStepsOfFiveAndLeaveAtTheirEnds) {
  struct Case {
    const char* keys;
    int key;
    const char* start;
  };
  const Case cases[] = {
      {"{TAB}X{TAB}{TAB}{TAB}{TAB}{TAB}", keys::kTab, "ABCDEXGHIJKL"},
      {"{TAB}{TAB}X{SHIFT-TAB}{SHIFT-TAB}{SHIFT-TAB}", keys::kShiftTab, "ABCDEFGHIJXL"},
      {"{END}X{HOME}Y{ENTER}", keys::kEnter, "YBCDEFGHIJKLX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorFixture fx;
    const int field = fx.add(5, 10, kTypeText, 30);
    fx.set_text(field, "ABCDEFGHIJKL");
    fx.draw();
    fx.keys(c.keys);

    EXPECT_EQ(widgets::field_input(fx.f, field), c.key);

    EXPECT_EQ(fx.console().keys_left(), 0u);
    std::string expected = c.start;
    expected.resize(30, ' ');
    EXPECT_EQ(fx.text(field), expected);
  }
}

TEST(FieldInput, CompletionListsFinishTheWordBeingTyped) {
  struct Case {
    const char* keys;
    const char* stored;
  };
  const Case cases[] = {
      {"AL{TAB}", "ALBANY    "},
      {"ALLE{TAB}", "ALLEGANY  "},
      {"alle{TAB}", "Allegany  "},   // typed in lower case
      {"ALZ{TAB}", "ALZ       "},    // nothing matches: the rest is blanked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorFixture fx;
    fx.s.lists.push_back({"CTY", 8, {"ALBANY  ", "ALLEGANY", "BRONX   "}});
    const int field = fx.add(5, 10, kTypeText, 10, "CTY");
    fx.draw();
    fx.keys(c.keys);

    widgets::field_input(fx.f, field);

    EXPECT_EQ(fx.text(field), c.stored);
  }
}

TEST(FieldInput, LeavingWithoutAChangeStoresNothing) {
  EditorFixture fx;
  const int field = fx.add(5, 10, kTypeMoney, 10);
  fx.set_i32(field, 1234);
  fx.draw();
  fx.set_i32(field, 999);  // the screen still shows 12.34
  fx.keys("{RIGHT}{LEFT}{TAB}");

  EXPECT_EQ(widgets::field_input(fx.f, field), keys::kTab);

  EXPECT_EQ(fx.i32(field), 999);
  EXPECT_TRUE(fx.f.ret.saved);
}

TEST(FieldInput, TextFieldsDropTheTrailingTemplateOfTheirCode) {
  struct Case {
    const char* code;
    const char* keys;
    const char* stored;
  };
  const Case cases[] = {
      {"SSN", "12345{ENTER}", "123-45     "},
      {"", "12-{ENTER}", "12-        "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EditorFixture fx;
    const int field = fx.add(5, 10, kTypeText, 11, c.code);
    fx.draw();  // a blank text is drawn as its template: ___-__-____
    fx.keys(c.keys);

    widgets::field_input(fx.f, field);

    EXPECT_EQ(fx.text(field), c.stored);
  }
}

TEST(FieldInput, AClearedTextShowsItsTemplateAgain) {
  struct Case {
    const char* code;
    const char* keys;
    const char* shown;
  };
  const Case cases[] = {
      {"", "{CTRL-END}{TAB}", "________"},
      {"", "{RIGHT}{RIGHT}{CTRL-END}{TAB}", "AB      "},  // a text that begins with a letter: no template
      {"SSN", "{CTRL-END}{TAB}", "___-__-_"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.keys);
    EditorFixture fx;
    fx.options.auto_advance = 'N';
    const int field = fx.add(5, 10, kTypeText, 8, c.code);
    fx.set_text(field, "ABCDEF");
    fx.draw();
    fx.keys(c.keys);

    widgets::field_input(fx.f, field);

    EXPECT_EQ(fx.row(5, 10, 17), c.shown);
  }
}

}  // namespace
}  // namespace ny94::test
