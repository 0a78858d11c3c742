#include "recalc/see_statement.h"

#include <string>
#include <string_view>

#include "recalc/recalc_assert.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

constexpr std::string_view kLong = "See Statement";
constexpr std::string_view kShort = "See Stmt";

}  // namespace

void see_statement_rule(model::Session& forms, int form, const DescribedLine& line) {
  uint8_t* record = record_of(forms, form);
  const std::string_view now = text(record, line.description);
  const size_t width = line.description.width;
  if (guarded(forms, form, line.amount)) {
    if (now.size() != width) {
      const std::string member(line.member);
      recalc_assert_failed(forms, "strlen (fNY201." + member + ") EQ sizeof (fNY201." + member + ") - 1");
    }
    if (width >= kLong.size()) {
      put_text(record, line.description, kLong);
    } else if (width >= kShort.size()) {
      put_text(record, line.description, kShort);
    } else {
      recalc_assert_failed(forms, "SEE_STMT field too small");
    }
    return;
  }
  if (line.cleared && (now.starts_with(kLong) || now.starts_with(kShort)))
    put_text(record, line.description, "");
}

}  // namespace ny94::recalc
