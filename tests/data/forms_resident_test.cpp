// The screens of the IT-201 and of the short resident return against the
// main return record: which member each field is bound to, which lines are
// computed, which carry a supporting form or a statement, and how the
// preparer types into them.
#include <gtest/gtest.h>

#include "support/delivered_screens.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ny94/fields.h"
#include "platform/headless_console.h"
#include "platform/machine.h"
#include "screen/formtable.h"
#include "screen/menu.h"
#include "screen/screenfile.h"
#include "screen/ui.h"

namespace ny94 {
namespace {

using fields::Field;
namespace IT201 = fields::IT201;
namespace IT200 = fields::IT200;

// A member of the main return record: the field bound to it, the field's
// index, the member's offset, the type letter and the bytes it takes.
struct Member {
  // The generated constant from ny94/fields.h. The plain numbers after it repeat its index, offset
  // and type, so a constant that moves no longer agrees with its row.
  Field field;
  int index, offset;
  char type;
  // Storage in the record, not the width on the screen: a text of 20 characters takes 21 bytes,
  // while an amount takes 4 however wide it is shown.
  int bytes;
};

// Field index -> member, from the binding tables of the two forms; the
// member sizes are those of the record (texts hold their terminator).
// clang-format off
const Member kIt201[] = {
    {IT201::yname, 0, 0, 'A', 21}, {IT201::lname, 1, 21, 'A', 21}, {IT201::yssn, 2, 42, 'A', 12},
    {IT201::yocc, 3, 54, 'A', 21}, {IT201::yphone, 4, 75, 'A', 13}, {IT201::ybirth, 5, 88, 'A', 9},
    {IT201::sname, 6, 97, 'A', 21}, {IT201::slname, 7, 118, 'A', 21}, {IT201::sssn, 8, 139, 'A', 12},
    {IT201::socc, 9, 151, 'A', 21}, {IT201::sphone, 10, 172, 'A', 13}, {IT201::sbirth, 11, 185, 'A', 9},
    {IT201::addr, 12, 194, 'A', 36}, {IT201::city, 13, 230, 'A', 26}, {IT201::state, 14, 256, 'A', 3},
    {IT201::zip, 15, 259, 'A', 11}, {IT201::county, 16, 270, 'A', 16}, {IT201::school, 17, 286, 'A', 26},
    {IT201::school_code, 18, 312, 'A', 4}, {IT201::perm_addr, 19, 316, 'A', 36},
    {IT201::perm_city, 20, 352, 'A', 26}, {IT201::perm_zip, 21, 378, 'A', 11}, {IT201::w2, 22, 389, 'B', 1},
    {IT201::dec_name, 23, 390, 'A', 11}, {IT201::dec_date, 24, 401, 'A', 9}, {IT201::status, 25, 410, 'B', 1},
    {IT201::itemize, 26, 411, 'Y', 1}, {IT201::dependent, 27, 412, 'Y', 1}, {IT201::no_forms, 28, 413, 'B', 1},
    {IT201::household, 29, 414, 'I', 2}, {IT201::wages, 30, 416, '$', 4}, {IT201::interest, 31, 420, '$', 4},
    {IT201::dividends, 32, 424, '$', 4}, {IT201::refunds, 33, 428, '$', 4}, {IT201::alimony, 34, 432, '$', 4},
    {IT201::business, 35, 436, '$', 4}, {IT201::capgain, 36, 440, '$', 4}, {IT201::othgains, 37, 444, '$', 4},
    {IT201::ira, 38, 448, '$', 4}, {IT201::pensions, 39, 452, '$', 4}, {IT201::rents, 40, 456, '$', 4},
    {IT201::farm, 41, 460, '$', 4}, {IT201::unemployment, 42, 464, '$', 4}, {IT201::socsec, 43, 468, '$', 4},
    {IT201::othincdesc, 44, 472, 'A', 26}, {IT201::othinc, 45, 498, '$', 4},
    {IT201::total_income, 46, 502, '$', 4}, {IT201::rs_fedadjdesc, 47, 506, 'A', 22},
    {IT201::fedadj, 48, 528, '$', 4}, {IT201::fed_agi, 49, 532, '$', 4},
    {IT201::bond_interest, 50, 536, '$', 4}, {IT201::ret_414h, 51, 540, '$', 4},
    {IT201::rs_othadddesc, 52, 544, 'A', 34}, {IT201::othadd, 53, 578, '$', 4},
    {IT201::income_additions, 54, 582, '$', 4}, {IT201::sub_refunds, 55, 586, '$', 4},
    {IT201::gov_pensions, 56, 590, '$', 4}, {IT201::sub_socsec, 57, 594, '$', 4},
    {IT201::us_interest, 58, 598, '$', 4}, {IT201::pension_excl, 59, 602, '$', 4},
    {IT201::spouse_excl, 60, 606, '$', 4}, {IT201::total_excl, 61, 610, '$', 4},
    {IT201::rs_othsubdesc, 62, 614, 'A', 19}, {IT201::othsub, 63, 634, '$', 4},
    {IT201::subtractions, 64, 638, '$', 4}, {IT201::ny_agi, 65, 642, '$', 4},
    {IT201::item_medical, 66, 646, '$', 4}, {IT201::item_taxes, 67, 650, '$', 4},
    {IT201::item_interest, 68, 654, '$', 4}, {IT201::item_gifts, 69, 658, '$', 4},
    {IT201::item_casualty, 70, 662, '$', 4}, {IT201::item_moving, 71, 666, '$', 4},
    {IT201::item_job, 72, 670, '$', 4}, {IT201::item_othmisc, 73, 674, '$', 4},
    {IT201::fed_itemized, 74, 678, '$', 4}, {IT201::itemized_income_taxes, 75, 682, '$', 4},
    {IT201::itemized_less_taxes, 76, 686, '$', 4}, {IT201::itemized_additions, 77, 690, '$', 4},
    {IT201::itemized_before_adj, 78, 694, '$', 4}, {IT201::itemized_adj, 79, 698, '$', 4},
    {IT201::ny_itemized, 80, 702, '$', 4}, {IT201::agi_copy, 81, 706, '$', 4},
    {IT201::deduction, 82, 710, '$', 4}, {IT201::standard_box, 83, 714, 'B', 1},
    {IT201::itemized_box, 84, 715, 'B', 1}, {IT201::agi_less_deduction, 85, 716, '$', 4},
    {IT201::dependents, 86, 720, 'I', 2}, {IT201::dependent_exemption, 87, 722, '$', 4},
    {IT201::taxable_income, 88, 726, '$', 4}, {IT201::state_tax, 89, 730, '$', 4},
    {IT201::care_persons, 90, 734, 'I', 2}, {IT201::fed_care_credit, 91, 736, '$', 4},
    {IT201::care_credit, 92, 740, '$', 4}, {IT201::spouse_agi, 93, 744, '$', 4},
    {IT201::spouse_household, 94, 748, 'I', 2}, {IT201::household_credit, 95, 750, '$', 4},
    {IT201::attachment, 96, 754, 'B', 1}, {IT201::other_credits, 97, 756, '$', 4},
    {IT201::total_credits, 98, 760, '$', 4}, {IT201::tax_less_credits, 99, 764, '$', 4},
    {IT201::other_taxes, 100, 768, '$', 4}, {IT201::net_state_tax, 101, 772, '$', 4},
    {IT201::city_resident, 102, 776, 'Y', 1}, {IT201::city_tax, 103, 778, '$', 4},
    {IT201::other_city_credits, 104, 782, '$', 4}, {IT201::city_credits, 105, 786, '$', 4},
    {IT201::net_city_tax, 106, 790, '$', 4}, {IT201::city_earnings_tax, 107, 794, '$', 4},
    {IT201::other_city_taxes, 108, 798, '$', 4}, {IT201::yonkers_resident, 109, 802, 'Y', 1},
    {IT201::yonkers_surcharge, 110, 804, '$', 4}, {IT201::yonkers_earnings_tax, 111, 808, '$', 4},
    {IT201::yonkers_partyear, 112, 812, '$', 4}, {IT201::city_yonkers_taxes, 113, 816, '$', 4},
    {IT201::gifts, 114, 820, 'X', 4}, {IT201::total_tax, 115, 824, '$', 4}, {IT201::eic, 116, 828, '$', 4},
    {IT201::property_credit, 117, 832, '$', 4}, {IT201::state_withheld, 118, 836, '$', 4},
    {IT201::city_withheld, 119, 840, '$', 4}, {IT201::yonkers_withheld, 120, 844, '$', 4},
    {IT201::estimated_payments, 121, 848, '$', 4}, {IT201::total_payments, 122, 852, '$', 4},
    {IT201::overpayment, 123, 856, '$', 4}, {IT201::refund, 124, 860, '$', 4},
    {IT201::applied_to_estimate, 125, 864, '$', 4}, {IT201::amount_owed, 126, 868, '$', 4},
    {IT201::penalty_box, 127, 872, 'B', 1}, {IT201::penalty, 128, 874, '$', 4},
    {IT201::form_it2105, 129, 878, 'B', 1}, {IT201::form_it201x, 130, 879, 'B', 1},
    {IT201::form_it3601, 131, 880, 'B', 1}, {IT201::form_it370, 132, 881, 'B', 1},
    {IT201::form_nyc202ez, 133, 882, 'B', 1}, {IT201::form_nyc202, 134, 883, 'B', 1},
    {IT201::form_nyc5ub, 135, 884, 'B', 1}, {IT201::member1_name, 136, 885, 'A', 26},
    {IT201::member1_ssn, 137, 1093, 'A', 12}, {IT201::member1_months, 138, 1189, 'A', 3},
    {IT201::member2_name, 139, 911, 'A', 26}, {IT201::member2_ssn, 140, 1105, 'A', 12},
    {IT201::member2_months, 141, 1192, 'A', 3}, {IT201::member3_name, 142, 937, 'A', 26},
    {IT201::member3_ssn, 143, 1117, 'A', 12}, {IT201::member3_months, 144, 1195, 'A', 3},
    {IT201::member4_name, 145, 963, 'A', 26}, {IT201::member4_ssn, 146, 1129, 'A', 12},
    {IT201::member4_months, 147, 1198, 'A', 3}, {IT201::member5_name, 148, 989, 'A', 26},
    {IT201::member5_ssn, 149, 1141, 'A', 12}, {IT201::member5_months, 150, 1201, 'A', 3},
    {IT201::member6_name, 151, 1015, 'A', 26}, {IT201::member6_ssn, 152, 1153, 'A', 12},
    {IT201::member6_months, 153, 1204, 'A', 3}, {IT201::member7_name, 154, 1041, 'A', 26},
    {IT201::member7_ssn, 155, 1165, 'A', 12}, {IT201::member7_months, 156, 1207, 'A', 3},
    {IT201::member8_name, 157, 1067, 'A', 26}, {IT201::member8_ssn, 158, 1177, 'A', 12},
    {IT201::member8_months, 159, 1210, 'A', 3}, {IT201::preparer_marker, 160, 1213, 'Y', 1},
    {IT201::preparer_code, 161, 1214, 'B', 1}, {IT201::firm_name, 162, 1215, 'A', 31},
    // The firm's EIN (NN-NNNNNNN) and its NUL fill 11 of its 12 bytes.
    {IT201::firm_ein, 163, 1246, 'A', 11}, {IT201::preparer_name, 164, 1258, 'A', 31},
    {IT201::preparer_addr, 165, 1289, 'A', 31}, {IT201::preparer_city, 166, 1320, 'A', 21},
    {IT201::preparer_state, 167, 1341, 'A', 3}, {IT201::preparer_zip, 168, 1344, 'A', 11},
    {IT201::preparer_ssn, 169, 1355, 'A', 12}, {IT201::preparer_phone, 170, 1367, 'A', 13},
};

// The short return lives in the same main record as the IT-201 but does not share its whole
// layout. The identification fields, household members and preparer block keep their offsets,
// while several amounts reuse a slot under another meaning: offset 448 is ira on the IT-201 and
// othadd here. Five fields, from interest at 1380 to no_dependents at 1433, lie behind the last
// IT-201 member, which ends at 1367 + 13 = 1380. An offset therefore says nothing about its
// meaning until the form is known.
const Member kIt200[] = {
    {IT200::yname, 0, 0, 'A', 21}, {IT200::lname, 1, 21, 'A', 21}, {IT200::yssn, 2, 42, 'A', 12},
    {IT200::yocc, 3, 54, 'A', 21}, {IT200::yphone, 4, 75, 'A', 13}, {IT200::ybirth, 5, 88, 'A', 9},
    {IT200::sname, 6, 97, 'A', 21}, {IT200::slname, 7, 118, 'A', 21}, {IT200::sssn, 8, 139, 'A', 12},
    {IT200::socc, 9, 151, 'A', 21}, {IT200::sphone, 10, 172, 'A', 13}, {IT200::sbirth, 11, 185, 'A', 9},
    {IT200::addr, 12, 194, 'A', 36}, {IT200::city, 13, 230, 'A', 26}, {IT200::state, 14, 256, 'A', 3},
    {IT200::zip, 15, 259, 'A', 11}, {IT200::county, 16, 270, 'A', 16}, {IT200::school, 17, 286, 'A', 26},
    {IT200::school_code, 18, 312, 'A', 4}, {IT200::perm_addr, 19, 316, 'A', 36},
    {IT200::perm_city, 20, 352, 'A', 26}, {IT200::perm_zip, 21, 378, 'A', 11}, {IT200::w2, 22, 389, 'B', 1},
    {IT200::dec_name, 23, 390, 'A', 11}, {IT200::dec_date, 24, 401, 'A', 9}, {IT200::status, 25, 410, 'B', 1},
    {IT200::itemize, 26, 411, 'Y', 1}, {IT200::dependent, 27, 412, 'Y', 1}, {IT200::no_forms, 28, 413, 'B', 1},
    {IT200::household, 29, 414, 'I', 2}, {IT200::wages, 30, 416, '$', 4}, {IT200::interest, 31, 1380, '$', 4},
    {IT200::dividends, 32, 1384, '$', 4}, {IT200::interest_dividends, 33, 420, '$', 4},
    {IT200::refunds, 34, 424, '$', 4}, {IT200::unemployment, 35, 428, '$', 4},
    {IT200::total_income, 36, 432, '$', 4}, {IT200::fedadj, 37, 436, '$', 4},
    {IT200::fed_agi, 38, 440, '$', 4}, {IT200::bond_interest, 39, 444, '$', 4},
    {IT200::othadddesc, 40, 1388, 'A', 26}, {IT200::othadd, 41, 448, '$', 4},
    {IT200::othsubdesc, 42, 1414, 'A', 19}, {IT200::ny_agi, 43, 452, '$', 4},
    {IT200::sub_refunds, 44, 456, '$', 4}, {IT200::othsub, 45, 460, '$', 4},
    {IT200::standard_deduction, 46, 464, '$', 4}, {IT200::no_dependents, 47, 1433, 'Y', 1},
    {IT200::dependents, 48, 720, 'I', 2}, {IT200::dependent_exemption, 49, 468, '$', 4},
    {IT200::deductions, 50, 498, '$', 4}, {IT200::taxable_income, 51, 502, '$', 4},
    {IT200::state_tax, 52, 528, '$', 4}, {IT200::care_persons, 53, 734, 'I', 2},
    {IT200::fed_care_credit, 54, 736, '$', 4}, {IT200::care_credit, 55, 532, '$', 4},
    {IT200::tax_less_care, 56, 536, '$', 4}, {IT200::spouse_agi, 57, 744, '$', 4},
    {IT200::spouse_household, 58, 748, 'I', 2}, {IT200::household_credit, 59, 540, '$', 4},
    {IT200::net_state_tax, 60, 578, '$', 4}, {IT200::city_resident, 61, 776, 'Y', 1},
    {IT200::city_tax, 62, 582, '$', 4}, {IT200::city_household_credit, 63, 586, '$', 4},
    {IT200::net_city_tax, 64, 590, '$', 4}, {IT200::city_earnings_tax, 65, 594, '$', 4},
    {IT200::yonkers_resident, 66, 802, 'Y', 1}, {IT200::yonkers_surcharge, 67, 598, '$', 4},
    {IT200::yonkers_earnings_tax, 68, 610, '$', 4}, {IT200::city_yonkers_taxes, 69, 634, '$', 4},
    {IT200::gifts, 70, 820, 'X', 4}, {IT200::total_tax, 71, 824, '$', 4}, {IT200::eic, 72, 828, '$', 4},
    {IT200::property_credit, 73, 832, '$', 4}, {IT200::state_withheld, 74, 836, '$', 4},
    {IT200::city_withheld, 75, 840, '$', 4}, {IT200::yonkers_withheld, 76, 844, '$', 4},
    {IT200::total_payments, 77, 852, '$', 4}, {IT200::refund, 78, 860, '$', 4},
    {IT200::amount_owed, 79, 868, '$', 4}, {IT200::form_it2105, 80, 878, 'B', 1},
    {IT200::form_it201x, 81, 879, 'B', 1}, {IT200::form_nyc202ez, 82, 882, 'B', 1},
    {IT200::form_nyc202, 83, 883, 'B', 1}, {IT200::form_nyc5ub, 84, 884, 'B', 1},
    {IT200::member1_name, 85, 885, 'A', 26}, {IT200::member1_ssn, 86, 1093, 'A', 12},
    {IT200::member1_months, 87, 1189, 'A', 3}, {IT200::member2_name, 88, 911, 'A', 26},
    {IT200::member2_ssn, 89, 1105, 'A', 12}, {IT200::member2_months, 90, 1192, 'A', 3},
    {IT200::member3_name, 91, 937, 'A', 26}, {IT200::member3_ssn, 92, 1117, 'A', 12},
    {IT200::member3_months, 93, 1195, 'A', 3}, {IT200::member4_name, 94, 963, 'A', 26},
    {IT200::member4_ssn, 95, 1129, 'A', 12}, {IT200::member4_months, 96, 1198, 'A', 3},
    {IT200::member5_name, 97, 989, 'A', 26}, {IT200::member5_ssn, 98, 1141, 'A', 12},
    {IT200::member5_months, 99, 1201, 'A', 3}, {IT200::member6_name, 100, 1015, 'A', 26},
    {IT200::member6_ssn, 101, 1153, 'A', 12}, {IT200::member6_months, 102, 1204, 'A', 3},
    {IT200::member7_name, 103, 1041, 'A', 26}, {IT200::member7_ssn, 104, 1165, 'A', 12},
    {IT200::member7_months, 105, 1207, 'A', 3}, {IT200::member8_name, 106, 1067, 'A', 26},
    {IT200::member8_ssn, 107, 1177, 'A', 12}, {IT200::member8_months, 108, 1210, 'A', 3},
    {IT200::preparer_marker, 109, 1213, 'Y', 1}, {IT200::preparer_code, 110, 1214, 'B', 1},
    {IT200::firm_name, 111, 1215, 'A', 31}, {IT200::firm_ein, 112, 1246, 'A', 11},
    {IT200::preparer_name, 113, 1258, 'A', 31}, {IT200::preparer_addr, 114, 1289, 'A', 31},
    {IT200::preparer_city, 115, 1320, 'A', 21}, {IT200::preparer_state, 116, 1341, 'A', 3},
    {IT200::preparer_zip, 117, 1344, 'A', 11}, {IT200::preparer_ssn, 118, 1355, 'A', 12},
    {IT200::preparer_phone, 119, 1367, 'A', 13},
};
// clang-format on

int bytes_of(char type, int width) {
  // The extra byte is the terminating NUL: a description of width 25 takes 26 bytes.
  if (type == 'A') return width + 1;
  if (type == 'B' || type == 'Y') return 1;
  if (type == 'I') return 2;
  // Both '$' and 'X' end here, and the width plays no part in their size.
  return 4;
}

// Holds one loaded form and reads it through field indexes. The session, the machine and the
// catalogue result come from the base. The tests build a new Program for each form, because the
// field store is expected to hold the fields of the loaded form alone.
struct Program : test::DeliveredScreens {
  // The catalogue result is tested first, so no screen is loaded when the catalogue did not come
  // up. Callers wrap this in ASSERT_TRUE, since the other helpers need loaded fields.
  bool load(int form) { return catalogue == 1 && screen::load_screen(s, form) == 1; }
  // The at() makes an index outside the loaded form throw instead of reading past the store.
  const screen::FieldDesc& field(int index) const { return s.store.forms.fields.at(static_cast<size_t>(index)); }
  // A distance between two pointers, which has a meaning only when the field is bound into the
  // main record. Test the value for null before calling this.
  int offset_of(int index) const { return static_cast<int>(field(index).value - s.records.main.data()); }
  // The character three columns left of each field as the program draws the
  // pages: where F9 looks for the "C" of a computed line.
  std::map<int, char> marks(int form) {
    // Keyed by field index and gathered over all pages, so the caller can look up a mark without
    // knowing which page the field is on.
    std::map<int, char> out;
    for (int page = 1; page <= s.forms[form].pages; ++page) {
      // Without this, a "C" left by the page before could stand three columns left of a field on
      // this page and be taken for its mark.
      machine.video.cells.fill(platform::Cell{});  // form entry clears the screen before a page
      screen::draw_page(s, form, page, true);
      // The range is half open: end_field is the first index after the page.
      const screen::PageRange r = screen::page_range(s, form, page);
      for (int i = r.first_field; i < r.end_field; ++i) {
        // Reads the character from the drawn screen rather than from the form tables, so what is
        // tested is what the preparer sees. For a field at column 40 it is the one at column 37.
        out[i] = static_cast<char>(machine.video.at(field(i).row, field(i).column - 3).ch);
      }
    }
    return out;
  }
};

// Ties a form number to its expected table. The count is the number of rows written above and
// field_count the generated constant; they come from two sources and the first test compares them,
// because the later loops run over one or the other.
struct Form {
  int number;
  const Member* members;
  size_t count;
  int field_count;
};
// The number is used as an index too, into the record sizes and the form catalogue, so it must
// stay the program's own form number.
const Form kForms[] = {
    {1, kIt201, std::size(kIt201), IT201::kFieldCount},
    {2, kIt200, std::size(kIt200), IT200::kFieldCount},
};

// Compares constants with the tables without loading a screen. When this passes and the next test
// fails, the difference lies in the loaded bindings and not in the generated header.
TEST(FormsResidentRecord, GeneratedConstantsFollowTheBindings) {
  EXPECT_EQ(IT201::kFieldCount, 171);
  EXPECT_EQ(IT200::kFieldCount, 120);
  for (const Form& form : kForms) {
    // An ASSERT, because a table with a missing or extra row would make the row by row comparison
    // below meaningless.
    ASSERT_EQ(static_cast<int>(form.count), form.field_count) << form.number;
    for (size_t i = 0; i < form.count; ++i) {
      const Member& m = form.members[i];
      SCOPED_TRACE(testing::Message() << "form " << form.number << " field " << m.index);
      // The row's position must equal its index. A row inserted in the middle without renumbering
      // the rest is reported here.
      EXPECT_EQ(m.index, static_cast<int>(i));
      EXPECT_EQ(m.field.index, m.index);
      EXPECT_EQ(m.field.offset, m.offset);
      EXPECT_EQ(m.field.type, m.type);
      // Derives the storage from the constant's type and width and holds it against the table, so
      // a changed width shows even when the offset stays: yname needs width 20 to give its 21
      // bytes.
      EXPECT_EQ(bytes_of(m.field.type, m.field.width), m.bytes);
    }
  }
}

// Repeats the comparison on the fields as the program loads them, then checks the layout as a
// whole: each member ends inside the record and no two share a byte.
TEST(FormsResidentRecord, LoadedScreensBindEveryFieldInsideTheRecordWithoutOverlap) {
  EXPECT_EQ(screen::kRecordSizes[1], 1702);
  EXPECT_EQ(screen::kRecordSizes[2], 1702);
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.number);
    Program p;
    ASSERT_TRUE(p.load(form.number));
    // The loop below reads fields by the table's indexes, so the two sizes must agree before it
    // starts.
    ASSERT_EQ(p.s.store.forms.fields.size(), form.count);
    std::vector<std::pair<int, int>> spans;
    for (size_t i = 0; i < form.count; ++i) {
      const Member& m = form.members[i];
      const screen::FieldDesc& f = p.field(m.index);
      // Stops the test on an unbound field, since the offset below is computed by subtracting from
      // this pointer.
      ASSERT_NE(f.value, nullptr) << m.index;
      EXPECT_EQ(p.offset_of(m.index), m.offset) << m.index;
      EXPECT_EQ(screen::type_letter(f.type), m.type) << m.index;
      EXPECT_EQ(screen::value_size(f.type, f.width), m.bytes) << m.index;
      // First byte and the byte after the last: yname gives 0 and 21, and lname then starts at 21.
      spans.emplace_back(p.offset_of(m.index), p.offset_of(m.index) + screen::value_size(f.type, f.width));
    }
    // Index order is not record order. The screen lists name, SSN and months person by person,
    // while the record keeps all eight names, then all SSNs, then all months: field 137 is at 1093
    // and field 139 at 911. Comparing neighbours works only after sorting.
    std::sort(spans.begin(), spans.end());
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_LE(spans[i].second, screen::kRecordSizes[form.number]) << spans[i].first;
      if (i > 0) {
        // Equal means adjacent, less means a gap, and both are allowed. On the IT-201,
        // rs_othsubdesc ends at 614 + 19 = 633 and othsub starts at 634. Because the spans are
        // sorted, comparing each with the one before it is enough to rule out any overlap.
        EXPECT_LE(spans[i - 1].second, spans[i].first) << spans[i].first;
      }
    }
  }
}

// Parent lines of the supporting forms on the two resident returns.
struct Xref {
  // The line is the field index on the parent form, not a printed line number; parent and child
  // are form numbers.
  int parent, line, child;
};
// The same child can hang on both returns under different indexes: form 11 is reached from field
// 116 of form 1 and from field 72 of form 2. When a field is inserted into either screen, the
// later indexes here move with it.
const Xref kXref[] = {
    {1, 22, 26},  {1, 75, 24},  {1, 89, 23},  {1, 96, 5},   {1, 107, 19}, {1, 111, 21}, {1, 116, 11},
    {1, 117, 10}, {1, 121, 22}, {1, 128, 13}, {1, 129, 12}, {1, 130, 6},  {1, 131, 15}, {1, 132, 16},
    {1, 133, 18}, {1, 134, 17}, {1, 135, 20}, {2, 22, 26},  {2, 65, 19},  {2, 68, 21},  {2, 72, 11},
    {2, 73, 10},  {2, 80, 12},  {2, 81, 6},   {2, 82, 18},  {2, 83, 17},  {2, 84, 20},
};

TEST(FormsResidentLinks, EachParentLineCarriesItsSupportingForm) {
  for (const Form& form : kForms) {
    Program p;
    ASSERT_TRUE(p.load(form.number));
    // Collected while the table is checked, so that the second loop can tell a line with its own
    // form from a line that takes a statement.
    std::set<int> parent_lines;
    for (const Xref& x : kXref) {
      if (x.parent != form.number) continue;
      parent_lines.insert(x.line);
      EXPECT_EQ(p.field(x.line).linked_form, x.child) << "form " << x.parent << " line " << x.line;
    }
    // Every other linked line takes a statement.
    for (int i = 0; i < form.field_count; ++i) {
      // This covers the other direction: a line that gained a link without a row in the table
      // fails here unless the link is to form 25.
      if (p.field(i).linked_form != 0 && !parent_lines.count(i)) {
        EXPECT_EQ(p.field(i).linked_form, 25) << "form " << form.number << " line " << i;
      }
    }
  }
}

// F6 needs the cursor on the line, and the line's code string is the label
// of the statement heading and of the copy lists.
TEST(FormsResidentLinks, LinkedLinesAreStopsWithTheirOwnLabels) {
  for (const Form& form : kForms) {
    Program p;
    ASSERT_TRUE(p.load(form.number));
    // Created anew for each form, so a label must be unique within its return but may appear on
    // both.
    std::set<std::string> labels;
    int statement_lines = 0;
    for (int i = 0; i < form.field_count; ++i) {
      const screen::FieldDesc& f = p.field(i);
      if (f.linked_form == 0) continue;
      SCOPED_TRACE(testing::Message() << "form " << form.number << " line " << i);
      EXPECT_FALSE(f.is_protected());
      EXPECT_TRUE(f.has_code);
      EXPECT_GE(f.code.size(), 1u);
      // One to three characters. A longer code on a linked line fails here even when it is unique.
      EXPECT_LE(f.code.size(), 3u);
      // The second member of insert's result is false when the label is already in the set, which
      // is how a duplicate is found.
      EXPECT_TRUE(labels.insert(f.code).second) << f.code << " labels two lines";
      if (f.linked_form == 25) ++statement_lines;
    }
    // Shows that the loop really met statement lines; a screen loaded without links would
    // otherwise pass with nothing checked.
    EXPECT_GT(statement_lines, 0) << form.number;
  }
}

// The described lines of the IT-201: the description field stands just
// before its amount, full width, and the amount takes a statement.
TEST(FormsResidentLinks, DescribedLinesOfTheFullReturn) {
  // The width counts characters, so it is one less than the byte size in the table above: 25 here
  // against 26 for othincdesc.
  struct Described {
    Field description, amount;
    int width;
  };
  const Described described[] = {
      {IT201::othincdesc, IT201::othinc, 25},
      {IT201::rs_fedadjdesc, IT201::fedadj, 21},
      {IT201::rs_othadddesc, IT201::othadd, 33},
      {IT201::rs_othsubdesc, IT201::othsub, 18},
  };
  // The expected indexes of the four amounts, in the order of the array above. They are written as
  // numbers so that the generated constants are held against something other than themselves.
  const int guards[] = {45, 48, 53, 63};
  Program p;
  ASSERT_TRUE(p.load(1));
  for (size_t i = 0; i < std::size(described); ++i) {
    const Described& d = described[i];
    EXPECT_EQ(d.amount.index, guards[i]);
    // Description and amount must be neighbours in index order: 44 and 45 for the first pair. A
    // field inserted between them breaks this even if both keep their names.
    EXPECT_EQ(d.description.index + 1, d.amount.index);
    EXPECT_EQ(d.description.type, 'A');
    EXPECT_EQ(d.description.width, d.width);
    EXPECT_EQ(p.field(d.amount.index).linked_form, 25) << d.amount.index;
  }
}

// Computed lines carry the "C" that F9 reads.  The lines the computation
// guards stay cursor stops, so that F9 can reach them; the rest are
// protected.  Typed lines are stops without a mark.
struct Computed {
  int form;
  // Three groups that do not overlap. All of them carry the mark, but only protected_lines are
  // closed to the cursor; linked holds a computed line that stays open because a supporting form
  // hangs on it.
  std::vector<int> guarded, protected_lines, linked;
};
// A field in none of the lists is expected to be a typed line. A new computed line must therefore
// be added to one of the groups, or the test reports its mark as unexpected. Field 89 of form 1 is
// the one linked entry, and the table of links above leads from it to form 23.
const Computed kComputed[] = {
    {1,
     {55, 59, 60, 82, 88, 95, 103, 105, 110},
     {46, 49, 54, 57, 61, 64,  65,  76,  78,  79,  80,  81,  83,  84,
      85, 87, 92, 98, 99, 101, 106, 113, 115, 122, 123, 124, 126, 127},
     {89}},
    {2, {51, 59, 62, 63, 67}, {33, 36, 38, 43, 44, 46, 49, 50, 52, 55, 56, 60, 64, 69, 71, 77, 78, 79}, {}},
};

TEST(FormsResidentMarks, ComputedLinesAreMarkedAndOnlyTheUnguardedAreProtected) {
  for (const Computed& c : kComputed) {
    Program p;
    ASSERT_TRUE(p.load(c.form));
    const std::map<int, char> marks = p.marks(c.form);
    // The map holds one entry for each field found on a page, so equal sizes mean that no loaded
    // field is missing from the pages.
    ASSERT_EQ(static_cast<int>(marks.size()), static_cast<int>(p.s.store.forms.fields.size()));
    auto in = [](const std::vector<int>& v, int i) { return std::find(v.begin(), v.end(), i) != v.end(); };
    for (const auto& [index, mark] : marks) {
      SCOPED_TRACE(testing::Message() << "form " << c.form << " field " << index);
      const bool computed = in(c.guarded, index) || in(c.protected_lines, index) || in(c.linked, index);
      // Compares in both directions: a listed line without a "C" fails, and so does a "C" beside a
      // line that is not listed.
      EXPECT_EQ(mark == 'C', computed) << "mark '" << mark << "'";
      // Guarded and linked lines are expected to be unprotected although they are computed, so the
      // comparison uses protected_lines alone and not the flag above.
      EXPECT_EQ(p.field(index).is_protected(), in(c.protected_lines, index));
    }
  }
}

TEST(FormsResidentCodes, TemplatesChecksAndCompletionLists) {
  // The same identification and filing status fields open both forms.
  const std::pair<int, const char*> codes[] = {
      {2, "SSN"}, {8, "SSN"}, {4, "PH"},   {10, "PH"}, {5, "MDY"},  {11, "MDY"}, {24, "DT1"},
      {13, "PO"}, {14, "ST"}, {16, "COU"}, {20, "PO"}, {25, "1-5"}, {28, "X"},
  };
  // Two starting indexes from which the rest is counted: first_member is the first person's name
  // and preparer is the preparer marker. The blocks have the same inner order on both forms and
  // differ only in where they begin.
  struct Tail {
    int form, first_member, preparer;
  };
  for (const Tail t : {Tail{1, 136, 160}, Tail{2, 85, 109}}) {
    SCOPED_TRACE(t.form);
    Program p;
    ASSERT_TRUE(p.load(t.form));
    for (const auto& [index, code] : codes) EXPECT_EQ(p.field(index).code, code) << index;
    // Each person takes three fields: name, SSN, months. The last row of form 1 gives 136 + 3 * 7
    // + 1 = 158, which is member8_ssn.
    for (int row = 0; row < 8; ++row) EXPECT_EQ(p.field(t.first_member + 3 * row + 1).code, "SSN") << row;
    // Counted from the marker: 160 + 3 = 163 is firm_ein on form 1, and 109 + 3 = 112 is firm_ein
    // on form 2. The offsets 7, 9 and 10 reach the state, SSN and phone in the same way.
    EXPECT_EQ(p.field(t.preparer + 3).code, "EID");
    EXPECT_EQ(p.field(t.preparer + 7).code, "ST");
    EXPECT_EQ(p.field(t.preparer + 9).code, "SSN");
    EXPECT_EQ(p.field(t.preparer + 10).code, "PH");
    // A check code or a list name must never stand where a line label is meant.
    for (int i = 0; i < p.s.forms[t.form].last_field + 1; ++i) {
      // Unlinked fields may carry these codes, as the checks above expect; the ban concerns linked
      // lines, where the code serves as a label.
      if (p.field(i).linked_form == 0) continue;
      for (const char* reserved : {"X",   "EE",  "YSJ", "SDX", "UP", "mm",  "dd",  "1-2", "1-5", "SSN",
                                   "MDY", "DT1", "DT2", "MY",  "PH", "EID", "COU", "ST",  "PO",  "LOC"}) {
        EXPECT_NE(p.field(i).code, reserved) << i;
      }
    }
  }
}

// Every list of the source reaches the program whole: the store of 2,000
// bytes would silently cut the last ones.
TEST(FormsResidentCodes, EveryCompletionListLoadsWhole) {
  // Counts the entries straight from the source text, apart from the program's own loader, so that
  // the two results can be compared.
  std::ifstream in(std::string(NY94_SOURCE_DIR) + "/data/keylists/lists.key");
  ASSERT_TRUE(in);
  std::map<std::string, size_t> entries;
  std::string line, list;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("list ", 0) == 0) {
      std::istringstream words(line.substr(5));
      // Takes the first word after "list " as the name and leaves it in a variable outside the
      // loop, because the entry lines that follow do not repeat it.
      words >> list;
      // Registers the list before any entry is seen, so a list without entries still has to turn
      // up in the program.
      entries[list] = 0;
    } else if (line.find_first_not_of(' ') != std::string::npos) {
      ++entries[list];
    }
  }
  Program p;
  screen::load_completion_lists(p.s);
  std::map<std::string, size_t> loaded;
  for (const screen::CompletionList& l : p.s.lists) loaded[l.name] = l.entries.size();
  // Compares names and entry counts, not the texts. A list that is missing, cut short or not in
  // the source makes the maps differ.
  EXPECT_EQ(loaded, entries);
  // Two empty maps would be equal, so one known list has to be there.
  EXPECT_TRUE(loaded.count("PO"));
}

}  // namespace
}  // namespace ny94
