#include "letters/print_document.h"

#include <string>

#include "model/session.h"
#include "platform/keys.h"
#include "screen/keyboard.h"
#include "screen/video.h"

namespace ny94::letters {

namespace {

constexpr int kLinesPerPage = 60;
constexpr const char* kMargin = "     ";

bool hp_printer(char type) { return type == '5' || type == '6'; }

int copies_of(char copies) { return copies >= '1' && copies <= '9' ? copies - '0' : 1; }

void top_of_page(model::Session& f, DocumentOutput& out) {
  if (hp_printer(f.options.print.printer_type)) {
    out.control_string('A');
    out.control_string('K');
  }
  out.setup_bytes();
}

void change_paper(model::Session& f, DocumentOutput& out) {
  out.send("\f");
  if (f.options.print.pause_each_page != 'Y') return;
  screen::Ui& ui = f.ui;
  ui.attr = ui.colours.screen;
  screen::put_text(ui, 11, 26, "Change paper...                         ");
  screen::put_text(ui, 13, 26, "Strike any key when ready...");
  screen::get_key(ui);
  screen::clear_window(ui, 0, 11, 1, 13, 80);
}

// A key waiting is taken; Esc ends the copy.
bool escape_waiting(model::Session& f) {
  platform::Console& console = *f.machine.console;
  if (!console.key_waiting(0)) return false;
  const int key = console.read_key();
  return key == keys::kEsc;
}

}  // namespace

void print_document(model::Session& f, const Document& d, DocumentOutput& out) {
  screen::Ui& ui = f.ui;
  ui.attr = ui.colours.screen;
  screen::clear_window(ui, 0, 3, 1, 22, 80);
  screen::put_text(ui, 11, 26, "  Printing Client Correspondence ");
  f.machine.console->present(f.machine.video);
  const int last = last_non_blank_line(d);
  const int copies = copies_of(f.options.print.copies);
  for (int copy = 0; copy < copies; ++copy) {
    top_of_page(f, out);
    out.send("\r\n\r\n");
    for (int n = 1, on_page = 0; n <= last; ++n, ++on_page) {
      if (escape_waiting(f)) break;
      if (on_page == kLinesPerPage) {
        change_paper(f, out);
        top_of_page(f, out);
        on_page = 0;
      }
      out.send(std::string(kMargin) + trimmed_line(d, n) + "\r\n");
    }
    change_paper(f, out);
  }
}

}  // namespace ny94::letters
