#include "platform/keyscript.h"

#include <gtest/gtest.h>

#include "platform/keys.h"

namespace ny94::platform {
namespace {

using namespace ny94::keys;

TEST(KeyScript, CharactersAndNamedKeys) {
  const struct {
    const char* script;
    std::vector<int> codes;
  } cases[] = {
      {"", {}},
      {"1A{F10}Q", {'1', 'A', kF10, 'Q'}},
      {"{enter}{Esc}{TAB}{bs}", {kEnter, kEsc, kTab, kBackspace}},
      {"{F1}{F11}{F12}{SHIFT-F1}{CTRL-F10}{ALT-F10}", {kF1, kF11, kF12, kShiftF1, ctrl_function_key(10), alt_function_key(10)}},
      {"{HOME}{END}{UP}{DOWN}{LEFT}{RIGHT}{PGUP}{PGDN}{INS}{DEL}{SHIFT-TAB}",
       {kHome, kEnd, kUp, kDown, kLeft, kRight, kPgUp, kPgDn, kIns, kDel, kShiftTab}},
      {"{CTRL-LEFT}{CTRL-RIGHT}{CTRL-END}{CTRL-HOME}{CTRL-PGUP}{CTRL-PGDN}",
       {kCtrlLeft, kCtrlRight, kCtrlEnd, kCtrlHome, kCtrlPgUp, kCtrlPgDn}},
      // ALT-F alone is the letter, ALT-F1 the function key
      {"{ALT-X}{alt-f}{ALT-F1}{ALT-1}{ALT-0}{ALT-MINUS}{ALT-EQUALS}",
       {alt_letter('X'), alt_letter('F'), kAltF1, alt_digit('1'), alt_digit('0'), kAltMinus, kAltEquals}},
      {"{{}{#123}{#0}", {'{', '}', 123, 0}},
      {"a b", {'a', ' ', 'b'}},
      {"\xc3\xa9\xe2\x94\x80", {130, 196}},  // non-ASCII types its code page byte
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const auto codes = parse_key_script(c.script);
    ASSERT_TRUE(codes.has_value());
    EXPECT_EQ(*codes, c.codes);
  }
}

TEST(KeyScript, RejectsWhatItCannotType) {
  for (const char* script : {"{", "x{ENTER", "{}", "{NOPE}", "{F13}", "{F0}", "{SHIFT-F11}", "{ALT-!}",
                             "{#256}", "{#}", "{#12a}", "{#1234}", "\xff", "\xe2\x82\xac"}) {
    SCOPED_TRACE(script);
    EXPECT_FALSE(parse_key_script(script).has_value());
  }
}

}  // namespace
}  // namespace ny94::platform
