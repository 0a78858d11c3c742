// Typed reads and writes of record fields by their generated constants, the
// posting area by slot position, and the guard of a line: a line whose flag
// byte is set (an attached copy or statement, or an override) keeps its
// present value and is never written by a computation.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/forms.h"
#include "model/session.h"
#include "model/posting_area.h"
#include "ny94/fields.h"

namespace ny94::model {

// Where a form's fields live while it is computed: the main return record
// for the main forms, the work area for the supporting form activated in it.
inline uint8_t* record_of(Session& forms, int form) {
  return base::is_main_form(form) ? forms.screen.records.main.data() : forms.screen.records.work.data();
}
inline const uint8_t* record_of(const Session& forms, int form) {
  return base::is_main_form(form) ? forms.screen.records.main.data() : forms.screen.records.work.data();
}

// Little-endian values of 1, 2 and 4 bytes.
inline int32_t get32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}
inline void put32(uint8_t* p, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  p[0] = static_cast<uint8_t>(u);
  p[1] = static_cast<uint8_t>(u >> 8);
  p[2] = static_cast<uint8_t>(u >> 16);
  p[3] = static_cast<uint8_t>(u >> 24);
}
inline int16_t get16(const uint8_t* p) {
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | p[1] << 8));
}
inline void put16(uint8_t* p, int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  p[0] = static_cast<uint8_t>(u);
  p[1] = static_cast<uint8_t>(u >> 8);
}

// A numeric field by its type: one character for "B" and "Y", 16 bits for
// "I", 32 bits for the amounts.  Text fields are read with `text`.
inline int32_t get(const uint8_t* record, fields::Field f) {
  const uint8_t* p = record + f.offset;
  switch (f.type) {
    case 'B':
    case 'Y': return p[0];
    case 'I': return get16(p);
    default: return get32(p);
  }
}
inline void put(uint8_t* record, fields::Field f, int32_t v) {
  uint8_t* p = record + f.offset;
  switch (f.type) {
    case 'B':
    case 'Y': p[0] = static_cast<uint8_t>(v); break;
    case 'I': put16(p, static_cast<int16_t>(v)); break;
    default: put32(p, v); break;
  }
}

// A text field's characters up to its terminator (at most its width).
inline std::string_view text(const uint8_t* record, fields::Field f) {
  const char* p = reinterpret_cast<const char*>(record + f.offset);
  const auto* end = static_cast<const char*>(std::memchr(p, 0, f.width));
  return {p, end ? static_cast<size_t>(end - p) : static_cast<size_t>(f.width)};
}
// Stores text blank-padded to the field's width and terminated; longer text
// is cut at the width.
inline void put_text(uint8_t* record, fields::Field f, std::string_view value) {
  char* p = reinterpret_cast<char*>(record + f.offset);
  const size_t n = std::min(value.size(), static_cast<size_t>(f.width));
  std::memcpy(p, value.data(), n);
  std::memset(p + n, ' ', f.width - n);
  p[f.width] = '\0';
}

// The same on the record the form is computed in.
inline int32_t get(const Session& forms, int form, fields::Field f) { return get(record_of(forms, form), f); }
inline void put(Session& forms, int form, fields::Field f, int32_t v) { put(record_of(forms, form), f, v); }

// The line's flag byte is set: the line keeps its present value.
inline bool guarded(const Session& forms, int form, fields::Field f) {
  return forms.screen.records.line_flags[static_cast<size_t>(form)][static_cast<size_t>(f.index)] != 0;
}

// Writes the line unless it is guarded; the line's value afterwards, which
// is what later arithmetic goes on with.
inline int32_t put_unless_guarded(Session& forms, int form, uint8_t* record, fields::Field f, int32_t v) {
  if (!guarded(forms, form, f)) put(record, f, v);
  return get(record, f);
}
inline int32_t put_unless_guarded(Session& forms, int form, fields::Field f, int32_t v) {
  return put_unless_guarded(forms, form, record_of(forms, form), f, v);
}

// Posting-area slots are named by their position in the return data area
// (256 .. 603); the posting area holds them from its first byte.  The
// positions after it (604 on) are the return's scratch block, which is
// never saved.
constexpr int kPostingFirst = posting::kFirst;
constexpr int kScratchFirst = kPostingFirst + kPostingAreaSize;
inline uint8_t* slot(Session& forms, int position) {
  return position < kScratchFirst ? forms.ret.posting.data() + (position - kPostingFirst)
                                  : forms.ret.scratch.data() + (position - kScratchFirst);
}
inline const uint8_t* slot(const Session& forms, int position) {
  return position < kScratchFirst ? forms.ret.posting.data() + (position - kPostingFirst)
                                  : forms.ret.scratch.data() + (position - kScratchFirst);
}
inline int32_t get_slot(const Session& forms, int position) { return get32(slot(forms, position)); }
inline void put_slot(Session& forms, int position, int32_t v) { put32(slot(forms, position), v); }

}  // namespace ny94::model
