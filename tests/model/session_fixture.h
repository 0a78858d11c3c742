// A return in memory on a headless machine, for the tests of copies: the
// delivered catalogue, and a screen file of our own in which every line the
// cross-reference table names exists and carries its supporting form, so
// that the tests do not hang on the layouts of the delivered screens.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "model/activate.h"
#include "model/copies.h"
#include "model/formhdlr_assert.h"
#include "model/session.h"
#include "model/xref.h"
#include "platform/headless_console.h"
#include "platform/machine.h"
#include "screen/menu.h"
#include "screen/messages.h"
#include "screen/notice.h"
#include "screen/text.h"
#include "screen/ui.h"
#include "screen/screenfile_fixture.h"
#include "settings/options.h"
#include "support/session_stack.h"

namespace ny94::test {

// Lines of the main forms that carry a statement (form 25), and one that
// carries nothing.
constexpr int kStatementLine = 40;
constexpr int kOtherStatementLine = 41;
constexpr int kThirdStatementLine = 42;
constexpr int kPlainLine = 3;
// A second line of form 1 that names form 5, beside its table line.
constexpr int kSecondForm5Line = 97;

// Form `form` of the test screen file: one page of `count` amount fields,
// the lines the table hangs children on naming them (code = line number).
inline Bytes test_form(int form, int count, const std::map<int, int>& extra_links = {}) {
  std::map<int, int> links = extra_links;
  for (int r = 0; r < model::kXrefRows; ++r) {
    if (model::kXref[r].parent == form) links[model::kXref[r].line] = model::kXref[r].child;
  }
  Bytes out = page(1);
  for (int i = 0; i < count; ++i) {
    const auto link = links.find(i);
    const Bytes f = link == links.end() ? field(1 + i % 25, 1, screen::kTypeMoney, 10)
                                        : field(1 + i % 25, 1, screen::kTypeMoney, 10, link->second, std::to_string(i));
    out.insert(out.end(), f.begin(), f.end());
  }
  return out;
}

// The statement form: heading, total and title as its record has them,
// then a few lines.
inline Bytes statement_form() {
  return cat({page(1), field(3, 20, screen::kTypeText, 0x80 | 41), field(22, 50, screen::kTypeMoney, 0x80 | 12),
              field(4, 20, screen::kTypeText, 40), field(6, 6, screen::kTypeText, 30),
              field(6, 50, screen::kTypeMoney, 12)});
}

struct SessionFixture : SessionStack {
  SessionFixture() {
    namespace fs = std::filesystem;
    fs::copy_file(fs::path(NY94_PROGRAM_DIR) / "NYFORMS.S94", c.path() / "NYFORMS.S94");
    fs::create_directories(c.path() / "TMP");
    std::map<int, Bytes> forms_data;
    for (int form = 1; form <= 26; ++form) forms_data[form] = test_form(form, 5);
    const std::map<int, int> statements = {{kStatementLine, 25}, {kOtherStatementLine, 25}, {kThirdStatementLine, 25}};
    std::map<int, int> form1_links = statements;
    form1_links[kSecondForm5Line] = 5;
    forms_data[1] = test_form(1, 185, form1_links);
    forms_data[2] = test_form(2, 185, statements);
    forms_data[3] = test_form(3, 185, statements);
    forms_data[5] = test_form(5, 11);
    forms_data[7] = test_form(7, 11);
    forms_data[25] = statement_form();
    const ScreenFile file = screen_file(forms_data);
    write_file(c.str(), "VO94.S94", file.bytes);
    EXPECT_EQ(screen::load_catalogue(s), 1);
    screen::lay_out_records(s, true);
    model::install_record_activation(f);
    f.show_status = [this](std::string_view status) { screen::show_busy(ui, status); };
    set_temp_dir("C:\\TMP");
  }

  void set_temp_dir(const std::string& dir) {
    options.temp_dir = dir;
    f.temp.path = screen::build_path(dir, "TEMP!", ".S94");
  }
  std::filesystem::path temp_file() const { return c.path() / "TMP" / "TEMP!.S94"; }

  // A new return on a main form, as the return menu starts one.
  void start_return(int main_form) {
    for (int form = 1; form < screen::kFormCount; ++form) {
      screen::FormEntry& e = s.forms[form];
      e.copies = e.first_copy = e.last_copy = e.loaded_copy = 0;
    }
    model::CopyList& list = f.ret.copies;
    list = model::CopyList{};
    s.store.loaded_form = 0;
    s.records.active_form = 0;
    ASSERT_EQ(screen::load_screen(s, main_form), 1);
    screen::select_form(s, main_form);
    screen::blank_record(s, main_form);
    model::CopyEntry& main = list.entries[0];
    main.form = static_cast<uint8_t>(main_form);
    main.copy_number = 1;
    main.label = {' ', ' ', ' ', '\0'};
    main.description.fill(' ');
    list.empty = false;
    f.ret.saved = true;
  }

  std::string message_line() const { return platform::row_text(machine.video, 24, 3, 52); }
  static std::string message(int n) {
    std::string text(screen::message_text(n).substr(1));
    text.resize(50, ' ');
    return text;
  }
  const model::CopyEntry& entry(int copy) const { return f.ret.copies.entries[static_cast<size_t>(copy)]; }
  uint8_t line_flag(int form, int line) const { return s.records.line_flags[form][static_cast<size_t>(line)]; }
  int bells() const { return static_cast<platform::HeadlessConsole&>(*machine.console).bells(); }
  platform::HeadlessConsole& console() { return static_cast<platform::HeadlessConsole&>(*machine.console); }

};

}  // namespace ny94::test
