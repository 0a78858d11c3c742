#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/headless_console.h"
#include "platform/keys.h"

namespace ny94::platform {
namespace {

TEST(Console, HeadlessDeliversQueuedKeysInOrder) {
  HeadlessConsole console;
  console.push_key('x');
  console.push_keys({keys::kF1, keys::kEnter});
  ASSERT_TRUE(console.push_script("{ESC}q"));
  EXPECT_FALSE(console.push_script("{NOPE}a")) << "a bad script queues nothing";
  EXPECT_EQ(console.keys_left(), 5u);
  for (int expected : {int('x'), keys::kF1, keys::kEnter, keys::kEsc, int('q')}) {
    EXPECT_TRUE(console.key_waiting(1000));
    EXPECT_EQ(console.read_key(), expected);
  }
  EXPECT_EQ(console.keys_left(), 0u);
  EXPECT_EQ(console.exhausted_reads(), 0);
}

TEST(Console, HeadlessKeepsWhatWasPresented) {
  HeadlessConsole console('M');
  EXPECT_EQ(console.display_type(), 'M');
  VideoMemory video;
  video.at(3, 5) = {'A', 0x70};
  console.present(video);
  video.at(3, 5).ch = 'B';
  EXPECT_EQ(console.last_presented().at(3, 5), (Cell{'A', 0x70})) << "a copy, not a view";
  EXPECT_EQ(console.presents(), 1);
  console.bell();
  console.bell();
  EXPECT_EQ(console.bells(), 2);
}

// Past the end of the script every read is answered, Esc and F10 in turn, so
// that any menu or form is left; a key is always "waiting" for that reason.
TEST(Console, HeadlessAnswersEscAndF10OnceTheScriptRunsOut) {
  HeadlessConsole console;
  console.push_key('1');
  EXPECT_EQ(console.read_key(), '1');
  EXPECT_TRUE(console.key_waiting(0));
  EXPECT_EQ(console.read_key(), keys::kEsc);
  EXPECT_EQ(console.read_key(), keys::kF10);
  EXPECT_EQ(console.read_key(), keys::kEsc);
  EXPECT_EQ(console.exhausted_reads(), 3);
}

TEST(ConsoleDeathTest, HeadlessEndsAProgramThatNeverFindsItsWayOut) {
  const auto read_forever = [] {
    HeadlessConsole console;
    for (int i = 0; i < 1000; ++i) console.read_key();
    std::fputs("still running after 1000", stderr);
    console.read_key();
  };
  EXPECT_EXIT(read_forever(), testing::ExitedWithCode(3), "still running after 1000headless key script exhausted");
}

TEST(Console, RowAndScreenText) {
  VideoMemory video;
  video.at(1, 1) = {0xC9, 0x1F};  // double-line corner
  video.at(1, 2) = {0xCD, 0x1F};
  video.at(2, 79) = {'o', 0x07};
  video.at(2, 80) = {'k', 0x07};
  video.at(25, 1) = {0x00, 0x00};
  EXPECT_EQ(row_text(video, 2, 79), "ok");
  EXPECT_EQ(row_text(video, 2, 78, 200), " ok") << "clamped to the screen";
  EXPECT_EQ(row_text(video, 1, 1, 2), "\xC9\xCD") << "bytes as they are";
  EXPECT_EQ(row_text(video, 2, 5, 4), "");

  const std::string text = screen_text(video);
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(text.substr(start, nl - start));
  lines.push_back(text.substr(start));
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0].substr(0, 6), "\xe2\x95\x94\xe2\x95\x90") << "graphics as their Unicode characters";
  EXPECT_EQ(lines[1], std::string(78, ' ') + "ok");
  EXPECT_EQ(lines[24], std::string(80, ' ')) << "byte 0 shows as a blank";
}

TEST(Cp437, EveryByteRoundTripsThroughItsGlyph) {
  for (int b = 1; b < 256; ++b) {
    const char32_t glyph = cp437_to_unicode(static_cast<uint8_t>(b));
    EXPECT_EQ(unicode_to_cp437(glyph), b) << "byte " << b;
  }
  const struct {
    uint8_t byte;
    char32_t glyph;
  } known[] = {{1, 0x263A}, {'A', 'A'}, {127, 0x2302}, {130, 0x00E9}, {179, 0x2502},
               {205, 0x2550}, {219, 0x2588}, {227, 0x03C0}, {255, 0x00A0}};
  for (const auto& k : known) EXPECT_EQ(cp437_to_unicode(k.byte), k.glyph) << "byte " << int(k.byte);
  EXPECT_EQ(cp437_to_unicode(0), U' ');
}

TEST(Cp437, CharactersOutsideTheCodePageHaveNoByte) {
  EXPECT_EQ(unicode_to_cp437(0x20AC), 0);   // euro sign
  EXPECT_EQ(unicode_to_cp437(0), 0);
  EXPECT_EQ(unicode_to_cp437(0x1F600), 0);
  EXPECT_EQ(unicode_to_cp437(0x03B2), 225) << "Greek beta types the sharp s";
  EXPECT_EQ(cp437_to_ascii(0xC9), '+');
  EXPECT_EQ(cp437_to_ascii(0xCD), '=');
  EXPECT_EQ(cp437_to_ascii(0xB3), '|');
}

}  // namespace
}  // namespace ny94::platform
