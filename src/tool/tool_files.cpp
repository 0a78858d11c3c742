#include "tool/tool_files.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "returns/return_file.h"
#include "tool/tool_session.h"
#include "shell/program.h"

namespace ny94::tool {
namespace {

namespace fs = std::filesystem;

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string absolute(const std::string& host_path) {
  std::error_code ec;
  const fs::path p = fs::absolute(host_path, ec);
  return ec ? std::string() : p.lexically_normal().string();
}

}  // namespace

bool load_return_file(ToolSession& s, const std::string& host_path, std::string& error) {
  const std::string dos = s.machine.drives.dos_path_of(absolute(host_path));
  const size_t cut = dos.rfind('\\');
  const size_t dot = dos.rfind('.');
  if (dos.empty() || cut == std::string::npos || dot == std::string::npos || dot < cut ||
      upper(dos.substr(dot)) != ".NY4" || dos.find(' ') != std::string::npos) {
    error = "not a return file name (NAME.NY4, without blanks)";
    return false;
  }
  // The directory keeps its backslash only at a drive's root, as the
  // program's paths are built.
  const std::string dir = dos.substr(0, cut == 2 ? 3 : cut);
  const std::string name = dos.substr(cut + 1, dot - cut - 1);
  shell::Program& p = *s.program;
  shell::clear_return(p);
  std::string return_name = name.substr(0, 8);
  return_name.resize(8, ' ');
  p.forms.ret.name = return_name;
  if (returns::read_return(p.forms, dir, name) != 1) {
    p.forms.ret.copies.empty = true;
    error = message_line(s);
    if (error.empty()) error = "the return did not load";
    return false;
  }
  return true;
}

bool save_return_file(ToolSession& s, const std::string& host_path, std::string& error) {
  const std::string target = absolute(host_path);
  if (target.empty()) {
    error = "cannot name the file";
    return false;
  }
  char stem[32];
  std::snprintf(stem, sizeof stem, "NY94T%X.$$$", static_cast<unsigned>(getpid()));
  const std::string partial = (fs::path(target).parent_path() / stem).string();
  const std::string dos = s.machine.drives.dos_path_of(partial);
  std::error_code ec;
  if (dos.empty() || returns::write_return(s.program->forms, dos) != 1) {
    error = message_line(s);
    if (error.empty()) error = "the return was not written";
    fs::remove(partial, ec);
    return false;
  }
  fs::rename(partial, target, ec);
  if (ec) {
    error = "cannot rename the written file: " + ec.message();
    fs::remove(partial, ec);
    return false;
  }
  return true;
}

}  // namespace ny94::tool
