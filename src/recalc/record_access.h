// The computations read and write the records through the return's typed
// views and guards; they are spoken of here without their folder's name.
#pragma once
#include "model/record_access.h"

namespace ny94::recalc {

using model::get;
using model::get16;
using model::get32;
using model::get_slot;
using model::guarded;
using model::kPostingFirst;
using model::kScratchFirst;
using model::put;
using model::put16;
using model::put32;
using model::put_slot;
using model::put_text;
using model::put_unless_guarded;
using model::record_of;
using model::slot;
using model::text;

}  // namespace ny94::recalc
