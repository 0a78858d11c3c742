#include <gtest/gtest.h>

#include <string>

#include "widgets/editor_fixture.h"
#include "widgets/field_input.h"
#include "ny94/fields.h"

namespace ny94::test {
namespace {

using screen::kTypeChar;
using screen::kTypeInteger;
using screen::kTypeText;

TEST(FieldValidation, CodesDatesAndSpecialEntries) {
  struct Case {
    const char* code;
    uint8_t type;
    int width;
    const char* text;       // text and character fields
    int number;             // integer fields
    char filing_status;
    int message;            // 0 = accepted
    const char* stored;     // the text after the check (nullptr: unchanged)
  };
  const Case cases[] = {
      {"EE", kTypeChar, 1, " ", 0, '1', 0, nullptr},  // owns nothing: stays blank (below)
      {"EE", kTypeChar, 1, "3", 0, '2', 2, nullptr},
      {"EE", kTypeChar, 1, "2", 0, '1', 21, nullptr},
      {"EE", kTypeChar, 1, "2", 0, '2', 0, nullptr},
      {"YSJ", kTypeChar, 1, " ", 0, '2', 0, "3"},
      {"YSJ", kTypeChar, 1, " ", 0, '4', 0, "1"},
      {"YSJ", kTypeChar, 1, "3", 0, '1', 21, nullptr},
      {"YSJ", kTypeChar, 1, "y", 0, '2', 2, "Y"},
      {"mm", kTypeInteger, 2, nullptr, 12, '1', 0, nullptr},
      {"mm", kTypeInteger, 2, nullptr, 13, '1', 2, nullptr},
      {"dd", kTypeInteger, 2, nullptr, 31, '1', 0, nullptr},
      {"dd", kTypeInteger, 2, nullptr, 32, '1', 2, nullptr},
      {"MDY", kTypeText, 8, "04/15/94", 0, '1', 0, nullptr},
      {"MDY", kTypeText, 8, "04/15/9 ", 0, '1', 31, nullptr},
      {"MDY", kTypeText, 8, "13/15/94", 0, '1', 31, nullptr},
      {"MDY", kTypeText, 8, "04/32/94", 0, '1', 31, nullptr},
      {"MDY", kTypeText, 8, "04/15/00", 0, '1', 31, nullptr},
      {"MDY", kTypeText, 8, "see stmt", 0, '1', 0, nullptr},
      {"MDY", kTypeText, 8, "", 0, '1', 0, nullptr},
      {"MDY", kTypeText, 8, "Unknown", 0, '1', 0, nullptr},
      {"MY", kTypeText, 5, "03/94", 0, '1', 0, nullptr},
      {"MY", kTypeText, 5, "13/94", 0, '1', 31, nullptr},
      {"DT1", kTypeText, 8, "12/31/93", 0, '1', 35, nullptr},
      {"DT1", kTypeText, 8, "01/01/94", 0, '1', 0, nullptr},
      {"DT2", kTypeText, 8, "12/31/94", 0, '1', 36, nullptr},
      {"DT2", kTypeText, 8, "01/01/95", 0, '1', 0, nullptr},
      {"DT2", kTypeText, 8, "01/0x/95", 0, '1', 31, nullptr},
      {"X", kTypeChar, 1, "x", 0, '1', 0, "X"},
      {"X", kTypeChar, 1, "_", 0, '1', 0, nullptr},
      {"X", kTypeChar, 1, "Y", 0, '1', 2, nullptr},
      {"SDX", kTypeText, 3, "d", 0, '1', 0, "D  "},
      {"SDX", kTypeText, 3, "Q", 0, '1', 2, nullptr},
      {"SSN", kTypeText, 11, "123-45-6789", 0, '1', 0, nullptr},
      {"SSN", kTypeText, 11, "12A-45-6789", 0, '1', 2, nullptr},
      {"SSN", kTypeText, 11, "APPLIED FOR", 0, '1', 0, nullptr},
      {"SSN", kTypeText, 11, "applied", 0, '1', 0, nullptr},
      {"SSN", kTypeText, 11, "Decedent", 0, '1', 0, nullptr},
      {"SSN", kTypeText, 11, "SSA205(C)", 0, '1', 0, nullptr},
      {"SSN", kTypeText, 11, "NRAX", 0, '1', 2, nullptr},
      {"SSN", kTypeText, 11, "          Q", 0, '1', 0, nullptr},
      {"1-2", kTypeChar, 1, " ", 0, '1', 2, nullptr},
      {"1-2", kTypeChar, 1, "2", 0, '1', 0, nullptr},
      {"1-2", kTypeChar, 1, "3", 0, '1', 2, nullptr},
      {"1-7", kTypeChar, 1, "7", 0, '1', 0, nullptr},
      {"1-7", kTypeChar, 1, "0", 0, '1', 2, nullptr},
      {"UP", kTypeText, 4, "ab c", 0, '1', 0, "AB C"},
      {"ZZZ", kTypeText, 4, "any", 0, '1', 0, nullptr},
      {"", kTypeText, 4, "13/99", 0, '1', 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " \"" + (c.text ? c.text : std::to_string(c.number)) + "\"");
    EditorFixture fx;
    fx.s.records.main[static_cast<size_t>(fields::IT201::status.offset)] = static_cast<uint8_t>(c.filing_status);
    const int field = fx.add(5, 10, c.type, c.width, c.code);
    if (c.type == kTypeInteger) {
      fx.value(field)[0] = static_cast<uint8_t>(c.number);
    } else if (c.type == kTypeChar) {
      fx.value(field)[0] = static_cast<uint8_t>(c.text[0]);
    } else {
      fx.set_text(field, c.text);
    }
    const std::string before = c.type == kTypeText ? fx.text(field) : std::string(1, static_cast<char>(fx.value(field)[0]));

    EXPECT_EQ(widgets::validate_field(fx.f, 0, field), c.message == 0 ? 1 : 0);

    EXPECT_EQ(fx.message_line(), c.message ? fx.message(c.message) : std::string(50, ' '));
    const std::string after = c.type == kTypeText ? fx.text(field) : std::string(1, static_cast<char>(fx.value(field)[0]));
    EXPECT_EQ(after, c.stored ? std::string(c.stored) : before);
  }
}

// A blank owner code becomes "1" (the taxpayer) when its statement holds
// something; the owner of an empty statement stays blank, so the statement
// prints nothing.
TEST(FieldValidation, BlankOwnerBecomesTheTaxpayerOnlyOfAStatementThatHoldsSomething) {
  for (const bool filled : {false, true}) {
    EditorFixture fx;
    const int owner = fx.add(5, 10, kTypeChar, 1, "EE");
    const int employer = fx.add(5, 14, kTypeText, 10, "");
    fx.add(6, 10, kTypeChar, 1, "EE");  // the next statement's owner
    fx.add(6, 14, kTypeText, 10, "");
    fx.value(owner)[0] = ' ';
    fx.set_text(employer, filled ? "ACME" : "");
    fx.set_text(employer + 2, "NEXT");  // the next statement's value is not this one's
    EXPECT_EQ(widgets::validate_field(fx.f, 0, owner), 1);
    EXPECT_EQ(fx.value(owner)[0], filled ? '1' : ' ') << filled;
  }
}

}  // namespace
}  // namespace ny94::test
