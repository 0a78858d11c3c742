// What the preparer sees of printing: the print menu with its summary, the
// printer set-up dialogs and the two print option screens, all pages of the
// print menu screen file NYSCRN2.S94.
#pragma once
#include <string>

#include "settings/print_settings.h"

namespace ny94::model {
struct Session;
}

namespace ny94::print {

constexpr int kJobChosen = 182;

// The summary line of the print menu: "Draft; Substitute; to File".
std::string options_summary(const settings::PrintSettings& p);
// " YES/ NO": the client letter and invoice switches.
std::string letter_switches(const settings::PrintSettings& p);
// After a job printed into a file or a PDF, the message line names it:
// "Printed to C:\NY94\SMITH.PDF" (a long path keeps its end).
std::string printed_to_text(const std::string& file);
void show_printed_to(model::Session& f, const std::string& file);
// The decimal reading of an adjustment text (blanks and a sign allowed).
int16_t adjustment_value(std::string_view text);

// The print menu: Esc or F10 cancels; 182 when a job was chosen (the print
// choice is set).  Leaves the menu screen file as it found it.
int print_menu(model::Session& f);
// The printer set-up dialog and the print options (the print menu's "1" and
// "2"); both expect NYSCRN2.S94 to be the menu screen file.
void printer_setup(model::Session& f);
void print_options(model::Session& f);

// Makes NYSCRN2.S94 (or back NYSCRN1.S94) the menu screen file.
void use_menu_file(model::Session& f, const char* name);

}  // namespace ny94::print
