#include "tool/return_summary.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "model/copies.h"
#include "model/session.h"
#include "ny94/fields.h"
#include "screen/screenfile.h"
#include "tool/json_text.h"

namespace ny94::tool {
namespace {

// The lines each main form keeps its results on.  The IT-203's New York
// adjusted gross income is its federal amount column's line; its New York
// State column is New York source income.
struct MainLines {
  const char* federal_agi;
  const char* ny_agi;
};

MainLines lines_of(int form) {
  if (form == fields::IT203::kForm) return {"fed_agi", "fed_nyagi"};
  return {"fed_agi", "ny_agi"};
}

const screen::FieldDesc* field_named(const model::Session& f, int form, std::string_view name) {
  const char* const* names = fields::kFieldNames[form];
  const auto& fields = f.screen.store.forms.fields;
  for (size_t i = 0; names && names[i] && i < fields.size(); ++i) {
    if (name == names[i]) return &fields[i];
  }
  return nullptr;
}

int64_t amount(const model::Session& f, int form, const char* name) {
  const screen::FieldDesc* d = field_named(f, form, name);
  if (!d || !d->value) return 0;
  int32_t v;
  std::memcpy(&v, d->value, sizeof v);
  return v;
}

std::string text(const model::Session& f, int form, const char* name) {
  const screen::FieldDesc* d = field_named(f, form, name);
  if (!d || !d->value) return std::string();
  size_t end = 0;
  while (end < d->width && d->value[end] != 0) ++end;
  std::string out(reinterpret_cast<const char*>(d->value), end);
  const size_t last = out.find_last_not_of(' ');
  out.erase(last == std::string::npos ? 0 : last + 1);
  return out;
}

std::string full_name(const model::Session& f, int form, const char* first, const char* last) {
  std::string name = text(f, form, first);
  const std::string family = text(f, form, last);
  if (!name.empty() && !family.empty()) name += ' ';
  return name + family;
}

void append_amount(std::string& out, const char* member, int64_t cents) {
  out += member;
  append_json_int(out, cents);
}

}  // namespace

bool append_summary_members(std::string& out, model::Session& f) {
  const int form = f.ret.copies.entries[0].form;
  if (form < 1 || form > 3 || !screen::load_screen(f.screen, form)) return false;
  screen::select_form(f.screen, form);
  if (model::select_copy(f, form, 0) != 1) return false;
  out += "\"form\": ";
  append_json_string(out, f.screen.forms[static_cast<size_t>(form)].name);
  out += ", \"names\": [";
  const std::string taxpayer = full_name(f, form, "yname", "lname");
  const std::string spouse = full_name(f, form, "sname", "slname");
  append_json_string(out, taxpayer);
  if (!spouse.empty()) {
    out += ", ";
    append_json_string(out, spouse);
  }
  out += ']';
  const MainLines lines = lines_of(form);
  append_amount(out, ", \"federal_agi\": ", amount(f, form, lines.federal_agi));
  append_amount(out, ", \"ny_agi\": ", amount(f, form, lines.ny_agi));
  if (form == fields::IT203::kForm) {
    // The New York State column beside the federal one, and the share of
    // the income New York taxes (hundredths of a percent).
    append_amount(out, ", \"ny_source_agi\": ", amount(f, form, "nys_nyagi"));
    append_amount(out, ", \"income_percentage\": ", amount(f, form, "income_percentage"));
  }
  append_amount(out, ", \"taxable_income\": ", amount(f, form, "taxable_income"));
  // State, City and Yonkers taxes after credits, as the return's own line.
  append_amount(out, ", \"total_tax\": ", amount(f, form, "total_tax"));
  append_amount(out, ", \"refund\": ", amount(f, form, "refund"));
  append_amount(out, ", \"balance_due\": ", amount(f, form, "amount_owed"));
  // An amended return's own result, beside the corrected return's.
  const int amended = model::find_copy(f, fields::IT201X::kForm, 1);
  if (amended > 0) {
    if (!screen::load_screen(f.screen, fields::IT201X::kForm)) return false;
    screen::select_form(f.screen, fields::IT201X::kForm);
    if (model::select_copy(f, fields::IT201X::kForm, amended) != 1) return false;
    append_amount(out, ", \"amended\": {\"overpayment\": ", amount(f, fields::IT201X::kForm, "overpayment"));
    append_amount(out, ", \"balance_due\": ", amount(f, fields::IT201X::kForm, "amount_owed"));
    out += '}';
  }
  return true;
}

}  // namespace ny94::tool
