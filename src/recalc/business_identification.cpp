#include "recalc/business_identification.h"

#include <cstring>
#include <initializer_list>
#include <string>

#include "base/text_trim.h"
#include "model/session.h"
#include "model/posting_area.h"
#include "recalc/record_access.h"
#include "recalc/recalc_assert.h"
#include "recalc/resident_steps.h"
#include "screen/screenfile.h"

namespace ny94::recalc {
namespace {

namespace M = fields::IT201;

// The header the identification reads lies at the same place on all three
// main forms.
static_assert(fields::IT200::lname.offset == M::lname.offset && fields::IT203::lname.offset == M::lname.offset);
static_assert(fields::IT200::yname.offset == M::yname.offset && fields::IT203::yname.offset == M::yname.offset);
static_assert(fields::IT200::yphone.offset == M::yphone.offset && fields::IT203::yphone.offset == M::yphone.offset);
static_assert(fields::IT200::yssn.offset == M::yssn.offset && fields::IT203::yssn.offset == M::yssn.offset);
static_assert(fields::IT200::addr.offset == M::addr.offset && fields::IT203::addr.offset == M::addr.offset);
static_assert(fields::IT200::city.offset == M::city.offset && fields::IT203::city.offset == M::city.offset);
static_assert(fields::IT200::state.offset == M::state.offset && fields::IT203::state.offset == M::state.offset);
static_assert(fields::IT200::zip.offset == M::zip.offset && fields::IT203::zip.offset == M::zip.offset);

// A text in a record, or in the posting area, with its member name.
struct Place {
  uint8_t* record;
  fields::Field field;
  std::string_view name;
};

Place in_posting(model::Session& forms, posting::TextSlot slot, std::string_view name) {
  return {recalc::slot(forms, slot.position), fields::Field{-1, 0, 'A', static_cast<uint8_t>(slot.width)}, name};
}

// The length strlen would find: a text without its terminator runs past
// its width.
size_t stored_length(const Place& p) {
  const auto* begin = p.record + p.field.offset;
  const auto* end = static_cast<const uint8_t*>(std::memchr(begin, 0, p.field.width + 1u));
  return end ? static_cast<size_t>(end - begin) : p.field.width + 1u;
}

std::string_view value(const Place& p) { return text(p.record, p.field); }

bool is_blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// The size check of one copy: the target holds the text and its terminator.
void check_fits(const model::Session& forms, const Place& to, const Place& from) {
  if (to.field.width + 1u > stored_length(from)) return;
  const std::string check =
      "sizeof (" + std::string(to.name) + ") GT strlen (" + std::string(from.name) + ")";
  recalc_assert_failed(forms, check);
}

void copy(const model::Session& forms, const Place& to, const Place& from) {
  check_fits(forms, to, from);
  put_text(to.record, to.field, value(from));
}

// Pieces joined while they fit in `width` characters; a separator goes in
// only with the piece after it, and blank pieces are left out.
std::string joined(std::initializer_list<std::string_view> pieces, size_t width) {
  std::string out;
  for (const std::string_view piece : pieces) {
    if (piece.empty()) continue;
    const size_t with_separator = piece.size() + (out.empty() ? 0 : 2);
    if (out.size() + with_separator > width) break;
    if (!out.empty()) out += ", ";
    out += piece;
  }
  return out;
}

}  // namespace

void fill_business_identification(model::Session& forms, const BusinessFormFields& b) {
  uint8_t* u = forms.screen.records.work.data();
  uint8_t* main = forms.screen.records.main.data();
  const auto form_place = [u](const NamedField& f) { return Place{u, f.field, f.name}; };
  const auto main_place = [main](fields::Field f, std::string_view name) { return Place{main, f, name}; };

  // The period goes to the NYC-5UB cut to the seven characters its slots
  // hold, so that a longer end date never runs into the income after it.
  put_text(slot(forms, posting::kBusinessPeriodBegin.position),
           fields::Field{-1, 0, 'A', static_cast<uint8_t>(posting::kBusinessPeriodBegin.width)},
           value(form_place(b.period_begin)));
  put_text(slot(forms, posting::kBusinessPeriodEnd.position),
           fields::Field{-1, 0, 'A', static_cast<uint8_t>(posting::kBusinessPeriodEnd.width)},
           value(form_place(b.period_end)));

  const Place name = form_place(b.name);
  const Place lname = main_place(M::lname, "fNY201.lname");
  if (is_blank(value(name)) && !is_blank(value(lname))) {
    check_fits(forms, name, lname);
    // The first name goes in only when the whole of it fits.
    std::string both(base::trimmed_right(value(lname)));
    const std::string first = base::trimmed_right(value(main_place(M::yname, "fNY201.yname")));
    if (!first.empty() && both.size() + 2 + first.size() <= b.name.field.width) both += ", " + std::string(first);
    put_text(u, b.name.field, both);
  }

  const struct {
    const NamedField& member;
    posting::TextSlot shared;
    std::string_view shared_name;
  } kShared[] = {
      {b.cname, posting::fsave::cname, "fSAVE.cname"},   {b.caddr, posting::fsave::caddr, "fSAVE.caddr"},
      {b.ccity, posting::fsave::ccity, "fSAVE.ccity"},   {b.empid, posting::fsave::cempid, "fSAVE.cempid"},
      {b.cprod, posting::fsave::cprod, "fSAVE.cprod"},   {b.cbus, posting::fsave::cbus, "fSAVE.cbus"},
  };
  for (const auto& s : kShared) {
    const Place mine = form_place(s.member);
    const Place shared = in_posting(forms, s.shared, s.shared_name);
    if (!is_blank(value(mine)) || is_blank(value(shared))) {
      copy(forms, shared, mine);
    } else {
      copy(forms, mine, shared);
    }
  }

  const Place phone = form_place(b.phone);
  if (is_blank(value(phone))) copy(forms, phone, main_place(M::yphone, "fNY201.yphone"));
  const Place ssn = form_place(b.ssn);
  if (is_blank(value(ssn))) copy(forms, ssn, main_place(M::yssn, "fNY201.yssn"));

  const Place home = form_place(b.home_address);
  if (is_blank(value(home))) {
    const std::string line = joined({base::trimmed_right(value(main_place(M::addr, "fNY201.addr"))),
                                     base::trimmed_right(value(main_place(M::city, "fNY201.city"))),
                                     base::trimmed_right(value(main_place(M::state, "fNY201.state")))},
                                    b.home_address.field.width);
    put_text(u, b.home_address.field, line);
  }
  const Place zip = form_place(b.zip);
  if (is_blank(value(zip))) copy(forms, zip, main_place(M::zip, "fNY201.zip"));
}

void compute_installments_for(model::Session& forms, int back_form) {
  if (!has_copies(forms, fields::NYC5UB::kForm)) return;
  compute_supporting(forms, fields::NYC5UB::kForm);
  screen::select_form(forms.screen, back_form);  // its record back in the work area
}

}  // namespace ny94::recalc
