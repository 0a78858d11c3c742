// Help topics and audit messages: the sources under data/help compiled into
// VO94.H94 (form help, with its 27-entry topic index), NYSCRN1.H94 and
// NYSCRN2.H94 (the program's topics) and VO94.MSG (the audit messages).
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "compiler.h"
#include "diagnostics.h"

namespace ny94::data {

// Columns the help viewer shows of a line.
constexpr int kHelpColumns = 56;

// `screen_pages` holds, per form 1 to 26, the page numbers of its screen:
// each form's topic has a page mark for each of them.
bool compile_help(const std::vector<const SourceFile*>& sources, const std::map<int, std::vector<int>>& screen_pages,
                  std::vector<std::pair<std::string, std::string>>& files, Diagnostics& d);

// One text line of a help source as stored: "{" and "}" around a
// highlighted run (each the colour switch byte, which away from the line's
// start shows as a blank and so stands for a blank written beside the
// brace), "\{", "\}" and "\\" for the characters, packed.  False with
// `error` set for a line that cannot be stored or shows more than `columns`
// columns.
bool encode_help_line(std::string_view utf8, int columns, std::string& out, std::string& error);

}  // namespace ny94::data
