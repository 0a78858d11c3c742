// The full-screen line editor of the letters (page 9 of NYSCRN4.S94): one
// page of 15 lines of a document at a time, 8 pages.  Mode 'E' edits a
// template section (F2 saves it), 'I' shows the built client letter and 'S'
// the built client statement.
#pragma once
#include "letters/document.h"

namespace ny94::model {
struct Session;
}

namespace ny94::letters {

constexpr int kEditorPage = 9;
constexpr int kPageLines = 15;
constexpr int kEditorPages = kDocumentLines / kPageLines;

// Runs the editor on the document; NYSCRN4.S94 must be the menu file.
void edit_document(model::Session& f, char section, char mode, Document& d);

// Shows the two keyword help screens, each until a key is pressed.
void show_keyword_help(model::Session& f);

}  // namespace ny94::letters
