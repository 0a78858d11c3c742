// The data files the build delivers into the program directory, read the way
// the program reads them.
#include <gtest/gtest.h>

#include "support/delivered_screens.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ny94/fields.h"
#include "ny94data/screen_source.h"
#include "platform/headless_console.h"
#include "platform/machine.h"
#include "screen/formtable.h"
#include "screen/packed.h"
#include "screen/screenfile.h"
#include "screen/ui.h"

namespace ny94 {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exactly as stored, with no newline translation, so offsets and line
// ends can be checked. A file that cannot be opened gives an empty string, not an error, which is
// why callers test the text or its size before indexing.
std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string program_file(const std::string& name) { return read(fs::path(NY94_PROGRAM_DIR) / name); }

// The helpers read the menus held in s.store, so form 0 must have been loaded with load_screen
// before either is called.
struct Program : test::DeliveredScreens {

  // First characters of the menu items of a page of the menu screens.
  std::string item_keys(int page) const {
    const screen::PageRange r = screen::page_range(s, 0, page);
    std::string keys;
    // The page's lines form a half-open range: end_line is one past the last line, so lines_on can
    // subtract the two without adding 1.
    for (int i = r.first_line; i < r.end_line; ++i) {
      const screen::TextLine& line = s.store.menus.lines[static_cast<size_t>(i)];
      // Keys are collected in line order, so the expected strings check the order of the items as
      // well as their letters.
      if (line.menu_item()) keys += s.store.menus.line_text(line)[0];
    }
    return keys;
  }
  int lines_on(int page) const {
    const screen::PageRange r = screen::page_range(s, 0, page);
    return r.end_line - r.first_line;
  }
};

TEST(DataFilesCatalogue, TwentySevenLinesOfFiveFields) {
  const std::string text = program_file("NYFORMS.S94");
  ASSERT_FALSE(text.empty());
  // The split below depends on this. Without a final newline, find would return npos, end + 1
  // would wrap to 0, and the loop would start over for ever.
  ASSERT_EQ(text.back(), '\n');
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  ASSERT_EQ(lines.size(), 27u);
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    // The fifth field is closed by a comma too, hence five commas and not four. Because the file
    // is read in binary, the next check also rejects a carriage return before the newline.
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 5);
    EXPECT_EQ(line.back(), ',');
    const std::string name = line.substr(0, line.find(','));
    EXPECT_GE(name.size(), 1u);
    EXPECT_LE(name.size(), 8u);
    EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
  }

  Program p;
  ASSERT_EQ(screen::load_catalogue(p.s), 1);
  const screen::FormTable& forms = p.s.forms;
  // Worksheets are listed apart; the NYC-203 has a posting slot for three
  // earners, the Y-203 for two (its third would fall on slot 406), the
  // form 4 credit one copy.
  for (int form : {12, 22, 23, 24}) EXPECT_EQ(forms[form].kind, 'Y') << form;
  // Forms 1 to 21 other than 12 must not be worksheets. The kinds of 25 and 26 are left open here;
  // only their copy limits are checked below.
  for (int form = 1; form <= 21; ++form) {
    if (form != 12) {
      EXPECT_NE(forms[form].kind, 'Y') << form;
    }
  }
  EXPECT_EQ(forms[19].max_copies, 3);
  EXPECT_EQ(forms[21].max_copies, 2);
  EXPECT_EQ(forms[4].max_copies, 1);
  EXPECT_GT(forms[25].max_copies, 1);
  EXPECT_GT(forms[26].max_copies, 1);
  for (int form = 1; form <= 26; ++form) {
    // A statement's 41-character heading is the title, " Line " and a label.
    EXPECT_LE(forms[form].title.size() + 6 + 3, 41u) << forms[form].title;
  }
}

TEST(DataFilesScreens, HeaderPointsAtEachFormsFirstPage) {
  const std::string file = program_file("VO94.S94");
  // The header is 27 offsets of four bytes, 108 in all, so this makes every header read below stay
  // inside the file.
  ASSERT_GT(file.size(), 108u);
  // Entries count from 1 and are stored low byte first: entry 1 is bytes 0 to 3, entry 27 bytes
  // 104 to 107. The bytes 6C 00 00 00 give 108. The cast to uint8_t stops a byte of 0x80 or more
  // from being sign-extended over the higher bits.
  auto offset = [&](int k) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(file[static_cast<size_t>(4 * (k - 1) + i)]);
    return static_cast<size_t>(v);
  };
  EXPECT_EQ(offset(27), 0u);
  for (int k = 1; k <= 26; ++k) {
    SCOPED_TRACE(k);
    // Offsets count from the start of the file, header included. The assertion leaves room for the
    // two opening bytes before substr takes them.
    ASSERT_LT(offset(k) + 1, file.size());
    EXPECT_EQ(file.substr(offset(k), 2), std::string("-\x01"));
    // A form runs up to the start of the next one. Entry 27 holds 0 and cannot serve as an end, so
    // form 26 ends with the file.
    const size_t end = k < 26 ? offset(k + 1) : file.size();
    EXPECT_EQ(file[end - 1], '~');
  }
}

TEST(DataFilesScreens, EveryFormLoadsWithTheGeneratedFieldCounts) {
  Program p;
  ASSERT_EQ(screen::load_catalogue(p.s), 1);
  for (int form = 1; form <= 26; ++form) {
    SCOPED_TRACE(form);
    ASSERT_EQ(screen::load_screen(p.s, form), 1);
    EXPECT_GE(p.s.forms[form].pages, 1);
    EXPECT_FALSE(p.s.store.forms.lines.empty());
  }
  struct Count {
    int form, fields;
  };
  for (const Count c : {Count{1, fields::IT201::kFieldCount}, Count{3, fields::IT203::kFieldCount},
                        Count{25, fields::STMT::kFieldCount}, Count{8, fields::IT203WA::kFieldCount}}) {
    ASSERT_EQ(screen::load_screen(p.s, c.form), 1);
    // last_field is a zero-based index, so one is added to get a count: the 99 fields of STMT end
    // at index 98.
    EXPECT_EQ(p.s.forms[c.form].last_field + 1, c.fields) << c.form;
  }
}

TEST(DataFilesScreens, GeneratedConstantsOfNamedMembers) {
  struct Case {
    fields::Field field;
    int index, offset;
    char type;
  };
  // Offsets are written out by hand so that a regenerated header that moves a field fails here.
  // Index order is not record order: perm_state is field 21 at offset 1434, while status is field
  // 26 at offset 410.
  const Case cases[] = {
      {fields::IT201::yname, 0, 0, 'A'},       {fields::IT201::lname, 1, 21, 'A'},
      {fields::IT201::yssn, 2, 42, 'A'},       {fields::IT201::yphone, 4, 75, 'A'},
      {fields::IT201::addr, 12, 194, 'A'},     {fields::IT201::zip, 15, 259, 'A'},
      {fields::IT201::status, 25, 410, 'B'},   {fields::IT201::household, 29, 414, 'I'},
      {fields::IT200::yssn, 2, 42, 'A'},       {fields::IT203::perm_state, 21, 1434, 'A'},
      {fields::IT203::status, 26, 410, 'B'},   {fields::STMT::heading, 0, 0, 'A'},
      {fields::STMT::total, 1, 42, '$'},       {fields::STMT::title, 2, 46, 'A'},
      {fields::NYC202::ubtName, 3, 19, 'A'},   {fields::NYC202::ubt_cname, 4, 50, 'A'},
      {fields::NYC202::ubtPhone, 7, 143, 'A'}, {fields::NYC203::months, 5, 22, 'I'},
      {fields::ESTPAY::total, 6, 24, '$'},     {fields::ITEMLIM::city_itemized, 7, 28, '$'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.field.index, c.index) << c.offset;
    EXPECT_EQ(c.field.offset, c.offset) << c.index;
    EXPECT_EQ(c.field.type, c.type) << c.index;
  }
  // The title of a statement takes 40 characters.
  EXPECT_EQ(fields::STMT::title.width, 40);
  // These two lines tie the worksheets' generated sizes to forms 22 and 24 in the loader's own
  // size table.
  EXPECT_EQ(fields::ESTPAY::kRecordSize, screen::kRecordSizes[22]);
  EXPECT_EQ(fields::ITEMLIM::kRecordSize, screen::kRecordSizes[24]);
}

TEST(DataFilesMenus, PagesTheProgramDraws) {
  Program p;
  ASSERT_EQ(screen::load_screen(p.s, 0), 1);
  EXPECT_GT(p.lines_on(1), 0);
  EXPECT_EQ(p.item_keys(2), "12456Q");
  EXPECT_EQ(p.item_keys(3), "1AN23Q");
  EXPECT_EQ(p.item_keys(6), "YN");
  // The prompt page's first line is the place of the question.
  const screen::PageRange prompt = screen::page_range(p.s, 0, 6);
  EXPECT_FALSE(p.s.store.menus.lines[static_cast<size_t>(prompt.first_line)].menu_item());

  for (const char* file : {"NYSCRN2.S94", "NYSCRN3.S94", "NYSCRN4.S94"}) {
    p.ui.menu_file = file;
    // This has to be cleared after menu_file changes; while it is set the menus count as loaded,
    // and the newly named file might not be read.
    p.s.forms[0].copies = 0;  // the menus-loaded flag
    ASSERT_EQ(screen::load_screen(p.s, 0), 1) << file;
    EXPECT_GT(p.lines_on(1), 0) << file;
  }
  // The loop above ended on NYSCRN4.S94, so NYSCRN3.S94 is loaded again before its page 10 is
  // checked.
  p.ui.menu_file = "NYSCRN3.S94";
  p.s.forms[0].copies = 0;
  ASSERT_EQ(screen::load_screen(p.s, 0), 1);
  EXPECT_EQ(p.item_keys(10), "12345678Q");
}

TEST(DataFilesKeyLists, CountiesAndStates) {
  Program p;
  screen::load_completion_lists(p.s);
  std::set<std::string> names;
  for (const screen::CompletionList& list : p.s.lists) {
    names.insert(list.name);
    if (list.name == "COU") {
      EXPECT_EQ(list.entries.size(), 62u);
      EXPECT_EQ(list.width, 12);
      // Entries are padded with blanks to the list's width: ALBANY and six blanks make 12.
      EXPECT_EQ(list.entries.front(), "ALBANY      ");
    }
    if (list.name == "ST") {
      EXPECT_NE(std::find(list.entries.begin(), list.entries.end(), "NY"), list.entries.end());
    }
  }
  // The checks inside the loop run only when a list of that name turns up. These two lines fail if
  // one is absent, which the loop alone would let pass. The set merges repeated names, so they do
  // not detect a duplicate list.
  EXPECT_EQ(names.count("COU"), 1u);
  EXPECT_EQ(names.count("ST"), 1u);
  // The county field must have room for a whole padded entry of 12 characters.
  EXPECT_GE(fields::IT201::county.width, 12);
}

// Every text of the delivered sources comes back from its packed bytes.
TEST(DataFilesSources, PackedTextsExpandToTheSource) {
  int texts = 0;
  for (const char* area : {"screens", "menus"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(NY94_SOURCE_DIR) / "data" / area)) {
      if (entry.path().extension() != ".scr") continue;
      data::ScreenSource s;
      data::Diagnostics d;
      // A source that does not compile ends the test at once and prints its diagnostics, since its
      // lines could not be compared.
      ASSERT_TRUE(data::compile_screen_source(read(entry.path()), entry.path().string(), s, d)) << d.text();
      for (const data::SourceText& t : s.lines) {
        if (t.box) continue;
        EXPECT_EQ(screen::expand_text(t.packed), t.text) << entry.path() << ":" << t.source_line;
        ++texts;
      }
    }
  }
  // Guards against an empty pass: with no .scr file, or with nothing but boxes in them, no
  // comparison above would have run.
  EXPECT_GT(texts, 0);
}

}  // namespace
}  // namespace ny94
