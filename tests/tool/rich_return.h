// Returns as a preparer builds them, made with the program's own library
// and saved as return files: a main form with a copy of every supporting
// form its table allows (the multi-copy forms twice, the forms that hang on
// the attachment as well), statements with their lines, an overridden
// line and a built letter, every amount and text field filled.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/copies.h"
#include "model/session.h"
#include "model/xref.h"
#include "recalc/recalc.h"
#include "returns/return_file.h"
#include "screen/screenfile.h"
#include "shell/program.h"
#include "tool/tool_session.h"
#include "widgets/field_validation.h"

namespace ny94::test {

class RichReturn {
 public:
  explicit RichReturn(int main_form) : main_(main_form) {
    std::string error;
    const std::string argv0 = std::string(NY94_PROGRAM_DIR) + "/ny94tool";
    ok = tool::start_session(session, argv0.c_str(), error);
    if (!ok) return;
    shell::clear_return(*session.program);
    ok = shell::begin_new_return(*session.program, main_form) == 1;
  }

  model::Session& forms() { return session.program->forms; }

  // A copy of every form the table hangs on this main form, two of each
  // form that takes several, and the attachment's own children.
  void add_copies() {
    for (const model::XrefRow& row : model::kXref) {
      if (row.child == model::kXrefEnd || row.parent != main_) continue;
      const int copies = forms().screen.forms[row.child].max_copies > 1 ? 2 : 1;
      for (int i = 0; i < copies; ++i) model::attach_copy(forms(), row.child, 0, row.line);
      if (row.child == 5 || row.child == 7) {
        const int attachment = model::find_copy(forms(), row.child, 1);
        model::attach_copy(forms(), 4, attachment, 0);
        model::attach_copy(forms(), 14, attachment, 10);
      }
    }
  }

  // Statements on the first two main-form lines that take one.
  void add_statements() {
    select(0);
    const auto fields = forms().screen.store.forms.fields;
    int made = 0;
    for (size_t i = 0; i < fields.size() && made < 2; ++i) {
      if (fields[i].linked_form != screen::kStatementForm) continue;
      if (model::attach_copy(forms(), screen::kStatementForm, 0, static_cast<int>(i)) > 0) ++made;
    }
  }

  // Every text field of every copy a text, every amount field an amount
  // (different on each), an overridden computed line, and a letter.
  void fill() {
    for (int k = 0; k <= forms().ret.copies.count; ++k) {
      select(k);
      auto& fields = forms().screen.store.forms.fields;
      for (size_t j = 0; j < fields.size(); ++j) {
        screen::FieldDesc& d = fields[j];
        if (!d.value || d.is_protected()) continue;
        if (d.type_code() == screen::kTypeText && !d.has_code) {
          widgets::store_text(d, "T" + std::to_string(k) + "-" + std::to_string(j));
        } else if (d.type_code() == screen::kTypeMoney) {
          const int32_t cents = 10000 * static_cast<int32_t>(k + 1) + 137 * static_cast<int32_t>(j);
          std::memcpy(d.value, &cents, sizeof cents);
        }
      }
    }
    select(0);
    forms().screen.store.forms.fields[0].value[0] = 'J';
    forms().screen.records.line_flags[main_][static_cast<size_t>(overridden_line())] |= 0x80;
    forms().ret.letter_created = 'Y';
    forms().ret.letter_text.fill(' ');
    for (size_t at = 65; at < forms().ret.letter_text.size(); at += 66) forms().ret.letter_text[at] = 0;
    std::memcpy(forms().ret.letter_text.data(), "Dear client,", 12);
  }

  // The main form's last amount field that is not protected and has no copy.
  int overridden_line() {
    select(0);
    const auto& fields = forms().screen.store.forms.fields;
    for (size_t j = fields.size(); j-- > 0;) {
      if (fields[j].type_code() == screen::kTypeMoney && !fields[j].is_protected() &&
          forms().screen.records.line_flags[main_][j] == 0) {
        return static_cast<int>(j);
      }
    }
    return 0;
  }

  void select(int k) {
    const int form = forms().ret.copies.entries[static_cast<size_t>(k)].form;
    screen::load_screen(forms().screen, form);
    screen::select_form(forms().screen, form);
    model::select_copy(forms(), form, k);
  }

  // The return as the program saves it.
  std::vector<uint8_t> bytes() {
    std::vector<uint8_t> out;
    EXPECT_EQ(returns::return_file_bytes(forms(), out), 1);
    return out;
  }
  void save(const std::string& path) {
    const std::vector<uint8_t> b = bytes();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(b.data(), 1, b.size(), file), b.size());
    ASSERT_EQ(std::fclose(file), 0);
  }

  // Copies, statements and values, recalculated.
  void make_rich() {
    add_copies();
    add_statements();
    fill();
    recalc::recalc_all(forms());
  }

  tool::ToolSession session;
  bool ok = false;

 private:
  int main_;
};

}  // namespace ny94::test
