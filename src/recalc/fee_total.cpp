#include "recalc/fee_total.h"

#include "model/session.h"
#include "recalc/arithmetic.h"

namespace ny94::recalc {

int64_t fee_total(const model::Session& forms) {
  const model::CopyList& list = forms.ret.copies;
  if (!list.return_in_memory()) return 0;
  int64_t fee = 0;
  // Every entry of the copy list is one copy in the return, the main
  // return included.
  for (int i = 0; i <= list.count; ++i) {
    const int form = list.entries[static_cast<size_t>(i)].form;
    if (form >= 1 && form <= 26) fee += forms.options.fees[static_cast<size_t>(form)];
  }
  return fee;
}

void refresh_fee_total(model::Session& forms) { forms.ret.fee = held(fee_total(forms)); }

}  // namespace ny94::recalc
