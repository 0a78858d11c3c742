// The file utilities menu and its actions on return files.
#include "returns/file_utilities.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/message_numbers.h"
#include "base/text_trim.h"
#include "widgets/field_input.h"
#include "widgets/field_validation.h"
#include "model/session.h"
#include "platform/dospath.h"
#include "platform/keys.h"
#include "platform/safe_file.h"
#include "returns/return_directory.h"
#include "returns/return_file.h"
#include "screen/menu.h"
#include "screen/text.h"
#include "screen/video.h"

namespace ny94::returns {

namespace {

constexpr int kMenuPage = 14;
constexpr int kCopyPage = 15;
constexpr const char* kReturnExt = ".NY4";
constexpr const char* kBackupExt = ".BNY";
constexpr const char* kPartialExt = ".$$$";
constexpr int kPathColumns = 32;  // columns 29 to 60 of the progress box

const std::string& entry_name(const model::Session& f, size_t i) { return f.directory.entries[i].name; }

void show_progress(model::Session& f, bool move, const std::string& from, const std::string& to) {
  screen::Ui& ui = f.ui;
  ui.attr = ui.colours.menu;
  screen::clear_window(ui, 0, 13, 29, 14, 60);
  screen::put_text(ui, 13, 19, move ? "Moving...." : "Copying...");
  screen::put_text(ui, 13, 29, from.substr(0, kPathColumns));
  screen::put_text(ui, 14, 19, "     to...");
  screen::put_text(ui, 14, 29, to.substr(0, kPathColumns));
}

// Source and target are the same file: the same host path, or one file
// on disk under two names (a link, a directory reached two ways).
bool same_file(platform::Drives& drives, const std::string& from, const std::string& to) {
  const std::string a = drives.resolve(from);
  const std::string b = drives.resolve(to);
  if (a.empty() || b.empty()) return platform::dos_equal(from, to);
  if (std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal()) return true;
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// Copies through the target's ".$$$" file, synced, which then takes the
// target's name the way a save does: an existing target becomes its ".BNY"
// backup, and until the rename the old target is whole.  1 copied, 0 after
// the message.
int copy_file(model::Session& f, const std::string& from, const std::string& to, const std::string& dir,
              const std::string& name) {
  platform::Drives& drives = f.machine.drives;
  std::FILE* in = drives.open(from, "rb");
  if (!in) {
    screen::show_message(f.ui, msg::kCannotOpenTaxFile);
    return 0;
  }
  const std::string partial = screen::build_path(dir, name, kPartialExt);
  std::FILE* out = drives.open(partial, "wb");
  if (!out) {
    std::fclose(in);
    screen::show_message(f.ui, msg::kCannotCreateTaxFile);
    return 0;
  }
  bool written = true;
  char chunk[8192];
  for (size_t got; written && (got = std::fread(chunk, 1, sizeof chunk, in)) > 0;)
    written = std::fwrite(chunk, 1, got, out) == got;
  const bool read = std::ferror(in) == 0;
  written = written && std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
  written = (std::fclose(out) == 0) && written;
  std::fclose(in);
  if (!read) {
    drives.remove(partial);
    screen::show_message(f.ui, msg::kCannotOpenTaxFile);
    return 0;
  }
  if (!written) {
    drives.remove(partial);
    screen::show_message(f.ui, msg::kDiskFull);
    return 0;
  }
  const bool replacing = drives.exists(to);
  if (!replace_file(f, to, partial, screen::build_path(dir, name, kBackupExt), replacing)) {
    drives.remove(partial);
    screen::show_message(f.ui, msg::kDiskDriveError);
    return 0;
  }
  return 1;
}

// The page's first two fields bound to a source and a target directory.
struct DirectoryPair {
  DirectoryPair(model::Session& fr, int page) : f(fr) {
    const screen::PageRange r = screen::page_range(f.screen, 0, page);
    auto& fields = f.screen.store.menus.fields;
    if (r.end_field - r.first_field < 2 || r.first_field + 1 >= static_cast<int>(fields.size())) return;
    from = &fields[static_cast<size_t>(r.first_field)];
    to = &fields[static_cast<size_t>(r.first_field + 1)];
    from->value = from_text.data();
    to->value = to_text.data();
  }
  ~DirectoryPair() {
    if (from) from->value = nullptr;
    if (to) to->value = nullptr;
  }
  DirectoryPair(const DirectoryPair&) = delete;
  DirectoryPair& operator=(const DirectoryPair&) = delete;

  model::Session& f;
  screen::FieldDesc* from = nullptr;
  screen::FieldDesc* to = nullptr;
  std::array<uint8_t, 130> from_text{};
  std::array<uint8_t, 130> to_text{};
};

}  // namespace

int transfer_returns(model::Session& f, const std::string& from_dir, const std::string& to_dir,
                     const std::string& marks, bool move) {
  screen::double_box(f.ui, 12, 15, 15, 64);
  for (size_t i = 0; i < marks.size() && i < f.directory.entries.size(); ++i) {
    if (marks[i] != kCheckMark) continue;
    const std::string& name = entry_name(f, i);
    const std::string from = screen::build_path(from_dir, name, kReturnExt);
    const std::string to = screen::build_path(to_dir, name, kReturnExt);
    if (same_file(f.machine.drives, from, to)) continue;
    // A device, a FIFO or a directory under the return's name is never
    // written into or removed.
    if (const std::string host = f.machine.drives.resolve(to); !host.empty() && !platform::unwritable_target(host).empty()) {
      screen::show_message(f.ui, msg::kCannotCreateTaxFile);
      return 0;
    }
    if (f.machine.drives.exists(to)) {
      if (!screen::ask_yes_no(f.screen, "Replace " + base::trimmed_right(name) + kReturnExt + " in the target directory?")) continue;
      screen::double_box(f.ui, 12, 15, 15, 64);
    }
    show_progress(f, move, from, to);
    if (!copy_file(f, from, to, to_dir, name)) return 0;
    if (move) f.machine.drives.remove(from);
  }
  return 1;
}

void copy_or_move_returns(model::Session& f, bool move) {
  screen::Ui& ui = f.ui;
  DirectoryPair pair(f, kCopyPage);
  if (!pair.from) return;
  widgets::store_text(*pair.from, f.options.data_dir.substr(0, std::min<size_t>(f.options.data_dir.size(), pair.from->width)));
  widgets::store_text(*pair.to, "");
  screen::reset_keys(ui);
  screen::set_label(ui, 10, screen::kLabelReturn);
  screen::add_exit_key(ui, keys::kEsc);
  screen::add_exit_key(ui, keys::kF2);
  ui.keys.page_keys = false;
  f.editor.dialog_exit_code = 0;
  screen::draw_key_bar(ui);
  screen::select_form(f.screen, 0);
  screen::draw_page(f.screen, 0, kCopyPage, true);
  const int key = widgets::dialog_entry(f, kCopyPage);
  if (key == keys::kEsc || key == keys::kF10) return;
  std::string from_dir = base::trimmed_right(widgets::stored_text(*pair.from));
  const std::string to_dir = base::trimmed_right(widgets::stored_text(*pair.to));
  std::string marks;
  const int picked = pick_return(f, kPickCopy, from_dir, kReturnExt, marks);
  f.directory.reread = true;
  if (picked == kPickDone) transfer_returns(f, from_dir, to_dir, marks, move);
}

void delete_returns(model::Session& f) {
  std::string dir = f.options.data_dir;
  std::string marks;
  const int picked = pick_return(f, kPickDelete, dir, kReturnExt, marks);
  f.directory.reread = true;
  if (picked != kPickDone) return;
  bool asked = false;
  for (size_t i = 0; i < marks.size() && i < f.directory.entries.size(); ++i) {
    if (marks[i] != kCheckMark) continue;
    if (!asked && !screen::ask_yes_no(f.screen, "Are you sure you want to delete?")) return;
    asked = true;
    f.machine.drives.remove(screen::build_path(dir, entry_name(f, i), kReturnExt));
  }
}

void restore_backups(model::Session& f) {
  f.directory.reread = true;
  std::string dir = f.options.data_dir;
  std::string marks;
  const int picked = pick_return(f, kPickRestore, dir, kBackupExt, marks);
  f.directory.reread = true;
  if (picked != kPickDone) return;
  platform::Drives& drives = f.machine.drives;
  for (size_t i = 0; i < marks.size() && i < f.directory.entries.size(); ++i) {
    if (marks[i] != kCheckMark) continue;
    const std::string name = entry_name(f, i);
    drives.remove(screen::build_path(dir, name, kReturnExt));
    drives.rename(screen::build_path(dir, name, kBackupExt), screen::build_path(dir, name, kReturnExt));
  }
}

void file_utilities(model::Session& f) {
  screen::Ui& ui = f.ui;
  screen::Screen& s = f.screen;
  for (;;) {
    screen::reset_keys(ui);
    screen::set_label(ui, 10, screen::kLabelReturn);
    screen::add_exit_key(ui, keys::kEsc);
    ui.keys.page_keys = false;
    screen::draw_key_bar(ui);
    screen::select_form(s, 0);
    screen::draw_page(s, 0, 1, true);
    screen::draw_page(s, 0, kMenuPage, true);
    const int key = screen::select_from_menu(s, kMenuPage);
    if (key == keys::kEsc || key == keys::kF10 || key == 'Q' || key == 'q') return;
    if (key < '1' || key > '4') {
      screen::show_message(ui, msg::kInvalidValue);
      continue;
    }
    screen::Rectangle saved;
    screen::save_rect(ui, 3, 1, 22, 80, saved);
    switch (key) {
      case '1': copy_or_move_returns(f, false); break;
      case '2': delete_returns(f); break;
      case '3': restore_backups(f); break;
      default: copy_or_move_returns(f, true); break;
    }
    screen::restore_rect(ui, 3, 1, 22, 80, saved);
  }
}

}  // namespace ny94::returns
