#include "letters/editor.h"

#include <array>
#include <cstdio>
#include <string>

#include "base/message_numbers.h"
#include "letters/menu_screen.h"
#include "letters/sections.h"
#include "letters/templates.h"
#include "model/session.h"
#include "platform/keys.h"
#include "screen/keyboard.h"
#include "screen/menu.h"
#include "screen/video.h"
#include "widgets/field_input.h"
#include "widgets/field_validation.h"

namespace ny94::letters {

namespace {

using namespace ny94::keys;

constexpr std::array<int, 2> kKeywordHelpPages = {10, 11};

// The editor page's fields bound for as long as the editor runs: the title,
// the 15 line numbers and the 15 lines of the page shown.
class EditorFields {
 public:
  EditorFields(model::Session& f, Document& d) : fields_(f.screen.store.menus.fields), doc_(d) {
    const screen::PageRange r = screen::page_range(f.screen, 0, kEditorPage);
    if (r.end_field - r.first_field < 1 + 2 * kPageLines || r.end_field > static_cast<int>(fields_.size())) return;
    first_ = r.first_field;
  }
  ~EditorFields() {
    if (!bound()) return;
    for (int i = 0; i <= 2 * kPageLines; ++i) at(i).value = nullptr;
  }
  EditorFields(const EditorFields&) = delete;
  EditorFields& operator=(const EditorFields&) = delete;

  bool bound() const { return first_ >= 0; }
  void set_title(const std::string& title) {
    at(0).value = title_.data();
    widgets::store_text(at(0), title);
  }
  // Binds the lines of page p (0 to 7).
  void show_page(int p) {
    for (int i = 0; i < kPageLines; ++i) {
      const int line = p * kPageLines + i + 1;
      at(1 + i).value = numbers_[static_cast<size_t>(i)].data();
      // Two digits, three from line 100 on.
      const std::string text = line < 10 ? "0" + std::to_string(line) : std::to_string(line);
      widgets::store_text(at(1 + i), text);
      at(1 + kPageLines + i).value = reinterpret_cast<uint8_t*>(line_at(doc_, line));
    }
  }
  int text_field(int row) const { return first_ + 1 + kPageLines + row; }

 private:
  screen::FieldDesc& at(int i) { return fields_[static_cast<size_t>(first_ + i)]; }

  std::vector<screen::FieldDesc>& fields_;
  Document& doc_;
  int first_ = -1;
  std::array<uint8_t, kSectionNameWidth + 1> title_{};
  std::array<std::array<uint8_t, 4>, kPageLines> numbers_{};
};

std::string editor_title(char section, char mode) {
  if (mode == 'I') return "Client Instruction Letter";
  if (mode == 'S') return "Client Statement";
  return section_name(section);
}

void set_editor_keys(screen::Ui& ui, char mode) {
  screen::reset_keys(ui);
  if (mode == 'E') screen::set_label(ui, 2, screen::kLabelSave2);
  screen::set_label(ui, 3, screen::kLabelDelLn);
  screen::set_label(ui, 4, screen::kLabelInsLn);
  screen::set_label(ui, 5, screen::kLabelCodes);
  screen::set_label(ui, 10, screen::kLabelReturn);
  screen::add_exit_key(ui, kEsc);
  ui.keys.page_keys = true;
}

void draw_editor(model::Session& f, char mode) {
  set_editor_keys(f.ui, mode);
  draw_letters_screen(f, kEditorPage);
}

}  // namespace

void show_keyword_help(model::Session& f) {
  screen::reset_keys(f.ui);
  for (int page : kKeywordHelpPages) {
    draw_letters_screen(f, page);
    screen::get_key(f.ui);
  }
}

void edit_document(model::Session& f, char section, char mode, Document& d) {
  EditorFields page(f, d);
  if (!page.bound()) return;
  // A template is no part of the return: editing one leaves the return's
  // saved state alone.  The built documents are saved with the return.
  const bool saved_before = f.ret.saved;
  const bool entry_active = f.editor.form_entry_active;
  f.editor.form_entry_active = true;  // PgUp and PgDn leave a line
  page.set_title(editor_title(section, mode));
  int shown = 0;
  int row = 0;
  bool saved = false;
  page.show_page(shown);
  draw_editor(f, mode);
  for (;;) {
    const int key = widgets::field_input(f, page.text_field(row));
    const int code = key < 0 ? -key : key;
    const int line = shown * kPageLines + row + 1;
    bool redraw = false;
    switch (code) {
      case kTab:
      case kEnter:
      case kDown: row = (row + 1) % kPageLines; break;
      case kShiftTab:
      case kUp: row = (row + kPageLines - 1) % kPageLines; break;
      case kHome: row = 0; break;
      case kEnd: row = kPageLines - 1; break;
      case kPgDn:
      case kPgUp:
        shown = (shown + (code == kPgDn ? 1 : kEditorPages - 1)) % kEditorPages;
        row = 0;
        page.show_page(shown);
        redraw = true;
        break;
      case kF2:
        if (mode == 'E') {
          // A save that did not reach the disk is not a save: leaving asks.
          const int written = save_section(f.machine.drives, section, d);
          if (written < 0) screen::show_message(f.ui, msg::kDiskFull);
          saved = written == 1;
        }
        break;
      case kF3: delete_line(d, line); redraw = true; break;
      case kF4: insert_line(d, line); redraw = true; break;
      case kF5:
        show_keyword_help(f);
        redraw = true;
        break;
      case kEsc:
      case kF10:
        if (mode != 'E' || saved || screen::ask_yes_no(f.screen, "OK to quit without saving changes?")) {
          f.editor.form_entry_active = entry_active;
          if (mode == 'E') f.ret.saved = saved_before;
          return;
        }
        redraw = true;
        break;
      default: break;
    }
    if (redraw) draw_editor(f, mode);
  }
}

}  // namespace ny94::letters
