// The earned income credit (form 11): 7.5% of the federal credit, or the
// taxpayer's part of it on a separate return, to the main return's credit
// line.  For a part-year resident on the IT-203 the part of the credit
// above the tax is refundable in the proportion of New York income; working
// it out needs the nonresident attachment, which is attached when missing.
#include <algorithm>

#include "model/activate.h"
#include "model/copies.h"
#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/arithmetic.h"
#include "recalc/compute_form.h"
#include "recalc/credit_steps.h"
#include "recalc/main_header.h"
#include "recalc/record_access.h"
#include "recalc/resident_steps.h"

namespace ny94::recalc {
namespace {

namespace E = fields::IT215;
namespace N = fields::IT203;

constexpr int kForm = E::kForm;
constexpr int kStateRate = 750;  // 7.5%

static_assert(fields::IT201::eic.offset == N::eic.offset && fields::IT200::eic.offset == N::eic.offset);
static_assert(fields::IT201::fed_agi.offset == N::fed_agi.offset);

// A pair of boxes that holds no answer gets the one given.
void answer_blank_pair(uint8_t* u, fields::Field yes, fields::Field no, fields::Field answer) {
  if (is_blank(get(u, yes)) && is_blank(get(u, no))) put(u, answer, 'X');
}

// The lines of the nonresident part from `first` on become 0, the months
// typed by the preparer and an overridden refundable credit excepted.
void clear_nonresident_part(model::Session& forms, uint8_t* u, fields::Field first) {
  for (const fields::Field f : {E::nr_eic, E::nr_tax, E::nr_excess, E::nr_excess2, E::nr_othtax, E::nr_net,
                                E::nr_nyagi, E::nr_fagi, E::nr_pct}) {
    if (f.offset >= first.offset) put(u, f, 0);
  }
  store_unless_guarded(forms, kForm, u, E::nr_allowed, 0);
}

// The attachment's other State taxes, which the refundable part is reduced
// by; without an attachment it is attached (empty) and there are none yet.
int64_t attachment_other_taxes(model::Session& forms) {
  if (has_copies(forms, fields::IT203ATT::kForm)) return read_slot(forms, posting::kAttachmentOtherTaxes);
  const int in_work_area = forms.screen.records.active_form;
  model::create_copy_from_xref(forms, fields::IT203ATT::kForm);
  model::activate_form_record(forms.screen, in_work_area);
  return 0;
}

void nonresident_part(model::Session& forms, uint8_t* u, const uint8_t* m, char wd) {
  auto v = [u](fields::Field f) { return get(u, f); };
  auto set = [u](fields::Field f, int64_t value) { put(u, f, value); };
  // The part of the year in New York is marked by a move in or out.
  const bool part_year =
      !is_blank(get(m, N::moved_in)) || !is_blank(get(m, N::moved_out)) || !is_blank(get(m, N::spouse_moved));
  if (!part_year) {
    clear_nonresident_part(forms, u, E::nr_eic);
    return;
  }
  set(E::nr_eic, v(E::mfs_eic) != 0 ? v(E::mfs_eic) : v(E::ny_eic));
  set(E::nr_tax, get(m, N::tax_less_credits));
  if (v(E::nr_eic) <= v(E::nr_tax)) {
    clear_nonresident_part(forms, u, E::nr_excess);
    return;
  }
  set(E::nr_excess, v(E::nr_eic) - v(E::nr_tax));
  write_slot(forms, posting::kEicRefundableExcess, v(E::nr_excess));
  set(E::nr_excess2, v(E::nr_excess));
  set(E::nr_othtax, attachment_other_taxes(forms));
  if (v(E::nr_excess2) <= v(E::nr_othtax)) {
    clear_nonresident_part(forms, u, E::nr_net);
    return;
  }
  set(E::nr_net, v(E::nr_excess2) - v(E::nr_othtax));
  set(E::nr_nyagi, get(m, N::nys_agi));
  set(E::nr_fagi, get(m, N::fed_agi));
  set(E::nr_pct, ratio_of(v(E::nr_nyagi), v(E::nr_fagi)));
  store_unless_guarded(forms, kForm, u, E::nr_allowed, percent_of(v(E::nr_net), v(E::nr_pct), wd));
}

}  // namespace

void compute_earned_income_credit(model::Session& forms) {
  model::activate_form_record(forms.screen, kForm);
  uint8_t* u = forms.screen.records.work.data();
  uint8_t* m = forms.screen.records.main.data();
  const char wd = forms.options.whole_dollar;
  auto v = [u](fields::Field f) { return get(u, f); };
  auto set = [u](fields::Field f, int64_t value) { put(u, f, value); };

  answer_blank_pair(u, E::advance_yes, E::advance_no, E::advance_no);
  answer_blank_pair(u, E::claimed_yes, E::claimed_no, E::claimed_yes);
  answer_blank_pair(u, E::qchild_yes, E::qchild_no, E::qchild_no);
  if (v(E::se_earnings) < 0) {
    set(E::se_earnings, -v(E::se_earnings));
    set(E::profit, ' ');
    set(E::loss, 'X');
  }

  store_unless_guarded(forms, kForm, u, E::ny_eic, percent_of(v(E::fed_eic), kStateRate, wd));
  const int main_form = main_form_of(forms);
  if (get(m, main_header::status) == '3') {
    set(E::mfs_eic, std::min(v(E::ny_eic), v(E::mfs_eic)));
    set(E::fed_agi, get(m, main_form == fields::IT200::kForm ? fields::IT200::fed_agi : N::fed_agi));
    put(m, N::eic, v(E::mfs_eic));
  } else {
    set(E::mfs_eic, 0);
    set(E::fed_agi, 0);
    put(m, N::eic, v(E::ny_eic));
  }

  // The refundable excess is posted whatever happens below, so that the
  // attachment never keeps an old one.
  write_slot(forms, posting::kEicRefundableExcess, 0);
  if (main_form == N::kForm) {
    nonresident_part(forms, u, m, wd);
  } else {
    clear_nonresident_part(forms, u, E::nr_eic);
  }
}

}  // namespace ny94::recalc
