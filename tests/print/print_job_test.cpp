#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "model/copies.h"
#include "model/record_access.h"
#include "model/session_fixture.h"
#include "print/driver.h"
#include "print/layout_bytes.h"
#include "print/output.h"
#include "print/print_fixture.h"
#include "print/print_job.h"

namespace ny94::print {
namespace {

using test::kLineEnd;
using test::kPageEnd;
using test::page_start;
using test::section;

// A return with an IT-201, two copies of the Y-203 (the second left empty),
// a form 12 and a statement, each form's layout one page naming the form.
struct Jobs : test::SessionFixture, ::testing::Test {
  Jobs() {
    std::filesystem::copy_file(std::filesystem::path(NY94_PROGRAM_DIR) / "EPSON24.DRV", c.path() / "EPSON24.DRV");
    machine.drives.change_directory("C:\\");
    options.print.print_path = "C:\\";
    options.print.output_to_printer = 'N';
    options.print.setup_string = "\\27\\64";
    options.print.setup_string.resize(40, ' ');
    options.print.printer_type = '2';
    load_driver(f);
    start_return(1);
    f.ret.name = "SMITH   ";
    layout("IT201.P94", "F1");
    layout("Y203.P94", "F21");
    layout("IT2105.P94", "F12");
    first21 = model::create_copy_from_xref(f, 21);
    second21 = model::create_copy_from_xref(f, 21);  // left empty: its page is skipped
    edit(21, first21);
    amount(0, 500);
    edit(12, model::create_copy_from_xref(f, 12));
    amount(0, 100);
    statement = model::attach_copy(f, 25, 0, test::kStatementLine);
    edit(25, statement);
    screen::FieldDesc* fields = s.store.forms.fields.data();
    std::memcpy(fields[2].value, "RENT PAID", 10);
    std::memcpy(fields[3].value, "LANDLORD", 9);
    model::put32(fields[4].value, 250000);
    model::put32(fields[1].value, 250000);
  }
  // A layout of one page: its name, a field and a page end.
  void layout(const std::string& file, const std::string& text) {
    test::write_layout(c.path(), file, section('1') + page_start('1') + text + test::cmd(layout::kField, {0}) + kPageEnd);
  }
  void edit(int form, int copy) {
    model::make_form_current(f, form);
    ASSERT_EQ(model::select_copy(f, form, copy), 1);
  }
  void amount(int field, int32_t cents) { model::put32(s.store.forms.fields[static_cast<size_t>(field)].value, cents); }
  std::string job() {
    Output out(f);
    Job j(f, out);
    j.return_name = return_name_of(f);
    PrintHooks hooks;
    hooks.client_document = [this](model::Session&, Output& o, char which) {
      o.line(which == 'L' ? "LETTER" : "INVOICE");
      return 1;
    };
    EXPECT_EQ(print_return(j, hooks), 1);
    EXPECT_TRUE(out.close());
    return test::read_file(c.path() / "SMITH.LDT");
  }
  // The pages' first printed texts ("F1", "F21" ...; "ST" for a statement
  // page, "LETTER"), in order.
  static std::string pages(const std::string& bytes) {
    std::string out;
    size_t at = 0;
    while (at < bytes.size()) {
      size_t end = bytes.find('\f', at);
      if (end == std::string::npos) end = bytes.size();
      std::string page = bytes.substr(at, end - at);
      if (page.find("Other Supporting Detail") != std::string::npos) page = "ST";
      else if (page.starts_with("\x1b@\r")) page = page.substr(3, page.find_first_of(" \r", 3) - 3);
      else page = page.substr(0, page.find('\r'));
      if (!page.empty()) out += (out.empty() ? "" : " ") + page;
      at = end + 1;
    }
    return out;
  }
  int first21 = 0, second21 = 0, statement = 0;
};

TEST_F(Jobs, CompleteReturnFollowsThePrintOrderWithStatementsBeforeForm12) {
  const std::string bytes = job();
  EXPECT_EQ(pages(bytes), "F1 F21 ST F12 LETTER") << "the empty second Y-203 is skipped";
  // Descriptions at column 5, amounts (13 characters for a width of 12) at 46.
  const std::string amount = "    2,500.00";
  EXPECT_NE(bytes.find("\r\n     LANDLORD" + std::string(33, ' ') + " " + amount + "\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("\r\n     TOTAL" + std::string(36, ' ') + " " + amount + "\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("RENT PAID"), std::string::npos);
  EXPECT_NE(bytes.find(std::string(80, '=')), std::string::npos);
}

TEST_F(Jobs, CopiesPrintTheSetTwiceOrEachFormTwiceInARow) {
  options.print.copies = '2';
  EXPECT_EQ(pages(job()), "F1 F21 ST F12 F1 F21 ST F12 LETTER");
  options.print.copies_together = 'Y';
  EXPECT_EQ(pages(job()), "F1 F1 F21 F21 ST ST F12 F12 LETTER");
  options.print.copies = '0';
  EXPECT_EQ(pages(job()), "F1 F21 ST F12 LETTER") << "copies 0 prints one";
}

TEST_F(Jobs, FormsAfterStatementsNoLeavesOutTheStatementsButNotForm12) {
  options.print.forms_after_statements = 'N';
  EXPECT_EQ(pages(job()), "F1 F21 F12 LETTER");
}

TEST_F(Jobs, LettersOnlyPrintsNoFormsAndTheSwitchesDecide) {
  options.print.print_choice = '3';
  options.print.print_client_letter = 'N';
  EXPECT_EQ(pages(job()), "INVOICE");
}

TEST_F(Jobs, MissingLayoutEndsTheJobWith27) {
  std::filesystem::remove(c.path() / "Y203.P94");
  Output out(f);
  Job j(f, out);
  EXPECT_EQ(print_return(j, PrintHooks{}), 27);
}

TEST(PrintCopies, OutsideOneToNineCountsAsOne) {
  for (const auto& [c, n] : std::initializer_list<std::pair<char, int>>{{'0', 1}, {' ', 1}, {'1', 1}, {'9', 9}, {'x', 1}})
    EXPECT_EQ(copies_wanted(c), n) << c;
}

}  // namespace
}  // namespace ny94::print
