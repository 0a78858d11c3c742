// Reading screen definitions into the screen structures, keeping replaced
// form screens in the screen cache, and making a form current.
#include "screen/screenfile.h"

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/forms.h"
#include "screen/menu.h"
#include "screen/ui.h"

namespace ny94::screen {
namespace {

// Up to `length` bytes at `position`; fewer where the file ends.
size_t read_at(int fd, uint8_t* bytes, size_t length, off_t position) {
  size_t got = 0;
  while (got < length) {
    const ssize_t n = ::pread(fd, bytes + got, length - got, position + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  return got;
}

constexpr int kPageMarker = 0x2D;   // "-"
constexpr int kEndMarker = 0x7E;    // "~"
constexpr int kStop = 0xFF;         // ends a text, a code string or a field
constexpr int kLastRow = 25;
constexpr int kPlainLine = 10;
constexpr int kMenuLine = 11;
constexpr int kLineBytes = 6;       // cache sizes of a text-line and a field entry
constexpr int kFieldBytes = 14;
constexpr int kMenuLastPage = kMenuPages - 1;
constexpr const char* kScreenFile = "VO94.S94";
constexpr const char* kWorking = "Working. Please wait...";

// A form's screen data, read from the file in one piece and walked byte by
// byte.  No valid screen is longer than this: anything that does not end
// within it breaks the buffers' limits anyway.
constexpr size_t kMaxScreenData = 65536;

struct Cursor {
  const uint8_t* at;
  const uint8_t* end;
  int next() { return at < end ? *at++ : EOF; }
};

// The bytes up to the next FFh, which the cursor then stands after; false
// when the data end first.
struct Run {
  const uint8_t* bytes = nullptr;
  size_t size = 0;
};
bool read_to_stop(Cursor& in, Run& out) {
  const void* stop = std::memchr(in.at, kStop, static_cast<size_t>(in.end - in.at));
  if (stop == nullptr) {
    in.at = in.end;
    return false;
  }
  const auto* found = static_cast<const uint8_t*>(stop);
  out = {in.at, static_cast<size_t>(found - in.at)};
  in.at = found + 1;
  return true;
}

// One pass over a form's screen data.  Any record that would not fit the
// buffers, or that is cut off or malformed, refuses the whole screen.
struct Parser {
  ScreenStore& store;
  ScreenBuffers& buffers;
  FormEntry& entry;
  int base;
  int last_page;              // highest page number the page tables can take
  int slot = base;            // page table index of the current page
  int highest_page = 0;
  bool seen_page = false;
  Run bytes;

  bool run(Cursor& file) {
    buffers.text.clear();
    buffers.lines.clear();
    buffers.fields.clear();
    buffers.text.reserve(buffers.capacity);
    buffers.lines.reserve(kMaxFields);
    buffers.fields.reserve(kMaxFields);
    for (;;) {
      const int c = file.next();
      if (c == EOF || c == kEndMarker) return true;
      const bool ok = c == kPageMarker ? page(file) : record(file, c);
      if (!ok) return false;
    }
  }

  bool page(Cursor& file) {
    const int n = file.next();
    if (n == EOF || n > last_page) return false;
    // Pages follow in increasing order; one given twice or going back
    // would leave the page tables pointing at another page's fields.
    if (seen_page && n <= highest_page) return false;
    seen_page = true;
    slot = base + n;
    const auto lines = static_cast<uint16_t>(buffers.lines.size());
    const auto fields = static_cast<uint16_t>(buffers.fields.size());
    store.line_start[slot] = store.line_start[slot + 1] = lines;
    store.field_start[slot] = store.field_start[slot + 1] = fields;
    entry.page_base = static_cast<int16_t>(base);
    highest_page = std::max(highest_page, n);
    return true;
  }

  bool record(Cursor& file, int row) {
    if (row < 1 || row > kLastRow) return false;
    // Every screen's data begin with a page marker.
    if (!seen_page) return false;
    const int column = file.next();
    const int kind = file.next();
    if (column == EOF || kind == EOF) return false;
    const int code = kind & kTypeMask;
    if (code == kPlainLine || code == kMenuLine) return text_line(file, row, column, kind);
    return field(file, row, column, kind);
  }

  bool text_line(Cursor& file, int row, int column, int kind) {
    if (!read_to_stop(file, bytes)) return false;
    if (buffers.lines.size() >= static_cast<size_t>(kMaxFields)) return false;
    if (buffers.text.size() + bytes.size + 1 > buffers.capacity) return false;
    TextLine line;
    const int selector = kind >> 4;
    line.row_byte = static_cast<uint8_t>(row);
    if ((kind & kTypeMask) == kMenuLine) line.row_byte |= 0x20;
    if (selector >= 1 && selector <= 3) line.row_byte |= static_cast<uint8_t>(selector << 6);
    line.column = static_cast<uint8_t>(column);
    line.text = static_cast<uint16_t>(buffers.text.size());
    buffers.text.insert(buffers.text.end(), bytes.bytes, bytes.bytes + bytes.size);
    buffers.text.push_back(0);
    buffers.lines.push_back(line);
    store.line_start[slot + 1] = static_cast<uint16_t>(buffers.lines.size());
    return true;
  }

  bool field(Cursor& file, int row, int column, int kind) {
    const int width = file.next();
    const int linked = width == EOF ? EOF : file.next();
    if (linked == EOF) return false;
    if (buffers.fields.size() >= static_cast<size_t>(kMaxFields)) return false;
    // Built in place: a refused record refuses the whole screen, which
    // empties the buffers.
    FieldDesc& desc = buffers.fields.emplace_back();
    int code = kind & kTypeMask;
    if (code >= 12) code = kTypeText;
    desc.row = static_cast<uint8_t>(row);
    desc.column = static_cast<uint8_t>(column);
    desc.width = static_cast<uint8_t>(width & 0x7F);
    desc.type = static_cast<uint8_t>(code);
    if ((kind >> 4) == 1) desc.type |= kHighlighted;
    if ((width & 0x80) != 0) desc.type |= kProtected;
    if (linked != kStop) {
      desc.linked_form = static_cast<uint8_t>(linked);
      if (!read_to_stop(file, bytes)) return false;
      desc.has_code = bytes.size != 0;
      desc.code.assign(reinterpret_cast<const char*>(bytes.bytes), bytes.size);
    }
    store.field_start[slot + 1] = static_cast<uint16_t>(buffers.fields.size());
    return true;
  }
};

bool is_form(int form) { return form >= 1 && form < kFormCount; }

void swap_buffers(ScreenBuffers& forms, CachedScreen& cached) {
  std::swap(cached.text, forms.text);
  std::swap(cached.lines, forms.lines);
  std::swap(cached.fields, forms.fields);
}

// The screen of form g is being replaced: keep it in the cache, giving it a
// place the first time the cache has room for it.
void keep_in_cache(Screen& s, int g) {
  ScreenStore& store = s.store;
  ScreenBuffers& forms = store.forms;
  FormEntry& entry = s.forms[g];
  entry.text_size = static_cast<uint16_t>(forms.text.size());
  auto& cached = store.cache[g];
  if (!cached) {
    const uint32_t bytes = entry.text_size + forms.lines.size() * kLineBytes +
                           forms.fields.size() * kFieldBytes;
    const uint32_t units = (bytes + 15) / 16;
    if (store.cache_free_units < units) return;
    store.cache_free_units -= units;
    store.cache_next_unit += units;
    cached.emplace();
  }
  swap_buffers(forms, *cached);
  cached->lent = false;
}

// The form screen buffers are about to take another screen.  A screen lent
// by the cache goes back to it; one read from the file is kept in the cache
// when `keep` (it is the loaded form's).  Either way the screen is the
// cache's from now on, even when callers forgot which form was loaded (a
// new return does).
void vacate_buffers(Screen& s, bool keep) {
  ScreenStore& store = s.store;
  const int g = store.buffers_form;
  store.buffers_form = 0;
  if (g == 0) return;
  auto& cached = store.cache[g];
  if ((cached && cached->lent) || keep) keep_in_cache(s, g);
}

void lend_from_cache(Screen& s, int form) {
  CachedScreen& cached = *s.store.cache[form];
  swap_buffers(s.store.forms, cached);
  cached.lent = true;
  s.store.buffers_form = form;
}

int load_menus(Screen& s) {
  FormEntry& menus = s.forms[0];
  if (menus.copies != 0) return 1;
  if (parse_screen(s, 0, s.ui.menu_file) != 0) {
    menus.copies = 1;
    return 1;
  }
  const int ok = parse_screen(s, 0, "B:" + s.ui.menu_file);
  s.ui.use_drive_b = true;
  if (ok != 0) menus.copies = 1;
  return ok;
}

}  // namespace

int parse_screen(Screen& s, int form, const std::string& dos_path) {
  if (form < 0 || form >= kFormCount) return 0;
  if (form != 0) vacate_buffers(s, false);
  // Menu screens come from several files, each read once; the form screen
  // file stays open.
  OpenScreenFile& kept = s.store.screen_file;
  std::FILE* stream = form != 0 ? kept.kept(dos_path) : nullptr;
  if (stream == nullptr) {
    stream = s.ui.machine.drives.open(dos_path, "rb");
    if (stream == nullptr) return 0;
    if (form != 0) kept.keep(dos_path, stream);
  }
  FormEntry& entry = s.forms[form];
  // One read brings in the form's whole screen data.
  // A form's data end where the next form's begin.
  size_t length = kMaxScreenData;
  if (form != 0) {
    for (const FormEntry& other : s.forms)
      if (other.screen_offset > entry.screen_offset)
        length = std::min<size_t>(length, other.screen_offset - entry.screen_offset);
  }
  std::vector<uint8_t>& data = s.store.read_buffer;
  if (data.size() < kMaxScreenData) data.resize(kMaxScreenData);
  const size_t got = read_at(fileno(stream), data.data(), length, static_cast<off_t>(entry.screen_offset));
  if (form == 0) {
    std::fclose(stream);
  } else if (got == 0) {
    kept.close();  // nothing there: open it afresh next time
  }
  Cursor file{data.data(), data.data() + got};
  ++s.store.screen_reads;
  show_status(s.ui, kWorking);

  const bool menus = form == 0;
  const bool first_load = !menus && !entry.page_base_assigned;
  const int base = menus ? 0 : first_load ? s.store.next_page_base : entry.page_base;
  const int16_t kept_base = entry.page_base;
  entry.page_base = -1;
  ScreenBuffers& buffers = menus ? s.store.menus : s.store.forms;
  // The page tables also hold the slot after a page, which ends it.
  const int last_page = menus ? kMenuLastPage : kPageSlots - 2 - base;
  Parser parser{s.store, buffers, entry, base, last_page};
  const bool ok = parser.run(file);

  if (!ok) {
    buffers.text.clear();
    buffers.lines.clear();
    buffers.fields.clear();
    entry.page_base = kept_base;
    clear_status(s.ui);
    return 0;
  }
  entry.page_base = static_cast<int16_t>(base);
  entry.pages = static_cast<uint8_t>(parser.highest_page);
  entry.last_line = static_cast<int>(buffers.lines.size()) - 1;
  entry.last_field = static_cast<int>(buffers.fields.size()) - 1;
  if (first_load) {
    entry.page_base_assigned = true;
    s.store.next_page_base = base + parser.highest_page + 1;
  }
  if (!menus) {
    entry.has_string_store = true;
    s.store.buffers_form = form;
  }
  bind_fields(s, form);
  clear_status(s.ui);
  return 1;
}

int load_screen(Screen& s, int form) {
  if (form == 0) return load_menus(s);
  if (!is_form(form)) return 0;
  if (form <= 3) s.forms[form].copies = 1;
  ScreenStore& store = s.store;
  if (store.loaded_form == form) return 1;
  vacate_buffers(s, store.loaded_form != 0 && store.loaded_form == store.buffers_form);
  if (store.cache[form]) {
    lend_from_cache(s, form);
    store.loaded_form = form;
    return 1;
  }
  const std::string name = kScreenFile;
  int ok = parse_screen(s, form, s.ui.use_drive_b ? "B:" + name : name);
  if (ok == 0) {
    ok = parse_screen(s, form, "A:" + name);
    s.ui.use_drive_b = true;
  }
  // A screen that could not be read leaves nothing usable in the buffers.
  store.loaded_form = ok != 0 ? form : 0;
  return ok;
}

bool can_be_entered(const Screen& s, int form) {
  if (!is_form(form) || s.store.loaded_form != form) return false;
  const FormEntry& e = s.forms[form];
  if (e.pages < 1 || e.page_base < 0) return false;
  for (int page = 1; page <= e.pages; ++page) {
    const PageRange r = page_range(s, form, page);
    if (r.first_field >= r.end_field) return false;
  }
  return true;
}

const FieldDesc* field_in_memory(const Screen& s, int form, int field) {
  if (!is_form(form) || field < 0) return nullptr;
  const ScreenStore& store = s.store;
  const std::vector<FieldDesc>* fields = nullptr;
  if (store.buffers_form == form) {
    fields = &store.forms.fields;
  } else if (store.cache[form] && !store.cache[form]->lent) {
    fields = &store.cache[form]->fields;
  }
  if (fields == nullptr || static_cast<size_t>(field) >= fields->size()) return nullptr;
  return &(*fields)[static_cast<size_t>(field)];
}

void select_form(Screen& s, int form) {
  if (form < 0 || form >= kFormCount) return;
  ScreenStore& store = s.store;
  store.current_form = form;
  store.menus_current = form == 0;
  store.record_size = s.forms[form].record_size;
  store.line_flags = s.records.line_flags[form].data();
  if (base::is_main_form(form)) {
    store.work_record = s.records.main.data();
  } else if (form >= 4) {
    store.work_record = s.records.work.data();
    if (s.activate_record) s.activate_record(form);
  }
}

PageRange page_range(const Screen& s, int form, int page) {
  const PageRange none{0, 0, 0, 0};
  if (form < 0 || form >= kFormCount) return none;
  const FormEntry& entry = s.forms[form];
  if (page < 0 || page > entry.pages || entry.page_base < 0) return none;
  if (form != 0 && !entry.page_base_assigned) return none;  // never loaded
  const int slot = (form == 0 ? 0 : entry.page_base) + page;
  if (slot + 1 >= kPageSlots) return none;
  const ScreenBuffers& buffers = form == 0 ? s.store.menus : s.store.forms;
  // Never hand out indexes past the tables, whatever the page tables hold.
  const int lines = static_cast<int>(buffers.lines.size());
  const int fields = static_cast<int>(buffers.fields.size());
  const auto& ls = s.store.line_start;
  const auto& fs = s.store.field_start;
  return {std::min<int>(ls[slot], lines), std::min<int>(ls[slot + 1], lines),
          std::min<int>(fs[slot], fields), std::min<int>(fs[slot + 1], fields)};
}

}  // namespace ny94::screen
