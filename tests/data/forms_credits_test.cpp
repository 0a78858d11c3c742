// The credit forms and their attachments as delivered: the resident credit
// for taxes paid elsewhere (4), the two attachments of other credits and
// taxes (5, 7), the real property tax credit (10), the earned income credit
// (11) and the minimum income tax (14).  The computations find each line by
// its field index and its record offset; these tables say where each line
// must be, and the screens are read back the way the program reads them.
#include <gtest/gtest.h>

#include "support/delivered_screens.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/xref.h"
#include "ny94/fields.h"
#include "platform/headless_console.h"
#include "platform/machine.h"
#include "screen/fixed_bindings.h"
#include "screen/formtable.h"
#include "screen/menu.h"
#include "screen/screenfile.h"
#include "screen/ui.h"
#include "screen/video.h"

namespace ny94 {
namespace {

namespace f = fields;

// kTyped: the preparer's line, a cursor stop.  kComputed: written by the
// computation, protected.  kGuard: a computed line whose flag byte the
// computation tests before writing it, so a cursor stop where the preparer
// overrides it (F9) or attaches a statement (F6).
enum Kind { kTyped, kComputed, kGuard };

struct Row {
  f::Field field;  // the generated constant
  int index;
  int offset;
  char type;
  int width;
  Kind kind;
  int link = 0;                  // linked form
  const char* code = nullptr;    // code string; null = none
};

constexpr int W = 12;  // amounts are shown 12 wide

// Form 4: fifteen income rows in two columns, New York then the other
// jurisdiction; the part-two lines from 240.
const Row kIT112R[] = {
    {f::IT112R::ny_wages, 0, 0, '$', W, kComputed},        {f::IT112R::ot_wages, 1, 4, '$', W, kTyped},
    {f::IT112R::ny_interest, 2, 8, '$', W, kComputed},     {f::IT112R::ot_interest, 3, 12, '$', W, kTyped},
    {f::IT112R::ny_dividends, 4, 16, '$', W, kComputed},   {f::IT112R::ot_dividends, 5, 20, '$', W, kTyped},
    {f::IT112R::ny_refunds, 6, 24, '$', W, kComputed},     {f::IT112R::ot_refunds, 7, 28, '$', W, kTyped},
    {f::IT112R::ny_alimony, 8, 32, '$', W, kComputed},     {f::IT112R::ot_alimony, 9, 36, '$', W, kTyped},
    {f::IT112R::ny_business, 10, 40, '$', W, kComputed},   {f::IT112R::ot_business, 11, 44, '$', W, kTyped},
    {f::IT112R::ny_capgain, 12, 48, '$', W, kComputed},    {f::IT112R::ot_capgain, 13, 52, '$', W, kTyped},
    {f::IT112R::ny_othgain, 14, 56, '$', W, kComputed},    {f::IT112R::ot_othgain, 15, 60, '$', W, kTyped},
    {f::IT112R::ny_ira, 16, 64, '$', W, kComputed},        {f::IT112R::ot_ira, 17, 68, '$', W, kTyped},
    {f::IT112R::ny_pension, 18, 72, '$', W, kComputed},    {f::IT112R::ot_pension, 19, 76, '$', W, kTyped},
    {f::IT112R::ny_rents, 20, 80, '$', W, kComputed},      {f::IT112R::ot_rents, 21, 84, '$', W, kTyped},
    {f::IT112R::ny_farm, 22, 88, '$', W, kComputed},       {f::IT112R::ot_farm, 23, 92, '$', W, kTyped},
    {f::IT112R::ny_unemploy, 24, 96, '$', W, kComputed},   {f::IT112R::ot_unemploy, 25, 100, '$', W, kTyped},
    {f::IT112R::ny_socsec, 26, 104, '$', W, kComputed},    {f::IT112R::ot_socsec, 27, 108, '$', W, kTyped},
    {f::IT112R::ny_othinc, 28, 112, '$', W, kComputed},    {f::IT112R::ot_othinc, 29, 116, '$', W, kTyped, 25, "15B"},
    {f::IT112R::ny_totinc, 30, 120, '$', W, kComputed},    {f::IT112R::ot_totinc, 31, 124, '$', W, kComputed},
    {f::IT112R::ny_adjust, 32, 128, '$', W, kComputed},    {f::IT112R::ot_adjust, 33, 132, '$', W, kTyped, 25, "17B"},
    {f::IT112R::ny_fagi, 34, 136, '$', W, kComputed},      {f::IT112R::ot_fagi, 35, 140, '$', W, kComputed},
    {f::IT112R::ny_modif, 36, 144, '$', W, kComputed},     {f::IT112R::ny_nyagi, 37, 148, '$', W, kComputed},
    {f::IT112R::ot_nyagi, 38, 152, '$', W, kComputed},     {f::IT112R::ny_lumpsum, 39, 156, '$', W, kTyped},
    {f::IT112R::ot_lumpsum, 40, 160, '$', W, kTyped},      {f::IT112R::ny_base, 41, 164, '$', W, kComputed},
    {f::IT112R::ot_base, 42, 168, '$', W, kComputed},      {f::IT112R::jurisdiction, 43, 172, 'A', 25, kTyped},
    {f::IT112R::taxpaid, 44, 198, '$', W, kTyped, 25, "23"},
    {f::IT112R::nytax, 45, 202, '$', W, kGuard},           {f::IT112R::ratio, 46, 206, '%', W, kComputed},
    {f::IT112R::prorated, 47, 210, '$', W, kComputed},     {f::IT112R::credit, 48, 214, '$', W, kComputed},
    {f::IT112R::earlier_desc, 49, 218, 'A', 21, kTyped},   {f::IT112R::p3_taxpaid, 50, 240, '$', W, kTyped},
    {f::IT112R::p3_claimed, 51, 244, '$', W, kTyped},      {f::IT112R::p3_refund, 52, 248, '$', W, kTyped},
    {f::IT112R::p3_sum, 53, 252, '$', W, kComputed},       {f::IT112R::p3_net, 54, 256, '$', W, kComputed},
    {f::IT112R::p3_carryover, 55, 260, '$', W, kTyped},    {f::IT112R::p3_total, 56, 264, '$', W, kComputed},
    {f::IT112R::p3_applied, 57, 268, '$', W, kTyped},      {f::IT112R::p3_avail, 58, 272, '$', W, kComputed},
    {f::IT112R::p3_nytax, 59, 276, '$', W, kGuard},        {f::IT112R::p3_ratio, 60, 280, '%', W, kComputed},
    {f::IT112R::p3_prorated, 61, 284, '$', W, kComputed},  {f::IT112R::p3_limit, 62, 288, '$', W, kComputed},
    {f::IT112R::p3_carry, 63, 292, '$', W, kComputed},     {f::IT112R::p3_used, 64, 296, '$', W, kComputed},
    {f::IT112R::p3_unused, 65, 300, '$', W, kComputed},    {f::IT112R::p3_allowed, 66, 304, '$', W, kComputed},
    {f::IT112R::p3_recapture, 67, 308, '$', W, kTyped},    {f::IT112R::p3_remain, 68, 312, '$', W, kComputed},
    {f::IT112R::p3_credit, 69, 316, '$', W, kComputed},    {f::IT112R::p3_addback, 70, 320, '$', W, kComputed},
};

// Lines 1 to 15 (fields 0 to 14, offsets 0 to 56) are the same on both
// attachments: credits, recapture and the taxes added to the New York tax.
#define ATTACHMENT_CREDIT_ROWS(NS) \
    {f::NS::jur_credit, 0, 0, '$', W, kTyped, 4, "1"}, \
    {f::NS::accum_credit, 1, 4, '$', W, kTyped, 25, "2"}, \
    {f::NS::invest_credit, 2, 8, '$', W, kTyped, 25, "3"}, \
    {f::NS::solar_credit, 3, 12, '$', W, kTyped, 25, "4"}, \
    {f::NS::mortgage_credit, 4, 16, '$', W, kTyped, 25, "5"}, \
    {f::NS::other_credits, 5, 20, '$', W, kTyped, 25, "6"}, \
    {f::NS::total_credits, 6, 24, '$', W, kComputed}, \
    {f::NS::recapture, 7, 28, '$', W, kTyped, 25, "8"}, \
    {f::NS::recap_credit, 8, 32, '$', W, kTyped}, \
    {f::NS::net_recapture, 9, 36, '$', W, kComputed}, \
    {f::NS::minimum_tax, 10, 40, '$', W, kTyped, 14, "11"}, \
    {f::NS::accum_tax, 11, 44, '$', W, kTyped, 25, "12"}, \
    {f::NS::other_taxes, 12, 48, '$', W, kTyped, 25, "13"}, \
    {f::NS::jur_recapture, 13, 52, '$', W, kGuard}, \
    {f::NS::lump_tax, 14, 56, '$', W, kTyped},

// Form 5: the lines 0 to 112 four bytes apart, then the description of the
// other City taxes.  The line at 52 (from form 4) is field 13.
const Row kIT201ATT[] = {
    ATTACHMENT_CREDIT_ROWS(IT201ATT)
    {f::IT201ATT::total_nycredits, 15, 60, '$', W, kComputed},
    {f::IT201ATT::nytax, 16, 64, '$', W, kComputed},
    {f::IT201ATT::excess_credits, 17, 68, '$', W, kComputed},
    {f::IT201ATT::net_lump, 18, 72, '$', W, kComputed},
    {f::IT201ATT::total_taxes, 19, 76, '$', W, kComputed},
    {f::IT201ATT::city_partyear, 20, 80, '$', W, kComputed},
    {f::IT201ATT::city_mintax, 21, 84, '$', W, kComputed},
    {f::IT201ATT::city_other, 22, 88, '$', W, kTyped, 25, "23"},
    {f::IT201ATT::city_lump, 23, 92, '$', W, kTyped},
    {f::IT201ATT::city_credits, 24, 96, '$', W, kComputed},
    {f::IT201ATT::city_tax, 25, 100, '$', W, kComputed},
    {f::IT201ATT::city_excess, 26, 104, '$', W, kComputed},
    {f::IT201ATT::city_netlump, 27, 108, '$', W, kComputed},
    {f::IT201ATT::city_total, 28, 112, '$', W, kComputed},
    {f::IT201ATT::city_otherdesc, 29, 116, 'A', 15, kTyped},
};

// Form 7: the same lines 0 to 52, then the allocated taxes and the City
// taxes of the resident period up to 144.
const Row kIT203ATT[] = {
    ATTACHMENT_CREDIT_ROWS(IT203ATT)
    {f::IT203ATT::hh_credits, 15, 60, '$', W, kComputed},
    {f::IT203ATT::base_tax, 16, 64, '$', W, kComputed},
    {f::IT203ATT::excess_credits, 17, 68, '$', W, kComputed},
    {f::IT203ATT::net_lump, 18, 72, '$', W, kComputed},
    {f::IT203ATT::income_pct, 19, 76, '%', W, kComputed},
    {f::IT203ATT::alloc_lump, 20, 80, '$', W, kComputed},
    {f::IT203ATT::total_nycredits, 21, 84, '$', W, kComputed},
    {f::IT203ATT::alloc_tax, 22, 88, '$', W, kComputed},
    {f::IT203ATT::alloc_excess, 23, 92, '$', W, kComputed},
    {f::IT203ATT::net_alloc_lump, 24, 96, '$', W, kComputed},
    {f::IT203ATT::subtotal, 25, 100, '$', W, kComputed},
    {f::IT203ATT::eic_excess, 26, 104, '$', W, kComputed},
    {f::IT203ATT::total_taxes, 27, 108, '$', W, kComputed},
    {f::IT203ATT::city_partyear, 28, 112, '$', W, kComputed},
    {f::IT203ATT::city_mintax, 29, 116, '$', W, kComputed},
    {f::IT203ATT::city_other, 30, 120, '$', W, kTyped, 25, "31"},
    {f::IT203ATT::city_lump, 31, 124, '$', W, kTyped},
    {f::IT203ATT::city_hhcredit, 32, 128, '$', W, kComputed},
    {f::IT203ATT::city_restax, 33, 132, '$', W, kComputed},
    {f::IT203ATT::city_excess, 34, 136, '$', W, kComputed},
    {f::IT203ATT::city_netlump, 35, 140, '$', W, kComputed},
    {f::IT203ATT::city_total, 36, 144, '$', W, kComputed},
    {f::IT203ATT::city_otherdesc, 37, 148, 'A', 15, kTyped},
};

// Form 10, bound member by member: boxes from 0, amounts from 30, the
// eight-row table of names (26 bytes from 66), numbers (12 bytes from 274)
// and codes (3 bytes from 370), then the income and credit lines from 396.
const Row kIT214[] = {
    {f::IT214::homeowner, 0, 0, 'B', 1, kTyped, 0, "X"},
    {f::IT214::renter, 1, 1, 'B', 1, kTyped, 0, "X"},
    {f::IT214::claim_only, 2, 2, 'B', 1, kTyped, 0, "X"},
    {f::IT214::age_65, 3, 4, 'B', 1, kTyped, 0, "X"},
    {f::IT214::value_yes, 4, 5, 'B', 1, kTyped, 0, "X"},
    {f::IT214::value_no, 5, 6, 'B', 1, kTyped, 0, "X"},
    {f::IT214::resident_yes, 6, 18, 'B', 1, kTyped, 0, "X"},
    {f::IT214::resident_no, 7, 19, 'B', 1, kTyped, 0, "X"},
    {f::IT214::occupied_yes, 8, 20, 'B', 1, kTyped, 0, "X"},
    {f::IT214::occupied_no, 9, 21, 'B', 1, kTyped, 0, "X"},
    {f::IT214::exempt_yes, 10, 22, 'B', 1, kTyped, 0, "X"},
    {f::IT214::exempt_no, 11, 23, 'B', 1, kTyped, 0, "X"},
    {f::IT214::dependent_yes, 12, 24, 'B', 1, kComputed},
    {f::IT214::dependent_no, 13, 25, 'B', 1, kComputed},
    {f::IT214::rent_yes, 14, 26, 'B', 1, kTyped, 0, "X"},
    {f::IT214::rent_no, 15, 27, 'B', 1, kTyped, 0, "X"},
    {f::IT214::rate_25, 16, 28, 'B', 1, kComputed},
    {f::IT214::rate_50, 17, 29, 'B', 1, kComputed},
    {f::IT214::property_tax, 18, 30, '$', W, kTyped},
    {f::IT214::assessments, 19, 34, '$', W, kTyped},
    {f::IT214::coop_tax, 20, 38, '$', W, kTyped},
    {f::IT214::total_tax, 21, 42, '$', W, kComputed},
    {f::IT214::rent_paid, 22, 46, '$', W, kTyped},
    {f::IT214::rent_pct, 23, 50, '%', W, kTyped},
    {f::IT214::rent_reduction, 24, 54, '$', W, kComputed},
    {f::IT214::adjusted_rent, 25, 58, '$', W, kComputed},
    {f::IT214::rent_tax, 26, 62, '$', W, kComputed},
    {f::IT214::member_name1, 27, 66, 'A', 25, kTyped},
    {f::IT214::member_ssn1, 28, 274, 'A', 11, kTyped, 0, "SSN"},
    {f::IT214::member_code1, 29, 370, 'A', 2, kTyped},
    {f::IT214::member_name2, 30, 92, 'A', 25, kTyped},
    {f::IT214::member_ssn2, 31, 286, 'A', 11, kTyped, 0, "SSN"},
    {f::IT214::member_code2, 32, 373, 'A', 2, kTyped},
    {f::IT214::member_name3, 33, 118, 'A', 25, kTyped},
    {f::IT214::member_ssn3, 34, 298, 'A', 11, kTyped, 0, "SSN"},
    {f::IT214::member_code3, 35, 376, 'A', 2, kTyped},
    {f::IT214::member_name4, 36, 144, 'A', 25, kTyped},
    {f::IT214::member_ssn4, 37, 310, 'A', 11, kTyped, 0, "SSN"},
    {f::IT214::member_code4, 38, 379, 'A', 2, kTyped},
    {f::IT214::member_name5, 39, 170, 'A', 25, kTyped},
    {f::IT214::member_ssn5, 40, 322, 'A', 11, kTyped, 0, "SSN"},
    {f::IT214::member_code5, 41, 382, 'A', 2, kTyped},
    {f::IT214::member_name6, 42, 196, 'A', 25, kTyped},
    {f::IT214::member_ssn6, 43, 334, 'A', 11, kTyped, 0, "SSN"},
    {f::IT214::member_code6, 44, 385, 'A', 2, kTyped},
    {f::IT214::member_name7, 45, 222, 'A', 25, kTyped},
    {f::IT214::member_ssn7, 46, 346, 'A', 11, kTyped, 0, "SSN"},
    {f::IT214::member_code7, 47, 388, 'A', 2, kTyped},
    {f::IT214::member_name8, 48, 248, 'A', 25, kTyped},
    {f::IT214::member_ssn8, 49, 358, 'A', 11, kTyped, 0, "SSN"},
    {f::IT214::member_code8, 50, 391, 'A', 2, kTyped},
    {f::IT214::members, 51, 394, 'I', 2, kTyped},
    {f::IT214::fed_agi, 52, 396, '$', W, kGuard},
    {f::IT214::ny_additions, 53, 400, '$', W, kGuard},
    {f::IT214::socsec, 54, 404, '$', W, kTyped, 25, "18"},
    {f::IT214::pensions, 55, 408, '$', W, kTyped, 25, "19"},
    {f::IT214::assistance, 56, 412, '$', W, kTyped, 25, "20"},
    {f::IT214::others_income, 57, 416, '$', W, kTyped, 25, "21"},
    {f::IT214::other_income, 58, 420, '$', W, kTyped, 25, "22"},
    {f::IT214::hgi, 59, 424, '$', W, kComputed},
    {f::IT214::taxes_rent, 60, 428, '$', W, kGuard},
    {f::IT214::hgi_copy, 61, 432, '$', W, kComputed},
    {f::IT214::hgi_pct, 62, 436, '%', W, kComputed},
    {f::IT214::hgi_part, 63, 440, '$', W, kComputed},
    {f::IT214::excess_tax, 64, 444, '$', W, kComputed},
    {f::IT214::credit_part, 65, 448, '$', W, kComputed},
    {f::IT214::max_credit, 66, 452, '$', W, kComputed},
    {f::IT214::lesser, 67, 456, '$', W, kComputed},
    {f::IT214::credit, 68, 460, '$', W, kGuard},
};

// Form 11: three box pairs (0/1, 2/3, 80/81) around two qualifying
// children, the amount at 94 with its box pair 115/116, the credit from 118
// and the nonresident part from 136.
const Row kIT215[] = {
    {f::IT215::advance_yes, 0, 0, 'B', 1, kTyped, 0, "X"},
    {f::IT215::advance_no, 1, 1, 'B', 1, kTyped, 0, "X"},
    {f::IT215::claimed_yes, 2, 2, 'B', 1, kTyped, 0, "X"},
    {f::IT215::claimed_no, 3, 3, 'B', 1, kTyped, 0, "X"},
    {f::IT215::child1_name, 4, 4, 'A', 20, kTyped},
    {f::IT215::child1_year, 5, 25, 'A', 4, kTyped},
    {f::IT215::child1_ssn, 6, 30, 'A', 11, kTyped, 0, "SSN"},
    {f::IT215::child2_name, 7, 42, 'A', 20, kTyped},
    {f::IT215::child2_year, 8, 63, 'A', 4, kTyped},
    {f::IT215::child2_ssn, 9, 68, 'A', 11, kTyped, 0, "SSN"},
    {f::IT215::qchild_yes, 10, 80, 'B', 1, kTyped, 0, "X"},
    {f::IT215::qchild_no, 11, 81, 'B', 1, kTyped, 0, "X"},
    {f::IT215::wages, 12, 82, '$', W, kTyped},
    {f::IT215::nontaxable, 13, 86, '$', W, kTyped, 25, "2"},
    {f::IT215::other_earned, 14, 90, '$', W, kTyped, 25, "3"},
    {f::IT215::se_earnings, 15, 94, '$', W, kTyped},
    {f::IT215::business, 16, 98, 'A', 16, kTyped},
    {f::IT215::profit, 17, 115, 'B', 1, kTyped, 0, "X"},
    {f::IT215::loss, 18, 116, 'B', 1, kTyped, 0, "X"},
    {f::IT215::fed_eic, 19, 118, '$', W, kTyped},
    {f::IT215::ny_eic, 20, 122, '$', W, kGuard},
    {f::IT215::mfs_eic, 21, 126, '$', W, kTyped},
    {f::IT215::fed_agi, 22, 130, '$', W, kComputed},
    {f::IT215::children, 23, 134, 'I', 2, kTyped},
    {f::IT215::nr_eic, 24, 136, '$', W, kComputed},
    {f::IT215::nr_tax, 25, 140, '$', W, kComputed},
    {f::IT215::nr_excess, 26, 144, '$', W, kComputed},
    {f::IT215::nr_excess2, 27, 148, '$', W, kComputed},
    {f::IT215::nr_othtax, 28, 152, '$', W, kComputed},
    {f::IT215::nr_net, 29, 156, '$', W, kComputed},
    {f::IT215::nr_months, 30, 160, 'N', 2, kTyped},
    {f::IT215::nr_nyagi, 31, 164, '$', W, kComputed},
    {f::IT215::nr_fagi, 32, 168, '$', W, kComputed},
    {f::IT215::nr_pct, 33, 172, '%', W, kComputed},
    {f::IT215::nr_allowed, 34, 176, '$', W, kGuard},
};

// Form 14: the box pair at 0 and 1, fifteen rows of column A (from 2) and
// column B (from 6), then the computation of the tax from 122.
const Row kIT220[] = {
    {f::IT220::with_it201, 0, 0, 'B', 1, kComputed},       {f::IT220::with_it203, 1, 1, 'B', 1, kComputed},
    {f::IT220::a_realdep, 2, 2, '$', W, kTyped},           {f::IT220::b_realdep, 3, 6, '$', W, kTyped},
    {f::IT220::a_leasedep, 4, 10, '$', W, kTyped},         {f::IT220::b_leasedep, 5, 14, '$', W, kTyped},
    {f::IT220::a_pollution, 6, 18, '$', W, kTyped},        {f::IT220::b_pollution, 7, 22, '$', W, kTyped},
    {f::IT220::a_depletion, 8, 26, '$', W, kTyped},        {f::IT220::b_depletion, 9, 30, '$', W, kTyped},
    {f::IT220::a_drilling, 10, 34, '$', W, kTyped},        {f::IT220::b_drilling, 11, 38, '$', W, kTyped},
    {f::IT220::a_subtotal, 12, 42, '$', W, kComputed},     {f::IT220::b_subtotal, 13, 46, '$', W, kComputed},
    {f::IT220::a_othpref, 14, 50, '$', W, kTyped, 25, "7A"}, {f::IT220::b_othpref, 15, 54, '$', W, kTyped, 25, "7B"},
    {f::IT220::a_totpref, 16, 58, '$', W, kComputed},      {f::IT220::b_totpref, 17, 62, '$', W, kComputed},
    {f::IT220::a_exempt, 18, 66, '$', W, kTyped},          {f::IT220::b_exempt, 19, 70, '$', W, kTyped},
    {f::IT220::a_invest, 20, 74, '$', W, kTyped},          {f::IT220::b_invest, 21, 78, '$', W, kTyped},
    {f::IT220::a_modif, 22, 82, '$', W, kTyped},           {f::IT220::b_modif, 23, 86, '$', W, kTyped},
    {f::IT220::a_leaseback, 24, 90, '$', W, kComputed},    {f::IT220::b_leaseback, 25, 94, '$', W, kComputed},
    {f::IT220::a_pollback, 26, 98, '$', W, kComputed},     {f::IT220::b_pollback, 27, 102, '$', W, kComputed},
    {f::IT220::a_reduct, 28, 106, '$', W, kComputed},      {f::IT220::b_reduct, 29, 110, '$', W, kComputed},
    {f::IT220::a_netpref, 30, 114, '$', W, kComputed},     {f::IT220::b_netpref, 31, 118, '$', W, kComputed},
    {f::IT220::specific_ded, 32, 122, '$', W, kComputed},  {f::IT220::after_ded, 33, 126, '$', W, kComputed},
    {f::IT220::tax_less_credits, 34, 130, '$', W, kComputed}, {f::IT220::after_tax, 35, 134, '$', W, kComputed},
    {f::IT220::nol_mod, 36, 138, '$', W, kTyped},          {f::IT220::min_taxable, 37, 142, '$', W, kComputed},
    {f::IT220::state_mintax, 38, 146, '$', W, kComputed},  {f::IT220::city_mintax, 39, 150, '$', W, kComputed},
};

struct Form {
  int number;
  std::span<const Row> rows;
  int generated_count;  // kFieldCount of the generated header
  int generated_size;   // its kRecordSize; 0 for a form bound to fixed members
  const char* number_on_page;
};

const Form kForms[] = {
    {4, kIT112R, f::IT112R::kFieldCount, f::IT112R::kRecordSize, "IT-112-R"},
    {5, kIT201ATT, f::IT201ATT::kFieldCount, f::IT201ATT::kRecordSize, "IT-201-ATT"},
    {7, kIT203ATT, f::IT203ATT::kFieldCount, f::IT203ATT::kRecordSize, "IT-203-ATT"},
    {10, kIT214, f::IT214::kFieldCount, 0, "IT-214"},
    {11, kIT215, f::IT215::kFieldCount, f::IT215::kRecordSize, "IT-215"},
    {14, kIT220, f::IT220::kFieldCount, f::IT220::kRecordSize, "IT-220"},
};

// A headless program on the delivered files.
struct Program : test::DeliveredScreens {
};

TEST(FormsCreditsLayout, GeneratedConstantsPutEveryLineWhereTheRecordHasIt) {
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.number);
    // The tables list every field in order, so nothing can hide between them.
    ASSERT_EQ(static_cast<int>(form.rows.size()), form.generated_count);
    for (size_t i = 0; i < form.rows.size(); ++i) {
      const Row& r = form.rows[i];
      SCOPED_TRACE(r.index);
      EXPECT_EQ(r.index, static_cast<int>(i));
      EXPECT_EQ(r.field.index, r.index);
      EXPECT_EQ(r.field.offset, r.offset);
      EXPECT_EQ(r.field.type, r.type);
      EXPECT_EQ(r.field.width, r.width);
    }
    if (form.generated_size != 0) {
      EXPECT_EQ(form.generated_size, screen::kRecordSizes[static_cast<size_t>(form.number)]);
    } else {
      EXPECT_EQ(form.generated_count, screen::fixed_binding(form.number).fields);
    }
  }
}

TEST(FormsCreditsLayout, DeliveredScreensBindAndMarkEachLineAsTheTableSays) {
  Program p;
  ASSERT_EQ(screen::load_catalogue(p.s), 1);
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.number);
    const std::vector<screen::FieldDesc>& fields = p.load(form.number);
    ASSERT_EQ(static_cast<int>(fields.size()), static_cast<int>(form.rows.size()));
    for (const Row& r : form.rows) {
      SCOPED_TRACE(r.index);
      const screen::FieldDesc& d = fields[static_cast<size_t>(r.index)];
      EXPECT_EQ(p.offset_of(d), r.offset);
      EXPECT_EQ(screen::type_letter(d.type), r.type);
      EXPECT_EQ(d.width, r.width);
      EXPECT_EQ(d.is_protected(), r.kind == kComputed);
      EXPECT_EQ(d.linked_form, r.link);
      EXPECT_EQ(d.has_code, r.code != nullptr);
      EXPECT_EQ(d.code, r.code == nullptr ? "" : r.code);
    }
  }
}

// F6 opens what a line's link names: the cross-reference children of the
// attachments on their lines, statements elsewhere.  Every such line is a
// cursor stop and labels its statement with its own line number.
TEST(FormsCreditsLinks, LinesCarryTheCrossReferenceChildrenAndStatements) {
  Program p;
  ASSERT_EQ(screen::load_catalogue(p.s), 1);
  int children = 0;
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.number);
    const std::vector<screen::FieldDesc>& fields = p.load(form.number);
    for (const model::XrefRow& row : model::kXref) {
      if (row.parent != form.number) continue;
      const size_t line = row.line;
      ASSERT_LT(line, fields.size());
      EXPECT_EQ(fields[line].linked_form, row.child) << "line " << line;
      ++children;
    }
    for (size_t i = 0; i < fields.size(); ++i) {
      const screen::FieldDesc& d = fields[i];
      if (d.linked_form == 0) continue;
      SCOPED_TRACE(i);
      const bool in_xref = std::any_of(model::kXref.begin(), model::kXref.end(), [&](const model::XrefRow& row) {
        return row.parent == form.number && size_t{row.line} == i && row.child == d.linked_form;
      });
      EXPECT_TRUE(d.linked_form == screen::kStatementForm || in_xref) << int{d.linked_form};
      EXPECT_FALSE(d.is_protected());
      EXPECT_TRUE(d.code.size() >= 1 && d.code.size() <= 3) << d.code;
    }
  }
  // Forms 4 and 14 on lines 0 and 10 of each attachment.
  EXPECT_EQ(children, 4);
}

// Every page shows the form's own number on row 2.  (The "C" that F9 reads
// beside computed lines is checked for every form in forms_records_test.cpp.)
TEST(FormsCreditsPages, EveryPageShowsTheFormsNumber) {
  Program p;
  ASSERT_EQ(screen::load_catalogue(p.s), 1);
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.number);
    ASSERT_EQ(p.load(form.number).size(), form.rows.size());
    screen::blank_record(p.s, form.number);
    for (int page = 1; page <= p.s.forms[static_cast<size_t>(form.number)].pages; ++page) {
      SCOPED_TRACE(page);
      screen::clear_window(p.ui, 0, 1, 1, 25, 80);
      screen::draw_page(p.s, form.number, page, true);
      EXPECT_NE(platform::row_text(p.machine.video, 2).find(form.number_on_page), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace ny94
