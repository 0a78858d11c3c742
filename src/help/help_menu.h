// The help menu of form entry (F1) and the commands it installs.
#pragma once
#include "model/entry_commands.h"
#include "model/session.h"

namespace ny94::help {

constexpr const char* kFormHelpFile = "VO94.H94";
constexpr const char* kMenuHelpFile = "NYSCRN1.H94";
constexpr const char* kPrintingHelpFile = "NYSCRN2.H94";

// Loads a topic and shows it from a page; nothing when it cannot be loaded
// (its message is showing).
void show_topic(model::Session& f, int topic, const char* file, int page);

// A form's topic from the paragraph about screen row `row` of the page (its
// line mark), else from the page.
void show_form_topic(model::Session& f, int form, int page, int row);

// The help menu for the form on screen and its page: "1" that form's help
// from the paragraph of the cursor's line on that page, "2" the audit report, "3" to "8" the program's topics.
void help_menu(model::Session& f, int form, int page);

// Points form entry's F1 and its menu's audit report at the help menu and
// the audit.
void install_help_commands(model::EntryCommands& c);

}  // namespace ny94::help
