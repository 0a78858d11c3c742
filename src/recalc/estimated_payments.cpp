// Estimated tax payments of the tax year (form 22): the payments entered
// and the amount paid with the extension add up to the main return's
// estimated payments line.
#include <iterator>

#include "model/activate.h"
#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/compute_form.h"
#include "recalc/payment_lines.h"
#include "recalc/record_access.h"
#include "recalc/resident_steps.h"

namespace ny94::recalc {
namespace {

namespace E = fields::ESTPAY;

constexpr fields::Field kPaymentLines[] = {E::credited_1993, E::payment1, E::payment2, E::payment3, E::payment4};

}  // namespace

void compute_estimated_payments(model::Session& forms) {
  model::activate_form_record(forms.screen, E::kForm);
  uint8_t* record = forms.screen.records.work.data();

  // The entered payments go out first, so that the extension below figures
  // its payments from these and not from the last computation's.
  int64_t total = 0;
  for (size_t i = 0; i < std::size(kPaymentLines); ++i) {
    const int64_t paid = get(record, kPaymentLines[i]);
    write_slot(forms, posting::kEstimatedPayments[i], paid);
    total += paid;
  }

  if (has_copies(forms, fields::IT370::kForm) && !guarded(forms, E::kForm, E::extension_payment)) {
    compute_extension(forms);
    model::activate_form_record(forms.screen, E::kForm);
    put(record, E::extension_payment, read_slot(forms, posting::kExtensionBalance));
  }
  total += get(record, E::extension_payment);
  put(record, E::total, total);
  put(forms.screen.records.main.data(), payment_lines::estimated_payments, total);
  write_slot(forms, posting::kExtensionPaid, get(record, E::extension_payment));
}

}  // namespace ny94::recalc
