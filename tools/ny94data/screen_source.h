// A screen source: one form of VO94.S94 or one menu screen file, as parsed
// from its text and checked against every limit of the screen file format.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics.h"

namespace ny94::data {

enum class ScreenKind { kForm, kMenu };

struct SourceText {
  int source_line = 0;
  int row = 0;
  int column = 0;
  int selector = 0;       // 0 screen, 1 title, 2 menu, 3 hot
  bool item = false;      // a menu item line
  bool box = false;       // the page's box request
  std::string text;       // the characters shown, code page 437 (for a box: the request)
  std::string packed;     // the bytes stored
};

struct SourceField {
  int source_line = 0;
  int row = 0;
  int column = 0;
  char type = 'A';        // "A", "B", "Y", "I", "N", "$", "%", "Z", "@", "X"
  int width = 0;
  std::string name;       // C++ name in the generated header; "-" = none
  bool is_protected = false;
  bool highlight = false;
  int link = 0;           // linked form, 0 = none
  bool has_code = false;
  std::string code;
  int offset = -1;        // place of the value in the form's record; -1 = none (menus)
  int bytes = 0;          // size of the value in the record
};

struct SourcePage {
  struct Element {
    bool field = false;   // fields[index] when set, else lines[index]
    size_t index = 0;
  };
  int number = 0;
  int source_line = 0;
  std::vector<Element> elements;  // in source order
};

struct ScreenSource {
  std::string file;
  ScreenKind kind = ScreenKind::kForm;
  int number = 0;                 // form 1..26, or menu screen file 1..4
  int target_line = 0;            // line of the "form" or "menu" statement
  std::vector<SourcePage> pages;
  std::vector<SourceText> lines;
  std::vector<SourceField> fields;
  int record_size = 0;            // generic forms: the size of the field layout
  size_t text_bytes = 0;          // screen text as loaded (packed texts and NULs)

  bool menu() const { return kind == ScreenKind::kMenu; }
  // "NYSCRNn.S94" for menus.
  std::string menu_file() const { return "NYSCRN" + std::to_string(number) + ".S94"; }
};

// Forms whose fields are bound to fixed members of their records.
bool has_fixed_layout(int form);
// Bytes a field of this type and width takes in a record.
int value_bytes(char type, int width);

// Parses a screen source and checks it; every field of a form gets its
// record offset.  Returns d.ok() for this source.
bool compile_screen_source(std::string_view text, std::string_view file, ScreenSource& out, Diagnostics& d);

// The screen data as the program reads them: page markers (one for every page
// up to the highest, so that skipped pages read as empty), text lines, fields
// and the end mark "~".
std::string encode_screen(const ScreenSource& s);

}  // namespace ny94::data
