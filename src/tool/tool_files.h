// Return files named by host paths.  The tool reads and writes them itself
// (the program's reader and writer turn the bytes into the return and back),
// so that any path the tool writes it also reads, whatever its spelling.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ny94::tool {

struct ToolSession;
struct FileBookkeeping;

// The bytes of a return file.  The file is opened without blocking and
// refused unless it is a regular file (a FIFO, a device or a directory is
// never read); false with `error` set.
bool read_host_file(const std::string& host_path, std::vector<uint8_t>& bytes, std::string& error);

// Loads the return from the file's bytes into the session's program; the
// return's name is the file's name.  False with `error` set (the program's
// message) when it does not load.
bool load_return_bytes(ToolSession& session, const std::string& host_path, const std::vector<uint8_t>& bytes,
                       std::string& error);
bool load_return_file(ToolSession& session, const std::string& host_path, std::string& error);

// Writes the return in memory to the host path.  An existing target that is
// not a regular file (a device, a FIFO, a directory) is refused and left as
// it is.  The new file is written without a name in the target's directory
// and only then linked into place, so neither a failure nor a killed run
// leaves a half-written file or a stray temporary one behind.
// With `saved`, the written file's date and copy positions go there.
bool save_return_file(ToolSession& session, const std::string& host_path, std::string& error,
                      FileBookkeeping* saved = nullptr);
// The same for the finished bytes of a return file.
bool save_file_bytes(const std::string& host_path, const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace ny94::tool
