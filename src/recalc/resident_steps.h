// Steps the two resident returns share: the supporting forms they compute
// on the way, the City and Yonkers earnings taxes handed up per copy, the
// tax worksheet over $100,000, the paid-preparer block and the household
// table kept in step with the real property tax credit.
#pragma once
#include <cstdint>

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

bool has_copies(const model::Session& forms, int form);
// Computes the form's first copy, when it has one.
void compute_supporting(model::Session& forms, int form);
// The taxes posted by the copies in use of `form` from slot group `base`.
int64_t earnings_tax_total(const model::Session& forms, int form, int base);

// Attaches the worksheet when the adjusted gross income passes $100,000.00
// and takes it away again when it falls back, unless the preparer is on
// the worksheet or on a form under it.
void keep_tax_worksheet(model::Session& forms, int64_t agi);

// The paid-preparer block of the main return from the configuration, when
// the return asks for it ('Y').  A blank marker first becomes 'Y' when
// `blank_means_yes`.
void fill_preparer_block(model::Session& forms, bool blank_means_yes);

// While the main form is on screen, the household table goes to the real
// property tax credit form.
void copy_household_table(model::Session& forms, int main_form);

}  // namespace ny94::recalc
