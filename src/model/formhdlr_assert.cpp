#include "model/formhdlr_assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/session.h"

namespace ny94::model {

void formhdlr_assert_failed(const Session& forms, std::string_view check, int line) {
  if (forms.restore_terminal) forms.restore_terminal();
  const std::string text(check);
  std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", text.c_str(), kFormHandlerModule, line);
  std::fputs("abnormal program termination\n", stderr);
  std::fflush(stderr);
  std::_Exit(kAbnormalTermination);
}

void formhdlr_assert_form_not_in_xref(const Session& forms, int form, int line) {
  formhdlr_assert_failed(forms, "FORM (" + std::to_string(form) + ") NOT IN XREF TABLE",
                         line);
}

}  // namespace ny94::model
