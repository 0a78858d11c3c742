// How an amount is computed: the whole return recomputed with a recorder,
// and for any line its value, its source, its rule in words (the page's
// caption of the line and what the computation named) and the lines it
// was computed from.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "recalc/line_recorder.h"

namespace ny94::model {
struct Session;
}

namespace ny94::screen {
struct FieldDesc;
}

namespace ny94::recalc {

// Where a line's value comes from.
enum class Source { entered, computed, posted, override, statement };
const char* source_name(Source source);

struct LineValue {
  char type = ' ';        // the field's type letter
  int64_t number = 0;     // amounts in cents, counts
  std::string text;       // "A", "B" and "Y" fields (code page 437)
  bool is_text() const { return type == 'A' || type == 'B' || type == 'Y'; }
};

struct Explained {
  LineKey line;
  int form = 0;
  std::string name;         // "1.taxable_income", "26#2.w1_wages"
  std::string caption;      // "35 Taxable income (line 33 less line 34)"
  LineValue value;
  Source source = Source::entered;
  int from_copy = -1;       // posted and statement: the copy that gives the figure
  std::string rule;         // the caption, then what the computation named
  std::vector<LineKey> inputs;
};

// A recalculation in which the computations read other value bytes for
// one line wherever they read it (record it with model::Recording).
class ValueTrial : public LineRecorder {
 public:
  ValueTrial(model::Session& forms, LineKey line, const std::string& value) : LineRecorder(forms), line_(line), value_(value) {}
  void read(const uint8_t* record, fields::Field f) override;
  void read_at(const uint8_t* place) override;

 private:
  LineKey line_;
  const std::string& value_;
};

// Puts the return back as it was before it was explained (read again from
// its file's bytes, say); false when it cannot.
using RestoreReturn = std::function<bool()>;

class Explanations {
 public:
  // Recomputes the whole return (as recalc_all does) with the recorder on.
  // With `restore`, every input an explanation names is one the line
  // depends on in this return: the return is computed again with the
  // computations reading other values for the input, and an input whose
  // values never change the line is left out (a test of a filing status
  // that does not decide this return's line, a figure read for a later
  // line).  The return is recomputed after each trial.
  explicit Explanations(model::Session& forms, RestoreReturn restore = {});
  // The line as the recomputed return has it; selects its copy.
  Explained explain(LineKey line);

 private:
  std::vector<LineKey> inputs_that_matter(LineKey line, const std::vector<LineKey>& read);

  model::Session& forms_;
  RestoreReturn restore_;
  LineRecorder recorder_;
  std::map<LineKey, std::vector<LineKey>> verified_;
};

// The value bytes of a line of the return in memory (selects its copy);
// empty when the copy or the line has none.
std::string line_bytes(model::Session& forms, LineKey line);
// Other values of a line's kind, as value bytes, to try in its place.
std::vector<std::string> other_values(const screen::FieldDesc& d);

// "1.taxable_income" for a main form, "26#2.w1_wages" for a copy of a
// supporting form.
std::string line_name(const model::Session& forms, int copy_index, int field);
// Makes the copy the current form and its loaded copy; false when its
// screen or record cannot be had.
bool select_copy_of(model::Session& forms, int copy_index);
// Cents as "1,234.56" (a minus sign before a negative amount).
std::string money_text(int64_t cents);
// The value as the preparer reads it: amounts in dollars and cents.
std::string value_text(const LineValue& value);

}  // namespace ny94::recalc
