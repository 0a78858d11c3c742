#include "print/print_job.h"

#include "model/copies.h"
#include "model/session.h"
#include "print/form_printer.h"
#include "screen/formtable.h"
#include "screen/video.h"

namespace ny94::print {

namespace {

constexpr int kCancelled = 27;

// The working area and the message line make room for the job's notices;
// a message not seen yet (a return of the batch that would not load) stays.
void clear_for_job(screen::Ui& ui) {
  ui.attr = ui.colours.screen;
  screen::clear_window(ui, 0, 3, 1, 22, 80);
  if (!ui.message_shown) screen::clear_window(ui, 0, 24, 1, 24, 80);
}

CopyRow* row_of(Job& job, int copy_index) {
  for (CopyRow& r : job.rows)
    if (r.copy_index == copy_index) return &r;
  return nullptr;
}

// One pass over the print order.
int print_pass(Job& job, int repeat) {
  model::Session& f = job.session;
  const settings::PrintSettings& p = f.options.print;
  const bool short_complete = p.forms_after_statements == 'N' && p.print_choice == '1';
  bool after_statements = false;
  FormPrinter printer(f, job.out, job.merge(), job.return_name);
  printer.section_mode = job.section_mode;
  printer.escape_pressed = job.escape_pressed;
  printer.laser_images_missing = &job.laser_images_missing;
  for (int form : kPrintOrder) {
    if (form == 0) {
      printer.section_mode = '1';
      for (int n = 0; n < repeat; ++n) print_attached_statements(job);
      after_statements = true;
      continue;
    }
    if (after_statements && short_complete && form != 12) continue;
    const std::vector<int> copies = form <= 3 ? (f.ret.copies.entries[0].form == form ? std::vector<int>{0}
                                                                                        : std::vector<int>{})
                                              : model::copies_of(f, form);
    for (int copy_index : copies) {
      CopyRow* row = row_of(job, copy_index);
      if (!row || row->copies < '1' || row->copies > '9' || job.printed[static_cast<size_t>(copy_index)]) continue;
      printer.underscore = false;
      --row->copies;
      const int times = p.print_choice == '2' ? 1 : repeat;
      for (int n = 0; n < times; ++n)
        if (printer.print_copy(copy_index) == kCancelled) return kCancelled;
      job.printed[static_cast<size_t>(copy_index)] = true;
    }
  }
  job.section_mode = printer.section_mode;
  return 1;
}

}  // namespace

int copies_wanted(char copies) { return copies >= '1' && copies <= '9' ? copies - '0' : 1; }

std::string return_name_of(const model::Session& f) {
  std::string name = f.ret.name.substr(0, 8);
  if (name.find_first_not_of(' ') == std::string::npos) return "TAX     ";
  name.resize(8, ' ');
  return name;
}

int print_return(Job& job, const PrintHooks& hooks) {
  model::Session& f = job.session;
  const settings::PrintSettings& p = f.options.print;
  const char choice = p.print_choice;
  const int copies = copies_wanted(p.copies);
  const bool together = p.copies_together == 'Y';
  const int passes = choice == '2' ? 9 : together ? 1 : copies;
  clear_for_job(f.ui);
  job.rows.clear();
  // A copies option outside 1 to 9 prints one copy: the counters start at
  // the copies the job makes, never at "0".
  const char counter = static_cast<char>('0' + copies);
  for (int copy_index : model::copies_in_display_order(f))
    job.rows.push_back(CopyRow{copy_index, choice == '1' ? counter : ' ', false});
  if (choice == '2' && (!hooks.choose_forms || !hooks.choose_forms(f, job.rows))) return kCancelled;
  if (!job.out.is_open() && !job.out.open(job.return_name)) return kCancelled;
  for (int pass = 0; pass < passes && choice != '3'; ++pass) {
    job.printed.fill(false);
    job.names = build_name_texts(f);
    if (print_pass(job, together ? copies : 1) == kCancelled) return kCancelled;
  }
  if (choice == '3') job.names = build_name_texts(f);
  const bool letters = choice != '2' || p.letters_with_selected == 'Y';
  if (letters && hooks.client_document) {
    if (p.print_client_letter == 'Y' && hooks.client_document(f, job.out, 'L') == kCancelled) return kCancelled;
    if (p.print_client_invoice == 'Y' && hooks.client_document(f, job.out, 'I') == kCancelled) return kCancelled;
  }
  return 1;
}

int print_blank_forms(Job& job, const PrintHooks& hooks) {
  model::Session& f = job.session;
  std::vector<std::pair<int, char>> rows;
  for (int form : model::kDisplayOrder) {
    if (form < 1 || form >= screen::kFormCount) continue;
    const screen::FormEntry& e = f.screen.forms[static_cast<size_t>(form)];
    if (e.kind != 'Y' && e.screen_offset != 0) rows.emplace_back(form, ' ');
  }
  int result = 1;
  if (!job.out.is_open() && !job.out.open(job.return_name)) {
    result = kCancelled;
  } else if (!hooks.choose_blank_forms || !hooks.choose_blank_forms(f, rows)) {
    result = kCancelled;
  } else {
    clear_for_job(f.ui);
    FormPrinter printer(f, job.out, job.merge(), job.return_name);
    printer.escape_pressed = job.escape_pressed;
    printer.laser_images_missing = &job.laser_images_missing;
    for (const auto& [form, digit] : rows) {
      const int times = digit >= '1' && digit <= '9' ? digit - '0' : 0;
      for (int n = 0; n < times; ++n)
        if (printer.print_blank(form) == kCancelled) break;
    }
  }
  f.options.print.print_choice = '1';
  job.out.close();
  return result;
}

}  // namespace ny94::print
