// Dialog entry on a menu page: the menus' dialogs (configuration, file
// utilities, printer settings, the calculator ...) edited field by field.
// dialog_entry itself is declared with the field editor.
#pragma once

namespace ny94::widgets {

struct Widgets;

// The dialog rules for menu field `field`: 1 accepted, 0 rejected (its
// message has been shown).  A drive and path is stored back as checked.
int check_dialog_field(Widgets& f, int field);

}  // namespace ny94::widgets
