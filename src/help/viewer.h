// The text viewer: loading a help topic or the audit report, showing it in
// the window on the right of the screen, and its keys.
#pragma once
#include <string_view>

#include "help/help_text.h"
#include "model/session.h"

namespace ny94::help {

// Help text: the menu colour, highlighted runs in the hot colour.
uint8_t normal_help_colour(const screen::Colours& c);
uint8_t highlight_help_colour(const screen::Colours& c);

// Loads a topic (0 = the file has no index) from the current directory,
// else from B:.  1 when loaded; otherwise message 50 (no file) or 51 (no
// such topic) is showing.
int load_text(model::Session& f, int topic, std::string_view file_name, HelpText& text);

// Draws the window with the lines from `top`; returns the line after the
// page.
int show_page(model::Session& f, const HelpText& text, int top);

// Shows the loaded text from a page and runs the viewer keys until Esc or
// F10, which it returns.  F2 prints the text.  The screen under the window
// is put back.
int view_text(model::Session& f, const HelpText& text, int page);
// The same from a line of the text.
int view_text_from_line(model::Session& f, const HelpText& text, int first_line);

}  // namespace ny94::help
