// Return files named by host paths, read and written through the program's
// return file reader and writer.
#pragma once
#include <string>

namespace ny94::tool {

struct ToolSession;

// Loads the return (a file NAME.NY4) into the session's program; false with
// `error` set (the program's message) when it does not load.
bool load_return_file(ToolSession& session, const std::string& host_path, std::string& error);
// Writes the return in memory.  The file is written beside the target
// under a temporary name and renamed over it only once complete, so a
// failure never leaves a half-written file in place of the old one.
bool save_return_file(ToolSession& session, const std::string& host_path, std::string& error);

}  // namespace ny94::tool
