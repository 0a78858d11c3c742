// The yes/no prompt and the help menu, both pages of the menu screen files.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "base/message_numbers.h"
#include "platform/keys.h"
#include "screen/keyboard.h"
#include "screen/menu.h"
#include "screen/video.h"

namespace ny94::screen {

namespace {

constexpr int kYesNoPage = 6;
constexpr int kHelpPage = 10;

int switch_menu_file(Screen& s, std::string_view name) {
  s.ui.menu_file = std::string(name);
  s.forms[0].copies = 0;  // the menus of the other file must be read again
  return load_screen(s, 0);
}

// Shows the question in place of the first line of the prompt page for as
// long as the prompt is up; the page's own text is left untouched.
class QuestionLine {
 public:
  QuestionLine(ScreenStore& store, int line, std::string_view question) : menus_(store.menus), line_(line) {
    if (line_ < 0 || line_ >= static_cast<int>(menus_.lines.size())) return;
    if (menus_.text.size() + question.size() + 1 > 0xFFFF) return;  // beyond what a line can address
    TextLine& l = menus_.lines[static_cast<size_t>(line_)];
    saved_ = l;
    text_size_ = menus_.text.size();
    active_ = true;
    l.text = static_cast<uint16_t>(menus_.text.size());
    l.column = static_cast<uint8_t>(std::clamp(40 - static_cast<int>(question.size()) / 2, 1, 80));
    menus_.text.insert(menus_.text.end(), question.begin(), question.end());
    menus_.text.push_back(0);
  }
  ~QuestionLine() {
    if (!active_) return;
    menus_.lines[static_cast<size_t>(line_)] = saved_;
    menus_.text.resize(text_size_);
  }
  QuestionLine(const QuestionLine&) = delete;
  QuestionLine& operator=(const QuestionLine&) = delete;

 private:
  ScreenBuffers& menus_;
  int line_;
  TextLine saved_{};
  size_t text_size_ = 0;
  bool active_ = false;
};

}  // namespace

int ask_yes_no(Screen& s, std::string_view question) {
  using namespace keys;
  Ui& ui = s.ui;
  const int half = static_cast<int>(question.size()) / 2;
  const int caller_item = ui.remembered_item;
  int key = 0;
  {
    QuestionLine shown(s.store, page_range(s, 0, kYesNoPage).first_line, question);
    double_box(ui, 9, 38 - half, 13, half + 42);
    reset_keys(ui);
    set_label(ui, 9, kLabelYes);
    set_label(ui, 10, kLabelNo);
    ui.keys.page_keys = false;
    draw_key_bar(ui);
    select_form(s, 0);
    ui.attr = ui.colours.menu;
    draw_page(s, 0, kYesNoPage, true);
    ui.remembered_item = 0;
    // A yes/no page without its items (a damaged menu file) would take no
    // answer but Esc and F10, both no: the question then takes one key,
    // by the rule below, so that yes can still be said.
    const PageRange r = page_range(s, 0, kYesNoPage);
    if (first_item(s, kYesNoPage) >= r.end_line) {
      key = get_key(ui);
    } else {
      key = select_from_menu(s, kYesNoPage);
    }
  }
  ui.remembered_item = caller_item;
  if (key == 'Y' || key == 'y' || key == kF9) return 1;
  if (key == 'N' || key == 'n' || key == kEsc || key == kF10) return 0;
  ui.machine.console->bell();
  return 0;
}

void help_menu(Screen& s, const std::function<bool(int key)>& topic) {
  using namespace keys;
  Ui& ui = s.ui;
  const int caller_item = ui.remembered_item;
  if (switch_menu_file(s, "NYSCRN3.S94")) {
    reset_keys(ui);
    set_label(ui, 2, kLabelPrint);
    set_label(ui, 10, kLabelReturn);
    add_exit_key(ui, kEsc);
    ui.keys.page_keys = false;
    ui.remembered_item = 0;
    for (;;) {
      // A topic may have switched the menus (the audit report does).
      if (ui.menu_file != "NYSCRN3.S94" && !switch_menu_file(s, "NYSCRN3.S94")) break;
      draw_key_bar(ui);
      select_form(s, 0);
      draw_page(s, 0, kHelpPage, true);
      const int key = select_from_menu(s, kHelpPage);
      if (key == kEsc || key == 'Q' || key == 'q' || key == kF2 || key == kF10) break;
      if (!topic || !topic(key)) show_message(ui, msg::kInvalidValue);
    }
  }
  switch_menu_file(s, "NYSCRN1.S94");
  ui.remembered_item = caller_item;
}

}  // namespace ny94::screen
