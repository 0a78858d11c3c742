#include "recalc/recalc_assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "forms/formhdlr_assert.h"
#include "forms/forms.h"

namespace ny94::recalc {

void recalc_assert_failed(const forms::Forms& forms, std::string_view check, int line) {
  if (forms.restore_terminal) forms.restore_terminal();
  const std::string text(check);
  std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", text.c_str(), kRecalcModule,
               line);
  std::fputs("abnormal program termination\n", stderr);
  std::fflush(stderr);
  std::_Exit(forms::kAbnormalTermination);
}

}  // namespace ny94::recalc
