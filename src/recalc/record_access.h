// The computations read and write the records through the return's typed
// views and guards; they are spoken of here without their folder's name.
// Amounts come out of the records wide and go back held to the records'
// 32 bits (arithmetic.h), so that sums and products never leave their
// range on the way.  The slot and guarded-line operations have names of
// their own here: the model's, taking the session, would be found beside
// them.
#pragma once
#include "model/record_access.h"
#include "model/recorder.h"
#include "recalc/arithmetic.h"

namespace ny94::recalc {

using model::get16;
using model::guarded;
using model::kPostingFirst;
using model::kScratchFirst;
using model::put16;
using model::put_text;
using model::record_of;
using model::slot;

// Every read and write below is noted when an explanation is asked for
// (model/recorder.h); otherwise the test of the null recorder is all, and
// the noting itself stays out of the computations' code.
namespace noting {
[[gnu::cold, gnu::noinline]] inline void read(const uint8_t* record, fields::Field f) { model::recorder()->read(record, f); }
[[gnu::cold, gnu::noinline]] inline void wrote(const uint8_t* record, fields::Field f) { model::recorder()->wrote(record, f); }
[[gnu::cold, gnu::noinline]] inline void kept(const uint8_t* record, fields::Field f) { model::recorder()->kept(record, f); }
[[gnu::cold, gnu::noinline]] inline void read_at(const uint8_t* p) { model::recorder()->read_at(p); }
[[gnu::cold, gnu::noinline]] inline void wrote_at(const uint8_t* p) { model::recorder()->wrote_at(p); }
[[gnu::cold, gnu::noinline]] inline void read_slot(int position) { model::recorder()->read_slot(position); }
[[gnu::cold, gnu::noinline]] inline void wrote_slot(int position) { model::recorder()->wrote_slot(position); }
}  // namespace noting
inline std::string_view text(const uint8_t* record, fields::Field f) {
  if (model::recorder()) [[unlikely]] noting::read(record, f);
  return model::text(record, f);
}
inline int64_t get(const uint8_t* record, fields::Field f) {
  if (model::recorder()) [[unlikely]] noting::read(record, f);
  return model::get(record, f);
}
inline int64_t get32(const uint8_t* p) {
  if (model::recorder()) [[unlikely]] noting::read_at(p);
  return model::get32(p);
}
inline int64_t read_slot(const model::Session& forms, int position) {
  if (model::recorder()) [[unlikely]] noting::read_slot(position);
  return model::get_slot(forms, position);
}

inline void put(uint8_t* record, fields::Field f, int64_t v) {
  model::put(record, f, held(v));
  if (model::recorder()) [[unlikely]] noting::wrote(record, f);
}
inline void put32(uint8_t* p, int64_t v) {
  model::put32(p, held(v));
  if (model::recorder()) [[unlikely]] noting::wrote_at(p);
}
inline void write_slot(model::Session& forms, int position, int64_t v) {
  model::put_slot(forms, position, held(v));
  if (model::recorder()) [[unlikely]] noting::wrote_slot(position);
}

inline int64_t store_unless_guarded(model::Session& forms, int form, uint8_t* record, fields::Field f, int64_t v) {
  const bool kept = guarded(forms, form, f);
  const int64_t now = model::put_unless_guarded(forms, form, record, f, held(v));
  if (model::recorder()) [[unlikely]] (kept ? noting::kept : noting::wrote)(record, f);
  return now;
}
inline int64_t store_unless_guarded(model::Session& forms, int form, fields::Field f, int64_t v) {
  return store_unless_guarded(forms, form, record_of(forms, form), f, v);
}

// How the next line written is found, for its explanation.
inline void note_rule(std::string_view words) {
  if (model::Recorder* r = model::recorder()) [[unlikely]] r->rule(words);
}

}  // namespace ny94::recalc
