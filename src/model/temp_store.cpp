#include "model/temp_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/forms.h"
#include "base/message_numbers.h"
#include "model/activate.h"
#include "model/session.h"
#include "screen/menu.h"

namespace ny94::model {
namespace {

// The temp work file for one store or load.  With the file kept open (temp
// file mode 2) it is the program's handle; otherwise it is opened here and
// closed again when the operation ends.
class TempHandle {
 public:
  TempHandle(Session& f, bool may_create) {
    if (f.options.temp_file_mode == 2) {
      file_ = f.temp.file;
      return;
    }
    platform::Drives& drives = f.machine.drives;
    file_ = drives.open(f.temp.path, "r+b");
    if (!file_ && may_create) {
      f.temp.forget();  // a new, empty file
      file_ = drives.create_private(f.temp.path);
    }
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

int fail(Session& f) {
  screen::show_message(f.ui, msg::kTempFileError);
  return 0;
}

// Places in the temp file are kept as 32-bit positions.
constexpr off_t kMaxTempPosition = INT32_MAX;

bool write_at(int fd, const uint8_t* bytes, size_t count, off_t position) {
  while (count > 0) {
    const ssize_t n = ::pwrite(fd, bytes, count, position);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    count -= static_cast<size_t>(n);
    position += n;
  }
  return true;
}

bool read_at(int fd, uint8_t* bytes, size_t count, off_t position) {
  while (count > 0) {
    const ssize_t n = ::pread(fd, bytes, count, position);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;  // an error, or the file ends short
    bytes += n;
    count -= static_cast<size_t>(n);
    position += n;
  }
  return true;
}

bool valid_copy(const Session& f, int copy) {
  if (copy < 0 || copy > f.ret.copies.count) return false;
  const int form = f.ret.copies.entries[copy].form;
  return form >= 1 && form < screen::kFormCount;
}

size_t record_bytes(const Session& f, int form) {
  const size_t capacity = base::is_main_form(form) ? screen::kMainRecordSize : screen::kWorkAreaSize;
  return std::min<size_t>(f.screen.forms[form].record_size, capacity);
}

// Where the form's record is edited: the main return record for the main
// forms, the work area (with the form made active) for the others.
uint8_t* record_in_memory(Session& f, int form) {
  if (base::is_main_form(form)) return f.screen.records.main.data();
  activate_form_record(f.screen, form);
  return f.screen.records.work.data();
}

size_t flag_count(const Session& f, int form) {
  const int last = f.screen.forms[form].last_field;
  return last < 0 ? 0 : std::min<size_t>(static_cast<size_t>(last) + 1, screen::kMaxFields);
}

}  // namespace

int64_t temp_drive_free(Session& f) {
  const std::string& dir = f.options.temp_dir;
  platform::Drives& drives = f.machine.drives;
  const char letter = dir.size() >= 2 && dir[1] == ':' ? dir[0] : static_cast<char>('A' + drives.current_drive());
  return drives.free_space(letter);
}

int temp_store(Session& f, int copy) {
  if (!valid_copy(f, copy)) return fail(f);
  CopyEntry& entry = f.ret.copies.entries[copy];
  const int form = entry.form;
  TempWorkFile::Known& known = f.temp.known[static_cast<size_t>(form)];
  if (entry.temp_position >= 0 && known.position == entry.temp_position) {
    // Unchanged since it was written or read there: the file holds it.
    if (!screen::load_screen(f.screen, form)) return fail(f);
    const size_t size = record_bytes(f, form);
    const size_t flags = flag_count(f, form);
    if (known.bytes.size() == size + flags && std::memcmp(known.bytes.data(), record_in_memory(f, form), size) == 0 &&
        std::memcmp(known.bytes.data() + size, f.screen.records.line_flags[form].data(), flags) == 0)
      return 1;
  }
  TempHandle handle(f, true);
  std::FILE* file = handle.get();
  if (!file) return fail(f);
  if (handle.owned() && temp_drive_free(f) < kTempSpaceNeeded) return fail(f);
  if (!screen::load_screen(f.screen, form)) return fail(f);

  // The copy's record and its line flags go out in one write at the
  // copy's place, or at the end for a copy stored the first time.  The
  // handle is only ever used with positioned reads and writes, so no
  // stream buffer stands between the file and another store or load.
  const int fd = fileno(file);
  off_t position = entry.temp_position;
  if (position < 0) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(f);
    position = st.st_size;
  }
  if (position > kMaxTempPosition) return fail(f);
  const uint8_t* record = record_in_memory(f, form);
  const size_t size = record_bytes(f, form);
  const size_t flags = flag_count(f, form);
  known.position = -1;
  known.bytes.resize(size + flags);
  std::memcpy(known.bytes.data(), record, size);
  std::memcpy(known.bytes.data() + size, f.screen.records.line_flags[form].data(), flags);
  if (!write_at(fd, known.bytes.data(), known.bytes.size(), position)) return fail(f);
  entry.temp_position = static_cast<int32_t>(position);
  known.position = entry.temp_position;
  return 1;
}

int temp_load(Session& f, int copy) {
  if (!valid_copy(f, copy)) return fail(f);
  const CopyEntry& entry = f.ret.copies.entries[copy];
  const int form = entry.form;
  TempHandle handle(f, false);
  std::FILE* file = handle.get();
  if (!file || entry.temp_position < 0) return fail(f);
  if (!screen::load_screen(f.screen, form)) return fail(f);

  // Read everything before touching memory, so that a short file leaves
  // the copy in memory whole.
  const size_t size = record_bytes(f, form);
  const size_t flags = flag_count(f, form);
  TempWorkFile::Known& known = f.temp.known[static_cast<size_t>(form)];
  known.position = -1;
  known.bytes.resize(size + flags);
  if (!read_at(fileno(file), known.bytes.data(), known.bytes.size(), entry.temp_position)) return fail(f);

  std::memcpy(record_in_memory(f, form), known.bytes.data(), size);
  std::memcpy(f.screen.records.line_flags[form].data(), known.bytes.data() + size, flags);
  known.position = entry.temp_position;
  return 1;
}

}  // namespace ny94::model
