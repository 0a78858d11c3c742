// A plain text document printed through the output channel: a heading at the
// top of every page, a fixed number of text lines a page, each page ended by
// a form feed.  Help, the audit report and letters print through it.
//
//   print::PlainLayout layout;
//   layout.heading = {"(1994) HELP", "", ""};
//   layout.lines_per_page = 55;
//   print::print_plain_text(out, lines, layout);
#pragma once
#include <string>
#include <vector>

#include "print/output.h"

namespace ny94::print {

struct PlainLayout {
  std::vector<std::string> heading;  // printed at the top of every page
  int lines_per_page = 55;           // text lines below the heading
  int left_margin = 0;               // blanks before every text line
  // HP printers (types 5 and 6) get control strings A and K at the top of
  // every page, so each sheet starts at 10 characters an inch on a
  // 66-line page.
  bool hp_page_setup = true;
};

// Prints every line (code page 437 text; trailing blanks are dropped) and
// ends each page, the last one too, with a form feed.  An empty document
// prints one page holding the heading.
void print_plain_text(Output& out, const std::vector<std::string>& lines, const PlainLayout& layout);

}  // namespace ny94::print
