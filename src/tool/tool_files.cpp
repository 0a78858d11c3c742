#include "tool/tool_files.h"


#include <cstdio>
#include <filesystem>

#include "platform/dospath.h"
#include "platform/file_read.h"
#include "platform/safe_file.h"
#include "returns/return_file.h"
#include "screen/video.h"
#include "shell/program.h"
#include "tool/file_bookkeeping.h"
#include "tool/tool_session.h"

namespace ny94::tool {
namespace {

namespace fs = std::filesystem;

// The return's name as the program keeps it: the file name without its
// extension, upper case, eight places.
std::string return_name(const std::string& host_path) {
  std::string name = platform::dos_upper(fs::path(host_path).stem().string()).substr(0, 8);
  name.resize(8, ' ');
  return name;
}

}  // namespace

bool read_host_file(const std::string& host_path, std::vector<uint8_t>& bytes, std::string& error) {
  std::string text;
  const bool ok = platform::read_regular_file(host_path, returns::kMaxReturnFileSize, "a return file", text, error);
  bytes.assign(text.begin(), text.end());
  return ok;
}

bool load_return_bytes(ToolSession& s, const std::string& host_path, const std::vector<uint8_t>& bytes,
                       std::string& error) {
  shell::Program& p = *s.program;
  shell::clear_return(p);
  if (!reset_temp_file(s)) {
    error = "cannot empty the temp work file";
    return false;
  }
  p.forms.ret.name = return_name(host_path);
  // What the program says about this return starts on a clear line.
  p.ui.message_shown = false;
  p.ui.last_message = -1;
  screen::clear_window(p.ui, 0, 24, 1, 24, 80);
  int read = 0;
  // A return marked for recalculation is computed as it loads.
  if (!run_checked(s, [&] { read = returns::read_return_bytes(p.forms, bytes); }, error)) return false;
  if (read != 1) {
    p.forms.ret.copies.empty = true;
    error = message_line(s);
    if (error.empty()) error = "the return did not load";
    return false;
  }
  return true;
}

bool load_return_file(ToolSession& s, const std::string& host_path, std::string& error) {
  std::vector<uint8_t> bytes;
  return read_host_file(host_path, bytes, error) && load_return_bytes(s, host_path, bytes, error);
}

bool save_return_file(ToolSession& s, const std::string& host_path, std::string& error, FileBookkeeping* saved) {
  std::vector<uint8_t> bytes;
  if (!returns::return_file_bytes(s.program->forms, bytes)) {
    error = message_line(s);
    if (error.empty()) error = "the return was not written";
    return false;
  }
  if (!save_file_bytes(host_path, bytes, error)) return false;
  if (saved && form_shapes(s, error)) *saved = bookkeeping_of(bytes, s.shapes);
  return true;
}

bool save_file_bytes(const std::string& host_path, const std::vector<uint8_t>& bytes, std::string& error) {
  std::error_code ec;
  const fs::path target = fs::absolute(host_path, ec).lexically_normal();
  if (ec || !target.has_filename()) {
    error = "cannot name the file";
    return false;
  }
  if (std::string why = platform::unwritable_target(target.string()); !why.empty()) {
    error = why;
    return false;
  }
  return platform::replace_file(target.string(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                error);
}

}  // namespace ny94::tool
