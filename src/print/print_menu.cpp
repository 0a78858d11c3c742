#include "print/print_menu.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/message_numbers.h"
#include "model/session.h"
#include "platform/keys.h"
#include "print/driver.h"
#include "screen/menu.h"
#include "screen/video.h"
#include "widgets/field_input.h"
#include "widgets/field_validation.h"

namespace ny94::print {

namespace {

using namespace ny94::keys;

constexpr int kMenuPage = 2, kSetupPage = 3, kTypePage = 4, kGridPage = 5, kSetupStringPage = 7,
              kOptionsPage = 8, kPortPage = 9, kMoreOptionsPage = 10;

bool is_leave_key(int key) { return key == kEsc || key == 'Q' || key == 'q' || key == kF10; }

void menu_keys(screen::Ui& ui) {
  screen::reset_keys(ui);
  screen::set_label(ui, 10, screen::kLabelReturn);
  screen::add_exit_key(ui, kEnter);
  screen::add_exit_key(ui, kEsc);
  ui.keys.page_keys = false;
}

void draw(model::Session& f, int page) {
  screen::Ui& ui = f.ui;
  ui.attr = ui.colours.message_line;
  screen::clear_window(ui, 0, 1, 1, ui.message_shown ? 23 : 25, 80);
  screen::draw_key_bar(ui);
  screen::select_form(f.screen, 0);
  screen::draw_page(f.screen, 0, 1, true);
  screen::draw_page(f.screen, 0, page, true);
}

void put(model::Session& f, int row, int column, std::string_view text) {
  f.ui.attr = f.ui.colours.menu;
  screen::put_text(f.ui, row, column, text);
}

// The fields of a menu page bound to texts of the dialog's own, each
// width + 1 bytes, and unbound again when the dialog ends.
class BoundPage {
 public:
  BoundPage(model::Session& f, int page) : fields_(f.screen.store.menus.fields) {
    const screen::PageRange r = screen::page_range(f.screen, 0, page);
    first_ = r.first_field;
    count_ = std::max(0, std::min<int>(r.end_field, static_cast<int>(fields_.size())) - r.first_field);
    texts_.assign(static_cast<size_t>(count_), std::array<uint8_t, 130>{});
    for (int i = 0; i < count_; ++i) at(i).value = texts_[static_cast<size_t>(i)].data();
  }
  ~BoundPage() {
    for (int i = 0; i < count_; ++i) at(i).value = nullptr;
  }
  BoundPage(const BoundPage&) = delete;
  BoundPage& operator=(const BoundPage&) = delete;
  int count() const { return count_; }
  screen::FieldDesc& at(int i) { return fields_[static_cast<size_t>(first_ + i)]; }
  void set(int i, std::string_view text) {
    if (i < count_) widgets::store_text(at(i), text.substr(0, at(i).width));
  }
  void set_char(int i, char c) { set(i, std::string(1, c)); }
  void set_number(int i, uint16_t v) {
    if (i < count_) {
      at(i).value[0] = static_cast<uint8_t>(v & 0xFF);
      at(i).value[1] = static_cast<uint8_t>(v >> 8);
    }
  }
  std::string text(int i) { return i < count_ ? widgets::stored_text(at(i)) : std::string(); }
  char first(int i, char otherwise) {
    const std::string t = text(i);
    return t.empty() || t[0] == ' ' ? otherwise : t[0];
  }
  uint16_t number(int i) { return i < count_ ? static_cast<uint16_t>(at(i).value[0] | at(i).value[1] << 8) : 0; }

 private:
  std::vector<screen::FieldDesc>& fields_;
  int first_ = 0;
  int count_ = 0;
  std::vector<std::array<uint8_t, 130>> texts_;
};

int choose(model::Session& f, int page, char last) {
  for (;;) {
    menu_keys(f.ui);
    draw(f, page);
    const int key = screen::select_from_menu(f.screen, page);
    if (is_leave_key(key)) return 0;
    if (key >= '1' && key <= last) return key;
    screen::show_message(f.ui, msg::kInvalidValue);
  }
}

void printer_type_menu(model::Session& f) {
  settings::PrintSettings& p = f.options.print;
  const int key = choose(f, kTypePage, '6');
  if (!key) return;
  p.printer_type = static_cast<char>(key);
  if (p.code_source == 'M' && screen::ask_yes_no(f.screen, "Shall I reset printer codes to default values?"))
    p.code_source = 'D';
  load_driver(f);
}

void code_grid(model::Session& f) {
  settings::PrintSettings& p = f.options.print;
  if (is_hp(p.printer_type)) {
    screen::show_message(f.ui, msg::kNoCodesOnHp);
    return;
  }
  BoundPage page(f, kGridPage);
  for (int i = 0; i < page.count() && i < 55; ++i) page.set_number(i, p.code_grid[static_cast<size_t>(i / 5)][static_cast<size_t>(i % 5)]);
  screen::reset_keys(f.ui);
  screen::set_label(f.ui, 10, screen::kLabelReturn);
  screen::add_exit_key(f.ui, kEsc);
  f.ui.keys.page_keys = false;
  f.editor.dialog_exit_code = 0;
  draw(f, kGridPage);
  for (;;) {
    const int key = widgets::dialog_entry(f, kGridPage);
    if (key == kEsc || key == kF10) break;
  }
  for (int i = 0; i < page.count() && i < 55; ++i)
    p.code_grid[static_cast<size_t>(i / 5)][static_cast<size_t>(i % 5)] = page.number(i) & 0xFF;
  if (screen::ask_yes_no(f.screen, "Are you sure you want to change control codes?")) {
    p.code_source = 'M';
    apply_code_source(p);
  } else {
    // "D" puts the driver's values back into the grid; "M" takes the
    // grid as it now stands.
    load_driver(f);
  }
}

void port_menu(model::Session& f) {
  if (const int key = choose(f, kPortPage, '4')) f.options.print.printer_port = static_cast<char>(key);
}

void setup_string(model::Session& f) {
  settings::PrintSettings& p = f.options.print;
  BoundPage page(f, kSetupStringPage);
  page.set(0, p.setup_string);
  screen::reset_keys(f.ui);
  screen::set_label(f.ui, 10, screen::kLabelReturn);
  screen::add_exit_key(f.ui, kEsc);
  screen::add_exit_key(f.ui, kEnter);
  f.ui.keys.page_keys = false;
  f.editor.dialog_exit_code = kEnter;
  draw(f, kSetupStringPage);
  widgets::dialog_entry(f, kSetupStringPage);
  f.editor.dialog_exit_code = 0;
  std::string text = page.text(0);
  text.resize(40, ' ');
  p.setup_string = text;
}

void bind_options(BoundPage& one, BoundPage& two, const settings::PrintSettings& p) {
  one.set_char(0, p.form_print_mode);
  one.set_char(1, p.substitute_mode);
  one.set_char(2, p.copies);
  one.set(3, p.horizontal_text);
  one.set(4, p.vertical_text);
  const char yes_no[] = {p.forms_after_statements, p.underline_codes, p.copies_together, p.output_to_printer};
  for (int i = 0; i < 4; ++i) two.set_char(i, yes_no[i]);
  two.set(4, p.print_path);
  const char more[] = {p.print_empty_pages, p.pause_each_page, p.date_taxpayer, p.date_preparer,
                       p.letters_with_selected, p.output_to_pdf, p.laser_drive};
  for (int i = 0; i < 7; ++i) two.set_char(5 + i, more[i]);
}

void take_options(BoundPage& one, BoundPage& two, settings::PrintSettings& p) {
  p.form_print_mode = one.first(0, p.form_print_mode);
  p.substitute_mode = one.first(1, p.substitute_mode);
  p.copies = one.first(2, ' ');
  auto three = [](std::string t) {
    t.resize(3, ' ');
    return t;
  };
  p.horizontal_text = three(one.text(3));
  p.vertical_text = three(one.text(4));
  p.horizontal = adjustment_value(p.horizontal_text);
  p.vertical = adjustment_value(p.vertical_text);
  char* yes_no[] = {&p.forms_after_statements, &p.underline_codes, &p.copies_together, &p.output_to_printer};
  for (int i = 0; i < 4; ++i) *yes_no[i] = two.first(i, *yes_no[i]);
  std::string path = two.text(4);
  const size_t end = path.find_last_not_of(' ');
  path.resize(end == std::string::npos ? 0 : end + 1);
  if (!path.empty()) p.print_path = path;
  char* more[] = {&p.print_empty_pages, &p.pause_each_page, &p.date_taxpayer, &p.date_preparer,
                  &p.letters_with_selected, &p.output_to_pdf};
  for (int i = 0; i < 6; ++i) *more[i] = two.first(5 + i, *more[i]);
  const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(two.first(11, p.laser_drive))));
  if (drive >= 'A' && drive <= 'Z') p.laser_drive = drive;
}

void draw_menu_values(model::Session& f) {
  const settings::PrintSettings& p = f.options.print;
  put(f, 7, 30, printer_name(p.printer_type));
  put(f, 8, 30, options_summary(p));
  put(f, 9, 35, letter_switches(p));
}

void draw_setup_values(model::Session& f) {
  const settings::PrintSettings& p = f.options.print;
  put(f, 9, 41, printer_name(p.printer_type));
  put(f, 10, 41, code_source_text(p));
  put(f, 11, 41, port_name(p.printer_port));
  put(f, 12, 41, p.setup_string.substr(0, 20));
}

}  // namespace

std::string options_summary(const settings::PrintSettings& p) {
  static constexpr const char* kModes[] = {"Draft; ", "Data; ", "Laser; ", "Graphic; "};
  static constexpr const char* kSubstitutes[] = {"Substitute; ", "Data; ", "Laser; "};
  std::string out;
  if (p.form_print_mode >= '1' && p.form_print_mode <= '4') out += kModes[p.form_print_mode - '1'];
  if (p.substitute_mode >= '1' && p.substitute_mode <= '3') out += kSubstitutes[p.substitute_mode - '1'];
  if (p.output_to_pdf == 'Y') return out + "to PDF";
  return out + (p.output_to_printer == 'N' ? "to File" : "to Prn");
}

std::string letter_switches(const settings::PrintSettings& p) {
  return std::string(p.print_client_letter == 'Y' ? " YES" : "  NO") + (p.print_client_invoice == 'Y' ? "/YES" : "/ NO");
}

int16_t adjustment_value(std::string_view text) {
  const std::string t(text);
  return static_cast<int16_t>(std::atoi(t.c_str()));
}

void use_menu_file(model::Session& f, const char* name) {
  if (f.ui.menu_file == name && f.screen.forms[0].copies != 0) return;
  f.ui.menu_file = name;
  f.screen.forms[0].copies = 0;
  screen::load_screen(f.screen, 0);
}

void printer_setup(model::Session& f) {
  for (;;) {
    menu_keys(f.ui);
    draw(f, kSetupPage);
    draw_setup_values(f);
    const int key = screen::select_from_menu(f.screen, kSetupPage);
    if (is_leave_key(key)) return;
    switch (key) {
      case '1': printer_type_menu(f); break;
      case '2': code_grid(f); break;
      case '3': port_menu(f); break;
      case '4': setup_string(f); break;
      default: screen::show_message(f.ui, msg::kInvalidValue); break;
    }
  }
}

void print_options(model::Session& f) {
  settings::PrintSettings& p = f.options.print;
  BoundPage one(f, kOptionsPage);
  BoundPage two(f, kMoreOptionsPage);
  bind_options(one, two, p);
  int page = kOptionsPage;
  f.editor.offer_new_directories = true;  // the print path may be made on the spot
  for (;;) {
    screen::reset_keys(f.ui);
    screen::set_label(f.ui, 2, screen::kLabelSave);
    screen::set_label(f.ui, 10, screen::kLabelReturn);
    screen::add_exit_key(f.ui, kEsc);
    screen::add_exit_key(f.ui, kF2);
    screen::add_exit_key(f.ui, kPgUp);
    screen::add_exit_key(f.ui, kPgDn);
    f.editor.dialog_exit_code = 0;
    draw(f, page);
    const int key = widgets::dialog_entry(f, page);
    if (key == kPgDn) page = kMoreOptionsPage;
    else if (key == kPgUp) page = kOptionsPage;
    else if (key == kEsc || key == kF2 || key == kF10) break;
  }
  f.editor.offer_new_directories = false;
  take_options(one, two, p);
}

std::string printed_to_text(const std::string& file) {
  constexpr size_t kMessageWidth = 50;  // the message area of row 24
  const std::string head = "Printed to ";
  if (head.size() + file.size() <= kMessageWidth) return head + file;
  return head + "..." + file.substr(file.size() - (kMessageWidth - head.size() - 3));
}

void show_printed_to(model::Session& f, const std::string& file) {
  screen::Ui& ui = f.ui;
  const uint8_t attr = ui.attr;
  ui.attr = ui.colours.message_line;
  screen::clear_window(ui, 0, 24, 1, 24, 53);
  ui.attr = ui.colours.message;
  screen::put_text(ui, 24, 3, printed_to_text(file));
  ui.attr = attr;
  ui.message_shown = true;
}

int print_menu(model::Session& f) {
  const std::string file_before = f.ui.menu_file;
  use_menu_file(f, "NYSCRN2.S94");
  settings::PrintSettings& p = f.options.print;
  int result = kEsc;
  for (bool done = false; !done;) {
    menu_keys(f.ui);
    draw(f, kMenuPage);
    draw_menu_values(f);
    const int key = screen::select_from_menu(f.screen, kMenuPage);
    switch (key) {
      case '1': printer_setup(f); break;
      case '2': print_options(f); break;
      case '3':
        p.print_client_letter = screen::ask_yes_no(f.screen, "Do you want to print Client Letter?") ? 'Y' : 'N';
        p.print_client_invoice = screen::ask_yes_no(f.screen, "Do you want to print Client Invoice?") ? 'Y' : 'N';
        break;
      case '5':
      case '6':
      case '7':
      case '8':
        p.print_choice = static_cast<char>('1' + (key - '5'));
        result = kJobChosen;
        done = true;
        break;
      default:
        if (is_leave_key(key)) {
          result = key == kF10 ? kF10 : kEsc;
          done = true;
        } else {
          screen::show_message(f.ui, msg::kInvalidValue);
        }
        break;
    }
  }
  use_menu_file(f, file_before.c_str());
  return result;
}

}  // namespace ny94::print
