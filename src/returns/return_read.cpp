#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/message_numbers.h"
#include "model/copies.h"
#include "model/session.h"
#include "model/temp_store.h"
#include "platform/drives.h"
#include "recalc/recalc.h"
#include "returns/return_directory.h"
#include "returns/return_file.h"
#include "returns/return_records.h"
#include "screen/menu.h"
#include "screen/screenfile.h"
#include "screen/text.h"

namespace ny94::returns {
namespace {

bool read_all(std::FILE* file, std::vector<uint8_t>& bytes) {
  uint8_t chunk[16384];
  for (;;) {
    const size_t got = std::fread(chunk, 1, sizeof chunk, file);
    bytes.insert(bytes.end(), chunk, chunk + got);
    if (bytes.size() > kMaxReturnFileSize) return false;
    if (got < sizeof chunk) return std::ferror(file) == 0;
  }
}

void reset_copy_bookkeeping(model::Session& f) {
  for (int form = 1; form < screen::kFormCount; ++form) {
    screen::FormEntry& e = f.screen.forms[static_cast<size_t>(form)];
    e.copies = e.first_copy = e.last_copy = e.loaded_copy = 0;
  }
  f.ret.copies.count = 0;
  f.ret.copies.empty = true;
}

// Builds the return in memory record by record.
class Loader {
 public:
  explicit Loader(model::Session& f) : f_(f), s_(f.screen) {}

  const std::vector<FieldShape>* shapes(int form) {
    if (!screen::load_screen(s_, form)) return nullptr;
    shape_.clear();
    for (const screen::FieldDesc& d : s_.store.forms.fields) shape_.push_back({d.type, d.width});
    return &shape_;
  }

  int apply(const Record& r) {
    switch (r.type) {
      case kRecordHeader: {
        const char* text = reinterpret_cast<const char*>(r.content);
        recalculate_ = std::strncmp(text, "TAX", 3) == 0;
        f_.ret.description.assign(text + kDateSize + kTimeSize, kDescriptionSize);
        return 0;
      }
      case kRecordCopy: return copy(r);
      case kRecordField: return field(r);
      case kRecordFee: f_.ret.fee = get32(r.content); return 0;
      case kRecordPosting: std::memcpy(f_.ret.posting.data(), r.content, f_.ret.posting.size()); return 0;
      case kRecordLetter:
        std::memcpy(f_.ret.letter_text.data(), r.content, f_.ret.letter_text.size());
        f_.ret.letter_created = 'Y';
        return 0;
      case kRecordStatement:
        std::memcpy(f_.ret.statement_text.data(), r.content, f_.ret.statement_text.size());
        f_.ret.statement_created = 'Y';
        return 0;
      default: return 0;
    }
  }

  bool recalculate() const { return recalculate_; }

 private:
  int copy(const Record& r) {
    model::CopyEntry entry = model::CopyEntry::from_bytes(r.content);
    entry.temp_position = -1;
    const int index = r.copy_index;
    f_.ret.copies.entries[static_cast<size_t>(index)] = entry;
    f_.ret.copies.count = index;
    const int form = entry.form;
    if (!screen::load_screen(s_, form)) return msg::kLoadError;
    screen::select_form(s_, form);
    screen::FormEntry& e = s_.forms[static_cast<size_t>(form)];
    if (form > 3) ++e.copies;
    if (form <= 3 || e.copies == 1) {
      e.first_copy = static_cast<uint8_t>(index);
    } else if (!model::temp_store(f_, e.loaded_copy)) {
      return msg::kTempFileError;
    }
    screen::blank_record(s_, form);
    e.last_copy = e.loaded_copy = static_cast<uint8_t>(index);
    return 0;
  }

  int field(const Record& r) {
    if (s_.store.loaded_form != r.form) {
      if (!screen::load_screen(s_, r.form)) return msg::kLoadError;
      screen::select_form(s_, r.form);
    }
    auto& fields = s_.store.forms.fields;
    if (static_cast<size_t>(r.field) >= fields.size()) return msg::kLoadError;
    screen::FieldDesc& d = fields[static_cast<size_t>(r.field)];
    s_.records.line_flags[static_cast<size_t>(r.form)][static_cast<size_t>(r.field)] = r.flag;
    if (!d.value || r.value_size == 0) return 0;
    const size_t room = static_cast<size_t>(screen::value_size(d.type, d.width));
    std::memcpy(d.value, r.value, std::min(room, r.value_size));
    // Whatever the file held, a text keeps its NUL.
    if (d.type_code() == screen::kTypeText) d.value[d.width] = 0;
    return 0;
  }

  model::Session& f_;
  screen::Screen& s_;
  std::vector<FieldShape> shape_;
  bool recalculate_ = false;
};

int fail(model::Session& f, int message) {
  f.ret.copies.count = 0;
  f.ret.copies.empty = true;
  screen::show_message(f.ui, message);
  return 0;
}

}  // namespace

int read_return(model::Session& f, const std::string& dir, const std::string& name) {
  const std::string path = screen::build_path(dir, name, ".NY4");
  reset_copy_bookkeeping(f);
  // The file alone says whether the letters exist and what the fee is.
  f.ret.letter_created = f.ret.statement_created = 'N';
  f.ret.fee = 0;
  std::FILE* file = f.machine.drives.open(path, "rb");
  if (!file) return fail(f, msg::kDiskDriveError);
  std::vector<uint8_t> bytes;
  const bool whole = read_all(file, bytes);
  std::fclose(file);
  if (!whole) return fail(f, msg::kLoadError);
  return read_return_bytes(f, bytes);
}

int read_return_bytes(model::Session& f, const std::vector<uint8_t>& bytes) {
  reset_copy_bookkeeping(f);
  f.ret.letter_created = f.ret.statement_created = 'N';
  f.ret.fee = 0;
  Loader loader(f);
  const WalkResult result = walk_records(
      bytes, [&loader](int form) { return loader.shapes(form); }, [&loader](const Record& r) { return loader.apply(r); });
  if (result.message != 0) return fail(f, result.message);
  f.ret.copies.empty = false;
  if (loader.recalculate()) recalc::recalc_all(f);
  return 1;
}

int load_return(model::Session& f) {
  std::string dir = f.options.data_dir;
  std::string marks;
  if (pick_return(f, kPickLoad, dir, ".NY4", marks) != kPickDone) return 27;
  const size_t chosen = marks.find(kCheckMark);
  if (chosen == std::string::npos || chosen >= f.directory.entries.size()) return 27;
  std::string name = f.directory.entries[chosen].name;
  name.resize(8, ' ');
  f.ret.name = name;
  screen::show_status(f.ui, "Loading tax return...");
  if (!read_return(f, dir, name)) return 27;
  screen::clear_status(f.ui);
  return 1;
}

}  // namespace ny94::returns
