#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/message_numbers.h"
#include "model/copies.h"
#include "model/session.h"
#include "platform/drives.h"
#include "platform/file_sync.h"
#include "platform/keys.h"
#include "returns/return_file.h"
#include "returns/return_records.h"
#include "screen/menu.h"
#include "screen/screenfile.h"
#include "screen/text.h"

namespace ny94::returns {
namespace {

using Bytes = std::vector<uint8_t>;

void put16(Bytes& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(Bytes& out, int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void put_text(Bytes& out, const std::string& text, size_t size) {
  for (size_t i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(i < text.size() ? text[i] : ' '));
}

void put_block(Bytes& out, char type, const uint8_t* block, size_t size) {
  put16(out, kBlockRecordLength);
  out.push_back(static_cast<uint8_t>(type));
  out.insert(out.end(), block, block + size);
}

// Empty values are left out of the file: blank text, a blank character,
// "_" for a yes/no switch, zero for the numbers.
bool value_empty(const screen::FieldDesc& d) {
  const uint8_t* v = d.value;
  if (!v) return true;
  switch (d.type_code()) {
    case screen::kTypeText: {
      int blanks = 0;
      for (int i = 0; i < d.width; ++i) blanks += v[i] == ' ';
      return blanks >= d.width;
    }
    case screen::kTypeChar: return v[0] == ' ';
    case screen::kTypeYesNo: return v[0] == '_';
    case screen::kTypeInteger: return get16(v) == 0;
    default: return get32(v) == 0;
  }
}

void put_field(Bytes& out, int index, const screen::FieldDesc& d, uint8_t flag) {
  const bool empty = value_empty(d);
  if (flag == 0 && empty) return;
  // A text line kept only for its flag carries no text; any other kind
  // always carries its value (zeros for a field without a place).
  const bool text = d.type_code() == screen::kTypeText;
  const int size = text && empty ? 0 : screen::value_size(d.type, d.width);
  put16(out, static_cast<uint16_t>(kFieldRecordBase + size));
  out.push_back(static_cast<uint8_t>(kRecordField));
  put16(out, static_cast<uint16_t>(index));
  out.push_back(d.type);
  out.push_back(flag);
  if (size > 0 && d.value) out.insert(out.end(), d.value, d.value + size);
  if (size > 0 && !d.value) out.insert(out.end(), static_cast<size_t>(size), 0);
}

void put_header(Bytes& out, model::Session& f) {
  const platform::DateTime now = f.machine.clock.now();
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "%02d/%02d/%02d%02d:%02d", now.month % 100, now.day % 100, now.year % 100,
                now.hour % 100, now.minute % 100);
  put16(out, kHeaderRecordLength);
  out.push_back(static_cast<uint8_t>(kRecordHeader));
  out.insert(out.end(), stamp, stamp + kDateSize + kTimeSize);
  put_text(out, f.ret.description, kDescriptionSize);
}

// Every copy, its record brought into memory in turn.  0 or the message.
int put_copies(Bytes& out, model::Session& f) {
  screen::Screen& s = f.screen;
  for (int i = 0; i <= f.ret.copies.count && i < model::kMaxCopies; ++i) {
    const model::CopyEntry& entry = f.ret.copies.entries[static_cast<size_t>(i)];
    put16(out, kCopyRecordLength);
    out.push_back(static_cast<uint8_t>(kRecordCopy));
    const auto bytes = entry.bytes();
    out.insert(out.end(), bytes.begin(), bytes.end());
    if (!screen::load_screen(s, entry.form)) return msg::kCannotWriteReturn;
    screen::select_form(s, entry.form);
    if (!model::select_copy(f, entry.form, i)) return msg::kLoadError;
    const auto& fields = s.store.forms.fields;
    const auto& flags = s.records.line_flags[entry.form];
    for (size_t j = 0; j < fields.size() && j < flags.size(); ++j) {
      put_field(out, static_cast<int>(j), fields[j], flags[j]);
    }
  }
  return 0;
}

int fail(model::Session& f, int message) {
  screen::show_message(f.ui, message);
  return 0;
}

// Replace prompt on page 5: 1 keep a backup, 2 replace, 3 cancel.
int ask_replace(model::Session& f) {
  screen::Ui& ui = f.ui;
  screen::reset_keys(ui);
  screen::add_exit_key(ui, keys::kEsc);
  screen::add_exit_key(ui, keys::kEnter);
  screen::draw_key_bar(ui);
  screen::select_form(f.screen, 0);
  screen::draw_page(f.screen, 0, 5, true);
  for (;;) {
    const int key = screen::select_from_menu(f.screen, 5);
    if (key == '1' || key == '2') return key - '0';
    if (key == '3' || key == keys::kEsc) return 3;
    ui.machine.console->bell();
  }
}

}  // namespace

int replace_file(model::Session& f, const std::string& p, const std::string& t, const std::string& k, bool backup,
                 const ReturnFileTuning& tuning) {
  platform::Drives& drives = f.machine.drives;
  const std::string host_p = drives.resolve(p);
  const std::string host_t = drives.resolve(t);
  if (host_p.empty() || host_t.empty()) return 0;
  bool moved_to_backup = false;
  if (backup && drives.exists(p)) {
    drives.remove(k);
    const std::string host_k = drives.resolve(k);
    if (host_k.empty()) return 0;
    if (::link(host_p.c_str(), host_k.c_str()) != 0) {
      if (!drives.rename(p, k)) return 0;
      moved_to_backup = true;
    }
  }
  if (::rename(host_t.c_str(), host_p.c_str()) != 0) {
    if (moved_to_backup) drives.rename(k, p);
    return 0;
  }
  if (tuning.sync) platform::sync_directory_of(host_p);
  return 1;
}

int write_return(model::Session& f, const std::string& dos_path, const ReturnFileTuning& tuning) {
  platform::Drives& drives = f.machine.drives;
  drives.last_critical_error = platform::kNoCriticalError;
  std::FILE* file = drives.open(dos_path, "w+b");
  if (!file) {
    if (drives.last_critical_error != platform::kNoCriticalError) return fail(f, msg::kDiskDriveError);
    // A directory that is not there is named as such, not as a bad name.
    const size_t slash = dos_path.find_last_of('\\');
    const std::string dir = slash == std::string::npos ? std::string() : dos_path.substr(0, slash == 2 ? 3 : slash);
    const bool no_directory = !dir.empty() && !drives.is_directory(dir);
    return fail(f, no_directory ? msg::kInvalidPath : msg::kInvalidFilename);
  }
  screen::show_status(f.ui, "Saving tax return...");
  Bytes out;
  if (!return_file_bytes(f, out)) {
    std::fclose(file);
    return 0;
  }
  bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  written = written && std::fflush(file) == 0;
  if (written && tuning.sync) written = ::fsync(::fileno(file)) == 0;
  written = std::fclose(file) == 0 && written;
  return written ? 1 : fail(f, msg::kDiskFull);
}

int return_file_bytes(model::Session& f, std::vector<uint8_t>& out) {
  out.clear();
  out.reserve(64 * 1024);
  put_header(out, f);
  if (const int message = put_copies(out, f); message != 0) return fail(f, message);
  Bytes fee;
  put32(fee, f.ret.fee);
  put_block(out, kRecordFee, fee.data(), fee.size());
  put_block(out, kRecordPosting, f.ret.posting.data(), f.ret.posting.size());
  if (f.ret.letter_created == 'Y') put_block(out, kRecordLetter, f.ret.letter_text.data(), f.ret.letter_text.size());
  if (f.ret.statement_created == 'Y') {
    put_block(out, kRecordStatement, f.ret.statement_text.data(), f.ret.statement_text.size());
  }
  return 1;
}

int save_return(model::Session& f, const std::string& dir, const std::string& name, const ReturnFileTuning& tuning) {
  platform::Drives& drives = f.machine.drives;
  screen::Screen& s = f.screen;
  const std::string p = screen::build_path(dir, name, ".NY4");
  const std::string t = screen::build_path(dir, name, ".$$$");
  const std::string k = screen::build_path(dir, name, ".BNY");
  const int loaded_form = s.store.loaded_form;
  const int current_form = s.store.current_form;
  const int loaded_copy = loaded_form > 0 ? s.forms[static_cast<size_t>(loaded_form)].loaded_copy : 0;

  drives.last_critical_error = platform::kNoCriticalError;
  int answer = 2;
  if (std::FILE* probe = drives.open(p, "r+b")) {
    std::fclose(probe);
    answer = ask_replace(f);
    if (answer == 3) return 0;
  } else if (drives.last_critical_error != platform::kNoCriticalError) {
    return fail(f, msg::kDiskDriveError);
  }

  int result = 0;
  if (write_return(f, t, tuning)) {
    result = replace_file(f, p, t, k, answer == 1, tuning);
    if (!result) screen::show_message(f.ui, msg::kDiskDriveError);
  }
  drives.remove(t);
  if (loaded_form > 0 && screen::load_screen(s, loaded_form)) {
    screen::select_form(s, loaded_form);
    model::select_copy(f, loaded_form, loaded_copy);
  }
  if (current_form != loaded_form) screen::select_form(s, current_form);
  if (result) f.ret.saved = true;
  return result;
}

}  // namespace ny94::returns
