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

struct FileBookkeeping;

// The number in every JSON object the tool prints or reads: member names and
// meanings change only with it.
constexpr int kJsonSchema = 1;

// Appends the members of the return's object (without its braces), on one
// line or, for reading, a copy a line and a field a line.  Selects each copy
// in turn (multi-copy forms pass through the temp work file) and leaves the
// main return selected.  False when a copy's screen or record cannot be had
// (a message is then on row 24).  With `file` the header's date and time
// and the copies' temp positions are those of the file the return was
// loaded from; otherwise those the return has in memory.
bool append_return_members(std::string& out, model::Session& forms, bool one_line,
                           const FileBookkeeping* file = nullptr);

// The whole object, laid out for reading, with a line end, written to the
// stream as it grows, so that the text of a large return is never all in
// memory.  False when a copy cannot be had (the text may then have begun)
// or the stream refuses it.
bool write_return_json(std::FILE* stream, model::Session& forms, const FileBookkeeping* file = nullptr);

}  // namespace ny94::tool
