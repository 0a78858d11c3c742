// Row 24 after a recalculation: the total tax, and the overpayment or the
// balance due, so that the preparer sees the effect of every figure typed.
#include <string>

#include "model/session.h"
#include "ny94/fields.h"
#include "recalc/recalc.h"
#include "recalc/record_access.h"
#include "screen/text.h"
#include "screen/video.h"

namespace ny94::recalc {
namespace {

namespace L = fields::IT201;
// The IT-203 keeps these totals at the same places.
static_assert(fields::IT203::total_tax.offset == L::total_tax.offset &&
              fields::IT203::overpayment.offset == L::overpayment.offset &&
              fields::IT203::amount_owed.offset == L::amount_owed.offset);

constexpr int kRow = 24;
constexpr int kAmountWidth = 10;

}  // namespace

void show_result_line(model::Session& forms) {
  screen::Ui& ui = forms.ui;
  const uint8_t* m = forms.screen.records.main.data();
  screen::KeepCursorAndAttr keep(ui);
  ui.attr = ui.colours.message_line;
  screen::clear_window(ui, 0, kRow, 1, kRow, 53);
  ui.attr = ui.colours.message;
  screen::put_text(ui, kRow, 4, "TAX = ");
  // A tax of nothing reads 0.00, so that a new return does not look
  // uncomputed.
  const int64_t tax = get(m, L::total_tax);
  screen::put_text(ui, kRow, 15,
                   tax != 0 ? screen::format_amount(tax, kAmountWidth, 2)
                            : std::string(static_cast<size_t>(kAmountWidth - 4), ' ') + "0.00");
  const int64_t overpaid = get(m, L::overpayment);
  if (overpaid > 0) {
    screen::put_text(ui, kRow, 25, "  OVERPAID = ");
    screen::put_text(ui, kRow, 38, screen::format_amount(overpaid, kAmountWidth, 2));
  } else {
    screen::put_text(ui, kRow, 25, "  BALANCE DUE = ");
    screen::put_text(ui, kRow, 41, screen::format_amount(get(m, L::amount_owed), kAmountWidth, 2));
  }
}

}  // namespace ny94::recalc
