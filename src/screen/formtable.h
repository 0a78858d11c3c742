// The form table: one entry per form number 0 to 26 with the catalogue texts,
// the copy bookkeeping of the return and the screen bookkeeping of the loader.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace ny94::screen {

constexpr int kFormCount = 27;      // form numbers 0 .. 26
constexpr int kStatementForm = 25;

struct FormEntry {
  // catalogue
  std::string name;
  std::string title;
  std::string note;
  char kind = ' ';                  // "Y" marks a worksheet
  uint8_t max_copies = 0;
  // copies (the forms layer); for form 0 `copies` is the menus-loaded flag
  uint8_t copies = 0;
  uint8_t first_copy = 0;
  uint8_t last_copy = 0;
  uint8_t loaded_copy = 0;
  // screen loader
  uint8_t pages = 0;                // highest page number
  int16_t page_base = 0;            // -1 while parsing; 0 = none yet (forms)
  bool page_base_assigned = false;
  int last_field = -1;
  int last_line = -1;
  bool has_string_store = false;
  uint16_t text_size = 0;
  uint32_t screen_offset = 0;       // in VO94.S94; 0 for form 0
  // record storage in the memory block (forms 2 .. 26)
  uint32_t record_offset = 0;
  uint16_t record_size = 0;
};

using FormTable = std::array<FormEntry, kFormCount>;

// Record sizes fixed by the program (index = form number; 0 for form 0).
constexpr std::array<uint16_t, kFormCount> kRecordSizes = {
    0,   1702, 1702, 1702, 324, 132, 3004, 164, 46, 107, 464, 180, 344, 424,
    154, 592,  46,   1324, 566, 284, 98,   272, 28, 54,  56,  1662, 2556};

}  // namespace ny94::screen
