// Screen definitions in memory and their loader: the catalogue NYFORMS.S94,
// the screen file VO94.S94 of forms 1 to 26, the menu screen files (form 0),
// the screen cache, field binding and record blanking.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "screen/formtable.h"
#include "screen/records.h"

namespace ny94::screen {

struct Ui;

// Field type codes (bits 0-3 of the type byte) and flags.
enum FieldType : uint8_t {
  kTypeText = 0,      // "A"
  kTypeChar = 1,      // "B"
  kTypeYesNo = 2,     // "Y"
  kTypeInteger = 3,   // "I"
  kTypeWhole = 4,     // "N"
  kTypeMoney = 5,     // "$"
  kTypePercent = 6,   // "%"
  kTypeZero = 7,      // "Z"
  kTypeAt = 8,        // "@"
  kTypeDollars = 9,   // "X"
};
constexpr uint8_t kTypeMask = 0x0F;
constexpr uint8_t kHighlighted = 0x40;
constexpr uint8_t kProtected = 0x80;
// "ABYIN$%Z@X" by type code; codes above 8 map to "X".
char type_letter(uint8_t type_byte);
// Bytes a value of this type takes in a record: width + 1 for "A" (text and
// NUL), 1 for "B" and "Y", 2 for "I", 4 for the amounts.
int value_size(uint8_t type_byte, int width);

// Text-line table entry.
struct TextLine {
  uint8_t row_byte = 0;   // bits 0-4 row, bit 5 menu item, bits 6-7 colour selector
  uint8_t column = 0;
  uint16_t text = 0;      // offset of the NUL-terminated text in the text buffer
  int row() const { return row_byte & 0x1F; }
  bool menu_item() const { return (row_byte & 0x20) != 0; }
  int selector() const { return row_byte >> 6; }
};

// Field descriptor.
struct FieldDesc {
  uint8_t row = 0;
  uint8_t column = 0;
  uint8_t type = 0;          // type code | highlighted | protected
  uint8_t width = 0;
  uint8_t linked_form = 0;
  std::string code;          // code string; empty = none
  bool has_code = false;
  uint8_t* value = nullptr;  // bound place of the value; null = unbound
  int type_code() const { return type & kTypeMask; }
  bool is_protected() const { return (type & kProtected) != 0; }
  bool highlighted() const { return (type & kHighlighted) != 0; }
};

// Text buffer, line table and field table of one side (forms or menus).
struct ScreenBuffers {
  explicit ScreenBuffers(size_t text_capacity) : capacity(text_capacity) {}
  size_t capacity;
  std::vector<uint8_t> text;        // NUL-terminated texts, back to back
  std::vector<TextLine> lines;      // at most 256
  std::vector<FieldDesc> fields;    // at most 256
  const char* line_text(const TextLine& line) const {
    return reinterpret_cast<const char*>(text.data() + line.text);
  }
};

constexpr size_t kFormTextCapacity = 7000;
constexpr size_t kMenuTextCapacity = 32000;
constexpr int kMenuPages = 50;          // menu page numbers 0 .. 49
constexpr int kPageSlots = 1024;

// A form's screen kept in the screen cache.
// While its form is shown the screen is lent to the form screen buffers
// (moved, not copied) and comes back when the buffers take another screen.
struct CachedScreen {
  std::vector<uint8_t> text;
  std::vector<TextLine> lines;
  std::vector<FieldDesc> fields;
  bool lent = false;
};

// The form screen file, kept open from its first read: a form's screen is
// read again at every switch once the cache is full, and opening the file
// each time would cost more than reading it.
class OpenScreenFile {
 public:
  OpenScreenFile() = default;
  OpenScreenFile(const OpenScreenFile&) = delete;
  OpenScreenFile& operator=(const OpenScreenFile&) = delete;
  ~OpenScreenFile() { close(); }
  // The file for `dos_path`, when it is the one kept open; else null.
  std::FILE* kept(const std::string& dos_path) const { return file_ != nullptr && path_ == dos_path ? file_ : nullptr; }
  void keep(const std::string& dos_path, std::FILE* file) {
    close();
    path_ = dos_path;
    file_ = file;
  }
  void close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    path_.clear();
  }

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
};

struct ScreenStore {
  ScreenBuffers forms{kFormTextCapacity};
  ScreenBuffers menus{kMenuTextCapacity};
  std::array<uint16_t, kPageSlots> line_start{};
  std::array<uint16_t, kPageSlots> field_start{};
  int next_page_base = kMenuPages;
  // Screen cache: free 16-byte units and the next free unit (its paragraph
  // in the memory block).
  uint32_t cache_free_units = 0;
  uint32_t cache_next_unit = 0;
  std::array<std::optional<CachedScreen>, kFormCount> cache{};
  int screen_reads = 0;             // screen file parses (for tests and status)
  std::vector<uint8_t> read_buffer; // a screen's data as read from the file
  OpenScreenFile screen_file;
  // Current selection.
  int loaded_form = 0;              // form whose screen is loaded (0 = none)
  // Form whose screen lies in the form screen buffers, whether or not
  // callers still count it as loaded (0 = none).
  int buffers_form = 0;
  int current_form = 0;             // form made current by select_form
  bool menus_current = true;        // current tables are the menus'
  int record_size = 0;
  uint8_t* work_record = nullptr;
  uint8_t* line_flags = nullptr;

  ScreenBuffers& current() { return menus_current ? menus : forms; }
  const ScreenBuffers& current() const { return menus_current ? menus : forms; }
};

// Completion lists of VO94.KEY.
struct CompletionList {
  std::string name;       // up to 4 characters
  int width = 0;
  std::vector<std::string> entries;  // each exactly `width` characters
};
constexpr int kMaxCompletionLists = 9;
constexpr int kCompletionStoreBytes = 2000;

// Everything the screen layer owns, in one place.
struct Screen {
  explicit Screen(Ui& u) : ui(u) {}
  Ui& ui;
  FormTable forms{};
  ScreenStore store{};
  Records records{};
  std::vector<CompletionList> lists;
  // Set by the forms layer: makes a supporting form's record the one in
  // the work area (called by select_form for forms 4 to 26).
  std::function<void(int form)> activate_record;
};

// 1 loaded, 0 a file is missing (the caller stops with message 0).
int load_catalogue(Screen& s);
void select_form(Screen& s, int form);
int load_screen(Screen& s, int form);
// Whether the loaded screen of a form can be entered: it has a page, and
// every page from 1 to its last holds a field for the cursor to stand on.
bool can_be_entered(const Screen& s, int form);
int parse_screen(Screen& s, int form, const std::string& dos_path);
// The field descriptor of a form whose screen is loaded or kept in the
// cache, without making that screen the loaded one; null when the screen
// would have to be read or the field is not on it.
const FieldDesc* field_in_memory(const Screen& s, int form, int field);
void bind_fields(Screen& s, int form);
void blank_record(Screen& s, int form);
void load_completion_lists(Screen& s);
// Lays the records of forms 2 .. 26 into the block and sets up the cache
// (48,000 bytes when `with_cache`).
void lay_out_records(Screen& s, bool with_cache);
// Sum of the record sizes of forms 2 .. 26.
uint32_t supporting_record_bytes();

// The page's lines [first, end) and fields [first, end) for the current form
// side (form 0: menus, else forms).
struct PageRange { int first_line, end_line, first_field, end_field; };
PageRange page_range(const Screen& s, int form, int page);

}  // namespace ny94::screen
