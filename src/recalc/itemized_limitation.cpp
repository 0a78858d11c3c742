// The itemized deduction limitation worksheet (form 24).  When the federal
// itemized deductions were limited, the State and local income taxes in
// them are taken to have borne the limitation only as far as it exceeded
// 80% of the other deductions; what remains of the taxes is the income-tax
// subtraction.  One block for the return, one for the City resident period
// of a change of City resident status.
#include "model/activate.h"
#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/arithmetic.h"
#include "recalc/compute_form.h"
#include "recalc/record_access.h"

namespace ny94::recalc {
namespace {

namespace I = fields::ITEMLIM;

constexpr int kOtherDeductionsShare = 8000;  // 80%

struct Block {
  fields::Field itemized, income_taxes, other_deductions, limitation, eighty_percent, excess, subtraction;
};
constexpr Block kReturnBlock{I::itemized,   I::income_taxes,   I::other_deductions, I::limitation,
                             I::eighty_percent, I::excess, I::subtraction};
constexpr Block kCityBlock{I::city_itemized,       I::city_income_taxes, I::city_other_deductions, I::city_limitation,
                           I::city_eighty_percent, I::city_excess,       I::city_subtraction};

void compute_block(uint8_t* u, const Block& b, char whole_dollar) {
  put(u, b.other_deductions, less_floor(get(u, b.itemized), get(u, b.income_taxes)));
  put(u, b.eighty_percent, percent_of(get(u, b.other_deductions), kOtherDeductionsShare, whole_dollar));
  put(u, b.excess, less_floor(get(u, b.limitation), get(u, b.eighty_percent)));
  put(u, b.subtraction, less_floor(get(u, b.income_taxes), get(u, b.excess)));
}

// The itemized subtraction line the worksheet supplies lies at the same
// place on the resident and the nonresident return.
constexpr fields::Field kMainSubtraction = fields::IT201::itemized_income_taxes;
static_assert(fields::IT203::itemized_income_taxes.offset == kMainSubtraction.offset);

}  // namespace

void compute_itemized_limitation(model::Session& forms) {
  model::activate_form_record(forms.screen, I::kForm);
  uint8_t* u = forms.screen.records.work.data();
  compute_block(u, kReturnBlock, forms.options.whole_dollar);
  compute_block(u, kCityBlock, forms.options.whole_dollar);

  // The worksheet hangs on the itemized subtraction line, whose flag byte
  // therefore names it: the worksheet is what supplies the line.
  put(forms.screen.records.main.data(), kMainSubtraction, get(u, I::subtraction));
  write_slot(forms, posting::kItemizedLimitation, get(u, I::limitation));
  write_slot(forms, posting::kCityItemizedLimitation, get(u, I::city_limitation));
  write_slot(forms, posting::kCityIncomeTaxSubtraction, get(u, I::city_subtraction));
}

}  // namespace ny94::recalc
