// Printing as the menus reach it: print returns from the main menu ("2")
// and the return in memory from form entry (F7).
#include <string>
#include <vector>

#include "forms/return_forms_list.h"
#include "model/copies.h"
#include "print/form_printer.h"
#include "print/output.h"
#include "print/print_job.h"
#include "print/print_menu.h"
#include "returns/return_directory.h"
#include "returns/return_file.h"
#include "screen/menu.h"
#include "screen/text.h"
#include "shell/program.h"
#include "shell/subsystems.h"
#include "widgets/picklist.h"

namespace ny94::shell {

namespace {

constexpr int kCancelled = 27;
constexpr const char* kReturnExt = ".NY4";
constexpr int kSelectedFormsPage = 13;  // the list's heading and keys (NYSCRN1.S94)

// The return forms list in its print mode: a digit on a row prints that many
// copies, any other mark one.
bool choose_forms(model::Session& f, std::vector<print::CopyRow>& rows) {
  const auto chosen = forms::select_return_forms(f, kSelectedFormsPage, true);
  if (!chosen) return false;
  for (size_t i = 0; i < chosen->copies.size() && i < chosen->marks.size(); ++i) {
    const char mark = chosen->marks[i];
    for (print::CopyRow& row : rows) {
      if (row.copy_index != chosen->copies[i]) continue;
      row.copies = mark >= '1' && mark <= '9' ? mark : mark == ' ' ? ' ' : '1';
    }
  }
  return true;
}

// Every form with a screen that is filed with a return, in display order;
// the preparer types a copies digit on each row wanted.
bool choose_blank_forms(model::Session& f, std::vector<std::pair<int, char>>& rows) {
  widgets::PickList p;
  forms::forms_list_frame(p);
  p.text_column[0] = 8;
  p.text_column[1] = 18;
  p.multi_mark = true;
  p.digit_marks = true;
  for (const auto& [form, digit] : rows) {
    widgets::PickRow row;
    row.mark = digit;
    row.set_text(0, f.screen.forms[static_cast<size_t>(form)].name);
    row.set_text(1, f.screen.forms[static_cast<size_t>(form)].title);
    p.rows.push_back(row);
  }
  if (p.rows.empty()) return false;
  p.last_row = static_cast<int16_t>(p.rows.size() - 1);
  screen::select_form(f.screen, 0);
  if (widgets::run_pick_list(f, p) < 0) return false;
  for (size_t i = 0; i < rows.size(); ++i) {
    const char mark = p.rows[i].mark;
    rows[i].second = mark >= '1' && mark <= '9' ? mark : mark == ' ' ? ' ' : '1';
  }
  return true;
}

print::PrintHooks hooks_of(Program& p) {
  print::PrintHooks hooks = p.print_hooks;
  if (!hooks.choose_forms) hooks.choose_forms = choose_forms;
  if (!hooks.choose_blank_forms) hooks.choose_blank_forms = choose_blank_forms;
  return hooks;
}

// One job on the return in memory (or blank forms), its output closed
// afterwards; where its pages went is shown unless a message of the batch
// must stay (`keep_message`).  27 when it was cancelled.
int run_job(Program& p, print::Output& out, bool keep_message = false) {
  model::Session& f = p.forms;
  print::Job job(f, out);
  job.return_name = print::return_name_of(f);
  job.escape_pressed = print::keyboard_escape(f);
  const print::PrintHooks hooks = hooks_of(p);
  const int result = f.options.print.print_choice == '4' ? print::print_blank_forms(job, hooks)
                                                         : print::print_return(job, hooks);
  const bool to_file = out.name() != "PRN";  // a print file or a PDF was opened
  const bool written = out.close();
  // Where the pages went, so the preparer can find the file.
  if (to_file && written && result != kCancelled && !keep_message) print::show_printed_to(f, out.name());
  return result;
}

// The settings a job may change, put back when it ends.
struct SavedJobSettings {
  explicit SavedJobSettings(settings::PrintSettings& s) : live(s), kept(s) {}
  ~SavedJobSettings() {
    live.print_choice = kept.print_choice;
    live.form_print_mode = kept.form_print_mode;
    live.substitute_mode = kept.substitute_mode;
    live.underline_codes = kept.underline_codes;
    live.output_to_printer = kept.output_to_printer;
    live.output_to_pdf = kept.output_to_pdf;
    live.print_empty_pages = kept.print_empty_pages;
    live.forms_after_statements = kept.forms_after_statements;
    live.horizontal = kept.horizontal;
    live.vertical = kept.vertical;
  }
  SavedJobSettings(const SavedJobSettings&) = delete;
  SavedJobSettings& operator=(const SavedJobSettings&) = delete;
  settings::PrintSettings& live;
  settings::PrintSettings kept;
};

}  // namespace

void print_current_return(Program& p) {
  model::Session& f = p.forms;
  if (print::print_menu(f) != print::kJobChosen) return;
  print::Output out(f);
  if (!out.ready_check()) return;
  run_job(p, out);
}

int print_returns(Program& p, char mode) {
  model::Session& f = p.forms;
  std::string dir = f.options.data_dir;
  std::string marks;
  const int picked = returns::pick_return(f, mode, dir, kReturnExt, marks);
  if (picked != returns::kPickDone) return picked == kCancelled ? kCancelled : 1;
  bool any = false;
  for (char m : marks) any = any || m == returns::kCheckMark;
  SavedJobSettings saved(f.options.print);
  if (any) {
    if (print::print_menu(f) != print::kJobChosen) return 1;
  } else if (f.options.print.print_choice != '4') {
    return 1;
  }
  print::Output out(f);
  if (!out.ready_check()) return 1;
  if (f.options.print.print_choice == '4') {
    run_job(p, out);
    return 1;
  }
  const std::vector<model::ReturnDirectory::Entry> entries = f.directory.entries;
  bool load_failed = false;
  for (size_t i = 0; i < marks.size() && i < entries.size(); ++i) {
    if (marks[i] != returns::kCheckMark) continue;
    clear_return(p);
    // A return that would not load keeps its message to the end of the batch.
    if (returns::read_return(f, dir, entries[i].name) != 1) {
      load_failed = true;
      continue;
    }
    f.ret.name = entries[i].name;
    f.ret.name.resize(8, ' ');
    if (run_job(p, out, load_failed) == kCancelled) break;
  }
  return 1;
}

void install_print_commands(Program& p) {
  p.forms.commands.print = [&p](model::Session&) { print_current_return(p); };
}

}  // namespace ny94::shell
