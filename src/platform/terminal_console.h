// The real terminal: ncursesw renders the video memory (CP437 as Unicode, the
// 16 text colours, blink) and decodes xterm/tmux key sequences into key codes.
#pragma once
#include <memory>
#include <string>

#include "platform/console.h"

namespace ny94::platform {

// Opens the terminal.  Returns null and sets `error` when the terminal cannot
// be used (no tty, or smaller than 80x25: the error says so plainly).
std::unique_ptr<Console> open_terminal_console(std::string& error);

// Leaves the terminal as the program found it, but keeps the last screen on
// the display (the closing screen stays).
void close_terminal_console(Console& console);

}  // namespace ny94::platform
