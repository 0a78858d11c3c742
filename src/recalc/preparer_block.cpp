// The paid-preparer block of the main return follows the configuration
// while the return says so; the preparer types a block of the return's own
// after changing the marker.
#include <cctype>
#include <string>

#include "model/session.h"
#include "ny94/fields.h"
#include "recalc/record_access.h"
#include "recalc/resident_steps.h"

namespace ny94::recalc {
namespace {

namespace L = fields::IT201;

}  // namespace

void fill_preparer_block(model::Session& forms, bool blank_means_yes) {
  uint8_t* m = forms.screen.records.main.data();
  const int marker = get(m, L::preparer_marker);
  if (blank_means_yes && (marker == ' ' || marker == 0)) put(m, L::preparer_marker, 'Y');
  if (get(m, L::preparer_marker) != 'Y') return;

  const settings::Options& o = forms.options;
  put(m, L::preparer_code, std::toupper(static_cast<unsigned char>(o.preparer_code)));
  put_text(m, L::firm_name, o.firm_name);
  put_text(m, L::firm_ein, o.firm_id);
  put_text(m, L::preparer_name, o.preparer_name);
  put_text(m, L::preparer_addr, o.address);
  put_text(m, L::preparer_city, o.city);
  put_text(m, L::preparer_state, o.state);
  put_text(m, L::preparer_zip, o.zip);
  put_text(m, L::preparer_ssn, o.preparer_ssn);
  put_text(m, L::preparer_phone, o.preparer_phone);
}

}  // namespace ny94::recalc
