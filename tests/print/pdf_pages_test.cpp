#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "print/driver.h"
#include "print/pdf_pages.h"

namespace ny94::print {
namespace {

settings::PrinterCodes codes_of(const std::string& driver) {
  settings::PrinterCodes c;
  reset_codes(c);
  parse_driver(driver, c);
  return c;
}

std::string text_of(const PrintedPage& page, int row, int from, int count) {
  std::string out;
  for (int c = from; c < from + count; ++c) {
    const char32_t g = page.at(row, c).glyph;
    out += g < 128 ? static_cast<char>(g) : '?';
  }
  return out;
}

TEST(PrintedPages, ControlStringsAreRecognisedAndUnderlineFollowsCAndD) {
  const auto codes = codes_of("C=\"\x1b&d0D\"\nD=\"\x1b&d@\"\nK=\"\x1b&l66P\"\n");
  const auto pages = read_pages("\x1b&l66PAB\x1b&d0D C\x1b&d@D\x1b*t300R\r\n", codes);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(text_of(pages[0], 0, 0, 5), "AB CD");
  EXPECT_FALSE(pages[0].at(0, 1).underline);
  EXPECT_TRUE(pages[0].at(0, 2).underline) << "the blank between C and D";
  EXPECT_TRUE(pages[0].at(0, 3).underline);
  EXPECT_FALSE(pages[0].at(0, 4).underline);
  EXPECT_EQ(text_of(pages[0], 0, 5, 3), "   ") << "an unknown PCL sequence is passed over";
}

TEST(PrintedPages, FormFeedsLineFeedsAndCarriageReturnsMoveTheHead) {
  const auto pages = read_pages("ONE\r\n\r\n   X\rAB\fTWO\f", codes_of(""));
  ASSERT_EQ(pages.size(), 2u) << "nothing after the last form feed";
  EXPECT_EQ(text_of(pages[0], 0, 0, 3), "ONE");
  EXPECT_EQ(text_of(pages[0], 2, 0, 4), "AB X") << "overstrike: the blank leaves X alone";
  EXPECT_EQ(text_of(pages[1], 0, 0, 3), "TWO");
}

TEST(PrintedPages, ALineFeedPastTheSixtySixthLineStartsANewPage) {
  std::string bytes;
  for (int i = 0; i < 67; ++i) bytes += "L\r\n";
  const auto pages = read_pages(bytes, codes_of(""));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(text_of(pages[1], 0, 0, 1), "L");
}

TEST(PrintedPages, BoxCharactersAreTheirUnicodeGlyphs) {
  const auto pages = read_pages("\xc9\xcd\xbb", codes_of(""));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].at(0, 0).glyph, U'╔');
  EXPECT_EQ(pages[0].at(0, 2).glyph, U'╗');
}

// What a laser form image draws with: the cursor put in dots (text on the
// line that holds the baseline), the stroke weight, rectangle fills kept as
// rules, the cursor pushed and popped so the data after the image print from
// where they were.
TEST(PrintedPages, LaserImagePclPlacesTextAndRulesAndGivesTheCursorBack) {
  const auto codes = codes_of("");  // bold from the PCL stroke weight, whatever the driver
  const auto pages = read_pages(
      "\x1b&l2a0o6d0e66F\x1b&f0S\x1b*p60x140YCap\x1b(s3BB\x1b(s0B\x1b*p30x97Y\x1b*c90a2b0P\x1b*p0x0Y\x1b*c5a5b1P\x1b&f1S"
      "DATA\r\n",
      codes);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(text_of(pages[0], 2, 2, 4), "CapB") << "140 dots is line 3, 60 dots column 3";
  EXPECT_FALSE(pages[0].at(2, 4).bold);
  EXPECT_TRUE(pages[0].at(2, 5).bold);
  ASSERT_EQ(pages[0].rules.size(), 1u) << "a pattern fill (1P) is not a black rule";
  EXPECT_EQ(pages[0].rules[0].x, 30);
  EXPECT_EQ(pages[0].rules[0].y, 97);
  EXPECT_EQ(pages[0].rules[0].width, 90);
  EXPECT_EQ(pages[0].rules[0].height, 2);
  EXPECT_EQ(text_of(pages[0], 0, 0, 4), "DATA") << "the cursor popped back to the top";
}

// On HP the normal state (241: A M D F J K) remembers the cursor with M and
// K gives it back, so a long Graphic job, whose every value stands between
// M and L, never fills the printer's stack of 20 places: the values of the
// 30th page still print on their own lines.
TEST(PrintedPages, TheNormalStateOfEveryPageLeavesTheHpCursorStackAsItWas) {
  std::ifstream in(std::string(NY94_PROGRAM_DIR) + "/HP.DRV", std::ios::binary);
  const auto codes = codes_of(std::string(std::istreambuf_iterator<char>(in), {}));
  std::string page;
  for (char letter : {'A', 'M', 'D', 'F', 'J', 'K'}) page += codes.sent(letter);
  page += "HEAD\r\n" + std::string(codes.sent('M')) + "VALUE" + std::string(codes.sent('L')) + "\r\nNEXT\r\n\f";
  std::string bytes;
  for (int n = 0; n < 30; ++n) bytes += page;
  const auto pages = read_pages(bytes, codes);
  ASSERT_EQ(pages.size(), 30u);
  for (const PrintedPage& p : pages) {
    EXPECT_EQ(text_of(p, 0, 0, 4), "HEAD");
    EXPECT_EQ(text_of(p, 1, 0, 5), "VALUE");
    EXPECT_EQ(text_of(p, 2, 0, 4), "NEXT");
  }
}

// Every page's cells as text, with the underlined cells marked.
std::string pages_text(const std::vector<PrintedPage>& pages) {
  std::string out;
  for (const PrintedPage& page : pages) {
    for (const PageCell& cell : page.cells) out += (cell.underline ? "_" : "") + std::to_string(cell.glyph) + ",";
    out += "\f";
  }
  return out;
}

// A job read in two pieces, cut anywhere (inside a control string, an
// escape sequence, a line end), makes the same pages as read in one, and
// each page is handed on when it is ejected.
TEST(PrintedPages, AJobReadInPiecesMakesTheSamePagesWhereverItIsCut) {
  const auto codes = codes_of("C=\"\x1b&d0D\"\nD=\"\x1b&d@\"\nK=\"\x1b&l66P\"\n");
  const std::string job = "\x1b&l66PAB\x1b&d0D C\x1b&d@D\x1b*t300R\r\nX\fT\x1b(s0p12H\tW\r\n\f\x1b&d0DE";
  const std::string whole = pages_text(read_pages(job, codes));
  for (size_t cut = 0; cut <= job.size(); ++cut) {
    std::vector<PrintedPage> pages;
    PageReader reader(codes, [&](const PrintedPage& page) { pages.push_back(page); });
    reader.feed(std::string_view(job).substr(0, cut));
    const size_t before = pages.size();
    reader.feed(std::string_view(job).substr(cut));
    EXPECT_EQ(pages.size(), 2u) << "both form feeds read before the end";
    reader.finish();
    EXPECT_EQ(pages_text(pages), whole) << "cut at " << cut;
    EXPECT_EQ(reader.pages(), 3);
    EXPECT_EQ(before, static_cast<size_t>(std::count(job.begin(), job.begin() + static_cast<std::ptrdiff_t>(cut), '\f')))
        << "a page goes on at its form feed, cut at " << cut;
  }
}

// A sequence that never ends before the job does is read to the end of the
// job, not kept for more bytes.
TEST(PrintedPages, AnEscapeCutOffByTheEndOfTheJobEndsIt) {
  std::vector<PrintedPage> pages;
  PageReader reader(codes_of(""), [&](const PrintedPage& page) { pages.push_back(page); });
  reader.feed("A\r\n\x1b&l12");
  EXPECT_TRUE(pages.empty());
  reader.finish();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(text_of(pages[0], 0, 0, 1), "A");
  EXPECT_EQ(text_of(pages[0], 1, 0, 3), "   ");
}

}  // namespace
}  // namespace ny94::print
