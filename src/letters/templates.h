// The template files VO94LTR.A to VO94LTR.K in the current directory: the
// section name on the first line, then the section's text lines, each
// without its trailing blanks and ended by a line feed.
#pragma once
#include "letters/document.h"

namespace ny94::platform {
class Drives;
}

namespace ny94::letters {

// Reads section `letter` into the document from line `start` (1 to 120)
// on.  Returns the lines the section takes there, up to and including its
// last non-blank line, plus one blank line after it: the next section goes
// at start + result.  A missing or empty file gives 1.
int load_section(platform::Drives& drives, Document& d, int start, char letter);

// Writes the section's file: its name, then all 120 lines, beside the old
// file and put in its place once whole.  1 written; 0 when the file cannot
// be created (the save is skipped without a message; a directory, a FIFO
// or a device in its place is left alone); -1 when the writing failed (a
// full disk): the old file is then as it was.
int save_section(platform::Drives& drives, char letter, const Document& d);

}  // namespace ny94::letters
