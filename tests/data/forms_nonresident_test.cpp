// The nonresident return and its own forms as delivered: the IT-203 (form 3),
// the wage allocation (8), the spouse statement (9) and the IT-360.1 (15).
// The tables below are read from what the computations and the supporting
// forms need of these records; each row is checked against the generated
// field constants and against the screen file as the program loads it.
#include <gtest/gtest.h>

#include "support/delivered_screens.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ny94/fields.h"
#include "platform/headless_console.h"
#include "platform/machine.h"
#include "screen/formtable.h"
#include "screen/menu.h"
#include "screen/screenfile.h"
#include "screen/ui.h"
#include "screen/video.h"

namespace ny94 {
namespace {

namespace F3 = fields::IT203;
namespace F8 = fields::IT203WA;
namespace F9 = fields::IT203SP;
namespace F15 = fields::IT3601;

// What the preparer can do with a line.
enum class Line {
  kEntered,      // typed; a cursor stop without a "C"
  kComputed,     // protected, "C" three columns left
  kOverridable,  // computed but guarded: a stop with a "C", so F9 reaches it
  kAttached,     // carries a supporting form through F6: a stop
  // Differs from kOverridable in one demand: check_member also wants a linked form here. In the
  // table, state_tax (field 129) is such a line, so it must be an open stop, show the "C" and
  // carry a supporting form all at once.
  kAttachedSum,  // computed unless a supporting form supplies it: a stop with a "C"
};

// The helpers share one loaded form: field() loads the form it is asked for into s.store.forms,
// and offset_of and mark_left_of both go through field(). Calling a helper for another form
// therefore replaces the field list that a test may still be walking.
struct Program : test::DeliveredScreens {
  // A constructor cannot use the ASSERT macros, so a catalogue that did not load is recorded as a
  // failure and the test body still runs.
  Program() { EXPECT_EQ(catalogue, 1); }

  // Returns a reference into the shared store, not a copy. Callers that go on to call another
  // helper, which loads again, keep their own FieldDesc by value.
  const screen::FieldDesc& field(int form, int index) {
    // EXPECT and not ASSERT, because ASSERT returns without a value and this method must return a
    // field.
    EXPECT_EQ(screen::load_screen(s, form), 1);
    // at() throws on an index past the loaded list. An index of -1 turns into a huge size_t and
    // throws as well, so a wrong index ends the test with an exception instead of reading stray
    // memory.
    return s.store.forms.fields.at(static_cast<size_t>(index));
  }
  // Where the loader bound a field, as an offset in the form's record.
  long offset_of(int form, int index) {
    // Forms up to 3 are measured against the main record and the others against the work record,
    // so form 3 and form 8 both have a field at offset 0, but in different buffers.
    const uint8_t* base = form <= 3 ? s.records.main.data() : s.records.work.data();
    // Both pointers address bytes, so the difference is a byte offset. It has meaning only when
    // the field is bound into the buffer chosen above. The base is taken before field() loads the
    // form, so the buffer must keep its address across a load.
    return field(form, index).value - base;
  }
  // The character the program shows three columns left of a field: what F9
  // looks at before it overrides a line.
  char mark_left_of(int form, int index) {
    screen::blank_record(s, form);
    // Taken by value, so the position stays at hand whatever the drawing calls below do with the
    // store. The call also loads the form whose pages are walked next.
    const screen::FieldDesc f = field(form, index);
    // Pages count from 1, so the last page number is itself included.
    for (int page = 1; page <= s.forms[form].pages; ++page) {
      const screen::PageRange r = screen::page_range(s, form, page);
      // end_field is one past the page's last field. With a range of 0 to 38, for instance, field
      // 37 is on the page and field 38 belongs to a later one.
      if (index < r.first_field || index >= r.end_field) continue;
      // Clears all 25 rows and 80 columns first. Otherwise a "C" left by a page drawn earlier
      // could stand in a cell this page leaves alone and be taken for its mark.
      screen::clear_window(ui, 0, 1, 1, 25, 80);
      screen::draw_page(s, form, page, true);
      // Columns count from 1: a field in column 4 has its mark in column 1, while column 3 would
      // ask for column 0. Fields in the first three columns therefore report a blank, which
      // check_member reads as not computed.
      return f.column > 3 ? static_cast<char>(screen::read_char(ui, f.row, f.column - 3)) : ' ';
    }
    // Reached when no page range contains the index. The failure is recorded here because the '?'
    // returned below differs from 'C' and would pass unnoticed on a line that expects no mark.
    ADD_FAILURE() << "field " << index << " of form " << form << " is on no page";
    return '?';
  }
};

// One expected field, held against two sources: the generated constant and the field description
// loaded from the screen file. The literals here are the third, independent statement, so an error
// shared by the other two still shows up.
struct Member {
  int form;
  fields::Field constant;
  // A value of -1 leaves the position open, as the later rows of form 15 do. The field is then
  // looked up by the constant's own index.
  int index;
  int offset;  // -1: left to the layout
  // Compared with the constant's type and with the letter that type_letter gives for the loaded
  // field.
  char type;
  // Zero waives just the comparison with this literal; the constant's width must still equal the
  // width on the screen.
  int width;  // 0: any width (amounts)
  Line line;
  const char* code;  // nullptr: not prescribed
};

// The nonresident return, in the order the program binds its fields.
const Member kIt203[] = {
    {3, F3::yname, 0, 0, 'A', 20, Line::kEntered, nullptr},
    {3, F3::lname, 1, 21, 'A', 20, Line::kEntered, nullptr},
    {3, F3::yssn, 2, 42, 'A', 11, Line::kEntered, "SSN"},
    {3, F3::yocc, 3, 54, 'A', 20, Line::kEntered, nullptr},
    {3, F3::yphone, 4, 75, 'A', 12, Line::kEntered, "PH"},
    {3, F3::ybirth, 5, 88, 'A', 8, Line::kEntered, "MDY"},
    {3, F3::sname, 6, 97, 'A', 20, Line::kEntered, nullptr},
    {3, F3::slname, 7, 118, 'A', 20, Line::kEntered, nullptr},
    {3, F3::sssn, 8, 139, 'A', 11, Line::kEntered, "SSN"},
    {3, F3::socc, 9, 151, 'A', 20, Line::kEntered, nullptr},
    {3, F3::sphone, 10, 172, 'A', 12, Line::kEntered, "PH"},
    {3, F3::sbirth, 11, 185, 'A', 8, Line::kEntered, "MDY"},
    {3, F3::addr, 12, 194, 'A', 35, Line::kEntered, nullptr},
    {3, F3::city, 13, 230, 'A', 25, Line::kEntered, nullptr},
    {3, F3::state, 14, 256, 'A', 2, Line::kEntered, "ST"},
    {3, F3::zip, 15, 259, 'A', 10, Line::kEntered, nullptr},
    {3, F3::county, 16, 270, 'A', 15, Line::kEntered, "COU"},
    {3, F3::school, 17, 286, 'A', 25, Line::kEntered, nullptr},
    {3, F3::school_code, 18, 312, 'A', 3, Line::kEntered, nullptr},
    {3, F3::perm_addr, 19, 316, 'A', 35, Line::kEntered, nullptr},
    {3, F3::perm_city, 20, 352, 'A', 25, Line::kEntered, nullptr},
    {3, F3::perm_state, 21, 1434, 'A', 2, Line::kEntered, "ST"},
    {3, F3::perm_zip, 22, 378, 'A', 10, Line::kEntered, nullptr},
    {3, F3::w2, 23, 389, 'B', 1, Line::kAttached, nullptr},
    {3, F3::dec_name, 24, 390, 'A', 10, Line::kEntered, nullptr},
    {3, F3::dec_date, 25, 401, 'A', 8, Line::kEntered, nullptr},
    {3, F3::status, 26, 410, 'B', 1, Line::kEntered, "1-5"},
    {3, F3::itemize, 27, 411, 'Y', 1, Line::kEntered, nullptr},
    {3, F3::dependent, 28, 412, 'Y', 1, Line::kEntered, nullptr},
    {3, F3::no_forms, 29, 413, 'B', 1, Line::kEntered, nullptr},
    {3, F3::household, 30, 414, 'I', 2, Line::kEntered, nullptr},
    // The three one-character fields that make the taxpayer a part-year
    // resident for the earned income credit, each with its date.
    {3, F3::moved_in, 31, 1437, 'B', 1, Line::kEntered, nullptr},
    {3, F3::moved_in_date, 32, 1438, 'A', 8, Line::kEntered, nullptr},
    {3, F3::moved_out, 33, 1447, 'B', 1, Line::kEntered, nullptr},
    {3, F3::moved_out_date, 34, 1448, 'A', 8, Line::kEntered, nullptr},
    {3, F3::spouse_moved, 35, 1457, 'B', 1, Line::kEntered, nullptr},
    {3, F3::spouse_moved_date, 36, 1458, 'A', 8, Line::kEntered, nullptr},
    {3, F3::living_quarters, 37, 1467, 'Y', 1, Line::kEntered, nullptr},
    // Income: the Federal amount and the New York State amount of each line.
    {3, F3::fed_wages, 38, 416, '$', 0, Line::kAttached, "1"},
    {3, F3::nys_wages, 39, 1468, '$', 0, Line::kEntered, nullptr},
    {3, F3::fed_interest, 40, 420, '$', 0, Line::kEntered, nullptr},
    {3, F3::nys_interest, 41, 1380, '$', 0, Line::kEntered, nullptr},
    {3, F3::fed_dividends, 42, 424, '$', 0, Line::kEntered, nullptr},
    {3, F3::nys_dividends, 43, 1472, '$', 0, Line::kEntered, nullptr},
    {3, F3::fed_refunds, 44, 428, '$', 0, Line::kEntered, nullptr},
    {3, F3::nys_refunds, 45, 1476, '$', 0, Line::kEntered, nullptr},
    {3, F3::fed_alimony, 46, 432, '$', 0, Line::kEntered, nullptr},
    {3, F3::nys_alimony, 47, 1480, '$', 0, Line::kEntered, nullptr},
    {3, F3::fed_business, 48, 436, '$', 0, Line::kEntered, nullptr},
    {3, F3::nys_business, 49, 1484, '$', 0, Line::kEntered, nullptr},
    {3, F3::fed_capgain, 50, 440, '$', 0, Line::kEntered, nullptr},
    {3, F3::nys_capgain, 51, 1488, '$', 0, Line::kEntered, nullptr},
    {3, F3::fed_othgains, 52, 444, '$', 0, Line::kEntered, nullptr},
    {3, F3::nys_othgains, 53, 1492, '$', 0, Line::kEntered, nullptr},
    {3, F3::fed_ira, 54, 448, '$', 0, Line::kEntered, nullptr},
    {3, F3::nys_ira, 55, 1496, '$', 0, Line::kEntered, nullptr},
    {3, F3::fed_pensions, 56, 452, '$', 0, Line::kEntered, nullptr},
    {3, F3::nys_pensions, 57, 1500, '$', 0, Line::kEntered, nullptr},
    {3, F3::fed_rents, 58, 456, '$', 0, Line::kEntered, nullptr},
    {3, F3::nys_rents, 59, 1504, '$', 0, Line::kEntered, nullptr},
    {3, F3::fed_farm, 60, 460, '$', 0, Line::kEntered, nullptr},
    {3, F3::nys_farm, 61, 1508, '$', 0, Line::kEntered, nullptr},
    {3, F3::fed_unemployment, 62, 464, '$', 0, Line::kEntered, nullptr},
    {3, F3::nys_unemployment, 63, 1512, '$', 0, Line::kEntered, nullptr},
    {3, F3::fed_socsec, 64, 468, '$', 0, Line::kEntered, nullptr},
    {3, F3::nys_socsec, 65, 1516, '$', 0, Line::kEntered, nullptr},
    {3, F3::othincdesc, 66, 472, 'A', 25, Line::kEntered, nullptr},
    {3, F3::fed_othinc, 67, 498, '$', 0, Line::kAttached, "15"},
    {3, F3::nys_othinc, 68, 1520, '$', 0, Line::kAttached, nullptr},
    {3, F3::fed_total_income, 69, 502, '$', 0, Line::kComputed, nullptr},
    {3, F3::nys_total_income, 70, 1524, '$', 0, Line::kComputed, nullptr},
    {3, F3::nr_fedadjdesc, 71, 1528, 'A', 11, Line::kEntered, nullptr},
    {3, F3::fed_adjustments, 72, 528, '$', 0, Line::kAttached, "17"},
    {3, F3::nys_adjustments, 73, 1540, '$', 0, Line::kAttached, nullptr},
    {3, F3::fed_agi, 74, 532, '$', 0, Line::kComputed, nullptr},
    {3, F3::nys_agi, 75, 1544, '$', 0, Line::kComputed, nullptr},
    {3, F3::fed_bond_interest, 76, 536, '$', 0, Line::kAttached, nullptr},
    {3, F3::nys_bond_interest, 77, 1548, '$', 0, Line::kAttached, nullptr},
    {3, F3::fed_414h, 78, 540, '$', 0, Line::kEntered, nullptr},
    {3, F3::nys_414h, 79, 1552, '$', 0, Line::kEntered, nullptr},
    {3, F3::nr_othadddesc, 80, 1556, 'A', 23, Line::kEntered, nullptr},
    {3, F3::fed_othadd, 81, 578, '$', 0, Line::kAttached, "21"},
    {3, F3::nys_othadd, 82, 1580, '$', 0, Line::kAttached, nullptr},
    {3, F3::fed_income_additions, 83, 582, '$', 0, Line::kComputed, nullptr},
    {3, F3::nys_income_additions, 84, 1584, '$', 0, Line::kComputed, nullptr},
    {3, F3::fed_sub_refunds, 85, 586, '$', 0, Line::kComputed, nullptr},
    {3, F3::nys_sub_refunds, 86, 1588, '$', 0, Line::kComputed, nullptr},
    {3, F3::fed_gov_pensions, 87, 590, '$', 0, Line::kAttached, nullptr},
    {3, F3::nys_gov_pensions, 88, 1592, '$', 0, Line::kAttached, nullptr},
    {3, F3::fed_sub_socsec, 89, 594, '$', 0, Line::kComputed, nullptr},
    {3, F3::nys_sub_socsec, 90, 1596, '$', 0, Line::kComputed, nullptr},
    {3, F3::fed_us_interest, 91, 598, '$', 0, Line::kAttached, nullptr},
    {3, F3::nys_us_interest, 92, 1600, '$', 0, Line::kAttached, nullptr},
    // Typed, then capped by age; the audit names fields 93 and 95.
    {3, F3::fed_pension_excl, 93, 602, '$', 0, Line::kEntered, nullptr},
    {3, F3::nys_pension_excl, 94, 1604, '$', 0, Line::kEntered, nullptr},
    {3, F3::fed_spouse_excl, 95, 606, '$', 0, Line::kEntered, nullptr},
    {3, F3::nys_spouse_excl, 96, 1608, '$', 0, Line::kEntered, nullptr},
    {3, F3::fed_total_excl, 97, 610, '$', 0, Line::kComputed, nullptr},
    {3, F3::nys_total_excl, 98, 1612, '$', 0, Line::kComputed, nullptr},
    {3, F3::nr_othsubdesc, 99, 1616, 'A', 23, Line::kEntered, nullptr},
    {3, F3::fed_othsub, 100, 634, '$', 0, Line::kAttached, "28"},
    {3, F3::nys_othsub, 101, 1640, '$', 0, Line::kAttached, nullptr},
    {3, F3::fed_subtractions, 102, 638, '$', 0, Line::kComputed, nullptr},
    {3, F3::nys_subtractions, 103, 1644, '$', 0, Line::kComputed, nullptr},
    {3, F3::fed_nyagi, 104, 642, '$', 0, Line::kComputed, nullptr},
    {3, F3::nys_nyagi, 105, 1648, '$', 0, Line::kComputed, nullptr},
    // The eight itemized deductions the IT-360.1 copies, then the schedule.
    {3, F3::item_medical, 106, 646, '$', 0, Line::kAttached, nullptr},
    {3, F3::item_taxes, 107, 650, '$', 0, Line::kAttached, nullptr},
    {3, F3::item_interest, 108, 654, '$', 0, Line::kAttached, nullptr},
    {3, F3::item_gifts, 109, 658, '$', 0, Line::kAttached, nullptr},
    {3, F3::item_casualty, 110, 662, '$', 0, Line::kAttached, nullptr},
    {3, F3::item_moving, 111, 666, '$', 0, Line::kAttached, nullptr},
    {3, F3::item_job, 112, 670, '$', 0, Line::kAttached, nullptr},
    {3, F3::item_othmisc, 113, 674, '$', 0, Line::kAttached, nullptr},
    {3, F3::fed_itemized, 114, 678, '$', 0, Line::kEntered, nullptr},
    {3, F3::itemized_income_taxes, 115, 682, '$', 0, Line::kAttached, nullptr},
    {3, F3::itemized_less_taxes, 116, 686, '$', 0, Line::kComputed, nullptr},
    {3, F3::itemized_additions, 117, 690, '$', 0, Line::kAttached, nullptr},
    {3, F3::itemized_before_adj, 118, 694, '$', 0, Line::kComputed, nullptr},
    {3, F3::itemized_adj, 119, 698, '$', 0, Line::kComputed, nullptr},
    {3, F3::ny_itemized, 120, 702, '$', 0, Line::kComputed, nullptr},
    // Tax on the federal figures.
    {3, F3::agi_copy, 121, 706, '$', 0, Line::kComputed, nullptr},
    {3, F3::deduction, 122, 710, '$', 0, Line::kOverridable, nullptr},
    {3, F3::standard_box, 123, 714, 'B', 1, Line::kComputed, nullptr},
    {3, F3::itemized_box, 124, 715, 'B', 1, Line::kComputed, nullptr},
    {3, F3::agi_less_deduction, 125, 716, '$', 0, Line::kComputed, nullptr},
    {3, F3::dependents, 126, 720, 'I', 2, Line::kEntered, nullptr},
    {3, F3::dependent_exemption, 127, 722, '$', 0, Line::kComputed, nullptr},
    {3, F3::taxable_income, 128, 726, '$', 0, Line::kOverridable, nullptr},
    {3, F3::state_tax, 129, 730, '$', 0, Line::kAttachedSum, "36"},
    {3, F3::attachment, 130, 754, 'B', 1, Line::kAttached, nullptr},
    {3, F3::care_persons, 131, 734, 'I', 2, Line::kEntered, nullptr},
    {3, F3::fed_care_credit, 132, 736, '$', 0, Line::kEntered, nullptr},
    {3, F3::care_credit, 133, 740, '$', 0, Line::kComputed, nullptr},
    {3, F3::spouse_agi, 134, 744, '$', 0, Line::kEntered, nullptr},
    {3, F3::spouse_household, 135, 748, 'I', 2, Line::kEntered, nullptr},
    {3, F3::household_credit, 136, 750, '$', 0, Line::kOverridable, nullptr},
    {3, F3::state_credits, 137, 756, '$', 0, Line::kComputed, nullptr},
    {3, F3::tax_less_credits, 138, 760, '$', 0, Line::kComputed, nullptr},
    {3, F3::eic, 139, 828, '$', 0, Line::kAttached, "41"},
    {3, F3::tax_less_eic, 140, 768, '$', 0, Line::kComputed, nullptr},
    // Allocation by the income percentage, City and Yonkers taxes.
    {3, F3::income_percentage, 141, 1652, '%', 0, Line::kComputed, nullptr},
    {3, F3::allocated_tax, 142, 1656, '$', 0, Line::kComputed, nullptr},
    {3, F3::att_credits, 143, 1660, '$', 0, Line::kEntered, nullptr},
    {3, F3::allocated_less_credits, 144, 1664, '$', 0, Line::kComputed, nullptr},
    {3, F3::att_other_taxes, 145, 1668, '$', 0, Line::kEntered, nullptr},
    {3, F3::net_state_tax, 146, 1672, '$', 0, Line::kComputed, nullptr},
    {3, F3::nyc_earnings_tax, 147, 1676, '$', 0, Line::kAttached, "49"},
    {3, F3::att_city_taxes, 148, 1680, '$', 0, Line::kEntered, nullptr},
    {3, F3::yonkers_earnings_tax, 149, 1684, '$', 0, Line::kAttached, "51"},
    {3, F3::yonkers_partyear, 150, 1688, '$', 0, Line::kEntered, nullptr},
    {3, F3::city_yonkers_taxes, 151, 1692, '$', 0, Line::kComputed, nullptr},
    {3, F3::contributions, 152, 820, 'X', 0, Line::kAttached, nullptr},
    {3, F3::total_tax, 153, 824, '$', 0, Line::kComputed, nullptr},
    {3, F3::eic_allowed, 154, 1696, '$', 0, Line::kEntered, nullptr},
    // Payments, refund, amount owed.
    {3, F3::state_withheld, 155, 836, '$', 0, Line::kAttached, nullptr},
    {3, F3::city_withheld, 156, 840, '$', 0, Line::kAttached, nullptr},
    {3, F3::yonkers_withheld, 157, 844, '$', 0, Line::kAttached, nullptr},
    {3, F3::estimated_payments, 158, 848, '$', 0, Line::kAttached, "60"},
    {3, F3::total_payments, 159, 852, '$', 0, Line::kComputed, nullptr},
    {3, F3::overpayment, 160, 856, '$', 0, Line::kComputed, nullptr},
    {3, F3::refund, 161, 860, '$', 0, Line::kComputed, nullptr},
    {3, F3::applied_to_estimate, 162, 864, '$', 0, Line::kEntered, nullptr},
    {3, F3::amount_owed, 163, 868, '$', 0, Line::kComputed, nullptr},
    {3, F3::penalty_box, 164, 872, 'B', 1, Line::kComputed, nullptr},
    {3, F3::penalty, 165, 874, '$', 0, Line::kAttached, "66"},
    // Other forms of the return, each on a line of its own.
    {3, F3::form_it2105, 166, 878, 'B', 1, Line::kAttached, nullptr},
    {3, F3::form_spouse, 167, 1700, 'B', 1, Line::kAttached, nullptr},
    {3, F3::form_it3601, 168, 880, 'B', 1, Line::kAttached, nullptr},
    {3, F3::form_it370, 169, 881, 'B', 1, Line::kAttached, nullptr},
    {3, F3::form_nyc202ez, 170, 882, 'B', 1, Line::kAttached, nullptr},
    {3, F3::form_nyc202, 171, 883, 'B', 1, Line::kAttached, nullptr},
    {3, F3::form_nyc5ub, 172, 884, 'B', 1, Line::kAttached, nullptr},
    // The paid preparer: marker, code and the nine texts of the settings.
    {3, F3::preparer_marker, 173, 1213, 'Y', 1, Line::kEntered, nullptr},
    {3, F3::preparer_code, 174, 1214, 'B', 1, Line::kEntered, nullptr},
    {3, F3::firm_name, 175, 1215, 'A', 30, Line::kEntered, nullptr},
    {3, F3::firm_ein, 176, 1246, 'A', 10, Line::kEntered, "EID"},  // NN-NNNNNNN
    {3, F3::preparer_name, 177, 1258, 'A', 30, Line::kEntered, nullptr},
    {3, F3::preparer_addr, 178, 1289, 'A', 30, Line::kEntered, nullptr},
    {3, F3::preparer_city, 179, 1320, 'A', 20, Line::kEntered, nullptr},
    {3, F3::preparer_state, 180, 1341, 'A', 2, Line::kEntered, "ST"},
    {3, F3::preparer_zip, 181, 1344, 'A', 10, Line::kEntered, nullptr},
    {3, F3::preparer_ssn, 182, 1355, 'A', 11, Line::kEntered, "SSN"},
    {3, F3::preparer_phone, 183, 1367, 'A', 12, Line::kEntered, "PH"},
};

// The three records laid out from their fields.
const Member kGenericForms[] = {
    {8, F8::fed_wages, 0, 0, '$', 0, Line::kEntered, nullptr},
    {8, F8::wages_to_allocate, 1, 4, '$', 0, Line::kEntered, nullptr},
    {8, F8::total_days, 2, 8, 'I', 0, Line::kEntered, nullptr},
    {8, F8::weekend_days, 3, 10, 'I', 0, Line::kEntered, nullptr},
    {8, F8::holidays, 4, 12, 'I', 0, Line::kEntered, nullptr},
    {8, F8::sick_days, 5, 14, 'I', 0, Line::kEntered, nullptr},
    {8, F8::vacation_days, 6, 16, 'I', 0, Line::kEntered, nullptr},
    {8, F8::other_days, 7, 18, 'I', 0, Line::kEntered, nullptr},
    {8, F8::days_not_worked, 8, 20, 'I', 0, Line::kComputed, nullptr},
    {8, F8::days_worked, 9, 22, 'I', 0, Line::kComputed, nullptr},
    {8, F8::days_outside, 10, 24, 'I', 0, Line::kEntered, nullptr},
    {8, F8::days_in_state, 11, 26, 'I', 0, Line::kComputed, nullptr},
    {8, F8::ratio, 12, 28, '%', 0, Line::kComputed, nullptr},
    {8, F8::allocated_wages, 13, 32, '$', 0, Line::kComputed, nullptr},
    {8, F8::other_ny_wages, 14, 36, '$', 0, Line::kAttached, nullptr},
    {8, F8::ny_wages, 15, 40, '$', 0, Line::kComputed, nullptr},
    {9, F9::which, 0, 0, 'B', 1, Line::kEntered, "1-2"},
    {9, F9::name, 1, 1, 'A', 40, Line::kComputed, nullptr},
    {9, F9::ssn, 2, 42, 'A', 11, Line::kComputed, "SSN"},
    {9, F9::other_name, 3, 54, 'A', 40, Line::kComputed, nullptr},
    {9, F9::other_ssn, 4, 95, 'A', 11, Line::kComputed, "SSN"},
    // Form 15: the type character first, then the income table whose
    // federal column comes from the return; the description of the federal
    // adjustments holds 35 characters.
    {15, F15::which_city, 0, 0, 'B', 1, Line::kEntered, nullptr},
    {15, F15::fed_wages, 1, 2, '$', 0, Line::kComputed, nullptr},
    {15, F15::city_wages, 2, 6, '$', 0, Line::kEntered, nullptr},
    {15, F15::yon_wages, 3, 10, '$', 0, Line::kEntered, nullptr},
    {15, F15::fedadjdesc, -1, -1, 'A', 35, Line::kComputed, nullptr},
    {15, F15::fed_total, -1, -1, '$', 0, Line::kComputed, nullptr},
    {15, F15::city_total, -1, -1, '$', 0, Line::kComputed, nullptr},
    {15, F15::yon_total, -1, -1, '$', 0, Line::kComputed, nullptr},
    {15, F15::fed_nyagi, -1, -1, '$', 0, Line::kComputed, nullptr},
    {15, F15::city_nyagi, -1, -1, '$', 0, Line::kComputed, nullptr},
    {15, F15::yon_nyagi, -1, -1, '$', 0, Line::kComputed, nullptr},
    {15, F15::start_month, -1, -1, 'N', 0, Line::kEntered, "mm"},
    {15, F15::start_day, -1, -1, 'N', 0, Line::kEntered, "dd"},
    {15, F15::end_month, -1, -1, 'N', 0, Line::kEntered, "mm"},
    {15, F15::end_day, -1, -1, 'N', 0, Line::kEntered, "dd"},
    {15, F15::net_city_tax, -1, -1, '$', 0, Line::kComputed, nullptr},
    {15, F15::yon_ratio, -1, -1, '%', 0, Line::kComputed, nullptr},
    {15, F15::yon_surcharge, -1, -1, '$', 0, Line::kComputed, nullptr},
};

// Works in two stages: first the generated constant against the row, then the loaded screen field
// against the constant and the row. Where the row leaves an index, offset or width open, the
// screen is still held to the constant, so the two cannot drift apart unseen.
void check_member(Program& p, const Member& m) {
  // The checks below run for each row of a long table and compare bare numbers, so the trace is
  // what tells which form and field a failure belongs to.
  SCOPED_TRACE("form " + std::to_string(m.form) + " field " + std::to_string(m.constant.index));
  if (m.index >= 0) {
    EXPECT_EQ(m.constant.index, m.index);
  }
  if (m.offset >= 0) {
    EXPECT_EQ(m.constant.offset, m.offset);
  }
  EXPECT_EQ(m.constant.type, m.type);
  if (m.width > 0) {
    EXPECT_EQ(m.constant.width, m.width);
  }

  // A copy, because offset_of and mark_left_of below load the form again while f is still in use.
  const screen::FieldDesc f = p.field(m.form, m.constant.index);
  EXPECT_EQ(screen::type_letter(f.type), m.type);
  EXPECT_EQ(f.width, m.constant.width);
  // Ties the constant to the address the loader really bound. For lname the constant must say 21
  // and the bound pointer must lie 21 bytes into the main record, just behind yname's 20
  // characters and their terminator.
  EXPECT_EQ(p.offset_of(m.form, m.constant.index), m.constant.offset);
  // A null code means the row makes no claim about it, so it must not reach the comparison, which
  // would build on a null string. An empty literal would be a claim: that the field has no code.
  if (m.code != nullptr) {
    EXPECT_EQ(f.code, m.code);
  }
  // kComputed is the one kind the cursor passes over; the other four must be unprotected.
  const bool stop = m.line != Line::kComputed;
  EXPECT_EQ(!f.is_protected(), stop);
  // Whether a line is a stop and whether it shows a "C" are separate questions. The deduction,
  // kOverridable, gives stop and computed both true; fed_total_income, kComputed, gives a "C" but
  // no stop; nys_wages, kEntered, gives a stop without a "C".
  const bool computed = m.line == Line::kComputed || m.line == Line::kOverridable || m.line == Line::kAttachedSum;
  EXPECT_EQ(p.mark_left_of(m.form, m.constant.index) == 'C', computed);
  // Works in one direction: attached kinds must have a link, but a link on a line listed as
  // kEntered is not reported here. Which form hangs on which line of the IT-203 is settled by the
  // links test below.
  if (m.line == Line::kAttached || m.line == Line::kAttachedSum) {
    EXPECT_NE(f.linked_form, 0);
  }
}

// Row position, field index and screen order must agree, but offsets need not rise with them:
// perm_state is field 21 at offset 1434, between perm_city at 352 and perm_zip at 378. That is why
// offsets are written out and not derived from the fields before.
TEST(FormsNonresidentLayout, EveryIt203FieldIsTheMemberTheProgramBindsIt) {
  Program p;
  ASSERT_EQ(screen::load_screen(p.s, 3), 1);
  // last_field is an index, so the count is one more: 184 fields end at index 183.
  ASSERT_EQ(p.s.forms[3].last_field + 1, F3::kFieldCount);
  // Must hold before the loop. Together with the index check on each row it makes the table
  // complete: equal counts and row i naming field i leave no field missing and none listed twice.
  ASSERT_EQ(std::size(kIt203), static_cast<size_t>(F3::kFieldCount));
  for (size_t i = 0; i < std::size(kIt203); ++i) {
    EXPECT_EQ(kIt203[i].index, static_cast<int>(i));
    check_member(p, kIt203[i]);
  }
}

// Checks the totals of each form first and the single rows afterwards. The rows for form 15 are a
// selection, so the field count and record size are what catch a field added or dropped between
// them.
TEST(FormsNonresidentLayout, RecordsLaidOutFromTheirFields) {
  struct Size {
    int form, record_size, fields;
  };
  const Size sizes[] = {{8, F8::kRecordSize, F8::kFieldCount},
                        {9, F9::kRecordSize, F9::kFieldCount},
                        {15, F15::kRecordSize, F15::kFieldCount}};
  Program p;
  for (const Size& z : sizes) {
    // Two tables state the record size: the generated constants and the array the screen code
    // indexes by form number. A difference would let one side work past, or stop short of, what
    // the other side takes as the record.
    EXPECT_EQ(z.record_size, screen::kRecordSizes[static_cast<size_t>(z.form)]) << z.form;
    ASSERT_EQ(screen::load_screen(p.s, z.form), 1);
    EXPECT_EQ(p.s.forms[z.form].last_field + 1, z.fields) << z.form;
  }
  // Rows of different forms may stand in any order, since check_member loads the form a row names.
  // Form 9 shows the layout at work: name starts at 1, takes 40 characters and a terminator, and
  // ssn follows at 42.
  for (const Member& m : kGenericForms) check_member(p, m);
}

// Every field of the four forms holds its value inside the record, and no
// two fields share a byte.
TEST(FormsNonresidentLayout, FieldsLieInsideTheirRecordsWithoutOverlap) {
  Program p;
  for (int form : {3, 8, 9, 15}) {
    SCOPED_TRACE(form);
    ASSERT_EQ(screen::load_screen(p.s, form), 1);
    // A reference to the list itself. offset_of reloads the same form on each pass, so the loop
    // indexes afresh with fields[i] and holds no element across that call.
    const auto& fields = p.s.store.forms.fields;
    const int size = screen::kRecordSizes[static_cast<size_t>(form)];
    // One entry per byte of the record: -1 while the byte is free, otherwise the index of the
    // field that took it.
    std::vector<int> owner(static_cast<size_t>(size), -1);
    for (size_t i = 0; i < fields.size(); ++i) {
      // Comes before offset_of, because subtracting the record's base from a null pointer gives no
      // usable offset.
      ASSERT_NE(fields[i].value, nullptr) << "field " << i << " is unbound";
      const long at = p.offset_of(form, static_cast<int>(i));
      // The bytes stored, which can differ from the width on the screen: a text of 20 needs 21
      // with its terminator, and an amount takes the same space however wide it is shown.
      const int bytes = screen::value_size(fields[i].type, fields[i].width);
      // These two bounds must stop the test and not merely report, since the loop below uses the
      // offsets to index owner.
      ASSERT_GE(at, 0) << i;
      // at + bytes is one past the field's last byte, so a field that ends exactly with the record
      // passes.
      ASSERT_LE(at + bytes, size) << i;
      for (long b = at; b < at + bytes; ++b) {
        // A clash is reported byte by byte and names both fields. If lname began at 20 instead of
        // 21, byte 20 would still belong to yname's terminator and the message would say that
        // field 1 overlaps field 0.
        EXPECT_EQ(owner[static_cast<size_t>(b)], -1)
            << "field " << i << " overlaps field " << owner[static_cast<size_t>(b)];
        // The later field takes the byte over even after a clash, so a third field on the same
        // byte is reported against the second.
        owner[static_cast<size_t>(b)] = static_cast<int>(i);
      }
    }
  }
}

// The supporting forms that hang on lines of the IT-203, and no others: every
// other line that F6 opens takes a statement.
TEST(FormsNonresidentLinks, SupportingFormsHangOnTheirLinesOfTheIt203) {
  // child is a form number and line is a field index on form 3, so {8, 38} puts the wage
  // allocation on fed_wages and {15, 168} puts the IT-360.1 on form_it3601.
  struct Row {
    int child, line;
  };
  const Row xref[] = {{26, 23},  {8, 38},   {24, 115}, {23, 129}, {7, 130},  {11, 139}, {19, 147}, {21, 149}, {22, 158},
                      {13, 165}, {12, 166}, {9, 167},  {15, 168}, {16, 169}, {18, 170}, {17, 171}, {20, 172}};
  Program p;
  ASSERT_EQ(screen::load_screen(p.s, 3), 1);
  // Zero stands for a line that may not carry a supporting form of its own, which works because
  // linked_form uses 0 for no link.
  std::vector<int> expected(static_cast<size_t>(F3::kFieldCount), 0);
  for (const Row& r : xref) expected[static_cast<size_t>(r.line)] = r.child;
  // Walks all fields and not just the listed ones, so a form hung on a wrong line fails too: the
  // line it left misses its child, and the line it went to shows a link that is not the statement.
  for (int i = 0; i < F3::kFieldCount; ++i) {
    // The reference is good for this pass only, as the next call to field() loads the form again.
    const screen::FieldDesc& f = p.field(3, i);
    SCOPED_TRACE(i);
    if (expected[static_cast<size_t>(i)] != 0) {
      EXPECT_EQ(f.linked_form, expected[static_cast<size_t>(i)]);
    } else if (f.linked_form != 0) {
      // Form 25 is the statement. A line with no link at all passes through both branches without
      // a check.
      EXPECT_EQ(f.linked_form, 25);
    }
  }
}

// A line that carries a copy passes its code string on as the copy's label
// (at most three characters, unique on the form), and the cursor must be
// able to stand on it for F6.
TEST(FormsNonresidentLinks, LinesWithSupportingDetailAreLabelledStops) {
  Program p;
  for (int form : {3, 8, 9, 15}) {
    ASSERT_EQ(screen::load_screen(p.s, form), 1);
    // Started anew for each form, because labels need to be unique within one form; the same code
    // may appear on two forms.
    std::vector<std::string> labels;
    // Nothing in this loop loads a form, so holding references into the store is sound here. A
    // call to a Program helper inside it would reload the list being walked.
    for (const screen::FieldDesc& f : p.s.store.forms.fields) {
      if (f.linked_form == 0) continue;
      SCOPED_TRACE(std::to_string(form) + " " + f.code);
      EXPECT_FALSE(f.is_protected());
      // Holds for rows above that leave the code open as well: w2 has a null code in the table,
      // but since it carries a form, its code on the screen may not be empty.
      EXPECT_GE(f.code.size(), 1u);
      EXPECT_LE(f.code.size(), 3u);
      // The count runs before the label is added; the other way round each label would find itself
      // and fail.
      EXPECT_EQ(std::count(labels.begin(), labels.end(), f.code), 0);
      labels.push_back(f.code);
    }
  }
}

// Guards are line flag bytes counted by field index: each guarded line must be
// the one the computation means.  A statement guard sits on the amount of a
// described line and must be able to take the statement; a computed guarded
// line is a stop with its "C", so that the preparer can override it.
TEST(FormsNonresidentGuards, GuardedLinesAreTheLinesTheComputationsMean) {
  struct Guard {
    // The index is a literal, as the guard counts it, and is compared with the index of the named
    // constant. Inserting a field above a guarded line moves the constant but not the literal, and
    // the test then fails.
    int form, index;
    fields::Field line;
    fields::Field description;  // index -1: a computed line
  };
  // Stands in the description column of computed lines; its index of -1 picks the branch below and
  // is never looked up.
  const fields::Field none{-1, -1, ' ', 0};
  const Guard guards[] = {
      {3, 67, F3::fed_othinc, F3::othincdesc},
      {3, 72, F3::fed_adjustments, F3::nr_fedadjdesc},
      {3, 81, F3::fed_othadd, F3::nr_othadddesc},
      {3, 100, F3::fed_othsub, F3::nr_othsubdesc},
      {3, 122, F3::deduction, none},
      {3, 128, F3::taxable_income, none},
      {3, 136, F3::household_credit, none},
      {15, 85, F15::fed_item_income_taxes, none},
      {15, 86, F15::city_item_income_taxes, none},
      {15, 100, F15::months, none},
      {15, 109, F15::city_tax, none},
      {15, 110, F15::city_hh_credit, none},
  };
  Program p;
  for (const Guard& g : guards) {
    SCOPED_TRACE("form " + std::to_string(g.form) + " guard " + std::to_string(g.index));
    EXPECT_EQ(g.line.index, g.index);
    // A copy, since looking up the description or the mark loads the form again before f is
    // finished with.
    const screen::FieldDesc f = p.field(g.form, g.index);
    EXPECT_FALSE(f.is_protected());
    // The description column decides what is asked. Guard 67 must link to the statement and have a
    // text field, othincdesc, beside its amount; guard 122 has no description and must show the
    // "C" instead.
    if (g.description.index >= 0) {
      EXPECT_EQ(f.linked_form, 25);
      // Proves that the constant named as description is a text field on the screen, so a row that
      // paired the amount with another amount would fail.
      EXPECT_EQ(p.field(g.form, g.description.index).type_code(), screen::kTypeText);
    } else {
      EXPECT_EQ(p.mark_left_of(g.form, g.index), 'C');
    }
  }
}

}  // namespace
}  // namespace ny94
