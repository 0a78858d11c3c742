// The slots of the posting area, by the position in the return data area
// that names them (256 .. 603; 604 on is the scratch block, never saved).
// Every slot has one writer; the forms that hand results through a slot
// name it here, and nowhere else.  Amounts are 32-bit cents unless a slot
// says otherwise.  Read and write them with recalc::get_slot/put_slot.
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

// ---- City and Yonkers business forms, fSAVE --------------------------------

// ---- Estimated tax, extension and penalty ----------------------------------

// ---- Next year's estimated tax ---------------------------------------------

// ---- Credits and attachments -----------------------------------------------

// ---- Amended return and itemized deduction limitation ----------------------

}  // namespace ny94::posting
