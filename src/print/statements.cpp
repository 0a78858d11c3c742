// The attached statements: every statement copy of the return as plain text
// pages headed "(1994)  Other Supporting Detail".
#include <string>

#include "model/copies.h"
#include "model/session.h"
#include "ny94/fields.h"
#include "print/field_text.h"
#include "print/print_job.h"
#include "screen/formtable.h"
#include "screen/keyboard.h"
#include "screen/video.h"

namespace ny94::print {

namespace {

constexpr int kNoPageYet = 99;
constexpr size_t kDescriptionColumn = 5;
constexpr size_t kAmountColumn = 46;
constexpr size_t kSsnColumn = 64;

std::string placed(std::string line, size_t column, std::string_view text) {
  if (line.size() < column) line.resize(column, ' ');
  line.replace(column, std::min(text.size(), line.size() - column), text.substr(0, line.size() - column));
  if (text.size() > line.size() - column) line += text.substr(line.size() - column);
  return line;
}

std::string record_text(const model::Session& f, int offset, size_t width) {
  const char* p = reinterpret_cast<const char*>(f.screen.records.work.data() + offset);
  return std::string(p, strnlen(p, width));
}

class StatementPrinter {
 public:
  explicit StatementPrinter(Job& job) : job_(job), f_(job.session), out_(job.out) {}

  void change_paper() { out_.form_feed(); }

  void page() {
    if (out_.line_count != kNoPageYet) change_paper();
    out_.line_count = 0;
    for (int i = 0; i < 3; ++i) out_.line("");
    out_.line("(1994)  Other Supporting Detail");
    out_.line_count = 4;
    out_.line("");
    const char* ssn = reinterpret_cast<const char*>(f_.screen.records.main.data() + fields::IT201::yssn.offset);
    out_.line(placed(placed(std::string(80, ' '), kDescriptionColumn, job_.names.name_line), kSsnColumn,
                     std::string(ssn, strnlen(ssn, 11))));
    separator();
  }
  void separator() {
    out_.line("");
    out_.line(std::string(80, '='));
  }
  void titles() {
    out_.line("");
    out_.line(record_text(f_, 46, 40));
    out_.line(record_text(f_, 0, 41));
  }

  void statement(int copy_index) {
    model::make_form_current(f_, screen::kStatementForm);
    model::select_copy(f_, screen::kStatementForm, copy_index);
    job_.printed[static_cast<size_t>(copy_index)] = true;
    const bool whole = f_.options.whole_dollar == 'Y';
    const auto& fields = f_.screen.store.forms.fields;
    if (out_.line_count > 50) page();
    out_.line("");
    titles();
    for (size_t i = 3; i + 1 < fields.size(); i += 2) {
      if ((i >= 33 && i <= 35) || (i >= 66 && i <= 68)) {
        i = i <= 35 ? 34 : 67;  // the next pair starts after the repeated head
        continue;
      }
      if (out_.line_count > 55) {
        page();
        titles();
      }
      const screen::FieldDesc& description = fields[i];
      const screen::FieldDesc& amount = fields[i + 1];
      if (field_empty(description) && field_value32(amount) == 0) continue;
      out_.line(placed(placed(std::string(80, ' '), kDescriptionColumn, field_text(description, whole)), kAmountColumn,
                       field_text(amount, whole)));
    }
    out_.line("");
    const std::string total = fields.size() > 1 ? field_text(fields[1], whole) : std::string();
    out_.line(placed(placed(std::string(80, ' '), kDescriptionColumn, "TOTAL"), kAmountColumn, total));
    separator();
  }

 private:
  Job& job_;
  model::Session& f_;
  Output& out_;
};

}  // namespace

int print_attached_statements(Job& job) {
  model::Session& f = job.session;
  for (CopyRow& row : job.rows)
    if (f.ret.copies.entries[static_cast<size_t>(row.copy_index)].form == screen::kStatementForm)
      job.printed[static_cast<size_t>(row.copy_index)] = false;
  screen::Ui& ui = f.ui;
  ui.attr = ui.colours.screen;
  screen::clear_window(ui, 0, 3, 1, 22, 80);
  screen::put_text(ui, 11, 26, "Printing Attaching Statements");
  const settings::PrintSettings& p = f.options.print;
  if (p.pause_each_page == 'Y') {
    screen::put_text(ui, 13, 26, "Strike any key when ready...");
    screen::get_key(ui);
    screen::clear_window(ui, 0, 13, 1, 13, 80);
  }
  if (p.forms_after_statements == 'N' && p.print_choice == '1') return 1;
  job.out.line_count = kNoPageYet;
  StatementPrinter printer(job);
  bool any = false;
  for (CopyRow& row : job.rows) {
    if (f.ret.copies.entries[static_cast<size_t>(row.copy_index)].form != screen::kStatementForm) continue;
    if (job.printed[static_cast<size_t>(row.copy_index)] || row.copies < '1' || row.copies > '9') continue;
    printer.statement(row.copy_index);
    --row.copies;
    any = true;
  }
  if (any) printer.change_paper();
  return 1;
}

}  // namespace ny94::print
