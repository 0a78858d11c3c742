#include "recalc/explain.h"

#include <algorithm>
#include <cstring>

#include "base/forms.h"
#include "model/copies.h"
#include "model/session.h"
#include "ny94/fields.h"
#include "recalc/recalc.h"
#include "screen/line_text.h"
#include "screen/screenfile.h"

namespace ny94::recalc {
namespace {

constexpr uint8_t kOverridden = 0x80;
constexpr uint8_t kCopyBits = 0x7F;

LineValue value_of(const screen::FieldDesc& d) {
  LineValue v;
  v.type = screen::type_letter(d.type);
  if (!d.value) return v;
  switch (v.type) {
    case 'A': {
      const auto* p = reinterpret_cast<const char*>(d.value);
      v.text.assign(p, strnlen(p, d.width));
      while (!v.text.empty() && v.text.back() == ' ') v.text.pop_back();
      break;
    }
    case 'B':
    case 'Y': v.text = d.value[0] == ' ' || d.value[0] == 0 ? "" : std::string(1, static_cast<char>(d.value[0])); break;
    case 'I': v.number = static_cast<int16_t>(d.value[0] | d.value[1] << 8); break;
    default: {
      int32_t n;
      std::memcpy(&n, d.value, sizeof n);
      v.number = n;
    }
  }
  return v;
}

}  // namespace

const char* source_name(Source source) {
  switch (source) {
    case Source::entered: return "entered";
    case Source::computed: return "computed";
    case Source::posted: return "posted";
    case Source::override: return "override";
    case Source::statement: return "statement";
  }
  return "entered";
}

void ValueTrial::read(const uint8_t* record, fields::Field f) {
  if (line_of(record, f) == line_) std::memcpy(const_cast<uint8_t*>(record) + f.offset, value_.data(), value_.size());
}

void ValueTrial::read_at(const uint8_t* place) {
  LineKey at;
  if (line_at(place, at) && at == line_) std::memcpy(const_cast<uint8_t*>(place), value_.data(), value_.size());
}

Explanations::Explanations(model::Session& forms, RestoreReturn restore)
    : forms_(forms), restore_(std::move(restore)), recorder_(forms) {
  model::Recording on(recorder_);
  recalc_all(forms);
}

std::vector<LineKey> Explanations::inputs_that_matter(LineKey line, const std::vector<LineKey>& read) {
  if (!restore_ || read.empty()) return read;
  if (const auto it = verified_.find(line); it != verified_.end()) return it->second;
  const std::string now = line_bytes(forms_, line);
  std::vector<std::vector<std::string>> values;
  for (const LineKey& in : read) {
    values.push_back(select_copy_of(forms_, in.copy) ? other_values(forms_.screen.store.forms.fields[static_cast<size_t>(in.field)])
                                                     : std::vector<std::string>{});
  }
  std::vector<LineKey> kept;
  bool restored = true;
  for (size_t i = 0; i < read.size() && restored; ++i) {
    for (const std::string& v : values[i]) {
      if (!(restored = restore_())) break;
      ValueTrial trial(forms_, read[i], v);
      {
        model::Recording on(trial);
        recalc_all(forms_);
      }
      if (line_bytes(forms_, line) != now) {
        kept.push_back(read[i]);
        break;
      }
    }
  }
  // Back to the return as it was computed.
  if (restore_()) recalc_all(forms_);
  if (!restored) return read;
  return verified_[line] = kept;
}

Explained Explanations::explain(LineKey line) {
  Explained e;
  e.line = line;
  const model::CopyList& list = forms_.ret.copies;
  if (line.copy < 0 || line.copy > list.count || !select_copy_of(forms_, line.copy)) return e;
  e.form = list.entries[static_cast<size_t>(line.copy)].form;
  const auto& fields = forms_.screen.store.forms.fields;
  if (line.field < 0 || line.field >= static_cast<int>(fields.size())) return e;
  e.name = line_name(forms_, line.copy, line.field);
  e.caption = screen::line_caption(forms_.screen, e.form, line.field);
  e.value = value_of(fields[static_cast<size_t>(line.field)]);
  e.rule = e.caption;
  const uint8_t flag = forms_.screen.records.line_flags[static_cast<size_t>(e.form)][static_cast<size_t>(line.field)];
  const RecordedLine* recorded = recorder_.find(line);
  if (flag & kOverridden) {
    e.source = Source::override;
  } else if (flag & kCopyBits) {
    e.from_copy = flag & kCopyBits;
    const bool statement = e.from_copy <= list.count && list.entries[static_cast<size_t>(e.from_copy)].form == screen::kStatementForm;
    e.source = statement ? Source::statement : Source::posted;
  } else if (recorded) {
    e.source = Source::computed;
  }
  if (recorded && e.source != Source::override) {
    for (const std::string& words : recorded->rules) e.rule += (e.rule.empty() ? "" : "; ") + words;
    // A copy's figure posted to its line is handed on whole, not read
    // again: the copy's total is the input, as recorded.
    e.inputs = e.source == Source::computed ? inputs_that_matter(line, recorded->inputs) : recorded->inputs;
    select_copy_of(forms_, line.copy);
  }
  return e;
}

std::string line_name(const model::Session& forms, int copy_index, int field) {
  const model::CopyEntry& e = forms.ret.copies.entries[static_cast<size_t>(copy_index)];
  std::string out = std::to_string(e.form);
  if (!base::is_main_form(e.form)) out += "#" + std::to_string(e.copy_number);
  const char* const* names = e.form < screen::kFormCount ? fields::kFieldNames[e.form] : nullptr;
  int count = 0;
  while (names && names[count]) ++count;
  out += ".";
  out += field >= 0 && field < count && *names[field] ? std::string(names[field]) : std::to_string(field);
  return out;
}

bool select_copy_of(model::Session& forms, int copy_index) {
  const int form = forms.ret.copies.entries[static_cast<size_t>(copy_index)].form;
  if (form < 1 || form >= screen::kFormCount || !screen::load_screen(forms.screen, form)) return false;
  screen::select_form(forms.screen, form);
  return model::select_copy(forms, form, copy_index) == 1;
}

std::string line_bytes(model::Session& forms, LineKey line) {
  if (line.copy < 0 || line.copy > forms.ret.copies.count || !select_copy_of(forms, line.copy)) return std::string();
  const auto& fields = forms.screen.store.forms.fields;
  if (line.field < 0 || line.field >= static_cast<int>(fields.size()) || !fields[static_cast<size_t>(line.field)].value) {
    return std::string();
  }
  const screen::FieldDesc& d = fields[static_cast<size_t>(line.field)];
  return std::string(reinterpret_cast<const char*>(d.value), static_cast<size_t>(screen::value_size(d.type, d.width)));
}

std::vector<std::string> other_values(const screen::FieldDesc& d) {
  std::vector<std::string> out;
  if (!d.value) return out;
  switch (screen::type_letter(d.type)) {
    case 'B':
    case 'Y':
      for (const char c : std::string("12345XYN ")) out.emplace_back(1, c);
      return out;
    case 'I':
      for (const int16_t v : {0, 1, 3, 9}) out.emplace_back(reinterpret_cast<const char*>(&v), sizeof v);
      return out;
    case 'A':
      for (const char* t : {"", "01/15/30", "12/31/93", "Y", "X"}) {
        std::string text(t);
        text.resize(d.width, ' ');
        out.push_back(text + '\0');
      }
      return out;
    default: {
      int32_t now = 0;
      std::memcpy(&now, d.value, sizeof now);
      for (const int64_t v : {int64_t{0}, int64_t{now} + 1000000, int64_t{now} - 1000000, int64_t{now} * 3 + 12345,
                              int64_t{99999900}}) {
        const auto held = static_cast<int32_t>(std::clamp<int64_t>(v, -2000000000, 2000000000));
        out.emplace_back(reinterpret_cast<const char*>(&held), sizeof held);
      }
      return out;
    }
  }
}

std::string money_text(int64_t cents) {
  const bool negative = cents < 0;
  const uint64_t a = negative ? 0 - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
  std::string dollars = std::to_string(a / 100);
  for (int at = static_cast<int>(dollars.size()) - 3; at > 0; at -= 3) dollars.insert(static_cast<size_t>(at), ",");
  const unsigned c = static_cast<unsigned>(a % 100);
  return (negative ? "-" : "") + dollars + "." + static_cast<char>('0' + c / 10) + static_cast<char>('0' + c % 10);
}

std::string value_text(const LineValue& value) {
  if (value.is_text()) return value.text;
  if (value.type == 'I' || value.type == 'N') return std::to_string(value.number);
  if (value.type == '%') return std::to_string(value.number / 100) + "." + std::to_string(value.number % 100 / 10) +
                                std::to_string(value.number % 10) + "%";
  return money_text(value.number);
}

}  // namespace ny94::recalc
