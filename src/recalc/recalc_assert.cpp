#include "recalc/recalc_assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/formhdlr_assert.h"
#include "model/session.h"

namespace ny94::recalc {

void recalc_assert_failed(const model::Session& forms, std::string_view check, int line) {
  if (forms.restore_terminal) forms.restore_terminal();
  const std::string text(check);
  std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", text.c_str(), kRecalcModule,
               line);
  std::fputs("abnormal program termination\n", stderr);
  std::fflush(stderr);
  std::_Exit(model::kAbnormalTermination);
}

}  // namespace ny94::recalc
