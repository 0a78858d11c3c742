#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ny94data/catalogue.h"
#include "ny94data/compiler.h"
#include "ny94data/fields_header.h"
#include "ny94data/keylists.h"
#include "ny94data/screen_source.h"

namespace ny94::data {
namespace {

std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s += static_cast<char>(b);
  return s;
}

std::string errors_of(const std::string& source) {
  ScreenSource s;
  Diagnostics d;
  compile_screen_source(source, "t.scr", s, d);
  return d.text();
}

TEST(DataCompilerScreen, FormRecordsByteForByte) {
  ScreenSource s;
  Diagnostics d;
  ASSERT_TRUE(compile_screen_source(R"(form 4
page 1
text 2 3 title "Total income"
field 5 60 $ 12 wages protected highlight
field 6 60 A 11 ssn code=SSN   # comment
field 7 60 B 1 box link=14
page 3
text 4 5 "-----"
)",
                                    "t.scr", s, d))
      << d.text();
  EXPECT_EQ(encode_screen(s),
            bytes({0x2D, 1,                                             // page 1
                   2, 3, 0x1A, 175, 30, ' ', 174, 0xFF,                 // "Total" " " "income", title colour
                   5, 60, 0x15, 0x8C, 0xFF,                             // $ highlighted, width 12 protected
                   6, 60, 0x00, 11, 0, 'S', 'S', 'N', 0xFF,             // no linked form, code string
                   7, 60, 0x01, 1, 14, 0xFF,                            // linked form, no code string
                   0x2D, 2,                                             // the skipped page, empty
                   0x2D, 3, 4, 5, 0x0A, 242, 5, '-', 0xFF,              // a run
                   0x7E}));
  // The generic layout: text takes width + 1 bytes, amounts 4 on even offsets.
  ASSERT_EQ(s.fields.size(), 3u);
  EXPECT_EQ(s.fields[0].offset, 0);
  EXPECT_EQ(s.fields[1].offset, 4);
  EXPECT_EQ(s.fields[2].offset, 16);
  EXPECT_EQ(s.record_size, 17);
}

TEST(DataCompilerScreen, MenuBoxAndItems) {
  ScreenSource s;
  Diagnostics d;
  ASSERT_TRUE(compile_screen_source("menu NYSCRN2.S94\npage 2\nbox 05 20 18 60\n"
                                    "item 7 24 \"1 Tax of the year ════►\"\n",
                                    "m.scr", s, d))
      << d.text();
  // Items keep their first byte and pack runs only: the selector reads them.
  EXPECT_EQ(encode_screen(s), bytes({0x2D, 1, 0x2D, 2,
                                     5, 20, 0x0A, '@', ' ', '0', '5', ' ', '2', '0', ' ', '1', '8', ' ', '6', '0', 0xFF,
                                     7, 24, 0x2B, '1', ' ', 'T', 'a', 'x', ' ', 'o', 'f', ' ', 't', 'h', 'e', ' ', 'y',
                                     'e', 'a', 'r', ' ', 242, 4, 205, 16, 0xFF, 0x7E}));
}

TEST(DataCompilerScreen, FixedLayoutsTakeTheProgramsOffsets) {
  // The statement form binds its head fields again on every page: fields 0
  // and 33 are the same member.
  std::string statement = "form 25\npage 1\nfield 3 20 A 41 heading protected offset=0\n"
                          "field 22 50 $ 12 total offset=42\nfield 4 20 A 40 title offset=46\n";
  for (int line = 0; line < 15; ++line) {
    statement += "field " + std::to_string(6 + line) + " 6 A 30 - offset=" + std::to_string(87 + 31 * line) + "\n";
    statement += "field " + std::to_string(6 + line) + " 50 $ 12 - offset=" + std::to_string(1482 + 4 * line) + "\n";
  }
  EXPECT_EQ(errors_of(statement + "page 2\nfield 3 20 A 41 - offset=0\n"), "");
  EXPECT_EQ(errors_of(statement + "page 2\nfield 3 20 A 40 - offset=0\n"),
            "t.scr:37: bytes 0 to 40 overlap the field on line 3\n");
  EXPECT_EQ(errors_of("form 10\npage 1\nfield 5 72 Y 1 a offset=0\nfield 6 72 Y 1 b offset=2\n"),
            "t.scr:4: field 1 is bound to offset 1, not 2\n");
}

TEST(DataCompilerScreen, RefusesWhatBreaksALimit) {
  struct Case {
    std::string source;
    std::string error;  // expected beginning of the first error
  };
  const std::string form = "form 4\npage 1\n";
  const std::string menu = "menu NYSCRN1.S94\npage 2\n";
  const Case cases[] = {
      {"page 1\n", "t.scr:1: the screen must begin with"},
      {"form 27\n", "t.scr:1: form number 27 is not 1 to 26"},
      {"menu NYSCRN5.S94\n", "t.scr:1: menu screen file must be NYSCRN1.S94 to NYSCRN4.S94"},
      {"form 4\ntext 3 3 \"x\"\n", "t.scr:2: statement before the first \"page\""},
      {"form 4\npage 2\npage 2\n", "t.scr:3: page 2 after page 2: page numbers must increase"},
      {"form 4\npage 256\n", "t.scr:2: page 256 is not 1 to 255"},
      {"menu NYSCRN1.S94\npage 50\n", "t.scr:2: page 50 is not 1 to 49"},
      {form + "text 0 1 \"x\"\n", "t.scr:3: row 0 is not 1 to 25"},
      {form + "text 26 1 \"x\"\n", "t.scr:3: row 26 is not 1 to 25"},
      {form + "text 3 81 \"x\"\n", "t.scr:3: column 81 is not 1 to 80"},
      {form + "text 3 75 \"abcdefg\"\n", "t.scr:3: runs to column 81, past column 80"},
      {form + "text 3 1 \"x\"\ntext 4 75 \"Multiply\"\n", "t.scr:4: runs to column 82"},
      {"form 4\npage 1\ntext 1 10 \"x\"\n", "t.scr:3: row 1 of page 1 left of column 20"},
      {"form 4\npage 2\ntext 1 60 \"abcdefg\"\n", "t.scr:3: row 1 right of column 65 holds the clock"},
      {"form 4\npage 1\ntext 1 20 \"x\"\ntext 2 1 \"y\"\n", "t.scr:3: a text on row 1 of page 1 must be the page's last line"},
      {form + "text 3 1 \"@ 01 01 05 05\"\n", "t.scr:3: the page's first text line begins with \"@\""},
      {form + "text 3 1 \"caf\xC3\xA9\"\n", "t.scr:3: '\xC3\xA9' (byte 82h) cannot be stored"},
      {form + "text 3 1 \"a\\xFF\"\n", "t.scr:3: '\xC2\xA0' (byte FFh) cannot be stored in a screen text: the byte ends"},
      {form + "text 3 1 \"a\\q\"\n", "t.scr:3: unknown escape \\q"},
      {form + "text 3 1 \"open\n", "t.scr:3: quoted text is not closed"},
      {form + "text 3 1 \"x\"\nbox 01 01 05 05\n", "t.scr:4: \"box\" must come first on its page"},
      {form + "box 05 60 03 70\n", "t.scr:3: box 5 60 3 70 is not a box"},
      {menu + "item 5 20 \" Yes\"\n", "t.scr:3: a menu item must begin with its key"},
      {menu + "item 5 1 \"Yes\"\n", "t.scr:3: a menu item is highlighted with a blank on each side"},
      {form + "field 3 1 Q 5 x\n", "t.scr:3: field type \"Q\" is not one of"},
      {form + "field 3 1 A 0 x\n", "t.scr:3: field width 0 is not 1 to 127"},
      {form + "field 3 1 A 128 x\n", "t.scr:3: field width 128 is not 1 to 127"},
      {form + "field 3 75 A 10 x\n", "t.scr:3: runs to column 84"},
      {form + "field 3 1 A 5 2x\n", "t.scr:3: field name \"2x\" is not a usable C++ name"},
      {form + "field 3 1 A 5 union\n", "t.scr:3: field name \"union\" is not a usable C++ name"},
      {form + "field 3 1 A 5 x\nfield 4 1 A 5 x\n", "t.scr:4: field name \"x\" already used on line 3"},
      {form + "field 3 1 A 5 x link=27\n", "t.scr:3: link=27 is not a form 1 to 26"},
      {form + "field 3 1 A 5 x protected protected\n", "t.scr:3: \"protected\" given twice"},
      {form + "field 3 1 A 5 x offset=0\n", "t.scr:3: form 4 is laid out from its field types: no offset="},
      {menu + "field 3 1 A 5 x offset=0\n", "t.scr:3: menu fields have no record offset"},
      {"form 10\npage 1\nfield 3 1 Y 1 x\n", "t.scr:3: form 10 binds its fields to fixed members: offset= is required"},
      {"form 10\npage 1\nfield 3 1 Y 1 x offset=464\n", "t.scr:3: offset 464 + 1 bytes lies beyond the record"},
      {"form 10\npage 1\nfield 3 1 A 5 x offset=0\nfield 4 1 Y 1 y offset=1\n",
       "t.scr:4: bytes 1 to 1 overlap the field on line 3"},
      {"form 22\npage 1\nfield 3 1 $ 9 a\nfield 3 11 $ 9 b\nfield 3 21 $ 9 c\nfield 3 31 $ 9 d\n"
       "field 3 41 $ 9 e\nfield 3 51 $ 9 f\nfield 3 61 $ 9 g\nfield 4 1 $ 9 h\n",
       "t.scr:10: the fields take 32 bytes here, more than the record of 28 bytes of form 22"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const std::string errors = errors_of(c.source);
    EXPECT_EQ(errors.substr(0, c.error.size()), c.error) << errors;
  }
}

TEST(DataCompilerScreen, RefusesScreensBeyondTheBuffers) {
  std::string many_lines = "form 4\npage 1\n";
  for (int i = 0; i < 257; ++i) many_lines += "text 3 1 \"x\"\n";
  EXPECT_NE(errors_of(many_lines).find("t.scr:259: more than 256 text lines"), std::string::npos);

  std::string many_fields = "form 26\npage 1\n";
  for (int i = 0; i < 257; ++i) many_fields += "field 3 1 B 1 -\n";
  EXPECT_NE(errors_of(many_fields).find("t.scr:259: more than 256 fields"), std::string::npos);

  // 100 lines of 70 bytes and a NUL each hold 7,100 bytes: the 99th crosses 7,000.
  std::string unpackable;
  for (int k = 0; k < 70; ++k) unpackable += static_cast<char>('a' + k % 3);
  std::string long_texts = "form 4\npage 1\n";
  for (int i = 0; i < 100; ++i) long_texts += "text 3 1 \"" + unpackable + "\"\n";
  EXPECT_NE(errors_of(long_texts).find("t.scr:101: the screen's texts take more than 7000 bytes"), std::string::npos);
}

TEST(DataCompilerHeader, NamedFieldsWithIndexOffsetTypeAndWidth) {
  ScreenSource generic, menu;
  Diagnostics d;
  ASSERT_TRUE(compile_screen_source("form 8\npage 1\nfield 4 64 $ 12 fed_wages\nfield 5 64 B 1 -\n"
                                    "page 2\nfield 6 71 I 5 total_days\n",
                                    "g.scr", generic, d));
  ASSERT_TRUE(compile_screen_source("menu NYSCRN3.S94\npage 9\nfield 4 4 $ 10 summary\n", "m.scr", menu, d));
  std::vector<CatalogueEntry> catalogue(27);
  catalogue[8].form = 8;
  catalogue[8].name = "IT203WA";
  const std::string header = fields_header(catalogue, {&menu, &generic});
  for (const char* expected : {"namespace ny94::fields {", "namespace IT203WA {\ninline constexpr int kForm = 8;\n"
                               "inline constexpr int kFieldCount = 3;\ninline constexpr int kRecordSize = 8;\n"
                               "inline constexpr Field fed_wages{0, 0, '$', 12};\n"
                               "inline constexpr Field total_days{2, 6, 'I', 5};\n}  // namespace IT203WA",
                               "namespace NYSCRN3 {\ninline constexpr const char* kMenuFile = \"NYSCRN3.S94\";\n"
                               "inline constexpr int kFieldCount = 1;\ninline constexpr Field summary{0, -1, '$', 10};\n"}) {
    EXPECT_NE(header.find(expected), std::string::npos) << expected << "\nin\n" << header;
  }
  // Forms come before the menus.
  EXPECT_LT(header.find("namespace IT203WA"), header.find("namespace NYSCRN3"));
}

std::string catalogue_source(int lines = 27) {
  std::string s = "# form | name | title | kind | copies | note\n";
  for (int i = 0; i < lines; ++i) {
    s += std::to_string(i) + " | F" + std::to_string(i) + " | Title " + std::to_string(i) + " | N | " +
         std::to_string(i % 3) + " |" + (i == 4 ? " note" : "") + "\n";
  }
  return s;
}

TEST(DataCompilerCatalogue, WritesFiveCommaTerminatedFieldsPerLine) {
  std::vector<CatalogueEntry> entries;
  Diagnostics d;
  ASSERT_TRUE(parse_catalogue(catalogue_source(), "c.cat", entries, d)) << d.text();
  const std::string out = encode_catalogue(entries);
  EXPECT_TRUE(out.starts_with("F0,Title 0,N,0,,\nF1,Title 1,N,1,,\nF2,Title 2,N,2,,\n"));
  EXPECT_NE(out.find("\nF4,Title 4,N,1,note,\n"), std::string::npos);
  EXPECT_TRUE(out.ends_with("\nF26,Title 26,N,2,,\n"));
}

TEST(DataCompilerCatalogue, RefusesBadLines) {
  struct Case {
    std::string from, to, error;
  };
  const Case cases[] = {
      {"Title 5 |", "Title, 5 |", "c.cat:7: \"Title, 5\" must be printable ASCII without commas"},
      {"| F5 |", "| FORM0005X |", "c.cat:7: name \"FORM0005X\" must be 1 to 8 capital letters"},
      {"| F5 |", "| F-5 |", "c.cat:7: name \"F-5\""},
      {"| F5 |", "| F4 |", "c.cat:7: name \"F4\" is already form 4"},
      {"Title 5 |", "A title much longer than thirty-two |", "c.cat:7: title must be 1 to 30 characters"},
      {"5 | F5", "6 | F5", "c.cat:7: form 5 expected here"},
      {"| N | 2 |\n", "| N | 300 |\n", "c.cat:7: copies must be a number 0 to 255"},
  };
  for (const Case& c : cases) {
    std::string source = catalogue_source();
    const size_t line5 = source.find("\n5 | F5");
    const size_t at = source.find(c.from, line5);
    ASSERT_NE(at, std::string::npos) << c.from;
    source.replace(at, c.from.size(), c.to);
    std::vector<CatalogueEntry> entries;
    Diagnostics d;
    EXPECT_FALSE(parse_catalogue(source, "c.cat", entries, d));
    EXPECT_EQ(d.text().substr(0, c.error.size()), c.error) << d.text();
  }
  std::vector<CatalogueEntry> entries;
  Diagnostics d;
  EXPECT_FALSE(parse_catalogue(catalogue_source(26), "c.cat", entries, d));
  EXPECT_EQ(d.text(), "c.cat:27: the catalogue lists 26 forms, not 27 (0 to 26)\n");
}

TEST(DataCompilerKeyLists, HeaderColumnsAndEntries) {
  std::vector<KeyList> lists;
  Diagnostics d;
  ASSERT_TRUE(parse_key_lists("# counties\nlist COU 12\nALBANY\n  ST. LAWRENCE  \n\nlist ST 2\nNY\n", "k.key", lists, d));
  ASSERT_TRUE(check_key_lists(lists, "k.key", d));
  EXPECT_EQ(encode_key_lists(lists), "#COU  12\nALBANY\nST. LAWRENCE\n#ST   02\nNY\n");
}

TEST(DataCompilerKeyLists, RefusesWhatTheLoaderCannotHold) {
  struct Case {
    std::string source, error;
  };
  std::string ten_lists;
  for (int i = 0; i < 10; ++i) ten_lists += "list L" + std::to_string(i) + " 1\nx\n";
  std::string too_big = "list A 99\n";
  for (int i = 0; i < 20; ++i) too_big += "x\n";
  too_big += "list B 1\nx\n";  // 20 x 100 + 2 bytes
  const Case cases[] = {
      {"ALBANY\n", "k.key:1: entry before the first \"list NAME WIDTH\""},
      {"list COU 5\nALBANY\n", "k.key:2: entry \"ALBANY\" is longer than the list's width 5"},
      {"list COUNTY 5\nX\n", "k.key:1: list name \"COUNTY\" must be 1 to 4"},
      {"list C 100\nX\n", "k.key:1: list width must be 1 to 99"},
      {"list C 1\nX\nlist C 1\nY\n", "k.key:3: list \"C\" already given on line 1"},
      {"list C 1\n", "k.key:1: list \"C\" has no entries"},
      {ten_lists, "k.key:19: more than 9 lists"},
      {too_big, "k.key:22: the lists take 2002 bytes here, more than the store of 2000 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    std::vector<KeyList> lists;
    Diagnostics d;
    if (parse_key_lists(c.source, "k.key", lists, d)) check_key_lists(lists, "k.key", d);
    EXPECT_EQ(d.text().substr(0, c.error.size()), c.error) << d.text();
  }
}

// A complete set of sources: the catalogue, a one-line screen for each form
// and the four menu files.
std::vector<SourceFile> minimal_sources() {
  std::vector<SourceFile> sources;
  auto add = [&](std::string path, std::string text) { sources.push_back({path, "data/" + path, std::move(text)}); };
  add("catalogue/forms.cat", catalogue_source());
  for (int form = 1; form <= 26; ++form) {
    std::string text = "form " + std::to_string(form) + "\npage 1\ntext 2 2 \"Data " + std::to_string(form) + "\"\n";
    if (form == 4) text += "field 3 2 A 12 county code=COU\n";
    add("screens/f" + std::to_string(form) + ".scr", text);
  }
  for (int m = 1; m <= 4; ++m) add("menus/m" + std::to_string(m) + ".scr", "menu NYSCRN" + std::to_string(m) + ".S94\npage 1\n");
  add("keylists/lists.key", "list COU 12\nALBANY\n");
  add("README.md", "notes");
  return sources;
}

const std::string* output(const BuildOutput& out, const std::string& name) {
  for (const auto& [file, bytes] : out.files) {
    if (file == name) return &bytes;
  }
  return nullptr;
}

TEST(DataCompilerBuild, WritesEveryDataFile) {
  BuildOutput out;
  Diagnostics d;
  ASSERT_TRUE(compile_sources(minimal_sources(), out, d)) << d.text();
  for (const char* name : {"NYSCRN1.S94", "NYSCRN2.S94", "NYSCRN3.S94", "NYSCRN4.S94", "NYFORMS.S94"}) {
    EXPECT_NE(output(out, name), nullptr) << name;
  }
  ASSERT_NE(output(out, "VO94.KEY"), nullptr);
  EXPECT_EQ(*output(out, "VO94.KEY"), "#COU  12\nALBANY\n");
  const std::string* vo94 = output(out, "VO94.S94");
  ASSERT_NE(vo94, nullptr);
  // Form k's data start at the k-th offset of the header and end with "~"
  // right before the next form's.
  auto offset = [&](int k) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>((*vo94)[static_cast<size_t>(4 * (k - 1) + i)]);
    return v;
  };
  EXPECT_EQ(offset(1), 108u);
  EXPECT_EQ(offset(27), 0u);
  for (int k = 1; k <= 26; ++k) {
    const std::string expected = bytes({0x2D, 1, 2, 2, 0x0A}) + "Data " + std::to_string(k);
    EXPECT_EQ(vo94->substr(offset(k), expected.size()), expected) << k;
    const size_t end = k < 26 ? offset(k + 1) : vo94->size();
    EXPECT_EQ((*vo94)[end - 1], '~') << k;
  }
  EXPECT_NE(out.fields_header.find("namespace F4 {"), std::string::npos);
}

TEST(DataCompilerBuild, ChecksAcrossSources) {
  struct Case {
    std::string path, text;  // replaces (or, when new, adds) a source
    std::string error;
  };
  const Case cases[] = {
      {"screens/f7.scr", "", "data/catalogue/forms.cat:9: form 7 has no screen source in data/screens"},
      {"screens/f8.scr", "form 7\npage 1\n", "data/screens/f8.scr:1: form 7 already comes from data/screens/f7.scr"},
      {"menus/m2.scr", "menu NYSCRN1.S94\npage 1\n", "data/menus/m2.scr:1: NYSCRN1.S94 already comes from"},
      {"menus/m3.scr", "form 3\npage 1\n", "data/menus/m3.scr:1: data/menus holds menu screens"},
      {"screens/f4.scr", "form 4\npage 1\nfield 3 2 A 11 county code=COU\n",
       "data/screens/f4.scr:3: field width 11 is narrower than the entries (12) of list COU"},
      {"screens/f26.scr", "form 26\npage 255\n", "data/screens/f26.scr:2: the forms' pages need more than 1024 page slots"},
      {"extras/topics.txt", "x", "data/extras/topics.txt:1: no data file is built from this source"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::vector<SourceFile> sources = minimal_sources();
    bool replaced = false;
    for (SourceFile& f : sources) {
      if (f.path == c.path) {
        f.text = c.text;
        replaced = true;
      }
    }
    if (!replaced) sources.push_back({c.path, "data/" + c.path, c.text});
    if (c.text.empty()) std::erase_if(sources, [&](const SourceFile& f) { return f.path == c.path; });
    // Many pages on every form to run out of page slots.
    if (c.path == "screens/f26.scr") {
      for (SourceFile& f : sources) {
        if (f.path.starts_with("screens/") && f.path != c.path) f.text += "page 30\n";
      }
    }
    BuildOutput out;
    Diagnostics d;
    EXPECT_FALSE(compile_sources(sources, out, d));
    EXPECT_NE(d.text().find(c.error), std::string::npos) << d.text();
  }
  // A form whose source has errors is not reported missing besides.
  std::vector<SourceFile> sources = minimal_sources();
  for (SourceFile& f : sources) {
    if (f.path == "screens/f7.scr") f.text = "form 7\npage 1\ntext 0 1 \"x\"\n";
  }
  BuildOutput out;
  Diagnostics d;
  EXPECT_FALSE(compile_sources(sources, out, d));
  EXPECT_EQ(d.text(), "data/screens/f7.scr:3: row 0 is not 1 to 25\n");
}

}  // namespace
}  // namespace ny94::data
