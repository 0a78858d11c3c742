// The batch commands that live in files of their own (batch.h says how a
// command joins the batch).
#pragma once
#include <string>

#include "tool/batch.h"

namespace ny94::tool {

// print --pdf-dir: the return printed into DIR/NAME.pdf; "pdf" and "pages".
bool print_line(BatchItem& item, std::string& out);
// audit --json: "problems", each with its "code" and "text"; false when the
// audit reports anything.
bool audit_line(BatchItem& item, std::string& out);

}  // namespace ny94::tool
