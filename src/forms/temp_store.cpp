#include "forms/temp_store.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "forms/activate.h"
#include "forms/forms.h"
#include "screen/menu.h"

namespace ny94::forms {
namespace {

constexpr int kTempFileError = 19;

// The temp work file for one store or load.  With the file kept open (temp
// file mode 2) it is the program's handle; otherwise it is opened here and
// closed again when the operation ends.
class TempHandle {
 public:
  TempHandle(Forms& f, bool may_create) {
    if (f.options.temp_file_mode == 2) {
      file_ = f.temp.file;
      return;
    }
    platform::Drives& drives = f.machine.drives;
    file_ = drives.open(f.temp.path, "r+b");
    if (!file_ && may_create) file_ = drives.open(f.temp.path, "w+b");
    owned_ = file_ != nullptr;
  }
  ~TempHandle() {
    if (owned_) std::fclose(file_);
  }
  TempHandle(const TempHandle&) = delete;
  TempHandle& operator=(const TempHandle&) = delete;

  std::FILE* get() const { return file_; }
  bool owned() const { return owned_; }

 private:
  std::FILE* file_ = nullptr;
  bool owned_ = false;
};

int fail(Forms& f) {
  screen::show_message(f.ui, kTempFileError);
  return 0;
}

bool is_main_form(int form) { return form >= 1 && form <= 3; }

bool valid_copy(const Forms& f, int copy) {
  if (copy < 0 || copy > f.ret.copies.count) return false;
  const int form = f.ret.copies.entries[copy].form;
  return form >= 1 && form < screen::kFormCount;
}

size_t record_bytes(const Forms& f, int form) {
  const size_t capacity = is_main_form(form) ? screen::kMainRecordSize : screen::kWorkAreaSize;
  return std::min<size_t>(f.screen.forms[form].record_size, capacity);
}

// Where the form's record is edited: the main return record for the main
// forms, the work area (with the form made active) for the others.
uint8_t* record_in_memory(Forms& f, int form) {
  if (is_main_form(form)) return f.screen.records.main.data();
  activate_form_record(f.screen, form);
  return f.screen.records.work.data();
}

size_t flag_count(const Forms& f, int form) {
  const int last = f.screen.forms[form].last_field;
  return last < 0 ? 0 : std::min<size_t>(static_cast<size_t>(last) + 1, screen::kMaxFields);
}

}  // namespace

int64_t temp_drive_free(Forms& f) {
  const std::string& dir = f.options.temp_dir;
  platform::Drives& drives = f.machine.drives;
  const char letter = dir.size() >= 2 && dir[1] == ':' ? dir[0] : static_cast<char>('A' + drives.current_drive());
  return drives.free_space(letter);
}

int temp_store(Forms& f, int copy) {
  if (!valid_copy(f, copy)) return fail(f);
  CopyEntry& entry = f.ret.copies.entries[copy];
  const int form = entry.form;
  TempHandle handle(f, true);
  std::FILE* file = handle.get();
  if (!file) return fail(f);
  if (handle.owned() && temp_drive_free(f) < kTempSpaceNeeded) return fail(f);
  if (!screen::load_screen(f.screen, form)) return fail(f);

  const bool append = entry.temp_position < 0;
  const int seek = append ? std::fseek(file, 0, SEEK_END) : std::fseek(file, entry.temp_position, SEEK_SET);
  const long position = seek == 0 ? std::ftell(file) : -1;
  if (position < 0) return fail(f);

  const uint8_t* record = record_in_memory(f, form);
  const size_t size = record_bytes(f, form);
  const size_t flags = flag_count(f, form);
  const bool written = std::fwrite(record, 1, size, file) == size &&
                       std::fwrite(f.screen.records.line_flags[form].data(), 1, flags, file) == flags &&
                       std::fflush(file) == 0;
  if (!written) return fail(f);
  entry.temp_position = static_cast<int32_t>(position);
  return 1;
}

int temp_load(Forms& f, int copy) {
  if (!valid_copy(f, copy)) return fail(f);
  const CopyEntry& entry = f.ret.copies.entries[copy];
  const int form = entry.form;
  TempHandle handle(f, false);
  std::FILE* file = handle.get();
  if (!file || entry.temp_position < 0) return fail(f);
  if (std::fseek(file, entry.temp_position, SEEK_SET) != 0) return fail(f);
  if (!screen::load_screen(f.screen, form)) return fail(f);

  // Read everything before touching memory, so that a short file leaves
  // the copy in memory whole.
  const size_t size = record_bytes(f, form);
  const size_t flags = flag_count(f, form);
  std::vector<uint8_t> bytes(size + flags);
  if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) return fail(f);

  std::memcpy(record_in_memory(f, form), bytes.data(), size);
  std::memcpy(f.screen.records.line_flags[form].data(), bytes.data() + size, flags);
  return 1;
}

}  // namespace ny94::forms
