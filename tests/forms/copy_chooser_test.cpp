#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "forms/copy_chooser.h"
#include "model/session_fixture.h"
#include "forms/supporting_form.h"
#include "support/program_fixture.h"

namespace ny94::test {
namespace {

constexpr int kW2 = 26;  // multi-copy, hangs on line 22 of form 1
constexpr int kFirstRow = 8;   // screen row of the list's first row
constexpr int kTextColumn = 29;

struct ChooserFixture : SessionFixture {
  ChooserFixture() {
    auto recording = std::make_unique<RecordingConsole>();
    screen_log = recording.get();
    machine.console = std::move(recording);
    start_return(1);
  }
  int attach(int form, int parent, int line, const std::string& text) {
    const int copy = model::attach_copy(f, form, parent, line);
    std::string padded = text;
    padded.resize(20, ' ');
    std::memcpy(f.ret.copies.entries[copy].description.data(), padded.data(), 20);
    return copy;
  }
  void keys(const std::string& script) { ASSERT_TRUE(screen_log->push_script(script)); }
  // A list row as the screen showed it when the first key was read.
  std::string row(int list_row) const {
    return platform::row_text(screen_log->history.at(0), kFirstRow + list_row, kTextColumn, kTextColumn + 23);
  }
  static std::string shown(const std::string& text) {
    std::string out = text;
    out.resize(24, ' ');
    return out;
  }
  RecordingConsole* screen_log = nullptr;
};

TEST(CopyChooser, LineChooserShowsTheLinesCopiesThenNewCopyRows) {
  ChooserFixture fx;
  const int acme = fx.attach(kW2, 0, 22, "Acme Corporation");
  const int baker = fx.attach(kW2, 0, 22, "Baker Brothers");
  const int five = model::create_copy_from_xref(fx.f, 5);
  fx.attach(kW2, five, 3, "Elsewhere Inc");  // under another parent: not listed
  fx.keys("{DOWN}{ENTER}");

  EXPECT_EQ(forms::supporting_form_for_line(fx.f, 0, 22), baker);

  const int new_rows = fx.s.forms[kW2].max_copies - 3;
  EXPECT_EQ(fx.row(0), fx.shown(" 1. Acme Corporation"));
  EXPECT_EQ(fx.row(1), fx.shown(" 2. Baker Brothers"));
  for (int i = 0; i < new_rows; ++i) {
    const std::string number = (i + 3 < 10 ? " " : "") + std::to_string(i + 3) + ".";
    EXPECT_EQ(fx.row(2 + i), fx.shown(number + " New Copy")) << "row " << 2 + i;
  }
  EXPECT_EQ(fx.row(2 + new_rows), std::string(24, ' '));
  // The title stands in the frame's top border, not above it.
  const std::string title = platform::row_text(fx.screen_log->history.at(0), 7, 25, 55);
  EXPECT_EQ(title.back(), '\xBB') << "the top right corner of the frame";
  EXPECT_NE(title.find(" " + fx.s.forms[kW2].name + " "), std::string::npos) << title;
  EXPECT_EQ(platform::row_text(fx.screen_log->history.at(0), 6, 25, 55).find(fx.s.forms[kW2].name), std::string::npos);
  EXPECT_EQ(fx.f.chooser_row, 2);
  EXPECT_NE(acme, baker);
}

TEST(CopyChooser, ChoiceAndRememberedRow) {
  struct Case {
    const char* name;
    int remembered;
    const char* keys;
    int row;          // row chosen: -1 escaped, kLast the last row
    int remembered_after;
  };
  // Rows: 0 and 1 the two copies on the line, 2 .. the "New Copy" rows.
  constexpr int kLast = 1000;
  const Case cases[] = {
      {"a copy row", 0, "{DOWN}{ENTER}", 1, 2},
      {"opens on the remembered row", 1, "{ENTER}", 1, 2},
      {"a remembered row past the end starts at the top", 40, "{ENTER}", 0, 1},
      {"a new copy", 0, "{DOWN}{DOWN}{ENTER}", 2, 3},
      {"the last row starts the next visit at the top", 0, "{END}{ENTER}", kLast, 0},
      {"escape", 1, "{ESC}", -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChooserFixture fx;
    const int acme = fx.attach(kW2, 0, 22, "Acme Corporation");
    const int baker = fx.attach(kW2, 0, 22, "Baker Brothers");
    const int count = fx.f.ret.copies.count;
    fx.f.chooser_row = c.remembered;
    fx.keys(c.keys);

    const int result = forms::copy_chooser_for_line(fx.f, kW2, 0, 22);

    EXPECT_EQ(fx.f.chooser_row, c.remembered_after);
    if (c.row == -1) {
      EXPECT_EQ(result, -1);
    } else if (c.row < 2) {
      EXPECT_EQ(result, c.row == 0 ? acme : baker);
    } else {
      EXPECT_EQ(result, count + 1);
      EXPECT_EQ(fx.entry(result).form, kW2);
      EXPECT_EQ(fx.entry(result).parent_line, 22);
      EXPECT_EQ(fx.line_flag(1, 22), result);
    }
    if (c.row < 2) {
      EXPECT_EQ(fx.f.ret.copies.count, count) << "nothing attached";
    }
  }
}

TEST(CopyChooser, AllCopiesChooserHasNoNewCopyRowsAndOpensScrolled) {
  struct Case { int remembered, top; };
  for (const Case c : {Case{5, 0}, Case{14, 14}}) {
    SCOPED_TRACE("remembered row " + std::to_string(c.remembered));
    ChooserFixture fx;
    std::vector<int> copies;
    for (int i = 1; i <= 16; ++i) copies.push_back(fx.attach(25, 0, kStatementLine, "Statement " + std::to_string(i)));
    fx.f.chooser_row = c.remembered;
    fx.keys("{ENTER}");

    EXPECT_EQ(forms::copy_chooser_all(fx.f, 25), copies[static_cast<size_t>(c.remembered)]);

    for (int r = 0; r < forms::kChooserVisibleRows; ++r) {
      const int i = c.top + r;
      const std::string expected =
          i < 16 ? fx.shown((i + 1 < 10 ? " " : "") + std::to_string(i + 1) + ". Statement " + std::to_string(i + 1))
                 : std::string(24, ' ');
      EXPECT_EQ(fx.row(r), expected) << "screen row " << r;
    }
    EXPECT_EQ(fx.f.chooser_row, c.remembered + 1);
  }
}

TEST(CopyChooser, LineWithNoCopiesAndNoRoomShowsMessage22) {
  ChooserFixture fx;
  const int five = model::create_copy_from_xref(fx.f, 5);
  while (fx.s.forms[kW2].copies < fx.s.forms[kW2].max_copies) fx.attach(kW2, five, 3, "Elsewhere");
  const int bells = fx.console().bells();

  EXPECT_EQ(forms::supporting_form_for_line(fx.f, 0, 22), -1);
  EXPECT_EQ(fx.message_line(), SessionFixture::message(22));
  EXPECT_EQ(fx.console().bells(), bells + 1);
  EXPECT_TRUE(fx.screen_log->history.empty()) << "no list was shown";
}

}  // namespace
}  // namespace ny94::test
