#include "print/pdf_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace ny94::print {
namespace {

namespace fs = std::filesystem;

struct Word {
  std::string text;
  double x = 0, y = 0;
};

std::vector<Word> words_of(const fs::path& pdf, const fs::path& html) {
  const std::string command = "pdftotext -bbox '" + pdf.string() + "' '" + html.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(html);
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  std::vector<Word> words;
  const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
  for (std::sregex_iterator it(s.begin(), s.end(), word), end; it != end; ++it)
    words.push_back({(*it)[3].str(), std::stod((*it)[1].str()), std::stod((*it)[2].str())});
  return words;
}

void put(PrintedPage& page, int row, int column, const std::u32string& text, bool bold = false) {
  for (char32_t c : text) {
    PageCell& cell = page.at(row, column++);
    cell.glyph = c;
    cell.bold = bold;
  }
}

// The text of a page comes out of the PDF as the words it holds, in
// reading order, each at its column of the 10-pitch grid a quarter inch
// from the left edge: a normal stretch running into a bold one stays one
// word, line-drawing characters and a character outside the code page
// print, and nothing past column 80 does.
TEST(PdfRender, WordsStandOnTheGridInReadingOrder) {
  const fs::path dir = fs::path(::testing::TempDir()) / "ny94-pdf-render";
  fs::create_directories(dir);
  PrintedPage page;
  put(page, 0, 0, U"\u2502TOTAL");
  put(page, 0, 6, U"DUE", true);
  put(page, 0, 10, U"\u2550\u2550");
  put(page, 2, 5, U"EURO\u20ac");
  put(page, 2, 20, U"BOLD", true);
  put(page, 2, 79, U"XY");  // Y is in column 81
  const fs::path pdf = dir / "page.pdf";
  std::FILE* file = std::fopen(pdf.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(render_pdf_pages({page}, file));
  std::fclose(file);

  const std::vector<Word> words = words_of(pdf, dir / "page.html");
  const struct {
    const char* text;
    int column;
  } expected[] = {{"\u2502TOTALDUE", 0}, {"\u2550\u2550", 10}, {"EURO\u20ac", 5}, {"BOLD", 20}, {"X", 79}};
  ASSERT_EQ(words.size(), std::size(expected));
  for (size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(words[i].text, expected[i].text) << i;
    EXPECT_NEAR(words[i].x, 18 + 7.2 * expected[i].column, 0.05) << words[i].text;
  }
  EXPECT_EQ(words[0].y, words[1].y);
  EXPECT_LT(words[1].y, words[2].y);
  EXPECT_EQ(words[2].y, words[4].y);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace ny94::print
