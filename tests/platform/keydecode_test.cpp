#include "platform/keydecode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"

namespace ny94::platform {
namespace {

using namespace ny94::keys;

struct Case {
  const char* bytes;
  int code;
};

// Every case is a whole key: it decodes without waiting for more input and
// consumes exactly its bytes, also when the next key's bytes follow.
TEST(KeyDecode, SequencesOfXtermTmuxRxvtAndTheLinuxConsole) {
  const Case cases[] = {
      // F1 .. F4 in their three spellings, F5 .. F12
      {"\x1bOP", kF1}, {"\x1bOS", kF4}, {"\x1b[11~", kF1}, {"\x1b[14~", kF4},
      {"\x1b[[A", kF1}, {"\x1b[[E", kF5}, {"\x1b[15~", kF5}, {"\x1b[17~", kF6},
      {"\x1b[21~", kF10}, {"\x1b[23~", kF11}, {"\x1b[24~", kF12},
      // modifiers 2 Shift, 3 Alt, 5 Ctrl
      {"\x1b[1;2P", kShiftF1}, {"\x1b[1;5S", ctrl_function_key(4)}, {"\x1b[1;3Q", alt_function_key(2)},
      {"\x1b[15;2~", shift_function_key(5)}, {"\x1b[21;3~", alt_function_key(10)},
      {"\x1b[21;5~", ctrl_function_key(10)}, {"\x1bO2P", kShiftF1},
      // rxvt and linux shifted F-keys, rxvt modifier finals, Alt as a leading ESC
      {"\x1b[25~", shift_function_key(3)}, {"\x1b[29~", shift_function_key(6)},
      {"\x1b[34~", shift_function_key(10)}, {"\x1b[11$", kShiftF1}, {"\x1b[11^", kCtrlF1},
      {"\x1b\x1b[21~", alt_function_key(10)}, {"\x1b\x1bOP", kAltF1},
      // cursor keys
      {"\x1b[A", kUp}, {"\x1b[B", kDown}, {"\x1b[C", kRight}, {"\x1b[D", kLeft},
      {"\x1bOA", kUp}, {"\x1bOD", kCtrlLeft}, {"\x1bOC", kCtrlRight}, {"\x1b[H", kHome}, {"\x1b[F", kEnd},
      {"\x1bOH", kHome}, {"\x1bOF", kEnd}, {"\x1b[1~", kHome}, {"\x1b[4~", kEnd},
      {"\x1b[7~", kHome}, {"\x1b[8~", kEnd}, {"\x1b[2~", kIns}, {"\x1b[3~", kDel},
      {"\x1b[5~", kPgUp}, {"\x1b[6~", kPgDn}, {"\x1b[1;2A", kUp},
      {"\x1b[1;5D", kCtrlLeft}, {"\x1b[1;5C", kCtrlRight}, {"\x1b[1;5H", kCtrlHome},
      {"\x1b[1;5F", kCtrlEnd}, {"\x1b[5;5~", kCtrlPgUp}, {"\x1b[6;5~", kCtrlPgDn},
      {"\x1bOd", kCtrlLeft}, {"\x1b[8^", kCtrlEnd}, {"\x1b[Z", kShiftTab},
      // Alt keys
      {"\x1bq", alt_letter('Q')}, {"\x1bQ", alt_letter('Q')}, {"\x1bm", alt_letter('M')},
      {"\x1b" "1", alt_digit('1')}, {"\x1b" "0", alt_digit('0')}, {"\x1b-", kAltMinus},
      {"\x1b=", kAltEquals}, {"\x1b'", kAltApostrophe}, {"\x1b`", kAltGrave},
      // plain keys
      {"\x7f", kBackspace}, {"\x08", kBackspace}, {"\r", kEnter}, {"\n", kEnter},
      {"\x1bOM", kEnter}, {"\t", kTab}, {"a", 'a'}, {"~", '~'}, {"\x1bOq", '1'},
      // the Ctrl-F prefix
      {"\x06" "1", kF1}, {"\x06" "0", kF10}, {"\x06-", kF11}, {"\x06=", kF12},
      {"\x06s3", shift_function_key(3)}, {"\x06" "c0", ctrl_function_key(10)},
      {"\x06" "A9", alt_function_key(9)}, {"\x06m'", kAltApostrophe}, {"\x06M`", kAltGrave},
      {"\x06mq", alt_letter('Q')}, {"\x06m1", alt_digit('1')}, {"\x06m=", kAltEquals},
  };
  for (const Case& c : cases) {
    const std::string bytes = c.bytes;
    SCOPED_TRACE(testing::PrintToString(bytes));
    const DecodedKey alone = decode_key(bytes, false);
    EXPECT_EQ(alone.code, c.code);
    EXPECT_EQ(alone.length, bytes.size());
    const DecodedKey followed = decode_key(bytes + "x", false);
    EXPECT_EQ(followed.code, c.code);
    EXPECT_EQ(followed.length, bytes.size());
  }
}

// A key's first bytes alone wait for the rest; once the caller has waited,
// what is there is taken for what it can be.
TEST(KeyDecode, IncompletePrefixesWaitThenResolve) {
  struct Prefix {
    const char* bytes;
    int code_when_complete;
    size_t length_when_complete;  // 0: keeps waiting (the Ctrl-F prefix)
  };
  const Prefix prefixes[] = {
      {"\x1b", kEsc, 1},          {"\x1bO", alt_letter('O'), 2}, {"\x1bO2", alt_letter('O'), 2},
      {"\x1b[", 0, 2},            {"\x1b[1;5", 0, 5},            {"\x1b[[", 0, 3},
      {"\x1b\x1b", kEsc, 1},      {"\x06", 0, 0},                {"\x06s", 0, 0},
      {"\x06m", 0, 0},
      {"\xe2\x94", 0, 2},
  };
  for (const Prefix& p : prefixes) {
    SCOPED_TRACE(testing::PrintToString(std::string(p.bytes)));
    EXPECT_EQ(decode_key(p.bytes, false).length, 0u);
    const DecodedKey later = decode_key(p.bytes, true);
    EXPECT_EQ(later.code, p.code_when_complete);
    EXPECT_EQ(later.length, p.length_when_complete);
  }
  EXPECT_EQ(decode_key("", true).length, 0u);
}

// What the terminal backend waits for: a lone ESC (perhaps Alt-O) only for
// the Alt pause, a sequence begun with ESC [ or ESC O until it ends.
TEST(KeyDecode, OnlyALoneEscWaitsForTheAltPause) {
  const struct {
    const char* bytes;
    KeyWait wait;
  } cases[] = {
      {"\x1b", KeyWait::kAltPause},       {"\x1bO", KeyWait::kAltPause},    {"\x1b\x1b", KeyWait::kAltPause},
      {"\x1b\x1bO", KeyWait::kAltPause}, {"\x1b[", KeyWait::kToTheEnd},    {"\x1b[1;5", KeyWait::kToTheEnd},
      {"\x1bO2", KeyWait::kToTheEnd},    {"\x1b\x1b[2", KeyWait::kToTheEnd}, {"\x1b[[", KeyWait::kToTheEnd},
      {"\x06", KeyWait::kToTheEnd},      {"\x06s", KeyWait::kToTheEnd},    {"\xe2\x94", KeyWait::kToTheEnd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    ASSERT_EQ(decode_key(c.bytes, false).length, 0u);
    EXPECT_EQ(incomplete_wait(c.bytes), c.wait);
  }
}

// Every command key of form entry, the menus, the pick lists and field
// input, in each way a terminal sends it: the key itself, Esc then the key
// for an Alt key (Esc alone first, which waits for the pause), and the
// Ctrl-F prefix.
TEST(KeyDecode, EveryCommandKeyArrivesInEachSpellingATerminalSends) {
  struct Command {
    const char* name;
    int code;
    std::vector<std::string> spellings;
    char alt_of = 0;  // the key that, after Esc, gives this Alt key
  };
  const Command commands[] = {
      {"Tab", 9, {"\t"}},
      {"Enter", 13, {"\r", "\n", "\x1bOM"}},
      {"Esc", 27, {}},
      {"+", 43, {"+", "\x1bOk"}},
      {"Backspace", 8, {"\x7f", "\x08"}},
      {"Shift-Tab", 137, {"\x1b[Z"}},
      {"Alt-Q", 138, {"\x06mq"}, 'q'},
      {"Alt-R", 141, {"\x06mr"}, 'r'},
      {"Alt-T", 142, {"\x06mt"}, 't'},
      {"Alt-E", 140, {"\x06me"}, 'e'},
      {"Alt-S", 153, {"\x06ms"}, 's'},
      {"Alt-D", 154, {"\x06md"}, 'd'},
      {"Alt-F", 155, {"\x06mf"}, 'f'},
      {"Alt-K", 159, {"\x06mk"}, 'k'},
      {"Alt-L", 160, {"\x06ml"}, 'l'},
      {"Alt-'", 162, {"\x06m'"}, '\''},
      {"Alt-`", 163, {"\x06m`"}, '`'},
      {"F1", 181, {"\x1bOP", "\x1b[11~", "\x1b[[A", "\x06" "1"}},
      {"F2", 182, {"\x1bOQ", "\x1b[12~", "\x1b[[B", "\x06" "2"}},
      {"F3", 183, {"\x1bOR", "\x1b[13~", "\x1b[[C", "\x06" "3"}},
      {"F4", 184, {"\x1bOS", "\x1b[14~", "\x1b[[D", "\x06" "4"}},
      {"F5", 185, {"\x1b[15~", "\x1b[[E", "\x06" "5"}},
      {"F6", 186, {"\x1b[17~", "\x06" "6"}},
      {"F7", 187, {"\x1b[18~", "\x06" "7"}},
      {"F8", 188, {"\x1b[19~", "\x06" "8"}},
      {"F9", 189, {"\x1b[20~", "\x06" "9"}},
      {"F10", 190, {"\x1b[21~", "\x06" "0"}},
      {"Shift-F1", 206, {"\x1b[1;2P", "\x1bO2P", "\x06s1"}},
      {"Ctrl-F1", 216, {"\x1b[1;5P", "\x1b[11^", "\x06" "c1"}},
      {"Alt-F1", 226, {"\x1b[1;3P", "\x1b\x1bOP", "\x1b\x1b[11~", "\x06" "a1"}},
      {"Home", 193, {"\x1b[H", "\x1bOH", "\x1b[1~", "\x1b[7~"}},
      {"Up", 194, {"\x1b[A", "\x1bOA"}},
      {"PgUp", 195, {"\x1b[5~"}},
      {"Left", 197, {"\x1b[D"}},
      {"Right", 199, {"\x1b[C"}},
      {"End", 201, {"\x1b[F", "\x1bOF", "\x1b[4~", "\x1b[8~"}},
      {"Down", 202, {"\x1b[B", "\x1bOB"}},
      {"PgDn", 203, {"\x1b[6~"}},
      {"Ins", 204, {"\x1b[2~"}},
      {"Del", 205, {"\x1b[3~"}},
      {"Ctrl-Left", 237, {"\x1b[1;5D", "\x1bOd", "\x1bOD"}},
      {"Ctrl-Right", 238, {"\x1b[1;5C", "\x1bOc", "\x1bOC"}},
      {"Ctrl-End", 239, {"\x1b[1;5F", "\x1b[4;5~", "\x1b[8^"}},
      {"Ctrl-PgDn", 240, {"\x1b[6;5~", "\x1b[6^"}},
      {"Ctrl-Home", 241, {"\x1b[1;5H", "\x1b[1;5~", "\x1b[7^"}},
      {"Ctrl-PgUp", 254, {"\x1b[5;5~", "\x1b[5^"}},
      {"Alt-1", 242, {"\x06m1"}, '1'},
      {"Alt-9", 250, {"\x06m9"}, '9'},
      {"Alt-0", 251, {"\x06m0"}, '0'},
      {"Alt-minus", 252, {"\x06m-"}, '-'},
      {"Alt-equals", 253, {"\x06m="}, '='},
  };
  for (const Command& c : commands) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> spellings = c.spellings;
    if (c.alt_of != 0) spellings.push_back(std::string("\x1b") + c.alt_of);
    for (const std::string& bytes : spellings) {
      SCOPED_TRACE(testing::PrintToString(bytes));
      const DecodedKey k = decode_key(bytes, false);
      EXPECT_EQ(k.code, c.code);
      EXPECT_EQ(k.length, bytes.size());
    }
    if (c.alt_of != 0) {
      EXPECT_EQ(alt_key(c.alt_of), c.code);
      // Esc typed by hand: alone it waits for the pause, and the key after it
      // makes the pair the Alt key.
      EXPECT_EQ(decode_key("\x1b", false).length, 0u);
      EXPECT_EQ(incomplete_wait("\x1b"), KeyWait::kAltPause);
    }
  }
  // Esc itself: once the pause has passed with nothing after it.
  EXPECT_EQ(decode_key("\x1b", true).code, kEsc);
}

// Unknown or foreign input is consumed (code 0) so that it cannot block the
// keys behind it; where a prefix turns out not to be one, the next key stands.
TEST(KeyDecode, UnknownInputIsSkippedWithoutSwallowingTheNextKey) {
  const struct {
    const char* bytes;
    int code;
    size_t length;
  } cases[] = {
      {"\x1b[99~x", 0, 5},          // unknown function key number
      {"\x1b[I", 0, 3},             // focus report
      {"\x1bOzy", alt_letter('O'), 2},  // Alt-O, then z
      {"\x1b\r", kEsc, 1},          // Esc, then Enter
      {"\x1b\x1bq", kEsc, 1},       // Esc, then Alt-Q
      {"\x06x", 0, 1},              // Ctrl-F cancelled, x stays
      {"\x06sx", 0, 2},
      {"\x1b[1\x1b[A", 0, 3},       // broken sequence, then Up
      {"\x1b.", 0, 2},              // Alt + a key with no code
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    const DecodedKey k = decode_key(c.bytes, false);
    EXPECT_EQ(k.code, c.code);
    EXPECT_EQ(k.length, c.length);
  }
  // A run-away sequence is dropped rather than buffered for ever.
  const std::string endless = "\x1b[" + std::string(40, '1');
  EXPECT_EQ(decode_key(endless, false).length, endless.size());
}

TEST(KeyDecode, Utf8CharactersTypeTheirCodePageByte) {
  const struct {
    const char* bytes;
    int code;
    size_t length;
  } cases[] = {
      {"\xc3\xa9", 130, 2},        // e acute
      {"\xc3\xbcx", 129, 2},       // u umlaut, then x
      {"\xe2\x94\x80", 196, 3},    // box drawing horizontal
      {"\xc2\xbd", 171, 2},        // one half
      {"\xe2\x82\xac", 0, 3},      // euro sign: none in the code page
      {"\xf0\x9f\x98\x80", 0, 4},  // emoji
      {"\xff", 0, 1},              // not UTF-8
      {"\xc3" "a", 0, 1},          // broken sequence: the lead byte goes, 'a' stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    const DecodedKey k = decode_key(c.bytes, false);
    EXPECT_EQ(k.code, c.code);
    EXPECT_EQ(k.length, c.length);
  }
}

}  // namespace
}  // namespace ny94::platform
