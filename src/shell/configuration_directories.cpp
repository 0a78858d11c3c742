// The directories and switches screen, and moving the temp work file when
// its directory changes.
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "base/message_numbers.h"
#include "platform/dospath.h"
#include "screen/menu.h"
#include "screen/text.h"
#include "shell/configuration.h"
#include "shell/menu_screens.h"
#include "shell/program.h"

namespace ny94::shell {

namespace {

constexpr int kDirectoriesPage = 3;

std::string temp_path_in(const std::string& dir) { return screen::build_path(dir, "TEMP!", ".S94"); }

// The temp file's mode follows the directories; a file kept open (mode 2)
// is opened again for update, or made when a return is in memory.
void reopen_temp_file(Program& p) {
  model::TempWorkFile& temp = p.forms.temp;
  p.options.temp_file_mode = derive_temp_file_mode(p.options, p.machine.drives);
  temp.close();
  if (p.options.temp_file_mode != 2) return;
  temp.file = p.machine.drives.open(temp.path, "r+b");
  if (!temp.file && p.forms.ret.copies.return_in_memory()) temp.file = p.machine.drives.create_private(temp.path);
}

}  // namespace

bool copy_contents(std::FILE* from, std::FILE* to) {
  if (std::fseek(from, 0, SEEK_SET) != 0) return false;
  std::vector<char> block(16384);
  size_t n;
  while ((n = std::fread(block.data(), 1, block.size(), from)) > 0) {
    if (std::fwrite(block.data(), 1, n, to) != n) return false;
  }
  return !std::ferror(from) && std::fflush(to) == 0;
}

int move_temp_work_file(Program& p, const std::string& new_dir) {
  model::TempWorkFile& temp = p.forms.temp;
  platform::Drives& drives = p.machine.drives;
  const std::string new_path = temp_path_in(new_dir);
  if (platform::dos_equal(new_path, temp.path)) return 1;
  // Between uses (temp file mode 1, or the return menu closed it) the file
  // still holds the copies that are not in memory: it moves as well.
  std::FILE* old = temp.file;
  const bool kept_open = old != nullptr;
  if (!kept_open) old = drives.open(temp.path, "rb");
  if (!old) {
    temp.path = new_path;
    return 1;
  }
  drives.last_critical_error = platform::kNoCriticalError;
  std::FILE* moved = drives.create_private(new_path);
  const bool copied = moved && copy_contents(old, moved);
  if (!copied) {
    const bool not_ready = drives.last_critical_error != platform::kNoCriticalError;
    if (moved) {
      std::fclose(moved);
      drives.remove(new_path);
    }
    if (!kept_open) std::fclose(old);
    screen::show_message(p.ui, !moved ? (not_ready ? msg::kTempDriveNotReady : msg::kInvalidTempDrive) : msg::kTempFileError);
    return 0;
  }
  std::fclose(old);
  drives.remove(temp.path);
  temp.file = nullptr;
  temp.forget();
  if (kept_open) {
    temp.file = moved;
  } else {
    std::fclose(moved);
  }
  temp.path = new_path;
  return 1;
}

void directories_screen(Program& p) {
  Options& o = p.options;
  begin_dialog_screen(p);
  PageFields fields(p.screen, kDirectoriesPage);
  std::string* const dirs[] = {&o.data_dir, &o.federal_dir, &o.temp_dir};
  char* const switches[] = {&o.whole_dollar, &o.auto_advance, &o.show_descriptions, &o.sort_order,
                            &o.recalc_after_entry};
  constexpr int kSwitches = static_cast<int>(std::size(switches));
  for (int i = 0; i < 3; ++i) fields.set(i, *dirs[i]);
  for (int i = 0; i < kSwitches; ++i) fields.set(i + 3, std::string(1, *switches[i]));
  p.forms.editor.offer_new_directories = true;
  run_dialog_screen(p, kDirectoriesPage);
  p.forms.editor.offer_new_directories = false;

  const std::string old_temp_dir = o.temp_dir;
  for (int i = 0; i < 3; ++i) *dirs[i] = upper_text(fields.trimmed(i)).substr(0, kDirectoryWidth);
  for (int i = 0; i < kSwitches; ++i) *switches[i] = fields.character(i + 3);
  p.forms.directory.reread = true;
  if (!move_temp_work_file(p, o.temp_dir)) o.temp_dir = old_temp_dir;
  reopen_temp_file(p);
}

}  // namespace ny94::shell
