// The letters menus: the letters menu, the set-up menu, the letter sections
// menu and the client correspondence menu.
#include <array>
#include <string>

#include "base/message_numbers.h"
#include "letters/build.h"
#include "letters/correspondence.h"
#include "letters/editor.h"
#include "letters/keywords.h"
#include "letters/menu_screen.h"
#include "letters/templates.h"
#include "model/session.h"
#include "platform/keys.h"
#include "screen/menu.h"
#include "widgets/field_validation.h"

namespace ny94::letters {

namespace {

using namespace ny94::keys;

constexpr int kLettersPage = 3;
constexpr int kSetUpPage = 4;
constexpr int kSectionsPage = 5;
constexpr int kCorrespondencePage = 7;

void use_menu_file(screen::Screen& s, const char* name) {
  s.ui.menu_file = name;
  s.forms[0].copies = 0;  // the other file's menus must be read
  screen::load_screen(s, 0);
}

// Draws the menu page and returns the key the selector gave.
int menu_key(model::Session& f, int page) {
  screen::Ui& ui = f.ui;
  screen::reset_keys(ui);
  screen::set_label(ui, 10, screen::kLabelReturn);
  ui.keys.page_keys = false;
  draw_letters_screen(f, page);
  return screen::select_from_menu(f.screen, page);
}

bool leaves(int key) { return key == kEsc || key == 'Q' || key == 'q' || key == kF10; }

// A template section on its own: cleared, loaded from line 1, edited.
void edit_section(model::Session& f, char section) {
  Document d;
  clear_document(d);
  load_section(f.machine.drives, d, 1, section);
  edit_document(f, section, 'E', d);
}

// After a template was edited the built document is built again when it is
// next printed; a kept one no longer goes into the return file.
void not_created(model::ReturnData& r, char& created) {
  if (created == 'Y') r.saved = false;
  created = 'N';
}

void sections_menu(model::Session& f) {
  for (;;) {
    const int key = menu_key(f, kSectionsPage);
    if (leaves(key)) return;
    if (key >= '0' && key <= '9') {
      edit_section(f, static_cast<char>('A' + (key - '0')));
      not_created(f.ret, f.ret.letter_created);
    } else {
      screen::show_message(f.ui, msg::kInvalidValue);
    }
  }
}

void set_up_menu(model::Session& f) {
  for (;;) {
    const int key = menu_key(f, kSetUpPage);
    if (leaves(key)) return;
    switch (key) {
      case '2': fee_schedule(f); break;
      case '3': sections_menu(f); break;
      case '4':
        edit_section(f, 'K');
        not_created(f.ret, f.ret.statement_created);
        break;
      default: screen::show_message(f.ui, msg::kInvalidValue); break;
    }
  }
}

// The return's name shown on the correspondence menu, bound while it is up.
class ReturnNameField {
 public:
  explicit ReturnNameField(model::Session& f) : fields_(f.screen.store.menus.fields) {
    const screen::PageRange r = screen::page_range(f.screen, 0, kCorrespondencePage);
    if (r.end_field <= r.first_field || r.first_field >= static_cast<int>(fields_.size())) return;
    field_ = r.first_field;
    fields_[static_cast<size_t>(field_)].value = text_.data();
    std::string name = f.ret.name;
    if (name.find_first_not_of(' ') == std::string::npos) name = "(none)";
    widgets::store_text(fields_[static_cast<size_t>(field_)], name);
  }
  ~ReturnNameField() {
    if (field_ >= 0) fields_[static_cast<size_t>(field_)].value = nullptr;
  }
  ReturnNameField(const ReturnNameField&) = delete;
  ReturnNameField& operator=(const ReturnNameField&) = delete;

 private:
  std::vector<screen::FieldDesc>& fields_;
  int field_ = -1;
  std::array<uint8_t, 128> text_{};
};

void correspondence_menu(model::Session& f, Correspondence& c) {
  model::ReturnData& r = f.ret;
  for (;;) {
    int key = 0;
    {
      ReturnNameField name(f);
      key = menu_key(f, kCorrespondencePage);
    }
    if (leaves(key)) return;
    const bool letter = key >= '1' && key <= '3';
    char& created = letter ? r.letter_created : r.statement_created;
    Document& d = letter ? r.letter_text : r.statement_text;
    const char mode = letter ? 'I' : 'S';
    switch (key) {
      case '1':
      case '4':
        refresh_other_states(f, c.program_dir, c.states);
        if (letter)
          build_client_letter(f, c.states, d);
        else
          build_client_statement(f, c.states, d);
        (letter ? c.letter_basis : c.statement_basis) = figures_basis(f);
        created = 'Y';
        r.saved = false;
        edit_document(f, ' ', mode, d);
        break;
      case '2':
      case '5':
        if (created != 'Y') {
          screen::show_message(f.ui, msg::kLetterNotCreated);
          break;
        }
        edit_document(f, ' ', mode, d);
        break;
      case '3':
      case '6':
        if (created != 'Y') {
          screen::show_message(f.ui, msg::kLetterNotCreated);
          break;
        }
        clear_document(d);
        created = 'N';
        r.saved = false;
        break;
      default: screen::show_message(f.ui, msg::kInvalidValue); break;
    }
  }
}

}  // namespace

void letters_menu(model::Session& f, Correspondence& c) {
  const int remembered = f.ui.remembered_item;
  use_menu_file(f.screen, "NYSCRN4.S94");
  for (;;) {
    f.ui.remembered_item = 0;
    const int key = menu_key(f, kLettersPage);
    if (leaves(key)) break;
    switch (key) {
      case '1': set_up_menu(f); break;
      case '2': correspondence_menu(f, c); break;
      default: screen::show_message(f.ui, msg::kInvalidValue); break;
    }
  }
  use_menu_file(f.screen, "NYSCRN1.S94");
  f.ui.remembered_item = remembered;
}

std::string figures_basis(model::Session& f) {
  const OtherStates none;
  const Keywords k{f, none};
  std::string basis;
  for (const char* name : {"JNAME", "TNAME", "SNAME", "TSSN", "SSSN", "ADDR", "CITY", "FORMNAME", "OVERPD", "REFUND",
                           "CREDIT", "DUE", "PENALTY", "QTR1", "QTR2", "QTR3", "QTR4", "FEE"})
    basis += keyword_value(k, name) + '\n';
  for (const std::string& title : filed_form_titles(f)) basis += title + '\n';
  return basis;
}

namespace {

void ensure_document(model::Session& f, Correspondence& c, bool letter) {
  model::ReturnData& r = f.ret;
  Document& kept = letter ? r.letter_text : r.statement_text;
  std::string& basis = letter ? c.letter_basis : c.statement_basis;
  const auto build = [&](Document& d) {
    refresh_other_states(f, c.program_dir, c.states);
    if (letter)
      build_client_letter(f, c.states, d);
    else
      build_client_statement(f, c.states, d);
  };
  if ((letter ? r.letter_created : r.statement_created) != 'Y') {
    build(kept);
    return;
  }
  const std::string now = figures_basis(f);
  if (basis == now || c.kept == KeptDocuments::keep) return;
  Document fresh{};
  build(fresh);
  // The answer holds for these figures: the question comes again only when
  // they change again.
  basis = now;
  if (fresh == kept) return;
  if (c.kept == KeptDocuments::ask &&
      !screen::ask_yes_no(f.screen, letter ? "Letter was built before the return changed. Build it afresh?"
                                           : "Statement was built before the return changed. Build it afresh?"))
    return;
  kept = fresh;
  r.saved = false;
}

}  // namespace

void ensure_client_letter(model::Session& f, Correspondence& c) { ensure_document(f, c, true); }

void ensure_client_statement(model::Session& f, Correspondence& c) { ensure_document(f, c, false); }

}  // namespace ny94::letters
