// Form 9: the names and numbers of the spouses on a joint IT-203 when one
// of them was a nonresident, taken from the heading of the return in the
// order the statement's selector asks for.
#include <algorithm>
#include <string>
#include <string_view>

#include "model/activate.h"
#include "model/session.h"
#include "recalc/compute_form.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

namespace S = fields::IT203SP;
namespace L = fields::IT203;

std::string_view without_trailing_blanks(std::string_view s) {
  const size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1);
}

// "First Last": the heading keeps each name blank-padded to its width, so
// the blanks after the first name are dropped before the one blank that
// joins the two.
std::string full_name(const uint8_t* m, fields::Field first, fields::Field last) {
  std::string name(without_trailing_blanks(text(m, first)));
  const std::string_view surname = without_trailing_blanks(text(m, last));
  if (!name.empty() && !surname.empty()) name += ' ';
  name += surname;
  return name;
}

// The name ends where its last word ends; the rest of the field is cleared.
void put_name(uint8_t* record, fields::Field f, const std::string& name) {
  put_text(record, f, name);
  const size_t n = std::min(name.size(), static_cast<size_t>(f.width));
  std::fill(record + f.offset + n, record + f.offset + f.width + 1, uint8_t{0});
}

struct Person {
  fields::Field first, last, number;
};
constexpr Person kTaxpayer{L::yname, L::lname, L::yssn};
constexpr Person kSpouse{L::sname, L::slname, L::sssn};

}  // namespace

void spouse_statement(model::Session& forms) {
  model::activate_form_record(forms.screen, S::kForm);
  uint8_t* u = forms.screen.records.work.data();
  const char which = static_cast<char>(get(u, S::which));
  if (which != '1' && which != '2') return;
  const Person& named = which == '1' ? kTaxpayer : kSpouse;
  const Person& other = which == '1' ? kSpouse : kTaxpayer;
  const uint8_t* m = forms.screen.records.main.data();
  put_name(u, S::name, full_name(m, named.first, named.last));
  put_text(u, S::ssn, text(m, named.number));
  put_name(u, S::other_name, full_name(m, other.first, other.last));
  put_text(u, S::other_ssn, text(m, other.number));
}

}  // namespace ny94::recalc
