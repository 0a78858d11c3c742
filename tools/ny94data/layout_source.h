// A print layout source: one form's printed pages in Draft, Data and Graphic
// form, as parsed from its text, and the NAME.P94 / GXNAME.P94 bytes the
// printing engine plays.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "diagnostics.h"
#include "screen_source.h"

namespace ny94::data {

// What a layout may name: the forms' catalogue names and their screens.
struct LayoutForm {
  std::string name;                       // catalogue name: IT201, IT203WA ...
  const ScreenSource* screen = nullptr;   // its fields, numbered in file order
};
using LayoutForms = std::map<int, LayoutForm>;

struct LayoutItem {
  enum Kind { kText, kField, kCheck, kKeyword, kControl } kind = kText;
  int column = 0;          // 1-based printed column
  int width = 0;           // printed extent (the longest a keyword gives)
  std::string text;        // text (code page 437), keyword name, control letter
  int form = 0;            // kField, kCheck: the form whose field table it indexes
  int field = -1;          // kField, kCheck: field index
  int command = 0;         // kField: layout::kField, kFourDecimalsShort or kFourDecimals
  char mark = 0;           // kCheck: the value that prints "X"
};

struct LayoutLine {
  int source_line = 0;
  std::vector<LayoutItem> items;
};

struct LayoutPage {
  char id = '1';
  bool always = false;     // printed even when its fields are empty
  int source_line = 0;
  std::vector<LayoutLine> lines;
};

struct LayoutSection {
  char mode = '1';         // '1' Draft, '2' Data, '4' Graphic
  int source_line = 0;
  std::vector<LayoutPage> pages;
};

struct LayoutSource {
  std::string file;
  int form = 0;
  int form_line = 0;
  std::vector<LayoutSection> sections;
  std::vector<std::string> omitted;   // screen fields deliberately left off the Draft pages
};

constexpr int kPageWidth = 80;
constexpr int kPageLines = 66;

// The keywords of the print data merge and the most characters each gives.
const std::map<std::string, int, std::less<>>& layout_keywords();

// The layout file's name without ".P94": "NY203ATT" for form 8, the
// catalogue name otherwise.
std::string layout_name(int form, const std::string& catalogue_name);

// Parses a layout source and checks it against the forms' fields.  Returns
// d.ok() for this source.
bool compile_layout_source(std::string_view text, std::string_view file, const LayoutForms& forms, LayoutSource& out,
                           Diagnostics& d);

// The laser form image of a Data page: the first seven characters of the
// layout name and the page identifier ("IT2011" for page 1 of the IT-201);
// the engine opens it as that name and ".HP".
std::string laser_image_name(const std::string& layout, char page);
// The image of a Data page in PCL 5 from its Draft page, its columns
// `shift` places further left, as the engine places the Laser data.
std::string laser_image(const LayoutPage& draft, const LayoutPage& data, int shift);
// The Data line each Draft line goes to in the image, -1 for a blank line
// (or a text) left out for want of room.
std::vector<int> draft_rows_on_data(const LayoutPage& draft, const LayoutPage& data);

// The files of a compiled layout: NAME.P94 with its Draft and Data sections,
// GXNAME.P94 with its Graphic section (each only when it has pages), and the
// laser form image of every Data page that has a Draft page of its own.
std::vector<std::pair<std::string, std::string>> encode_layout(const LayoutSource& s, const LayoutForms& forms);

}  // namespace ny94::data
