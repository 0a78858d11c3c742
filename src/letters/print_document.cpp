#include "letters/print_document.h"

#include <string>

#include "letters/correspondence.h"
#include "model/session.h"
#include "print/form_printer.h"
#include "print/output.h"
#include "screen/keyboard.h"
#include "screen/video.h"

namespace ny94::letters {

namespace {

constexpr int kLinesPerPage = 60;
constexpr const char* kMargin = "     ";

int copies_of(char copies) { return copies >= '1' && copies <= '9' ? copies - '0' : 1; }

// HP printers get control strings A and K first, so that every sheet starts
// at 10 characters an inch on a 66-line page; then the setup bytes.
void top_of_page(print::Output& out) {
  if (out.hp()) {
    out.control('A');
    out.control('K');
  }
  out.setup();
}

void change_paper(model::Session& f, print::Output& out) {
  out.form_feed();
  if (f.options.print.pause_each_page != 'Y') return;
  out.flush();
  screen::Ui& ui = f.ui;
  ui.attr = ui.colours.screen;
  screen::put_text(ui, 11, 26, "Change paper...                         ");
  screen::put_text(ui, 13, 26, "Strike any key when ready...");
  screen::get_key(ui);
  screen::clear_window(ui, 0, 11, 1, 13, 80);
}

bool blank_line(const Document& d, int n) { return trimmed_line(d, n).empty(); }

// The lines from n to the end of the paragraph that starts there; the last
// three paragraphs (the closing words, the signature) run together to the
// last line, so that the closing stays with the paragraph before it.
int kept_together(const Document& d, int n, int last) {
  int paragraphs_after = 0;
  for (int k = n, in_paragraph = 0; k <= last; ++k) {
    const bool text = !blank_line(d, k);
    if (text && !in_paragraph) ++paragraphs_after;
    in_paragraph = text;
  }
  if (paragraphs_after <= 3) return last - n + 1;
  int end = n;
  while (end < last && !blank_line(d, end + 1)) ++end;
  return end - n + 1;
}

}  // namespace

void print_document(model::Session& f, const Document& d, print::Output& out) {
  screen::Ui& ui = f.ui;
  ui.attr = ui.colours.screen;
  screen::clear_window(ui, 0, 3, 1, 22, 80);
  screen::put_text(ui, 11, 26, "  Printing Client Correspondence ");
  f.machine.console->present(f.machine.video);
  const int last = last_non_blank_line(d);
  const int copies = copies_of(f.options.print.copies);
  // Keys typed while printing are read; Esc ends the copy being printed.
  const std::function<bool()> escape_pressed = print::keyboard_escape(f);
  for (int copy = 0; copy < copies; ++copy) {
    top_of_page(out);
    out.bytes("\r\n\r\n");
    for (int n = 1, on_page = 0; n <= last; ++n, ++on_page) {
      if (escape_pressed && escape_pressed()) break;
      // A paragraph that starts here and would run over the page starts
      // the next page, when it fits on one.
      const bool starts_paragraph = !blank_line(d, n) && (n == 1 || blank_line(d, n - 1));
      const int block = starts_paragraph ? kept_together(d, n, last) : 1;
      const bool moves = on_page > 0 && block <= kLinesPerPage && on_page + block > kLinesPerPage;
      if (on_page == kLinesPerPage || moves) {
        change_paper(f, out);
        top_of_page(out);
        on_page = 0;
      }
      out.bytes(kMargin + trimmed_line(d, n) + "\r\n");  // the margin even on a blank line
    }
    change_paper(f, out);
  }
}

void print_client_letter(model::Session& f, Correspondence& c, print::Output& out) {
  ensure_client_letter(f, c);
  print_document(f, f.ret.letter_text, out);
}

void print_client_statement(model::Session& f, Correspondence& c, print::Output& out) {
  ensure_client_statement(f, c);
  print_document(f, f.ret.statement_text, out);
}

std::function<int(model::Session&, print::Output&, char)> client_document_printer(Correspondence& c) {
  return [&c](model::Session& f, print::Output& out, char document) {
    if (document == 'L') print_client_letter(f, c, out);
    if (document == 'I') print_client_statement(f, c, out);
    return 1;
  };
}

}  // namespace ny94::letters
