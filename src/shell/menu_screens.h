// What the shell's submenus and dialog screens share: switching the menu
// screen file, the fields of a menu page bound to texts of their own, and
// running a dialog screen.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/screenfile.h"

namespace ny94::shell {

struct Program;

// Makes `name` the current menu screen file and reads its menus (form 0)
// again; 0 when they cannot be read.
int use_menu_file(Program& p, std::string_view name);

// The settings' texts as the screens keep them.
std::string upper_text(std::string text);
std::string padded(std::string text, size_t width);

// The keys of the shell's submenus and dialogs: reset, F10 labelled
// "Return", Esc the exit key, no page keys.
void reset_menu_keys(Program& p);
// Rows 3 to 22 cleared in the message-line colour and the keys reset: the
// start of every dialog screen.  The caller adds its own labels and keys
// after it.
void begin_dialog_screen(Program& p);
// Draws the key bar, page 1 and the page, and edits the page's fields until
// a command key ends the dialog; returns that key.  Settings are not the
// return: editing them leaves the return's saved flag alone.
int run_dialog_screen(Program& p, int page);

// The fields of a menu page bound, in field order, to texts of their own
// for as long as a screen shows or edits them.
class PageFields {
 public:
  PageFields(screen::Screen& s, int page);
  ~PageFields();
  PageFields(const PageFields&) = delete;
  PageFields& operator=(const PageFields&) = delete;

  int count() const { return static_cast<int>(texts_.size()); }
  // Field number of the page's field i in the menus' field table.
  int field_number(int i) const { return first_ + i; }
  // The field's text at its full width (one character for "B" and "Y").
  std::string text(int i) const;
  // The text without its trailing blanks.
  std::string trimmed(int i) const;
  char character(int i) const;
  void set(int i, std::string_view text);

 private:
  screen::FieldDesc* field(int i) const;

  screen::Screen& screen_;
  int first_ = 0;
  std::vector<std::array<uint8_t, 130>> texts_;  // widest field + terminator, with room
};

}  // namespace ny94::shell
