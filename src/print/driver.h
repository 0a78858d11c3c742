// Printer drivers: the driver file of each printer type, its control strings
// and number lists, the manual code grid and the setup string.
//
// A driver file is text read a line at a time (a line ends at a line feed,
// carriage returns are dropped, a last line without a line feed is ignored).
// The first character of a line is its key; the value starts after the first
// "=" (at the line's first character without one), blanks and one opening
// double quote skipped.  Keys A to O take every byte up to the next double
// quote as a control string; the 37 number-list keys take decimal numbers,
// each followed by a comma; any other line is a list for list 0, which only
// takes room in the number table.
#pragma once
#include <string>
#include <string_view>

#include "settings/print_settings.h"

namespace ny94::widgets {
struct Widgets;
}

namespace ny94::print {

// Printer types 5 and 6 (LaserJet, DeskJet) are the HP types.
inline bool is_hp(char printer_type) { return printer_type == '5' || printer_type == '6'; }
// "EPSON9.DRV" ... "HP.DRV"; types outside 1 to 6 count as type 2.
const char* driver_file_name(char printer_type);
// The set-up screens' display texts.
std::string_view printer_name(char printer_type);
std::string_view code_source_text(const settings::PrintSettings& p);
std::string port_name(char printer_port);

// Number list of a key character: 1 .. 37, 0 for any other character.
int number_list_of(char key);

// Empties the strings and the number table (list 0 a lone end mark).
void reset_codes(settings::PrinterCodes& codes);
// Reads the lines of a driver file into codes (after reset_codes).  Numbers
// that do not fit in the table are dropped; every list keeps its end mark
// while there is room for it.
void parse_driver(std::string_view file_bytes, settings::PrinterCodes& codes);
// Code source "D": the grid shows the first five bytes of A to K.  Code
// source "M": A to K become the grid's rows.
void apply_code_source(settings::PrintSettings& p);

// Loads the driver of the printer type (current directory, else the program
// diskette "B:") and applies the code source; message 32 when neither
// opens, the strings then stay empty.  1 loaded, 0 not.
int load_driver(widgets::Widgets& w);

// The setup string as bytes: "\27\69" and "\27 E" both give 27, 69, 13.
// A blank setup string gives nothing.
std::string translate_setup(std::string_view setup);
void build_setup_bytes(settings::PrintSettings& p);

}  // namespace ny94::print
