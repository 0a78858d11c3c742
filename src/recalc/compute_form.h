// Which computation a copy gets: chosen by the form number of its copy-list
// entry.  The supporting forms' computations each begin by activating their
// form's record in the work area.
#pragma once

namespace ny94::forms {
struct Forms;
}

namespace ny94::recalc {

// Computes the copy at `copy_index` of the copy list with its form's
// computation; a form number outside 1 to 26 does nothing.
void compute_form(forms::Forms& forms, int copy_index);

// The computations of the supporting forms, by form number.  Forms 19 and
// 21 post into the slot of their copy number.
void compute_it203(forms::Forms& forms);                    // 3
void compute_other_state_credit(forms::Forms& forms);       // 4
void compute_resident_attachment(forms::Forms& forms);      // 5
void compute_amended_return(forms::Forms& forms);           // 6
void compute_nonresident_attachment(forms::Forms& forms);   // 7
void allocate_wages(forms::Forms& forms);                   // 8
void spouse_statement(forms::Forms& forms);                 // 9
void compute_property_tax_credit(forms::Forms& forms);      // 10
void compute_earned_income_credit(forms::Forms& forms);     // 11
void compute_next_year_estimate(forms::Forms& forms);       // 12
void compute_penalty(forms::Forms& forms);                  // 13
void compute_minimum_tax(forms::Forms& forms);              // 14
void compute_it360(forms::Forms& forms);                    // 15
void compute_extension(forms::Forms& forms);                // 16
void compute_nyc202(forms::Forms& forms);                   // 17
void compute_nyc202ez(forms::Forms& forms);                 // 18
void compute_nyc203(forms::Forms& forms, int copy_number);  // 19
void compute_ubt_installments(forms::Forms& forms);         // 20
void compute_y203(forms::Forms& forms, int copy_number);    // 21
void compute_estimated_payments(forms::Forms& forms);       // 22
void compute_itemized_limitation(forms::Forms& forms);      // 24
// Form 26 keeps wage statements only: its record is activated, nothing more.
void compute_wage_statements(forms::Forms& forms);          // 26

}  // namespace ny94::recalc
