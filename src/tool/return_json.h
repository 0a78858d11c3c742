// The return in memory as JSON: its description and fee, every field of
// every copy with its name, type letter, value and line flag, and the
// posting area.
#pragma once
#include <string>

namespace ny94::model {
struct Session;
}

namespace ny94::tool {

// Selects each copy in turn (multi-copy forms pass through the temp work
// file) and leaves the main return selected.  Empty when a copy's screen or
// record cannot be had (a message is then on row 24).
std::string return_json(model::Session& forms);

}  // namespace ny94::tool
