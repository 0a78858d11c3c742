// Menus, prompts and messages: the function-key bar, drawing a page, the menu
// selector, the yes/no prompt, the help menu, the message line and status.
#pragma once
#include <functional>
#include <string_view>

#include "screen/screenfile.h"
#include "screen/ui.h"

namespace ny94::screen {

// Function-key label numbers (each label text is exactly 6 characters).
enum Label : uint8_t {
  kLabelNone = 0, kLabelHelp = 1, kLabelGo = 2, kLabelChgDir = 3, kLabelReturn = 4,
  kLabelSave = 5, kLabelForms = 6, kLabelSupp = 7, kLabelRecalc = 8, kLabelMenu = 9,
  kLabelOvride = 10, kLabelYes = 11, kLabelNo = 12, kLabelAll = 13, kLabelCMem = 14,
  kLabelColor = 15, kLabelMono = 16, kLabelMemMinus = 17, kLabelRMem = 18, kLabelSaveR = 19,
  kLabelNoSave = 20, kLabelPrint = 21, kLabelPrime = 22, kLabelView = 23, kLabelPrint2 = 24,
  kLabelSave2 = 25, kLabelDelLn = 26, kLabelInsLn = 27, kLabelCodes = 28, kLabelLettrs = 29,
  kLabelSort = 30, kLabelAbort = 31,
};
std::string_view label_text(int label);

void reset_keys(Ui& ui);
void set_label(Ui& ui, int function_key, uint8_t label);   // function_key 1..10
void add_exit_key(Ui& ui, int key);
bool is_command_key(const Ui& ui, int key);
void draw_key_bar(Ui& ui);

// Text lines (when with_text) and then field values of a page; form 0 draws
// from the menus' tables, any other form from the forms'.
void draw_page(Screen& s, int form, int page, bool with_text);
void draw_page_fields(Screen& s, int form, int page);
// A field's value as a page shows it; a text field that begins with a blank
// as its "_" template when `templates`, and with `empty_extent` (the pages
// of forms) an empty input field of any kind as "_" across its width.
std::string shown_field_text(const FieldDesc& f, bool templates, bool empty_extent = false);
// The places of a text field's input template: its width, or fewer where the
// code string's template is shorter (an employer identification number).
int template_places(const FieldDesc& f);
// Runs the selector on a menu page from the remembered item (the first item
// when none is remembered on this page).  Enter gives the item's first
// character, Esc and F10 themselves, a letter of an item that letter in
// upper case; the item left on is remembered.
int select_from_menu(Screen& s, int page);
// 1 yes, 0 no (an answer that is neither rings the bell).  The caller's
// remembered item is kept.
int ask_yes_no(Screen& s, std::string_view question);
// The help menu (page 10 of NYSCRN3.S94); `topic` acts on a key and says
// whether it was one of its own, any other key gives message 2.
void help_menu(Screen& s, const std::function<bool(int key)>& topic);

// Labels F1 " Help " when the screen's help is there and the caller left F1
// free; true when it did (F1 is then the screen's help key).
bool offer_screen_help(Ui& ui);

void show_message(Ui& ui, int number);
// Shows the message now, or, while another is on row 24, once a key has
// cleared that one: neither is drawn over before the preparer saw it.
void show_message_after(Ui& ui, int number);
void show_status(Ui& ui, std::string_view text);
void clear_status(Ui& ui);

// Line indexes of the menu items of a page of form 0.  Without items, the
// first is the index after the page's last line and the last is the index
// before its first line.
int first_item(const Screen& s, int page);
int last_item(const Screen& s, int page);
// Wrap around the whole line table; a result off the page gives the page's
// first (last) item.
int next_item(const Screen& s, int page, int item);
int previous_item(const Screen& s, int page, int item);

}  // namespace ny94::screen
