// Printing what the viewer holds (F2): a heading on every page, 55 lines of
// text a page, form feeds between pages and after the last.
#pragma once
#include <string>
#include <string_view>

#include "help/help_text.h"
#include "model/session.h"

namespace ny94::help {

constexpr int kPrintedLinesPerPage = 55;

// One packed viewer line as printed: words and runs expanded, anything but
// letters, digits, punctuation and the blank shown as a blank (dropped at
// the line's start), at most 80 columns, trailing blanks removed.
std::string printed_line(std::string_view packed);

// The whole printout: per page the heading and two empty lines, then up to
// 55 lines; CR LF after every line; a form feed before every page but the
// first and a line holding a form feed at the end.
std::string printout(const HelpText& text, std::string_view heading);

// "(1994) KELVOR HELP", or for the audit report "(1994) KELVOR AUDIT" and the
// taxpayer's name line.
std::string print_heading(const model::Session& f, const HelpText& text);

// Prints the loaded text through the output channel (printer, print file or
// PDF); nothing when the printer is refused or the file cannot be made.
void print_text(model::Session& f, const HelpText& text);

}  // namespace ny94::help
