#include "shell/rescue.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/message_numbers.h"
#include "platform/safe_file.h"
#include "returns/return_file.h"
#include "screen/menu.h"
#include "screen/text.h"
#include "shell/program.h"
#include "shell/subsystems.h"

namespace ny94::shell {
namespace {

constexpr mode_t kOwnerOnly = 0600;

std::string kept_stem(const std::string& return_name) {
  std::string name = return_name;
  screen::remove_blanks(name);
  return name.empty() ? kKeptUnnamed : name;
}

bool read_kept(Program& p, const std::string& dos_path, std::vector<uint8_t>& bytes) {
  std::FILE* file = p.machine.drives.open(dos_path, "rb");
  if (!file) return false;
  uint8_t chunk[16384];
  bool ok = true;
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
    bytes.insert(bytes.end(), chunk, chunk + got);
    if (bytes.size() > returns::kMaxReturnFileSize) ok = false;
    if (!ok) break;
  }
  ok = ok && std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}

}  // namespace

bool keep_unsaved_return(Program& p) {
  model::Session& f = p.forms;
  bool kept = false;
  if (f.ret.copies.return_in_memory() && !f.ret.saved) {
    std::vector<uint8_t> bytes;
    const std::string host =
        p.machine.drives.resolve(screen::build_path(p.options.data_dir, kept_stem(f.ret.name), kKeptExt));
    std::string error;
    kept = !host.empty() && returns::return_file_bytes(f, bytes) &&
           platform::replace_file(host, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                  error, kOwnerOnly);
  }
  // The client's figures do not stay behind in the temp work file.
  f.temp.close();
  p.machine.drives.remove(f.temp.path);
  return kept;
}

void end_on_signal(Program& p, int sig) {
  keep_unsaved_return(p);
  std::exit(128 + sig);
}

void offer_kept_return(Program& p) {
  platform::Drives& drives = p.machine.drives;
  platform::FindData found;
  if (!drives.find_first(screen::build_path(p.options.data_dir, "*", kKeptExt), 0, found)) return;
  const std::string stem = found.name.substr(0, found.name.find('.'));
  const std::string path = screen::build_path(p.options.data_dir, stem, kKeptExt);
  if (!screen::ask_yes_no(p.screen, "An unsaved return was kept when the program ended. Open it?")) {
    drives.remove(path);
    return;
  }
  if (!prepare_temp_file(p, 12000)) return;
  clear_return(p);
  std::vector<uint8_t> bytes;
  if (!read_kept(p, path, bytes) || returns::read_return_bytes(p.forms, bytes) != 1) {
    if (bytes.empty()) screen::show_message(p.ui, msg::kDiskDriveError);
    p.forms.ret.copies.empty = true;
    return;
  }
  std::string name = stem == kKeptUnnamed ? std::string() : stem;
  name.resize(8, ' ');
  p.forms.ret.name = name;
  p.forms.ret.saved = false;
  drives.remove(path);
  form_entry(p, 0);
  close_all_files(p);
}

}  // namespace ny94::shell
