// The computations read and write the records through the return's typed
// views and guards; they are spoken of here without their folder's name.
// Amounts come out of the records wide and go back held to the records'
// 32 bits (arithmetic.h), so that sums and products never leave their
// range on the way.  The slot and guarded-line operations have names of
// their own here: the model's, taking the session, would be found beside
// them.
#pragma once
#include "model/record_access.h"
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
using model::text;

inline int64_t get(const uint8_t* record, fields::Field f) { return model::get(record, f); }
inline int64_t get32(const uint8_t* p) { return model::get32(p); }
inline int64_t read_slot(const model::Session& forms, int position) { return model::get_slot(forms, position); }

inline void put(uint8_t* record, fields::Field f, int64_t v) { model::put(record, f, held(v)); }
inline void put32(uint8_t* p, int64_t v) { model::put32(p, held(v)); }
inline void write_slot(model::Session& forms, int position, int64_t v) { model::put_slot(forms, position, held(v)); }

inline int64_t store_unless_guarded(model::Session& forms, int form, uint8_t* record, fields::Field f, int64_t v) {
  return model::put_unless_guarded(forms, form, record, f, held(v));
}
inline int64_t store_unless_guarded(model::Session& forms, int form, fields::Field f, int64_t v) {
  return model::put_unless_guarded(forms, form, f, held(v));
}

}  // namespace ny94::recalc
