#include "letters/build.h"

#include <string>

#include "letters/keywords.h"
#include "letters/substitute.h"
#include "model/session.h"
#include "letters/templates.h"

namespace ny94::letters {

namespace {

constexpr int kEstimateForm = 12;

}  // namespace

void load_sections(platform::Drives& drives, Document& d, std::string_view letters) {
  clear_document(d);
  int line = 1;
  for (char letter : letters) line += load_section(drives, d, line, letter);
}

void build_client_letter(model::Session& f, const OtherStates& states, Document& letter) {
  std::string sections = "ABD";
  if (letter_amount_owed(f) > 0) sections += 'E';
  if (f.screen.forms[kEstimateForm].copies > 0) sections += 'I';
  sections += 'J';
  load_sections(f.machine.drives, letter, sections);
  substitute_keywords(Keywords{f, states}, letter);
}

void build_client_statement(model::Session& f, const OtherStates& states, Document& statement) {
  load_sections(f.machine.drives, statement, "AK");
  substitute_keywords(Keywords{f, states}, statement);
}

}  // namespace ny94::letters
