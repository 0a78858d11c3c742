// Which computation a copy gets: chosen by the form number of its copy-list
// entry.  The supporting forms' computations each begin by activating their
// form's record in the work area.
#pragma once

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

// Computes the copy at `copy_index` of the copy list with its form's
// computation; a form number outside 1 to 26 does nothing.
void compute_form(model::Session& forms, int copy_index);

// The computations of the supporting forms, by form number.  Forms 19 and
// 21 post into the slot of their copy number.
void compute_it203(model::Session& forms);                    // 3
void compute_other_state_credit(model::Session& forms);       // 4
void compute_resident_attachment(model::Session& forms);      // 5
void compute_amended_return(model::Session& forms);           // 6
void compute_nonresident_attachment(model::Session& forms);   // 7
void allocate_wages(model::Session& forms);                   // 8
void spouse_statement(model::Session& forms);                 // 9
void compute_property_tax_credit(model::Session& forms);      // 10
void compute_earned_income_credit(model::Session& forms);     // 11
void compute_next_year_estimate(model::Session& forms);       // 12
void compute_penalty(model::Session& forms);                  // 13
void compute_minimum_tax(model::Session& forms);              // 14
void compute_it360(model::Session& forms);                    // 15
void compute_extension(model::Session& forms);                // 16
void compute_nyc202(model::Session& forms);                   // 17
void compute_nyc202ez(model::Session& forms);                 // 18
void compute_nyc203(model::Session& forms, int copy_number);  // 19
void compute_ubt_installments(model::Session& forms);         // 20
void compute_y203(model::Session& forms, int copy_number);    // 21
void compute_estimated_payments(model::Session& forms);       // 22
void compute_itemized_limitation(model::Session& forms);      // 24
// Form 26 keeps wage statements only: its record is activated, nothing more.
void compute_wage_statements(model::Session& forms);          // 26

}  // namespace ny94::recalc
