// Where each field's value lives, the empty state of a record, and the
// layout of the supporting forms' records in the memory block.
#include <cstring>

#include "base/forms.h"
#include "screen/fixed_bindings.h"
#include "screen/screenfile.h"

namespace ny94::screen {
namespace {

constexpr uint32_t kCacheParagraphs = 3000;
constexpr int kFilingStatus = 410;     // main return record
constexpr int kNoDependents = 1433;

void put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

void put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// The fixed members of forms 1, 2, 3, 10, 13 and 25.  A field the table does
// not know, or whose value would not fit in the record, stays unbound.
void bind_fixed(Screen& s, int form) {
  uint8_t* record = base::is_main_form(form) ? s.records.main.data() : s.records.work.data();
  const int size = kRecordSizes[form];
  auto& fields = s.store.forms.fields;
  for (size_t i = 0; i < fields.size(); ++i) {
    FieldDesc& field = fields[i];
    const int offset = fixed_offset(form, static_cast<int>(i));
    const bool fits = offset >= 0 && offset + value_size(field.type, field.width) <= size;
    field.value = fits ? record + offset : nullptr;
  }
}

// Every other form: field after field from the start of the work area, with
// integers and amounts on even offsets.
void bind_generic(Screen& s, int form) {
  const int size = kRecordSizes[form];
  int offset = 0;
  for (FieldDesc& field : s.store.forms.fields) {
    const int type = field.type_code();
    const bool aligned = type != kTypeText && type != kTypeChar && type != kTypeYesNo;
    if (aligned && offset % 2 != 0) ++offset;
    const int bytes = value_size(field.type, field.width);
    field.value = offset + bytes <= size ? s.records.work.data() + offset : nullptr;
    offset += bytes;
  }
}

void blank_fields(Screen& s, int form) {
  const auto& fields = form == 0 ? s.store.menus.fields : s.store.forms.fields;
  auto& flags = s.records.line_flags[form];
  for (size_t i = 0; i < fields.size(); ++i) {
    const FieldDesc& field = fields[i];
    flags[i] = 0;
    if (field.value == nullptr) continue;
    switch (field.type_code()) {
      case kTypeText:
        std::memset(field.value, ' ', field.width);
        field.value[field.width] = 0;
        break;
      case kTypeChar:
      case kTypeYesNo:
        field.value[0] = ' ';
        break;
      case kTypeInteger:
        put16(field.value, 0);
        break;
      default:
        put32(field.value, 0);
        break;
    }
  }
}

}  // namespace

char type_letter(uint8_t type_byte) {
  static constexpr char kLetters[] = "ABYIN$%Z@";
  const int code = type_byte & kTypeMask;
  return code > 8 ? 'X' : kLetters[code];
}

int value_size(uint8_t type_byte, int width) {
  switch (type_byte & kTypeMask) {
    case kTypeText: return width + 1;
    case kTypeChar:
    case kTypeYesNo: return 1;
    case kTypeInteger: return 2;
    default: return 4;
  }
}

void bind_fields(Screen& s, int form) {
  if (form <= 0 || form >= kFormCount) return;  // menu fields are bound by their dialogs
  if (has_fixed_binding(form)) {
    bind_fixed(s, form);
  } else {
    bind_generic(s, form);
  }
}

void blank_record(Screen& s, int form) {
  if (form < 0 || form >= kFormCount) return;
  if (form == 2 || form == 3) {
    // The short and nonresident returns leave parts of the shared record to
    // form 1's fields, so form 1 blanks the whole record first.
    if (load_screen(s, 1) == 0) return;
    blank_fields(s, 1);
    s.forms[1].copies = 0;
  }
  if (form != 0 && s.store.loaded_form != form && load_screen(s, form) == 0) return;
  blank_fields(s, form);
  if (base::is_main_form(form)) {
    s.records.main[kFilingStatus] = '1';
    s.records.main[kNoDependents] = 'N';
  }
}

uint32_t supporting_record_bytes() {
  uint32_t total = 0;
  for (int form = 2; form < kFormCount; ++form) total += kRecordSizes[form];
  return total;
}

void lay_out_records(Screen& s, bool with_cache) {
  const uint32_t record_paragraphs = supporting_record_bytes() / 16 + 1;
  const uint32_t cache_paragraphs = with_cache ? kCacheParagraphs : 0;
  s.records.block.assign((record_paragraphs + cache_paragraphs) * 16, 0);
  uint32_t offset = 0;
  for (int form = 2; form < kFormCount; ++form) {
    s.forms[form].record_offset = offset;
    s.forms[form].record_size = kRecordSizes[form];
    offset += kRecordSizes[form];
  }
  s.store.cache_free_units = cache_paragraphs;
  s.store.cache_next_unit = record_paragraphs;
  for (auto& cached : s.store.cache) cached.reset();
}

}  // namespace ny94::screen
