// The statement form: its lines, heading and running total, the line
// commands insert, delete and sort with what is attached to the lines, and
// overrides, on the delivered screens and the headless console.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/copies.h"
#include "forms/supporting_form.h"
#include "forms/statement_commands.h"
#include "forms/form_entry.h"
#include "model/line_marks.h"
#include "model/statement.h"
#include "ny94/fields.h"
#include "recalc/record_access.h"
#include "screen/fixed_bindings.h"
#include "screen/messages.h"
#include "screen/video.h"
#include "shell/program.h"
#include "support/program_fixture.h"

namespace ny94::test {
namespace {

struct Line {
  std::string description;
  int32_t amount = 0;
  bool operator==(const Line&) const = default;
};
using Lines = std::vector<Line>;

std::ostream& operator<<(std::ostream& out, const Line& l) {
  return out << "{\"" << l.description << "\", " << l.amount << "}";
}

class StatementTest : public ProgramFixture, public ::testing::Test {
 protected:
  // The program ready for its main menu, with the statement commands given
  // to form entry; the keys wait in the console.
  void start(const std::string& keys) {
    auto console = std::make_unique<RecordingConsole>(display);
    recorder = console.get();
    ASSERT_TRUE(console->push_script(keys));
    machine = std::make_unique<platform::Machine>();
    machine->console = std::move(console);
    machine->drives = platform::Drives(drive_mapping);
    machine->clock = platform::Clock(platform::DateTime{1995, 4, 15, 10, 30, 0});
    program = std::make_unique<shell::Program>(*machine);
    const std::string argv0 = (dir.path() / "ny94").string();
    const char* argv[] = {argv0.c_str()};
    ASSERT_EQ(shell::start_up(*program, 1, argv), 0);
    forms::install_statement_commands(program->forms);
  }

  // A new IT-201 with a statement on its other-income line; the statement
  // is the current form and its record is in the work area.
  void open_statement() {
    start("{F10}");
    shell::new_return(*program, 1);
    statement = forms::supporting_form_for_line(f(), 0, fields::IT201::othinc.index);
    ASSERT_GT(statement, 0);
    make_current(statement);
  }

  void make_current(int copy) {
    ASSERT_EQ(screen::load_screen(program->screen, 25), 1);
    screen::select_form(program->screen, 25);
    ASSERT_EQ(model::select_copy(f(), 25, copy), 1);
  }

  // Runs form entry on the statement with these keys.
  void enter_statement(const std::string& keys) {
    ASSERT_TRUE(recorder->push_script(keys));
    first_key = recorder->history.size();
    forms::form_entry(f(), statement);
    make_current(statement);
  }

  // The screen when the program read key number n (0-based).
  const platform::VideoMemory& at_key(size_t n) const { return recorder->history.at(n); }
  std::string row_at_key(size_t n, int r, int from = 1, int to = 80) const {
    return platform::row_text(at_key(n), r, from, to);
  }

  model::Session& f() { return program->forms; }
  uint8_t* record() { return program->screen.records.work.data(); }

  void set_line(int line, const std::string& description, int32_t amount) {
    recalc::put_text(record(), model::statement_description(line), description);
    recalc::put(record(), model::statement_amount(line), amount);
  }
  void fill_all() {
    for (int l = 0; l < model::kStatementLines; ++l) set_line(l, "line " + std::to_string(l), 100 * (l + 1));
  }
  Lines lines() {
    Lines out;
    for (int l = 0; l < model::kStatementLines; ++l) {
      std::string d(recalc::text(record(), model::statement_description(l)));
      d.erase(d.find_last_not_of(' ') + 1);
      out.push_back({d, model::get(record(), model::statement_amount(l))});
    }
    return out;
  }
  uint8_t flag(int line) const {
    return program->screen.records.line_flags[25][static_cast<size_t>(model::statement_amount(line).index)];
  }
  std::string message_line() const { return row(24, 3, 52); }
  void clear_message_line() {
    program->ui.attr = program->ui.colours.message_line;
    screen::clear_window(program->ui, 0, 24, 1, 24, 80);
    program->ui.message_shown = false;
  }
  static std::string message(int n) {
    std::string text(screen::message_text(n).substr(1));
    text.resize(50, ' ');
    return text;
  }

  // A second statement hanging on line `line` of the first.
  int attach_to_line(int line) {
    const int nested = model::attach_copy(f(), 25, statement, model::statement_amount(line).index);
    make_current(statement);
    return nested;
  }
  void expect_attached_at(int nested, int line) {
    const int field = model::statement_amount(line).index;
    EXPECT_EQ(flag(line), nested) << "line " << line;
    const model::CopyEntry& e = f().ret.copies.entries[static_cast<size_t>(nested)];
    EXPECT_EQ(e.parent_line, field);
    EXPECT_EQ(e.second_parent_line, field);
  }

  RecordingConsole* recorder = nullptr;
  int statement = 0;
  size_t first_key = 0;
};

TEST_F(StatementTest, FieldsMapToLinesAsBound) {
  const std::vector<std::pair<int, int>> head_and_edges = {
      {0, -1}, {1, -1}, {2, -1}, {3, 0},   {4, 0},   {32, 14}, {33, -1}, {35, -1},
      {36, 15}, {65, 29}, {66, -1}, {68, -1}, {69, 30}, {98, 44}, {99, -1}, {-1, -1}};
  for (const auto& [field, line] : head_and_edges) EXPECT_EQ(model::statement_line_of_field(field), line) << field;
  for (int l = 0; l < model::kStatementLines; ++l) {
    const fields::Field d = model::statement_description(l), a = model::statement_amount(l);
    EXPECT_EQ(a.index, 2 * l + 4 + 3 * (l / 15)) << l;
    EXPECT_EQ(d.index, a.index - 1) << l;
    EXPECT_EQ(model::statement_line_of_field(d.index), l);
    EXPECT_EQ(model::statement_line_of_field(a.index), l);
    EXPECT_EQ(screen::fixed_offset(25, d.index), d.offset) << l;
    EXPECT_EQ(screen::fixed_offset(25, a.index), a.offset) << l;
  }
}

TEST_F(StatementTest, InsertMovesLinesDownIntoTheNearestFreeLine) {
  struct Case {
    const char* name;
    std::vector<int> blank;
    int cursor;
    int free;  // -1: no free line below the cursor
  };
  const std::vector<Case> cases = {
      {"bottom free line used first", {20, 44}, 5, 44},
      {"lines below the free line stay", {30}, 5, 30},
      {"cursor on the last line", {44}, 44, -1},
      {"free line only above the cursor", {2}, 5, -1},
  };
  ASSERT_NO_FATAL_FAILURE(open_statement());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fill_all();
    for (int l : c.blank) set_line(l, "", 0);
    Lines expected = lines();
    if (c.free >= 0) {
      expected.erase(expected.begin() + c.free);
      expected.insert(expected.begin() + c.cursor, Line{});
    }
    clear_message_line();
    EXPECT_EQ(model::insert_statement_line(f(), model::statement_amount(c.cursor).index), c.free >= 0 ? 1 : 0);
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(message_line() == message(56), c.free < 0);
  }
}

TEST_F(StatementTest, DeleteMovesLinesUpAndBlanksTheLast) {
  ASSERT_NO_FATAL_FAILURE(open_statement());
  for (int cursor : {44, 0, 20}) {
    SCOPED_TRACE(cursor);
    fill_all();
    Lines expected = lines();
    expected.erase(expected.begin() + cursor);
    expected.push_back(Line{});
    EXPECT_EQ(model::delete_statement_line(f(), model::statement_description(cursor).index), 1);
    EXPECT_EQ(lines(), expected);
  }
}

TEST_F(StatementTest, HeadFieldsTakeNoLineCommand) {
  ASSERT_NO_FATAL_FAILURE(open_statement());
  fill_all();
  const Lines before = lines();
  clear_message_line();
  for (int field : {0, 1, 2, 33, 34, 35, 66, 67, 68}) {
    EXPECT_EQ(model::insert_statement_line(f(), field), 0) << field;
    EXPECT_EQ(model::delete_statement_line(f(), field), 0) << field;
  }
  EXPECT_EQ(lines(), before);
  EXPECT_EQ(message_line(), std::string(50, ' '));
}

TEST_F(StatementTest, SortOrdersDescribedLinesAndLeavesBlankOnesLast) {
  struct Case {
    char key, direction;
    Lines input, expected;
  };
  const Lines words = {{"Banana", 1}, {"", 10000}, {"apple", 2}, {"cherry", 3}};
  const Lines amounts = {{"b", 300}, {"", 10000}, {"a", -500}, {"c", 0}};
  const std::vector<Case> cases = {
      {'D', 'A', words, {{"apple", 2}, {"Banana", 1}, {"cherry", 3}, {"", 10000}}},
      {'D', 'D', words, {{"cherry", 3}, {"Banana", 1}, {"apple", 2}, {"", 10000}}},
      {'A', 'A', amounts, {{"a", -500}, {"c", 0}, {"b", 300}, {"", 10000}}},
      {'X', 'X', amounts, {{"b", 300}, {"c", 0}, {"a", -500}, {"", 10000}}},
      {'D', 'A', {{"", 5}, {"", 7}}, {{"", 5}, {"", 7}}},
  };
  ASSERT_NO_FATAL_FAILURE(open_statement());
  for (const Case& c : cases) {
    SCOPED_TRACE((std::string{c.key, c.direction}));
    for (int l = 0; l < model::kStatementLines; ++l) set_line(l, "", 0);
    for (size_t l = 0; l < c.input.size(); ++l)
      set_line(static_cast<int>(l), c.input[l].description, c.input[l].amount);
    model::sort_statement(f(), c.key, c.direction);
    Lines expected = c.expected;
    expected.resize(model::kStatementLines);
    EXPECT_EQ(lines(), expected);
  }
}

TEST_F(StatementTest, AttachedStatementFollowsItsLine) {
  ASSERT_NO_FATAL_FAILURE(open_statement());
  fill_all();
  const int nested = attach_to_line(3);
  ASSERT_GT(nested, 0);
  set_line(44, "", 0);
  set_line(43, "", 0);
  EXPECT_EQ(model::insert_statement_line(f(), model::statement_description(1).index), 1);
  expect_attached_at(nested, 4);
  EXPECT_EQ(flag(3), 0);
  EXPECT_EQ(model::delete_statement_line(f(), model::statement_description(0).index), 1);
  expect_attached_at(nested, 3);

  // Line 3 sorts first; F6 on line 0 now reaches the copy that hangs there.
  set_line(3, "aaa", 0);
  model::sort_statement(f(), 'D', 'A');
  expect_attached_at(nested, 0);
  EXPECT_EQ(lines()[0].description, "aaa");
  EXPECT_EQ(forms::supporting_form_for_line(f(), statement, model::statement_amount(0).index), nested);
}

TEST_F(StatementTest, CopiesOnLinesAreNeitherOverwrittenNorOrphaned) {
  ASSERT_NO_FATAL_FAILURE(open_statement());
  fill_all();
  // A blank line with a copy on it is not free for insert.
  set_line(44, "", 0);
  const int nested = attach_to_line(44);
  set_line(40, "", 0);
  EXPECT_EQ(model::insert_statement_line(f(), model::statement_description(10).index), 1);
  expect_attached_at(nested, 44);
  EXPECT_EQ(lines()[40].description, "line 39");
  EXPECT_EQ(lines()[41].description, "line 41");

  // Deleting the line of a copy is refused: the copy would post elsewhere.
  const Lines before = lines();
  clear_message_line();
  EXPECT_EQ(model::delete_statement_line(f(), model::statement_amount(44).index), 0);
  EXPECT_EQ(message_line(), message(29));
  EXPECT_EQ(lines(), before);
  expect_attached_at(nested, 44);
}

TEST_F(StatementTest, HeadingNamesTheParentAndItsLine) {
  ASSERT_NO_FATAL_FAILURE(open_statement());
  const std::string title = program->screen.forms[1].title;
  ASSERT_FALSE(title.empty());
  auto heading = [&] { return std::string(recalc::text(record(), fields::STMT::heading)); };
  auto padded = [](std::string s) {
    s.resize(41, ' ');
    return s;
  };

  model::build_statement_heading(f(), statement);
  EXPECT_EQ(heading(), padded(title + " Line 15"));

  // Rebuilt each time, it follows the line label; a title too long gives
  // way to the line.
  f().ret.copies.entries[static_cast<size_t>(statement)].label = {'1', '7', '\0', '\0'};
  program->screen.forms[1].title = std::string(40, 'T');
  model::build_statement_heading(f(), statement);
  EXPECT_EQ(heading(), std::string(33, 'T') + " Line 17");
}

TEST_F(StatementTest, RunningTotalIsStoredAndShownAtOnce) {
  ASSERT_NO_FATAL_FAILURE(open_statement());
  set_line(0, "a", 1234);
  set_line(14, "b", -34);
  set_line(44, "c", 100000);
  model::show_statement_total(f());
  EXPECT_EQ(recalc::get(record(), fields::STMT::total), 101200);
  const screen::FieldDesc& d = program->screen.store.forms.fields[static_cast<size_t>(fields::STMT::total.index)];
  EXPECT_EQ(row(d.row, d.column, d.column + d.width - 1), "     1012.00");
  EXPECT_EQ(attr(d.row, d.column + d.width - 1), program->ui.colours.field);
}

TEST_F(StatementTest, ARunningTotalPastTheRangeIsHeldNotWrapped) {
  // 45 x 999,999.99 = 44,999,999.55: the total holds the largest amount,
  // 21,474,836.47, where a 32-bit sum would show 2,050,336.49.
  ASSERT_NO_FATAL_FAILURE(open_statement());
  for (int line = 0; line < model::kStatementLines; ++line) set_line(line, "x", 99999999);
  model::show_statement_total(f());
  EXPECT_EQ(recalc::get(record(), fields::STMT::total), INT32_MAX);
  const screen::FieldDesc& d = program->screen.store.forms.fields[static_cast<size_t>(fields::STMT::total.index)];
  EXPECT_EQ(row(d.row, d.column, d.column + d.width - 1), " 21474836.47");
}

TEST_F(StatementTest, LineCommandsFromTheKeyboard) {
  ASSERT_NO_FATAL_FAILURE(open_statement());
  fill_all();
  set_line(44, "", 0);
  const Lines before = lines();
  // Title, then line 1's description: insert there, then delete it twice.
  enter_statement("{ENTER}{#162}{#163}{#163}{F10}");
  Lines expected = before;
  expected.erase(expected.begin());
  expected.push_back(Line{});
  EXPECT_EQ(lines(), expected);
  const auto& fields = program->screen.store.forms.fields;
  const int row_of_line_1 = fields[static_cast<size_t>(model::statement_description(0).index)].row;
  // After the insert the redraw shows line 1 blank and the old line 1 below.
  EXPECT_EQ(row_at_key(first_key + 2, row_of_line_1).find("line 0"), std::string::npos);
  EXPECT_NE(row_at_key(first_key + 2, row_of_line_1 + 1).find("line 0"), std::string::npos);
}

TEST_F(StatementTest, SortDialogSortsWithTheSettingsEntered) {
  ASSERT_NO_FATAL_FAILURE(open_statement());
  const Lines input = {{"b", 300}, {"a", -500}, {"c", 0}};
  for (size_t l = 0; l < input.size(); ++l) set_line(static_cast<int>(l), input[l].description, input[l].amount);

  // F10 leaves the dialog without sorting, Esc likewise.
  enter_statement("{ALT-F1}{F10}{ALT-F1}{ESC}{F10}");
  Lines expected = input;
  expected.resize(model::kStatementLines);
  EXPECT_EQ(lines(), expected);
  EXPECT_NE(row_at_key(first_key + 1, 9).find("SORT STATEMENT LINES"), std::string::npos);
  EXPECT_NE(row_at_key(first_key + 1, 25).find(" Sort "), std::string::npos);
  EXPECT_NE(row_at_key(first_key + 1, 25).find("Abort "), std::string::npos);

  // By amount, descending; the settings stay for the next sort.
  enter_statement("{ALT-F1}AD{F2}{F10}");
  expected = {{"b", 300}, {"c", 0}, {"a", -500}};
  expected.resize(model::kStatementLines);
  EXPECT_EQ(lines(), expected);
  EXPECT_EQ(program->options.statement_sort_key, 'A');
  EXPECT_EQ(program->options.statement_sort_direction, 'D');
}

class LineMarksTest : public StatementTest {};

TEST_F(LineMarksTest, PageDrawRefreshesTheLabelOfAnAttachedCopy) {
  ASSERT_NO_FATAL_FAILURE(open_statement());
  const int nested = attach_to_line(3);
  set_line(3, "aaa", 0);
  model::sort_statement(f(), 'D', 'A');
  model::refresh_line_labels(f(), 25, 1);
  const model::CopyEntry& e = f().ret.copies.entries[static_cast<size_t>(nested)];
  EXPECT_STREQ(e.label.data(),
               program->screen.store.forms.fields[static_cast<size_t>(model::statement_amount(0).index)].code.c_str());
}

class OverrideTest : public StatementTest {};

TEST_F(OverrideTest, F9TogglesTheOverrideAndItsMark) {
  // New IT-203, page 7: type a deduction and override it, look at another
  // page and back, then give the line back to the computation.
  ASSERT_NO_FATAL_FAILURE(start("1N{ALT-7}1234{F9}{PGDN}{PGUP}{F9}{F10}YQ"));
  shell::main_menu(*program);
  const fields::Field line = fields::IT203::deduction;
  const screen::Colours& colours = program->ui.colours;
  ASSERT_EQ(screen::load_screen(program->screen, 3), 1);
  const screen::FieldDesc& d = program->screen.store.forms.fields[static_cast<size_t>(line.index)];
  const int row = d.row, mark = d.column - 3;
  const size_t overridden = 8, back_on_page = 10, released = 11;
  EXPECT_EQ(at_key(overridden).at(row, mark).ch, 'O');
  EXPECT_EQ(at_key(overridden).at(row, mark).attr, colours.title);
  EXPECT_EQ(at_key(back_on_page).at(row, mark).ch, 'O');
  EXPECT_EQ(at_key(released).at(row, mark).ch, 'C');
  EXPECT_EQ(at_key(released).at(row, mark).attr, colours.screen);
  EXPECT_EQ(program->screen.records.line_flags[3][static_cast<size_t>(line.index)], 0);
  // Released, the line is the computation's again: the single filer's
  // standard deduction, $6,000.00, not the 1,234.00 typed over it.
  EXPECT_EQ(recalc::get(program->screen.records.main.data(), line), 600000);
}

}  // namespace
}  // namespace ny94::test
