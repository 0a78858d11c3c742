// The shared work area `u` holds the record of one supporting form at a
// time (the active form); every other supporting form's record waits in its
// own storage in the memory block.
#pragma once

namespace ny94::screen {
struct Screen;
}

namespace ny94::model {

struct Session;

// Makes the form's record the one in the work area, putting the record that
// was there back into its own storage first.  The main forms (1 to 3) use
// the main return record and are never activated.
void activate_form_record(screen::Screen& s, int form);

// Lets the screen layer's select_form activate records; called once when the
// program starts.
void install_record_activation(Session& forms);

}  // namespace ny94::model
