#include "model/formhdlr_assert.h"

#include <string>

#include "model/consistency_check.h"

namespace ny94::model {

void formhdlr_assert_failed(const Session&, std::string_view check, int line) {
  throw ConsistencyCheck(kFormHandlerModule, check, line);
}

void formhdlr_assert_form_not_in_xref(const Session& forms, int form, int line) {
  formhdlr_assert_failed(forms, "FORM (" + std::to_string(form) + ") NOT IN XREF TABLE", line);
}

}  // namespace ny94::model
