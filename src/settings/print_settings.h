// The print settings record: every printing option in one place.  The print
// menu edits it, printing reads it, the options file stores it.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "settings/printer_codes.h"

namespace ny94::settings {

struct PrintSettings {
  char printer_type = '2';          // 1..4 dot matrix, 5 and 6 HP
  char code_source = 'D';           // D driver codes, M manual grid
  char printer_port = '1';          // LPT1..LPT4
  std::string setup_string = std::string(40, ' ');
  std::array<std::array<uint16_t, 5>, 11> code_grid{};  // control strings A..K
  char output_to_printer = 'Y';
  std::string print_path;           // directory of print files
  char form_print_mode = '1';       // 1 Draft 2 Data 3 Laser 4 Graphic
  char substitute_mode = '1';
  char copies = '1';
  char copies_together = 'N';
  std::string horizontal_text = "   ";
  int16_t horizontal = 0;
  std::string vertical_text = "   ";
  int16_t vertical = 0;
  char underline_codes = 'N';
  char print_empty_pages = 'N';
  char pause_each_page = 'N';
  char forms_after_statements = 'Y';
  char letters_with_selected = 'N';
  char date_taxpayer = 'Y';
  char date_preparer = 'Y';
  char print_client_letter = 'Y';
  char print_client_invoice = 'Y';
  char print_choice = '1';
  std::array<char, 5> batch = {'4', '1', 'N', 'N', 'N'};  // batch print settings 1..5
  char reserved_n = 'N';            // two settings kept for the file's sake
  char reserved_y = 'Y';
  // Beyond the printer and the print file: 'Y' renders each job into a PDF
  // file (print path + return name + ".PDF").
  char output_to_pdf = 'N';
  // The drive whose \LASERMRG\ directory holds the laser form images.
  char laser_drive = 'C';
  // The driver in use: loaded at start-up and on every printer change,
  // never stored.
  PrinterCodes codes;
};

}  // namespace ny94::settings
