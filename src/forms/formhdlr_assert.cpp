#include "forms/formhdlr_assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "forms/forms.h"

namespace ny94::forms {

void formhdlr_assert_failed(const Forms& forms, std::string_view check, int line) {
  if (forms.restore_terminal) forms.restore_terminal();
  const std::string text(check);
  std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", text.c_str(), kFormHandlerModule, line);
  std::fputs("abnormal program termination\n", stderr);
  std::fflush(stderr);
  std::_Exit(kAbnormalTermination);
}

void formhdlr_assert_form_not_in_xref(const Forms& forms, int form, int line) {
  formhdlr_assert_failed(forms, "FORM (" + std::to_string(form) + ") NOT IN XREF TABLE",
                         line);
}

}  // namespace ny94::forms
