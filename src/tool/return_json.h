// The return in memory as JSON: its description and fee, every field of
// every copy with its name, type letter, value and line flag, and the
// posting area.
#pragma once
#include <cstdio>
#include <string>

namespace ny94::model {
struct Session;
}

namespace ny94::tool {

// Appends the members of the return's object (without its braces), on one
// line or, for reading, a copy a line and a field a line.  Selects each copy
// in turn (multi-copy forms pass through the temp work file) and leaves the
// main return selected.  False when a copy's screen or record cannot be had
// (a message is then on row 24).
bool append_return_members(std::string& out, model::Session& forms, bool one_line);

// The whole object, laid out for reading, with a line end, written to the
// stream as it grows, so that the text of a large return is never all in
// memory.  False when a copy cannot be had (the text may then have begun)
// or the stream refuses it.
bool write_return_json(std::FILE* stream, model::Session& forms);

}  // namespace ny94::tool
