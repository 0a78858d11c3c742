#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "screenfile_fixture.h"

namespace ny94::test {
namespace {

using screen::PageRange;

std::array<int, 4> range(const PageRange& r) { return {r.first_line, r.end_line, r.first_field, r.end_field}; }

std::string text_of(const screen::ScreenBuffers& b, int line) { return b.line_text(b.lines.at(line)); }

// A form of `pages` pages, each with one line naming the form and page.
Bytes simple_form(int form, int pages = 1) {
  Bytes out;
  for (int p = 1; p <= pages; ++p) {
    out = cat({out, page(p), text_line(3, 1, "form " + std::to_string(form) + " page " + std::to_string(p)),
               field(4, 1, screen::kTypeMoney, 10)});
  }
  return out;
}

TEST(ScreenFile, ParseBuildsLinesFieldsAndPageTables) {
  ScreenFixture f;
  f.install({{4, cat({page(1), text_line(3, 5, "Name"), text_line(4, 10, "Go", 2, true),
                      field(3, 20, screen::kTypeText | 1 << 4, 0x80 | 12, 25, "EID"),
                      page(2), text_line(5, 1, "Two", 3),
                      field(6, 2, 13, 3),
                      field(7, 2, screen::kTypeMoney | 2 << 4, 10, 9)})}});
  f.s.store.line_start[50] = f.s.store.field_start[50] = 0x1234;

  ASSERT_EQ(screen::parse_screen(f.s, 4, "VO94.S94"), 1);

  const auto& b = f.s.store.forms;
  ASSERT_EQ(b.lines.size(), 3u);
  EXPECT_EQ(text_of(b, 0), "Name");
  EXPECT_EQ(b.lines[0].row_byte, 3);
  EXPECT_EQ(b.lines[0].column, 5);
  EXPECT_EQ(text_of(b, 1), "Go");
  EXPECT_EQ(b.lines[1].row_byte, 4 | 0x20 | 0x80);
  EXPECT_EQ(text_of(b, 2), "Two");
  EXPECT_EQ(b.lines[2].row_byte, 5 | 0xC0);

  ASSERT_EQ(b.fields.size(), 3u);
  const auto& name = b.fields[0];
  EXPECT_EQ(name.row, 3);
  EXPECT_EQ(name.column, 20);
  EXPECT_EQ(name.type, screen::kTypeText | screen::kHighlighted | screen::kProtected);
  EXPECT_EQ(name.width, 12);
  EXPECT_EQ(name.linked_form, 25);
  EXPECT_TRUE(name.has_code);
  EXPECT_EQ(name.code, "EID");
  EXPECT_EQ(b.fields[1].type, screen::kTypeText);  // codes 12 to 15 read as text
  EXPECT_EQ(b.fields[1].linked_form, 0);
  EXPECT_FALSE(b.fields[1].has_code);
  EXPECT_EQ(b.fields[2].type, screen::kTypeMoney);  // flag 2 is not a highlight
  EXPECT_EQ(b.fields[2].linked_form, 9);
  EXPECT_FALSE(b.fields[2].has_code);

  const auto& e = f.s.forms[4];
  EXPECT_EQ(e.pages, 2);
  EXPECT_EQ(e.last_line, 2);
  EXPECT_EQ(e.last_field, 2);
  EXPECT_EQ(e.page_base, 50);
  EXPECT_EQ(f.s.store.next_page_base, 53);
  EXPECT_EQ(range(screen::page_range(f.s, 4, 1)), (std::array{0, 2, 0, 1}));
  EXPECT_EQ(range(screen::page_range(f.s, 4, 2)), (std::array{2, 3, 1, 3}));
  // The first page is page 1: slot 0 of the form is never written.
  EXPECT_EQ(f.s.store.line_start[50], 0x1234);
  EXPECT_EQ(f.s.store.field_start[50], 0x1234);
}

TEST(ScreenFile, DataEndAtTildeOrAtEndOfFile) {
  struct Case {
    const char* name;
    bool close_last;
    Bytes after;
  };
  const std::vector<Case> cases = {
      {"tilde, then bytes that are not read", true, text_line(9, 1, "after the end")},
      {"end of file without tilde", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenFixture f;
    f.install(f.c.str(), {{7, cat({page(1), text_line(3, 1, "only")})}}, c.close_last);
    std::ofstream(f.c.str() + "/VO94.S94", std::ios::binary | std::ios::app)
        .write(reinterpret_cast<const char*>(c.after.data()), static_cast<std::streamsize>(c.after.size()));
    ASSERT_EQ(screen::load_screen(f.s, 7), 1);
    ASSERT_EQ(f.s.store.forms.lines.size(), 1u);
    EXPECT_EQ(text_of(f.s.store.forms, 0), "only");
    EXPECT_EQ(range(screen::page_range(f.s, 7, 1)), (std::array{0, 1, 0, 0}));
  }
}

TEST(ScreenFile, PageBasesAreGivenOnceInFirstLoadOrder) {
  ScreenFixture f;
  f.install({{4, simple_form(4, 1)}, {5, simple_form(5, 3)}, {6, simple_form(6, 2)}});
  screen::lay_out_records(f.s, false);  // every load parses again

  ASSERT_EQ(screen::load_screen(f.s, 5), 1);
  ASSERT_EQ(screen::load_screen(f.s, 4), 1);
  ASSERT_EQ(screen::load_screen(f.s, 6), 1);
  EXPECT_EQ(f.s.forms[5].page_base, 50);
  EXPECT_EQ(f.s.forms[4].page_base, 54);
  EXPECT_EQ(f.s.forms[6].page_base, 56);
  EXPECT_EQ(f.s.store.next_page_base, 59);

  ASSERT_EQ(screen::load_screen(f.s, 5), 1);
  EXPECT_EQ(f.s.forms[5].page_base, 50);
  EXPECT_EQ(f.s.store.next_page_base, 59);
  EXPECT_EQ(f.s.store.screen_reads, 4);
  const PageRange third = screen::page_range(f.s, 5, 3);
  EXPECT_EQ(range(third), (std::array{2, 3, 2, 3}));
  EXPECT_EQ(text_of(f.s.store.forms, third.first_line), "form 5 page 3");
  EXPECT_EQ(range(screen::page_range(f.s, 5, 4)), (std::array{0, 0, 0, 0}));  // beyond the form
}

TEST(ScreenFile, RefusesScreensBeyondTheBuffersOrMalformed) {
  auto lines = [](int n, size_t length) {
    Bytes out = page(1);
    for (int i = 0; i < n; ++i) out = cat({out, text_line(1 + i % 25, 1, std::string(length, 'x'))});
    return out;
  };
  struct Case {
    const char* name;
    int form;
    Bytes data;
    int result;
  };
  const std::vector<Case> cases = {
      {"7,000 bytes of text", 4, lines(7, 999), 1},
      {"7,007 bytes of text", 4, lines(7, 1000), 0},
      {"256 lines", 4, lines(256, 1), 1},
      {"257 lines", 4, lines(257, 1), 0},
      {"256 fields", 4, page_of_fields(256), 1},
      {"257 fields", 4, page_of_fields(257), 0},
      {"menu page 49", 0, cat({page(49), text_line(3, 1, "x")}), 1},
      {"menu page 50", 0, cat({page(50), text_line(3, 1, "x")}), 0},
      {"row 0", 4, cat({page(1), text_line(0, 1, "x")}), 0},
      {"row 26", 4, cat({page(1), field(26, 1, screen::kTypeMoney, 10)}), 0},
      {"text cut off by the end of the file", 4, cat({page(1), Bytes{3, 1, 10, 'a', 'b'}}), 0},
      {"field cut off after its width", 4, cat({page(1), Bytes{3, 1, 5, 10}}), 0},
      {"page marker without its number", 4, Bytes{0x2D}, 0},
      {"a record before the first page marker", 4, cat({text_line(3, 1, "x"), page(1)}), 0},
      {"a page given twice", 4, cat({page(1), text_line(3, 1, "x"), page(1)}), 0},
      {"pages going back", 4, cat({page(2), text_line(3, 1, "x"), page(1)}), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenFixture f;
    std::string path = "NYSCRN1.S94";
    if (c.form == 0) {
      write_file(f.c.str(), path, c.data);
    } else {
      f.install(f.c.str(), {{c.form, c.data}}, false);
      path = "VO94.S94";
    }
    EXPECT_EQ(screen::parse_screen(f.s, c.form, path), c.result);
    if (c.result == 0) {
      const auto& b = c.form == 0 ? f.s.store.menus : f.s.store.forms;
      EXPECT_TRUE(b.text.empty() && b.lines.empty() && b.fields.empty());
      EXPECT_EQ(f.s.store.next_page_base, 50);
      EXPECT_FALSE(f.s.forms[c.form].page_base_assigned);
    }
  }
}

TEST(ScreenFile, AScreenCanBeEnteredWhenEveryPageHoldsAField) {
  const Bytes one_field = field(4, 1, screen::kTypeMoney, 10);
  struct Case {
    const char* name;
    Bytes data;
    bool enterable;
  };
  const std::vector<Case> cases = {
      {"three pages with a field each", simple_form(4, 3), true},
      {"only protected fields", cat({page(1), field(4, 1, screen::kTypeMoney, 0x80 | 10)}), true},
      {"no page at all", {}, false},
      {"a page of text only", cat({page(1), text_line(3, 1, "x")}), false},
      {"the last page without a field", cat({page(1), one_field, page(2), text_line(3, 1, "x")}), false},
      {"a page left out", cat({page(1), one_field, page(3), one_field}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenFixture f;
    f.install({{4, c.data}});
    ASSERT_EQ(screen::load_screen(f.s, 4), 1) << "the data are well formed";
    EXPECT_EQ(screen::can_be_entered(f.s, 4), c.enterable);
  }
}

TEST(ScreenFile, FormScreenFallsBackToDriveAThenKeepsToDriveB) {
  ScreenFixture f;
  screen::lay_out_records(f.s, false);
  f.install(f.a.str(), {{4, simple_form(4)}});
  f.install(f.b.str(), {{4, simple_form(40)}, {5, simple_form(5)}});

  ASSERT_EQ(screen::load_screen(f.s, 4), 1);
  EXPECT_EQ(text_of(f.s.store.forms, 0), "form 4 page 1");
  EXPECT_TRUE(f.ui.use_drive_b);
  ASSERT_EQ(screen::load_screen(f.s, 5), 1);
  ASSERT_EQ(screen::load_screen(f.s, 4), 1);
  EXPECT_EQ(text_of(f.s.store.forms, 0), "form 40 page 1");
}

TEST(ScreenFile, UnreadableScreenLeavesNoFormLoaded) {
  ScreenFixture f;
  const std::map<int, Bytes> forms = {{4, simple_form(4)}, {6, cat({page(1), text_line(0, 1, "row 0")})}};
  f.install(f.c.str(), forms);
  f.install(f.b.str(), forms);
  ASSERT_EQ(screen::load_screen(f.s, 4), 1);
  EXPECT_EQ(screen::load_screen(f.s, 6), 0);
  EXPECT_EQ(f.s.store.loaded_form, 0);
  EXPECT_EQ(screen::load_screen(f.s, 6), 0);  // not taken for loaded the second time
  ASSERT_EQ(screen::load_screen(f.s, 4), 1);
  EXPECT_EQ(text_of(f.s.store.forms, 0), "form 4 page 1");

  std::filesystem::remove(f.c.path() / "VO94.S94");
  std::filesystem::remove(f.b.path() / "VO94.S94");
  EXPECT_EQ(screen::load_screen(f.s, 5), 0);
  EXPECT_EQ(f.s.store.loaded_form, 0);
}

TEST(ScreenFile, MenuScreensLoadOnceFromProgramDirectoryElseDriveB) {
  for (const bool on_b : {false, true}) {
    SCOPED_TRACE(on_b ? "on B:" : "in the program directory");
    ScreenFixture f;
    write_file(on_b ? f.b.str() : f.c.str(), "NYSCRN1.S94",
               cat({page(1), text_line(1, 1, "title"), page(2), text_line(5, 3, "1. Returns", 1, true)}));
    ASSERT_EQ(screen::load_screen(f.s, 0), 1);
    EXPECT_EQ(f.s.forms[0].copies, 1);
    EXPECT_EQ(f.ui.use_drive_b, on_b);
    EXPECT_EQ(range(screen::page_range(f.s, 0, 2)), (std::array{1, 2, 0, 0}));
    EXPECT_EQ(text_of(f.s.store.menus, 1), "1. Returns");
    EXPECT_EQ(f.s.store.loaded_form, 0);
    const int reads = f.s.store.screen_reads;
    ASSERT_EQ(screen::load_screen(f.s, 0), 1);
    EXPECT_EQ(f.s.store.screen_reads, reads);
  }
}

TEST(ScreenFile, SelectFormMakesItsTablesAndRecordCurrent) {
  struct Case {
    int form;
    bool menus;
    int work;  // 0 main record, 1 work area, 2 unchanged
    bool activates;
  };
  const std::vector<Case> cases = {{0, true, 2, false}, {2, false, 0, false}, {10, false, 1, true}, {26, false, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    ScreenFixture f;
    std::vector<int> activated;
    f.s.activate_record = [&](int form) { activated.push_back(form); };
    uint8_t elsewhere = 0;
    f.s.store.work_record = &elsewhere;
    f.s.store.menus_current = !c.menus;
    screen::select_form(f.s, c.form);
    const auto& st = f.s.store;
    EXPECT_EQ(st.menus_current, c.menus);
    EXPECT_EQ(&st.current(), c.menus ? &st.menus : &st.forms);
    EXPECT_EQ(st.record_size, screen::kRecordSizes[c.form]);
    EXPECT_EQ(st.line_flags, f.s.records.line_flags[c.form].data());
    const uint8_t* expected[] = {f.s.records.main.data(), f.s.records.work.data(), &elsewhere};
    EXPECT_EQ(st.work_record, expected[c.work]);
    EXPECT_EQ(activated, c.activates ? std::vector<int>{c.form} : std::vector<int>{});
  }
  ScreenFixture f;  // without the forms layer's hook nothing is activated
  screen::select_form(f.s, 10);
  EXPECT_EQ(f.s.store.work_record, f.s.records.work.data());
}

TEST(ScreenCache, BackAndForthReadsEachScreenOnce) {
  ScreenFixture f;
  f.install({{4, simple_form(4, 2)}, {5, simple_form(5, 1)}});
  screen::lay_out_records(f.s, true);
  const uint32_t free_units = f.s.store.cache_free_units;
  const uint32_t next_unit = f.s.store.cache_next_unit;

  ASSERT_EQ(screen::load_screen(f.s, 4), 1);
  const std::string form4 = dump(f.s.store.forms);
  ASSERT_EQ(screen::load_screen(f.s, 5), 1);
  ASSERT_EQ(screen::load_screen(f.s, 4), 1);

  EXPECT_EQ(f.s.store.screen_reads, 2);
  EXPECT_EQ(dump(f.s.store.forms), form4);
  EXPECT_EQ(text_of(f.s.store.forms, screen::page_range(f.s, 4, 2).first_line), "form 4 page 2");
  // Form 4: two 14-byte texts, two lines, two fields; form 5: one of each.
  const uint32_t form4_units = (2 * 14 + 2 * 6 + 2 * 14 + 15) / 16;
  const uint32_t form5_units = (14 + 6 + 14 + 15) / 16;
  EXPECT_EQ(f.s.store.cache_free_units, free_units - form4_units - form5_units);
  EXPECT_EQ(f.s.store.cache_next_unit, next_unit + form4_units + form5_units);
  EXPECT_EQ(f.s.forms[4].text_size, 28);
}

TEST(ScreenCache, WithoutRoomEveryVisitReadsTheFile) {
  for (const bool allocated : {false, true}) {
    SCOPED_TRACE(allocated ? "cache too small" : "no cache");
    ScreenFixture f;
    f.install({{4, simple_form(4)}, {5, simple_form(5)}});
    screen::lay_out_records(f.s, allocated);
    if (allocated) f.s.store.cache_free_units = 1;
    for (const int form : {4, 5, 4, 5}) {
      ASSERT_EQ(screen::load_screen(f.s, form), 1);
      EXPECT_EQ(text_of(f.s.store.forms, 0), "form " + std::to_string(form) + " page 1");
    }
    EXPECT_EQ(f.s.store.screen_reads, 4);
    EXPECT_FALSE(f.s.store.cache[4].has_value());
  }
}

}  // namespace
}  // namespace ny94::test
