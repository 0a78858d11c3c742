// The slots of the posting area, by the position in the return data area
// that names them (256 .. 603; 604 on is the scratch block, never saved).
// Every slot has one writer; the forms that hand results through a slot
// name it here, and nowhere else.  Amounts are 32-bit cents unless a slot
// says otherwise.  Read and write them with model::get_slot/put_slot.
#pragma once

namespace ny94::posting {

// First position of the posting area in the return data area.
inline constexpr int kFirst = 256;

// ---- Earnings taxes handed up per copy (NYC-203, Y-203) -------------------
// Copy number n (1-based) of the NYC-203 posts its tax at 334 + 4n (slot
// group A), of the Y-203 at 346 + 4n (slot group B); the earner code byte
// of copy n lies at code + n, the copy's three amounts at amounts[k] + 4n.
inline constexpr int kCityEarningsTax = 334;
inline constexpr int kYonkersEarningsTax = 346;
struct EarningsPostings {
  int code;
  int amounts[3];
};
inline constexpr EarningsPostings kCityEarnings = {328, {334, 358, 382}};
inline constexpr EarningsPostings kYonkersEarnings = {331, {346, 370, 394}};

// ---- Nonresident and part-year returns, IT-360.1 ---------------------------
// The IT-360.1 (form 15) writes the City tax, City household credit and net
// City tax of its City resident period at 552, 556 and 560 (read by form 7,
// all three, and form 5, the net City tax): kPartYearCityTax and the two
// after it, below under Credits and attachments.  It reads the itemized
// deduction limitation worksheet's 592, 596 and 600.

// ---- City and Yonkers business forms, fSAVE --------------------------------
// A text slot holds `width` characters, blank-padded, and a terminator.
struct TextSlot {
  int position;
  int width;
};
// fSAVE, the business identification the NYC-202 and the NYC-202EZ share.
// The posting area has 130 free bytes for it (414 .. 543), fewer than its
// 150: the business activity, which only passes between the two forms and
// which each form keeps in its own record, lies in the scratch block and is
// filled again by the first computation of either form after a load.
namespace fsave {
inline constexpr TextSlot cname{414, 30};
inline constexpr TextSlot caddr{445, 30};
inline constexpr TextSlot ccity{476, 30};
inline constexpr TextSlot cempid{507, 11};
inline constexpr TextSlot cprod{519, 4};
inline constexpr TextSlot cbus{1032, 39};
}  // namespace fsave
// The business period of the last business form computed, for the NYC-5UB.
inline constexpr TextSlot kBusinessPeriodBegin{572, 7};
inline constexpr TextSlot kBusinessPeriodEnd{580, 7};
inline constexpr int kBusinessTaxableIncome = 588;
// The 1994 overpayment credited to the 1995 estimated business tax.
inline constexpr int kBusinessOverpayment = 568;
// Written outside the business forms: the number of federal Schedules C and
// F, and an amount the NYC-202EZ adds to its income (line 7).
inline constexpr int kBusinessSchedules = 410;
inline constexpr int kBusinessIncomeTaxes = 544;

// ---- Estimated tax, extension and penalty ----------------------------------
// Form 22's entered payments (its lines 0, 4, 8, 12 and 16: the 1993
// overpayment credited, then installments 1 to 4), read by forms 13 and 16,
// and its line 20, the amount paid with the extension.
inline constexpr int kEstimatedPayments[5] = {300, 304, 308, 312, 316};
inline constexpr int kExtensionPaid = 320;
// Form 16's balance due, which form 22 takes as its line 20.
inline constexpr int kExtensionBalance = 548;
// Form 13's payment table, in the scratch block: nine 32-bit amounts from
// 636 and their 16-bit day numbers from 672 (672 to 688).  Rebuilt at every
// computation of form 13 and read by nothing else.
inline constexpr int kPenaltyPaymentEntries = 9;
inline constexpr int kPenaltyPaymentAmounts = 636;
inline constexpr int kPenaltyPaymentDays = 672;

// ---- Next year's estimated tax ---------------------------------------------
// The worksheet adds up the earnings that copy n of the NYC-203 and of the
// Y-203 post at these positions + 4n; it posts nothing itself.
inline constexpr int kCityWagesByEarner = kCityEarnings.amounts[1];
inline constexpr int kCitySelfEmploymentByEarner = kCityEarnings.amounts[2];
inline constexpr int kYonkersWagesByEarner = kYonkersEarnings.amounts[1];
inline constexpr int kYonkersSelfEmploymentByEarner = kYonkersEarnings.amounts[2];

// ---- Credits and attachments -----------------------------------------------
// The IT-220's State and City minimum income taxes, read by the attachment
// (IT-201-ATT or IT-203-ATT) it hangs on.
inline constexpr int kStateMinimumTax = 256;
inline constexpr int kCityMinimumTax = 260;
// The attachment's credit lines 1, 2, 3, 4 and 6 (record offsets 0, 4, 8,
// 12 and 20), which the IT-220 takes off the tax.
inline constexpr int kAttachmentCredits[] = {264, 268, 272, 276, 284};
// The IT-203-ATT's other State taxes before the earned income credit (its
// offset 100), read by the IT-215.
inline constexpr int kAttachmentOtherTaxes = 288;
// The IT-112-R's credit (part one and part two) and its part-two remainder
// (offset 320), read by the attachment.
inline constexpr int kOtherStateCredit = 292;
inline constexpr int kOtherStateRemainder = 296;
// The attachment's separate tax on lump-sum distributions (offset 56), read
// by the IT-112-R and the IT-220.
inline constexpr int kLumpSumTax = 406;
// The IT-215's refundable excess of the earned income credit over the tax
// (its offset 144), read by the IT-203-ATT.
inline constexpr int kEicRefundableExcess = 564;
// The IT-360.1's City tax, City household credit and net City tax of the
// resident period, which the attachments read.  They are the IT-360.1's
// slots; named here until its section names them.
inline constexpr int kPartYearCityTax = 552;
inline constexpr int kPartYearCityHouseholdCredit = 556;
inline constexpr int kPartYearNetCityTax = 560;

// ---- Amended return and itemized deduction limitation ----------------------
// Written by the itemized deduction limitation worksheet, read by the
// IT-360.1: the return's limitation amount, the City resident period's
// limitation amount and that period's income-tax subtraction.
inline constexpr int kItemizedLimitation = 592;
inline constexpr int kCityItemizedLimitation = 596;
inline constexpr int kCityIncomeTaxSubtraction = 600;

}  // namespace ny94::posting
