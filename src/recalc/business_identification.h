// What the two unincorporated business tax forms (NYC-202, NYC-202EZ) fill
// in alike: the business period handed to the NYC-5UB, the proprietor's
// name, telephone, number and home address from the main return, and the
// business name, address, city, employer number, code and activity kept in
// step with fSAVE, the record the two forms share.
#pragma once
#include <string_view>

#include "ny94/fields.h"

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

// A text member of a business form's record, with the name its size check
// gives it ("u.fNYC202.ubtName").
struct NamedField {
  fields::Field field;
  std::string_view name;
};

struct BusinessFormFields {
  NamedField period_begin, period_end;
  NamedField name, cname, caddr, ccity, empid;
  NamedField phone, ssn, cprod, cbus;
  NamedField home_address, zip;
};

// Runs on the form's record in the work area.  A text longer than the
// member it goes to stops the program with the size check that failed.
void fill_business_identification(model::Session& forms, const BusinessFormFields& form);

// Computes the NYC-5UB when the return has one, and brings `back_form`'s
// record back into the work area.
void compute_installments_for(model::Session& forms, int back_form);

}  // namespace ny94::recalc
