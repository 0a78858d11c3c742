// The layout compiler: the bytes it writes for small sources and what it
// refuses, with file and line.
#include <gtest/gtest.h>

#include <string>

#include "ny94data/layout_source.h"
#include "ny94data/screen_source.h"

namespace ny94::data {
namespace {

// Takes ints so that command values above 127 and character literals can stand in one list; each
// is stored as a single byte.
std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s += static_cast<char>(b);
  return s;
}

// Form 4 with a text, an amount, a yes/no and a check box; form 8 for the
// keyword that makes it current.
struct Fixture {
  ScreenSource four, eight;
  LayoutForms forms;
  Fixture() {
    Diagnostics d;
    compile_screen_source("form 4\npage 1\nfield 3 2 A 10 payee\nfield 4 2 $ 12 wages\nfield 5 2 Y 1 itemize\n"
                          "field 6 2 B 1 status\nfield 7 2 X 10 gifts\n",
                          "f4.scr", four, d);
    compile_screen_source("form 8\npage 1\nfield 3 2 $ 12 alloc\n", "f8.scr", eight, d);
    EXPECT_TRUE(d.ok()) << d.text();
    forms[4] = LayoutForm{"IT112R", &four};
    forms[8] = LayoutForm{"IT203WA", &eight};
  }
  std::string compile(const std::string& source, std::string* errors = nullptr) {
    LayoutSource s;
    Diagnostics d;
    const bool ok = compile_layout_source(source, "t.lay", forms, s, d);
    if (errors) *errors = d.text();
    if (!ok) return {};
    std::string all;
    for (const auto& [name, data] : encode_layout(s, forms)) all += "<" + name + ">" + data;
    return all;
  }
  std::string errors(const std::string& source) {
    std::string e;
    compile(source, &e);
    return e;
  }
};

TEST(LayoutCompiler, DraftLineBytes) {
  Fixture f;
  std::string e;
  const std::string out = f.compile(
      "form 4\n"
      "section draft\n"
      "page 1\n"
      "|Total income          [wages      ]\n"
      "|   {SSN       }  <status=2> joint\n"
      "|\n",
      &e);
  // Every page starts from the printer's normal state (241).
  EXPECT_EQ(out, "<IT112R.P94>" + bytes({'/', '/', '1', 228, '1', 241,
                                         // "Total" as long word 30, " ", "income" as direct word 174
                                         175, 30, ' ', 174, 223, 23, 225, 1, 221,
                                         223, 4, 227, 'S', 'S', 'N', '*', 223, 18, 226, 3, 0, '2',
                                         223, 29, 'j', 'o', 'i', 'n', 't', 221,
                                         240}))
      << e;
}

TEST(LayoutCompiler, DataPlacesEverythingByColumnAndGraphicGoesToItsOwnFile) {
  Fixture f;
  std::string e;
  const std::string out = f.compile(
      "form 4\n"
      "section data\n"
      "page 2 always\n"
      "|[wages      ]\n"
      "section graphic\n"
      "page 1\n"
      "|┌──────┐\n"
      "|A      B  [wages      ]\n",
      &e);
  // Graphic text after text is spaced with blanks, not placed by 223 (a
  // carriage return and blanks on the printer).
  EXPECT_EQ(out, "<IT112R.P94>" + bytes({'/', '/', '2', 228, '2', 224, 241, 223, 1, 225, 1, 240}) + "<GXIT112R.P94>" +
                     bytes({'/', '/', '4', 228, '1', 241, 218, 242, 196, 5, 191, 221, 'A', 242, ' ', 5, 'B', 223, 11, 225, 1,
                            240}))
      << e;
}

TEST(LayoutCompiler, RunsSlashesCommandBytesAndOverlays) {
  Fixture f;
  std::string e;
  const std::string out = f.compile(
      "form 4\n"
      "section draft\n"
      "page 1\n"
      "|a//b ▀ \\[x\\]\n"                    // 223 is a command byte: written as 175 223
      "|Payee\n"
      "+      [payee   ]   {@B}\n"
      "|..........\n",
      &e);
  EXPECT_EQ(out, "<IT112R.P94>" + bytes({'/', '/', '1', 228, '1', 241, 'a', '/', 255, '/', 'b', ' ', 175, 223, ' ', '[', 'x',
                                         ']', 221, 'P', 'a', 'y', 'e', 'e', 223, 7, 225, 0, 223, 20, 237, 221, 242, '.', 9, 240}))
      << e;
}

// A Data page with a Draft page of the same identifier sends its laser form
// image (244, the name, "*") before its normal state; the image is the Draft
// page in PCL, two columns left as the Laser data print: its texts at their
// places, a rule for a run of "_", a box (four fills) where each value goes,
// bold where the Draft page switches it on, the cursor given back at the end.
TEST(LayoutCompiler, DataPagesSendTheirLaserFormImageDrawnFromTheDraftPage) {
  Fixture f;
  std::string e;
  const std::string out = f.compile(
      "form 4\n"
      "section draft\n"
      "page 1\n"
      "|  {@E}Wages{@F}   [wages      ]\n"
      "|______\n"
      "section data\n"
      "page 1\n"
      "|           [wages      ]\n"
      "page 2\n"
      "|           [wages      ]\n",
      &e);
  ASSERT_NE(out, "") << e;
  EXPECT_NE(out.find(bytes({'/', '/', '2', 228, '1', 244}) + "IT112R1*" + bytes({241, 223, 12})), std::string::npos);
  EXPECT_NE(out.find(bytes({228, '2', 241, 223, 12})), std::string::npos) << "page 2 has no Draft page, no image";
  const size_t at = out.find("<IT112R1.HP>");
  ASSERT_NE(at, std::string::npos);
  const std::string image = out.substr(at + 12);
  EXPECT_EQ(image.find("<"), std::string::npos) << "one image";
  EXPECT_NE(image.find("\x1b(s3B\x1b*p0x40YWages\x1b(s0B"), std::string::npos) << image;  // column 3, less 2
  // The box where the Data page prints the value: 13 cells from its column 12
  // (less 2: 0-based 9), 3 dots outside.
  EXPECT_NE(image.find("\x1b*p267x3Y\x1b*c396a2b0P"), std::string::npos) << image;
  EXPECT_NE(image.find("\x1b*p0x94Y\x1b*c180a2b0P"), std::string::npos) << "the rule of line 2: " << image;
  EXPECT_TRUE(image.ends_with("\x1b&f1S")) << image;
}

// The Data pages print their values on fewer lines than the Draft pages: in
// the image each Draft line goes to the Data line of its value, the texts
// between fill the lines between, losing blank lines only for want of room.
TEST(LayoutCompiler, LaserImageLinesFollowTheDataLinesOfTheirValues) {
  Fixture f;
  LayoutSource s;
  Diagnostics d;
  ASSERT_TRUE(compile_layout_source("form 4\nsection draft\npage 1\n|Title\n|\n|Sub\n|Wages [wages      ]\n|\n|Note\n"
                                    "section data\npage 1\n|\n|\n|      [wages      ]\n",
                                    "t.lay", f.forms, s, d))
      << d.text();
  EXPECT_EQ(draft_rows_on_data(s.sections[0].pages[0], s.sections[1].pages[0]), (std::vector<int>{0, -1, 1, 2, 3, 4}));
}

TEST(LayoutCompiler, KeywordThatMakesAnotherFormCurrentSwitchesTheFields) {
  Fixture f;
  // The field alloc belongs to form 8, so it is found only after {NYA}; the next check refuses the
  // same field without it.
  EXPECT_EQ(f.errors("form 4\nsection draft\npage 1\n|{NYA}[alloc      ]\n"), "");
  EXPECT_NE(f.errors("form 4\nsection draft\npage 1\n|[alloc      ]\n"), "");
  // Form 8's layout file takes the name of the attachment it prints.
  EXPECT_NE(f.compile("form 8\nsection draft\npage 1\n|x\n").find("<NY203ATT.P94>"), std::string::npos);
}

TEST(LayoutCompiler, RefusesWithFileAndLine) {
  Fixture f;
  std::string tall = "form 4\nsection draft\npage 1\n";
  for (int i = 0; i < 67; ++i) tall += "|x\n";
  const struct {
    std::string source;
    std::string error;
  } cases[] = {
      {"form 4\nsection draft\npage 1\n|[salary]\n", "t.lay:4: unknown field \"salary\" of IT112R\n"},
      {"form 4\nsection draft\npage 1\n|<itemize=Y>\n|{SPOUSE}\n", "t.lay:5: unknown keyword \"SPOUSE\"\n"},
      {"form 4\nsection draft\npage 1\n|" + std::string(72, ' ') + "[wages]\n",
       "t.lay:4: \"wages\" at column 73 prints 13 characters: past the page line of 80\n"},
      // Whole dollars print a place more than their width, as amounts do.
      {"form 4\nsection draft\npage 1\n|" + std::string(70, ' ') + "[gifts]\n",
       "t.lay:4: \"gifts\" at column 71 prints 11 characters: past the page line of 80\n"},
      {"form 4\nsection draft\npage 1\n|" + std::string(80, 'x') + "y\n",
       "t.lay:4: \"" + std::string(80, 'x') + "y\" at column 1 prints 81 characters: past the page line of 80\n"},
      {"form 4\nsection draft\npage 1\n|[wages]  line 1\n",
       "t.lay:4: \"wages\" at column 1 prints 13 characters and runs into \"line 1\" at column 10\n"},
      {tall, "t.lay:3: page 1 has 67 lines; a page holds 66\n"},
      {"form 4\nsection draft\n|x\n", "t.lay:3: a printed line stands in a page\n"},
      {"form 4\nsection draft\npage 1\n|é\n", "t.lay:4: character 'é' reads as a dictionary word and cannot be printed\n"},
      {"form 4\nsection draft\npage 1\n+[wages]\n", "t.lay:4: a \"+\" line adds to the printed line above it\n"},
      {"section draft\n", "t.lay:1: the first statement is \"form N\"\n"},
      {"form 4\nsection draft\npage 1\n|{@Q}\n", "t.lay:4: unknown control string \"@Q\" ({@A} ... {@M}: A B C D E F G I J K L M)\n"},
      {"form 4\nomit wages salary\nsection draft\npage 1\n|x\n", "t.lay:2: unknown field \"salary\" of IT112R\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.errors(c.source), c.error) << c.source;
}

}  // namespace
}  // namespace ny94::data
