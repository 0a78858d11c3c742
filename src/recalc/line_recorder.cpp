#include "recalc/line_recorder.h"

#include <algorithm>

#include "model/record_access.h"
#include "model/session.h"
#include "screen/screenfile.h"

namespace ny94::recalc {

const RecordedLine* LineRecorder::find(LineKey line) const {
  const auto it = lines_.find(line);
  return it == lines_.end() ? nullptr : &it->second;
}

// The copy whose record this is: the main return's, the copy of the form
// active in the work area, or the loaded copy of a form in the memory block.
int LineRecorder::copy_of_record(const uint8_t* record) const {
  const screen::Screen& s = forms_.screen;
  if (record == s.records.main.data()) return 0;
  int form = 0;
  if (record == s.records.work.data()) {
    form = s.records.active_form;
  } else {
    const uint8_t* block = s.records.block.data();
    for (int f = 4; f < screen::kFormCount && !form; ++f) {
      const screen::FormEntry& e = s.forms[static_cast<size_t>(f)];
      if (e.record_size && record >= block + e.record_offset && record < block + e.record_offset + e.record_size) form = f;
    }
  }
  return form >= 4 && form < screen::kFormCount ? s.forms[static_cast<size_t>(form)].loaded_copy : -1;
}

int LineRecorder::slot_at(const uint8_t* place) const {
  const uint8_t* posting = forms_.ret.posting.data();
  const uint8_t* scratch = forms_.ret.scratch.data();
  if (place >= posting && place < posting + forms_.ret.posting.size()) {
    return model::kPostingFirst + static_cast<int>(place - posting);
  }
  if (place >= scratch && place < scratch + forms_.ret.scratch.size()) {
    return model::kScratchFirst + static_cast<int>(place - scratch);
  }
  return -1;
}

// The line whose bound place this is, among the fields of the screen in
// the form buffers and of the screens in the cache.
bool LineRecorder::line_at(const uint8_t* place, LineKey& line) const {
  const screen::Screen& s = forms_.screen;
  auto search = [&](int form, const std::vector<screen::FieldDesc>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
      if (fields[i].value != place) continue;
      line = {form <= 3 ? 0 : s.forms[static_cast<size_t>(form)].loaded_copy, static_cast<int>(i)};
      return true;
    }
    return false;
  };
  if (s.store.buffers_form > 0 && search(s.store.buffers_form, s.store.forms.fields)) return true;
  for (int form = 1; form < screen::kFormCount; ++form) {
    const auto& cached = s.store.cache[static_cast<size_t>(form)];
    if (cached && !cached->lent && search(form, cached->fields)) return true;
  }
  return false;
}

void LineRecorder::note_read(LineKey line) {
  if (line.copy >= 0) window_.push_back(line);
}

void LineRecorder::note_write(LineKey line) {
  if (line.copy < 0) return;
  RecordedLine& r = lines_[line];
  r.rules = std::move(rules_);
  r.inputs.clear();
  for (const LineKey& k : window_) {
    if (k != line && std::find(r.inputs.begin(), r.inputs.end(), k) == r.inputs.end()) r.inputs.push_back(k);
  }
  // A line written from a figure the computation had just written and
  // kept (a total handed on) read nothing of its own.
  if (r.inputs.empty() && last_written_.copy >= 0 && last_written_ != line) r.inputs.push_back(last_written_);
  window_.clear();
  rules_.clear();
  last_written_ = line;
}

void LineRecorder::read(const uint8_t* record, fields::Field f) { note_read({copy_of_record(record), f.index}); }
void LineRecorder::wrote(const uint8_t* record, fields::Field f) { note_write({copy_of_record(record), f.index}); }

// What was read and named for a line that keeps its value goes with it.
void LineRecorder::kept(const uint8_t*, fields::Field) {
  window_.clear();
  rules_.clear();
}

void LineRecorder::read_at(const uint8_t* place) {
  if (const int position = slot_at(place); position >= 0) return read_slot(position);
  LineKey line;
  if (line_at(place, line)) note_read(line);
}

void LineRecorder::wrote_at(const uint8_t* place) {
  if (const int position = slot_at(place); position >= 0) return wrote_slot(position);
  LineKey line;
  if (line_at(place, line)) note_write(line);
}

void LineRecorder::read_slot(int position) {
  const auto it = slots_.find(position);
  if (it != slots_.end()) window_.insert(window_.end(), it->second.begin(), it->second.end());
}

void LineRecorder::wrote_slot(int position) {
  std::vector<LineKey>& from = slots_[position];
  from = window_;
  if (from.empty() && last_written_.copy >= 0) from.push_back(last_written_);
  window_.clear();
}

void LineRecorder::rule(std::string_view words) { rules_.emplace_back(words); }

}  // namespace ny94::recalc
