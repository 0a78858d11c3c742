#include "print/print_data.h"

#include <cctype>
#include <cstdint>
#include <cstring>

#include "base/text_trim.h"
#include "model/copies.h"
#include "model/posting_area.h"
#include "model/record_access.h"
#include "model/session.h"
#include "print/field_text.h"
#include "screen/text.h"

namespace ny94::print {

namespace {

constexpr size_t kNameLineWidth = 52;
const std::string kEightBlanks(8, ' ');

// Places in the main return record, by the generated names of the IT-201;
// the short return and the IT-203 keep these members at the same places.
namespace main {
namespace M = fields::IT201;
constexpr int first = M::yname.offset, last = M::lname.offset, ssn = M::yssn.offset, occupation = M::yocc.offset,
              spouse_first = M::sname.offset, spouse_last = M::slname.offset, spouse_ssn = M::sssn.offset,
              addr = M::addr.offset, city = M::city.offset, state = M::state.offset, zip = M::zip.offset,
              county = M::county.offset, addr2 = M::perm_addr.offset, city2 = M::perm_city.offset,
              zip2 = M::perm_zip.offset, filing_status = M::status.offset, dependent = M::dependent.offset;
constexpr int use_config = M::preparer_marker.offset, prep_code = M::preparer_code.offset,
              firm = M::firm_name.offset, firm_id = M::firm_ein.offset, prep_name = M::preparer_name.offset,
              prep_addr = M::preparer_addr.offset, prep_city = M::preparer_city.offset,
              prep_state = M::preparer_state.offset, prep_zip = M::preparer_zip.offset,
              prep_ssn = M::preparer_ssn.offset, prep_phone = M::preparer_phone.offset;
constexpr int nonresident_pct = fields::IT203::income_percentage.offset;

constexpr bool same_place(fields::Field a, fields::Field b, fields::Field c) {
  return a.offset == b.offset && b.offset == c.offset && a.width == b.width && b.width == c.width;
}
#define NY94_SAME_IN_MAIN_FORMS(name) \
  static_assert(same_place(fields::IT201::name, fields::IT200::name, fields::IT203::name), #name)
NY94_SAME_IN_MAIN_FORMS(yname);
NY94_SAME_IN_MAIN_FORMS(lname);
NY94_SAME_IN_MAIN_FORMS(yssn);
NY94_SAME_IN_MAIN_FORMS(yocc);
NY94_SAME_IN_MAIN_FORMS(sname);
NY94_SAME_IN_MAIN_FORMS(slname);
NY94_SAME_IN_MAIN_FORMS(sssn);
NY94_SAME_IN_MAIN_FORMS(addr);
NY94_SAME_IN_MAIN_FORMS(city);
NY94_SAME_IN_MAIN_FORMS(state);
NY94_SAME_IN_MAIN_FORMS(zip);
NY94_SAME_IN_MAIN_FORMS(county);
NY94_SAME_IN_MAIN_FORMS(perm_addr);
NY94_SAME_IN_MAIN_FORMS(perm_city);
NY94_SAME_IN_MAIN_FORMS(perm_zip);
NY94_SAME_IN_MAIN_FORMS(status);
NY94_SAME_IN_MAIN_FORMS(dependent);
NY94_SAME_IN_MAIN_FORMS(preparer_marker);
NY94_SAME_IN_MAIN_FORMS(preparer_code);
NY94_SAME_IN_MAIN_FORMS(firm_name);
NY94_SAME_IN_MAIN_FORMS(firm_ein);
NY94_SAME_IN_MAIN_FORMS(preparer_name);
NY94_SAME_IN_MAIN_FORMS(preparer_addr);
NY94_SAME_IN_MAIN_FORMS(preparer_city);
NY94_SAME_IN_MAIN_FORMS(preparer_state);
NY94_SAME_IN_MAIN_FORMS(preparer_zip);
NY94_SAME_IN_MAIN_FORMS(preparer_ssn);
NY94_SAME_IN_MAIN_FORMS(preparer_phone);
#undef NY94_SAME_IN_MAIN_FORMS
}  // namespace main

// A NUL-ended text of a record (at most `limit` bytes).
std::string text_at(const uint8_t* record, size_t size, int offset, size_t limit = 64) {
  if (offset < 0 || static_cast<size_t>(offset) >= size) return {};
  const char* p = reinterpret_cast<const char*>(record + offset);
  return std::string(p, strnlen(p, std::min(limit, size - static_cast<size_t>(offset))));
}

std::string main_text(const model::Session& f, int offset, size_t limit = 64) {
  return text_at(f.screen.records.main.data(), f.screen.records.main.size(), offset, limit);
}

// The record of the form being printed: the main record for forms 1 to 3,
// the work area for the rest.
const uint8_t* current_record(const model::Session& f, size_t& size) {
  if (f.screen.store.current_form <= 3) {
    size = f.screen.records.main.size();
    return f.screen.records.main.data();
  }
  size = f.screen.records.work.size();
  return f.screen.records.work.data();
}

std::string current_text(const model::Session& f, int offset, size_t limit = 64) {
  size_t size = 0;
  const uint8_t* r = current_record(f, size);
  return text_at(r, size, offset, limit);
}

int32_t current_amount(const model::Session& f, int offset) {
  size_t size = 0;
  const uint8_t* r = current_record(f, size);
  if (offset + 4 > static_cast<int>(size)) return 0;
  return model::get32(r + offset);
}

// Two last names are the same when their parts before the first comma (or,
// lacking one, the first blank) match.
std::string_view family_part(std::string_view s) {
  size_t cut = s.find(',');
  if (cut == std::string_view::npos) cut = s.find(' ');
  return s.substr(0, cut);
}

std::string today(const model::Session& f) {
  const platform::DateTime t = f.machine.clock.now();
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", t.month % 100, t.day % 100, t.year % 100);
  return text;
}

std::string month_abbreviation(std::string_view two_digits) {
  static constexpr const char* kMonths[] = {"Jan.", "Feb.", "Mar.", "Apr.", "May ", "Jun.",
                                            "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
  if (two_digits.size() < 2 || !std::isdigit(static_cast<unsigned char>(two_digits[0])) ||
      !std::isdigit(static_cast<unsigned char>(two_digits[1])))
    return {};
  const int m = (two_digits[0] - '0') * 10 + (two_digits[1] - '0');
  return m >= 1 && m <= 12 ? kMonths[m - 1] : "";
}

std::string two_chars(const model::Session& f, int offset) { return current_text(f, offset, 2); }

struct Preparer {
  std::string code, firm, firm_id, name, addr, city, state, zip, ssn, phone;
};

Preparer preparer(const model::Session& f) {
  Preparer p;
  if (main_text(f, main::use_config, 1) == "Y") {
    const settings::Options& o = f.options;
    p.code = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(o.preparer_code))));
    p.firm = o.firm_name;
    p.firm_id = o.firm_id;
    p.name = o.preparer_name;
    p.addr = o.address;
    p.city = o.city;
    p.state = o.state;
    p.zip = o.zip;
    p.ssn = o.preparer_ssn;
    p.phone = o.preparer_phone;
  } else {
    p.code = main_text(f, main::prep_code, 1);
    p.firm = main_text(f, main::firm, 30);
    p.firm_id = main_text(f, main::firm_id, 11);
    p.name = main_text(f, main::prep_name, 30);
    p.addr = main_text(f, main::prep_addr, 30);
    p.city = main_text(f, main::prep_city, 20);
    p.state = main_text(f, main::prep_state, 2);
    p.zip = main_text(f, main::prep_zip, 10);
    p.ssn = main_text(f, main::prep_ssn, 11);
    p.phone = main_text(f, main::prep_phone, 12);
  }
  return p;
}

// a, separator, b; only the one that is not empty when the other is.
std::string joined(const std::string& a, const char* separator, const std::string& b) {
  if (a.empty()) return b;
  return b.empty() ? a : a + separator + b;
}

std::string firm_or_name(const Preparer& p) {
  if (p.code == "X" && (p.firm.empty() || p.firm[0] == ' ')) return base::trimmed(p.name);
  return base::trimmed(p.firm);
}

bool preparer_keyword(const model::Session& f, std::string_view k, std::string& out) {
  static constexpr std::string_view kKeys[] = {"PADRX", "PSE", "PSSN", "PNAM", "PADR", "PCTY", "PST", "PZIP",
                                               "PEID", "PPH", "PEIDorPSSN", "PACSZ", "PCSZ35", "PREPDATE",
                                               "TPDATE", "TSDATE"};
  if (std::find(std::begin(kKeys), std::end(kKeys), k) == std::end(kKeys)) return false;
  const Preparer p = preparer(f);
  const settings::PrintSettings& s = f.options.print;
  // The parts that are empty leave out the separators around them, so an
  // empty address prints nothing rather than a lone comma.
  const std::string city_state_zip = joined(joined(base::trimmed(p.city), " ", base::trimmed(p.state)), " ", base::trimmed(p.zip));
  if (k == "PADRX") out = joined(joined(base::trimmed(p.addr), " ", base::trimmed(p.city)), " ", base::trimmed(p.state)).substr(0, 40);
  else if (k == "PSE") out = p.code;
  else if (k == "PSSN") out = base::trimmed(p.ssn);
  else if (k == "PNAM") out = firm_or_name(p);
  else if (k == "PADR") out = base::trimmed(p.addr);
  else if (k == "PCTY") out = base::trimmed(p.city);
  else if (k == "PST") out = base::trimmed(p.state);
  else if (k == "PZIP") out = base::trimmed(p.zip);
  else if (k == "PEID") out = base::trimmed(p.firm_id);
  else if (k == "PPH") out = base::trimmed(p.phone);
  else if (k == "PEIDorPSSN") out = base::trimmed(p.firm_id).empty() ? base::trimmed(p.ssn) : base::trimmed(p.firm_id);
  else if (k == "PACSZ") out = joined(base::trimmed(p.addr), ", ", city_state_zip);
  else if (k == "PCSZ35") out = city_state_zip.substr(0, 35);
  else if (k == "PREPDATE") {
    const std::string name = firm_or_name(p);
    out = s.date_preparer == 'Y' && !name.empty() ? today(f) : kEightBlanks;
  } else if (k == "TPDATE") out = s.date_taxpayer == 'Y' ? today(f) : kEightBlanks;
  else if (k == "TSDATE")
    out = s.date_taxpayer == 'Y' && !base::trimmed(main_text(f, main::spouse_first, 20)).empty() ? today(f) : kEightBlanks;
  return true;
}

// NYA and NY203ATT: the attachment printed on the same page as the return.
void load_attachment(model::Session& f, int form, const MergeContext& context) {
  model::make_form_current(f, form);
  const int copy = model::find_copy(f, form, 1);
  if (copy > 0) {
    model::select_copy(f, form, copy);
    if (context.printed) (*context.printed)[static_cast<size_t>(copy)] = true;
  } else {
    const uint16_t size = f.screen.forms[form].record_size;
    std::fill_n(f.screen.records.work.begin(), std::min<size_t>(size, f.screen.records.work.size()), 0);
  }
}

std::string es_sum(const model::Session& f, int a, int b) {
  // Added wide: two amounts of the record can pass the 32-bit range together;
  // a sum that does not fit prints as the amount field's asterisks.
  const int64_t sum = int64_t{current_amount(f, a)} + current_amount(f, b);
  if (sum > INT32_MAX || sum < INT32_MIN) return std::string(9, '*');
  return with_thousands(screen::format_amount(static_cast<int32_t>(sum), 9, 2), f.options.whole_dollar == 'Y');
}

}  // namespace

std::string name_line(std::string_view last, std::string_view first, std::string_view spouse_first,
                      std::string_view spouse_last) {
  std::string out = base::trimmed(last) + ", " + base::trimmed(first);
  const std::string sf = base::trimmed(spouse_first);
  if (!sf.empty()) {
    out += " & " + sf;
    const std::string sl = base::trimmed(spouse_last);
    if (!sl.empty() && family_part(sl) != family_part(base::trimmed(last))) out += " " + sl;
  }
  return out.substr(0, kNameLineWidth);
}

NameTexts build_name_texts(const model::Session& f) {
  NameTexts n;
  const std::string first = main_text(f, main::first, 20), last = main_text(f, main::last, 20);
  const std::string sfirst = main_text(f, main::spouse_first, 20), slast = main_text(f, main::spouse_last, 20);
  n.name_line = name_line(last, first, sfirst, slast);
  n.taxpayer_last_first = base::trimmed(last) + ", " + base::trimmed(first);
  if (!base::trimmed(sfirst).empty()) n.spouse_last_first = (base::trimmed(slast).empty() ? base::trimmed(last) : base::trimmed(slast)) + ", " + base::trimmed(sfirst);
  return n;
}

std::string keyword_text(model::Session& f, std::string_view k, const MergeContext& context) {
  std::string out;
  if (preparer_keyword(f, k, out)) return out;
  static const NameTexts kNone;
  const NameTexts& names = context.names ? *context.names : kNone;
  auto m = [&f](int offset, size_t limit = 64) { return main_text(f, offset, limit); };
  if (k == "NAME") return names.name_line;
  if (k == "JNAMEX") return name_line(current_text(f, 42, 20), current_text(f, 21, 20), current_text(f, 75, 20),
                                      current_text(f, 96, 20));
  if (k == "YNAME") return names.taxpayer_last_first;
  if (k == "SNAME") return names.spouse_last_first;
  if (k == "CITY") return base::trimmed(m(main::city, 25)) + ", " + m(main::state, 2) + "   " + m(main::zip, 10);
  if (k == "CITY2") return m(main::city2, 25);
  if (k == "ZIP2") return m(main::zip2, 10);
  if (k == "SSN") return m(main::ssn, 11);
  if (k == "YOCC") return m(main::occupation, 20);
  if (k == "SS2") return m(main::spouse_ssn, 11);
  if (k == "ADDR") return m(main::addr, 35);
  if (k == "ADR2") return m(main::addr2, 35);
  if (k == "CTY") return m(main::county, 12);
  if (k == "C1" || k == "C2") {
    const std::string which = current_text(f, 0, 1);
    const bool spouse = which == "2";
    if (which != "1" && !spouse) return kEightBlanks;
    if (k == "C2") return m(spouse ? main::spouse_ssn : main::ssn, 11);
    if (!spouse) return base::trimmed(m(main::last, 20)) + ", " + base::trimmed(m(main::first, 20));
    const std::string sl = base::trimmed(m(main::spouse_last, 20));
    return (sl.empty() ? base::trimmed(m(main::last, 20)) : sl) + ", " + base::trimmed(m(main::spouse_first, 20));
  }
  if (k == "D214") {
    std::string s = screen::format_amount(current_amount(f, 436), 6, 2);
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    s = s.substr(first);
    const size_t n = s.size();
    if (n < 4) return s;
    s[n - 1] = s[n - 2];
    s[n - 2] = s[n - 4];
    s[n - 3] = '0';
    s[n - 4] = '.';
    return s;
  }
  if (k == "NYA" || k == "NY203ATT") {
    load_attachment(f, k == "NYA" ? 8 : 7, context);
    return {};
  }
  if (k == "NRPCT") return four_decimals(model::get32(f.screen.records.main.data() + main::nonresident_pct));
  if (k == "ES1") return es_sum(f, 244, 248);
  if (k == "ES2") return es_sum(f, 288, 292);
  if (k == "ES3") return es_sum(f, 304, 308);
  if (k == "ES4") return es_sum(f, 320, 324);
  if (k == "ES5") return es_sum(f, 336, 340);
  if (k == "ES6")
    return with_thousands(screen::format_amount(current_amount(f, 264) - current_amount(f, 276), 9, 2),
                          f.options.whole_dollar == 'Y');
  if (k == "EXEMPTS") {
    if (m(main::dependent, 1) == "Y") return " 0";
    return m(main::filing_status, 1) == "2" ? " 2" : " 1";
  }
  if (k == "DATE1X") return month_abbreviation(two_chars(f, 3)) + two_chars(f, 6);
  if (k == "DATE2X") return month_abbreviation(two_chars(f, 12)) + two_chars(f, 15);
  if (k == "DATE3X") return current_text(f, 18);
  if (k == "DATE1AAX") return month_abbreviation(two_chars(f, 0)) + " " + two_chars(f, 3);
  if (k == "DATE2AAX") return current_text(f, 6);
  if (k == "DATE3AAX") return month_abbreviation(two_chars(f, 9)) + " " + two_chars(f, 12);
  if (k == "DATE4AAX") return current_text(f, 15);
  if (k == "UBIYNAME") return base::trimmed(m(main::first, 20)) + " " + base::trimmed(m(main::last, 20));
  if (k == "UBISNAME") return base::trimmed(m(main::spouse_first, 20)) + " " + base::trimmed(m(main::spouse_last, 20));
  auto fsave = [&f](posting::TextSlot slot) {
    const char* p = reinterpret_cast<const char*>(model::slot(f, slot.position));
    return std::string(p, strnlen(p, static_cast<size_t>(slot.width)));
  };
  if (k == "UBICNAME") return fsave(posting::fsave::cname);
  if (k == "UBICADDR") return fsave(posting::fsave::caddr);
  if (k == "UBICCITY") return fsave(posting::fsave::ccity);
  if (k == "UBIEID") return fsave(posting::fsave::cempid);
  return kEightBlanks;
}

}  // namespace ny94::print
