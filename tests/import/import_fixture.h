// A return in memory on a headless machine, and federal return files
// written into its C: drive, for the tests of the federal import.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/text_trim.h"
#include "import/federal_file.h"
#include "import/federal_forms.h"
#include "import/federal_import.h"
#include "model/copies.h"
#include "recalc/resident_fixture.h"
#include "screen/messages.h"

namespace ny94::test {

// A federal return file built record by record, its fields named as the
// federal catalogue names them (a name the current form does not have fails
// the test).
class FederalBuilder {
 public:
  FederalBuilder& header(const std::string& name) { return w_.header(name), *this; }
  FederalBuilder& form(int code) {
    form_ = import::federal_form(code);
    if (!form_) ADD_FAILURE() << "no federal form " << code;
    return w_.form(code, ++copies_[static_cast<size_t>(code)]), *this;
  }
  FederalBuilder& text(std::string_view field, const std::string& value) {
    return w_.text(number(field), 0, value), *this;
  }
  FederalBuilder& ch(std::string_view field, char value) {
    return w_.text(number(field), 1, std::string(1, value)), *this;
  }
  FederalBuilder& count(std::string_view field, int16_t value) { return w_.count(number(field), value), *this; }
  FederalBuilder& amount(std::string_view field, int32_t cents) { return w_.amount(number(field), cents), *this; }
  std::string bytes(bool end = true) {
    import::FederalWriter copy = w_;
    if (end) copy.end();
    return copy.bytes();
  }

 private:
  int number(std::string_view field) const {
    const import::FederalField* f = form_ ? import::federal_field(*form_, field) : nullptr;
    if (!f) ADD_FAILURE() << "no field " << field << " on federal form " << (form_ ? form_->name : "(none)");
    return f ? f->number : 0;
  }
  import::FederalWriter w_;
  const import::FederalForm* form_ = nullptr;
  std::array<int, 256> copies_{};
};

struct ImportFixture : ResidentFixture {
  // Writes the bytes as C:\NAME and imports them.
  int import_bytes(const std::string& bytes, const std::string& name = "FED.R94") {
    { std::ofstream(c.path() / name, std::ios::binary) << bytes; }
    return import::import_federal_file(f, "C:\\" + name);
  }
  std::string message_line() const { return platform::row_text(machine.video, 24, 3, 52); }
  static std::string message(int n) {
    std::string text(screen::message_text(n).substr(1));
    text.resize(50, ' ');
    return text;
  }
  // The record of a supporting form's first copy.
  std::vector<uint8_t> record_of(int form) {
    screen::load_screen(s, form);
    const screen::FormEntry& e = s.forms[static_cast<size_t>(form)];
    if (e.loaded_copy != e.first_copy) model::select_copy(f, form, e.first_copy);
    screen::select_form(s, form);
    return {s.records.work.begin(), s.records.work.begin() + e.record_size};
  }
  int32_t support(int form, fields::Field field) { return recalc::get(record_of(form).data(), field); }
  std::string support_text(int form, fields::Field field) {
    const std::vector<uint8_t> r = record_of(form);
    return base::trimmed_right(recalc::text(r.data(), field));
  }
  std::string main_text(fields::Field field) { return base::trimmed_right(text(field)); }
  std::vector<uint8_t> main_record() const { return {s.records.main.begin(), s.records.main.end()}; }
};

}  // namespace ny94::test
