#include "tool/return_json.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "model/copies.h"
#include "model/session.h"
#include "ny94/fields.h"
#include "screen/screenfile.h"
#include "recalc/explain.h"
#include "tool/field_path.h"
#include "tool/file_bookkeeping.h"
#include "tool/json_text.h"

namespace ny94::tool {
namespace {

// The names of a form's fields in field order, ended by a null; null when
// the form has none.
const char* const* field_names(int form) {
  return form >= 1 && form < screen::kFormCount ? fields::kFieldNames[form] : nullptr;
}

std::string_view without_padding(const uint8_t* text, size_t size) {
  size_t end = 0;
  while (end < size && text[end] != 0) ++end;
  while (end > 0 && text[end - 1] == ' ') --end;
  return std::string_view(reinterpret_cast<const char*>(text), end);
}

void append_value(std::string& out, const screen::FieldDesc& d) {
  if (!d.value) {
    out += "null";
    return;
  }
  switch (d.type_code()) {
    case screen::kTypeText:
    case 12: case 13: case 14: case 15: {
      // A text as the program stores it (blank-filled to its width) without
      // its blanks; bytes a store never made (a NUL inside the width) all
      // as they are, so that they come back the same.
      const auto* begin = static_cast<const uint8_t*>(d.value);
      const bool stored = std::find(begin, begin + d.width, 0) == begin + d.width;
      append_json_string(out, stored ? without_padding(d.value, d.width)
                                     : std::string_view(reinterpret_cast<const char*>(d.value), d.width));
      return;
    }
    case screen::kTypeChar:
    case screen::kTypeYesNo:
      // A blank is "", any other byte itself (a NUL as "\u0000").
      append_json_string(out, d.value[0] == ' ' ? std::string_view() : std::string_view(reinterpret_cast<const char*>(d.value), 1));
      return;
    case screen::kTypeInteger: {
      int16_t v;
      std::memcpy(&v, d.value, sizeof v);
      append_json_int(out, v);
      return;
    }
    default: {
      int32_t v;
      std::memcpy(&v, d.value, sizeof v);
      append_json_int(out, v);
    }
  }
}

bool select(model::Session& f, int copy_index) { return recalc::select_copy_of(f, copy_index); }

void append_member(std::string& out, const char* name, int64_t value) {
  out += name;
  append_json_int(out, value);
}

// A line of a letter: 65 characters and a NUL.
constexpr size_t kDocumentLineBytes = 66;

// Per form, the text of each field's object up to its value:
// {"index": 30, "name": "wages", "type": "$", "value": 
using FieldHeads = std::array<std::vector<std::string>, screen::kFormCount>;

const std::vector<std::string>& heads_of(FieldHeads& heads, int form, const std::vector<screen::FieldDesc>& fields) {
  std::vector<std::string>& h = heads[static_cast<size_t>(form)];
  if (h.size() == fields.size()) return h;
  h.clear();
  const char* const* names = field_names(form);
  for (size_t j = 0; j < fields.size(); ++j) {
    std::string head;
    append_member(head, "{\"index\": ", static_cast<int64_t>(j));
    head += ", \"name\": ";
    append_json_string(head, names && *names ? *names++ : "");
    head += ", \"type\": ";
    const char type = screen::type_letter(fields[j].type);
    append_json_string(head, std::string_view(&type, 1));
    head += ", \"value\": ";
    h.push_back(std::move(head));
  }
  return h;
}

void append_copy(std::string& out, model::Session& f, int index, bool one_line, FieldHeads& heads,
                 const FileBookkeeping* file) {
  const model::CopyEntry& e = f.ret.copies.entries[static_cast<size_t>(index)];
  append_member(out, "{\"index\": ", index);
  append_member(out, ", \"form\": ", e.form);
  append_member(out, ", \"copy\": ", e.copy_number);
  append_member(out, ", \"parent_form\": ", e.parent_form);
  append_member(out, ", \"parent_copy\": ", e.parent_copy);
  append_member(out, ", \"parent_line\": ", e.parent_line);
  // The rest of the copy-list entry, as the file keeps it.
  append_member(out, ", \"second_line\": ", e.second_parent_line);
  out += ", \"label\": ";
  // The label keeps its blanks: the file holds them before the NUL.
  const std::string_view label(e.label.data(), e.label.size());
  append_json_string(out, label.substr(0, std::min(label.find('\0'), label.size())));
  append_member(out, ", \"next\": ", e.next_copy);
  append_member(out, ", \"level\": ", e.level);
  out += ", \"copy_description\": ";
  append_json_string(out, without_padding(reinterpret_cast<const uint8_t*>(e.description.data()), e.description.size()));
  const bool from_file = file && static_cast<size_t>(index) < file->temp_positions.size();
  append_member(out, ", \"temp_position\": ", from_file ? file->temp_positions[static_cast<size_t>(index)] : e.temp_position);
  out += ", \"fields\": [";
  const std::vector<screen::FieldDesc>& fields = f.screen.store.forms.fields;
  const uint8_t* flags = f.screen.store.line_flags;
  const std::vector<std::string>& head = heads_of(heads, e.form, fields);
  for (size_t j = 0; j < fields.size(); ++j) {
    const screen::FieldDesc& d = fields[j];
    if (j) out += one_line ? ", " : ",\n    ";
    else if (!one_line) out += "\n    ";
    out += head[j];
    append_value(out, d);
    append_member(out, ", \"flag\": ", flags ? flags[j] : 0);
    out += '}';
  }
  out += "]}";
}

}  // namespace

namespace {

// Output to a stream leaves the text when it has grown past this, so that
// the same few pages of memory are written over and over.
constexpr size_t kDrainBytes = 1u << 14;

// What the members are written with: the text, and where it goes once it
// has grown past kDrainBytes (null: it all stays in the text).
struct Sink {
  std::string& out;
  std::FILE* stream;
  bool failed = false;
  void drain() {
    if (!stream || out.size() < kDrainBytes) return;
    failed = failed || std::fwrite(out.data(), 1, out.size(), stream) != out.size();
    out.clear();
  }
};

// A letter of the return: null when it was never built, else its lines
// without their trailing blanks.
void append_document(std::string& out, const char* name, char created, const std::array<uint8_t, model::kLetterTextSize>& text) {
  out += name;
  if (created != 'Y') {
    out += "null";
    return;
  }
  out += '[';
  for (size_t at = 0; at < text.size(); at += kDocumentLineBytes) {
    if (at) out += ", ";
    append_json_string(out, without_padding(text.data() + at, kDocumentLineBytes - 1));
  }
  out += ']';
}

bool append_members(Sink& sink, model::Session& f, bool one_line, const FileBookkeeping* file) {
  std::string& out = sink.out;
  const model::ReturnData& r = f.ret;
  append_member(out, "\"schema\": ", kJsonSchema);
  out += ", \"saved\": ";
  append_json_string(out, file ? file->stamp : std::string());
  out += ", \"description\": ";
  append_json_string(out, without_padding(reinterpret_cast<const uint8_t*>(r.description.data()), r.description.size()));
  append_member(out, ", \"fee\": ", r.fee);
  out += one_line ? ", \"copies\": [" : ",\n\"copies\": [";
  FieldHeads heads;
  // About what a copy takes, so that the text is seldom moved as it grows.
  if (!sink.stream) out.reserve(out.size() + static_cast<size_t>(r.copies.count + 1) * 8192);
  for (int i = 0; i <= r.copies.count; ++i) {
    if (!select(f, i)) return false;
    if (i) out += ",";
    out += one_line ? (i ? " " : "") : "\n  ";
    append_copy(out, f, i, one_line, heads, file);
    sink.drain();
  }
  if (!select(f, 0)) return false;
  out += one_line ? "], \"posting\": [" : "],\n\"posting\": [";
  for (size_t k = 0; k < r.posting.size(); ++k) {
    if (k) out += ", ";
    append_json_int(out, r.posting[k]);
  }
  out += ']';
  append_document(out, one_line ? ", \"letter\": " : ",\n\"letter\": ", r.letter_created, r.letter_text);
  append_document(out, one_line ? ", \"statement\": " : ",\n\"statement\": ", r.statement_created, r.statement_text);
  return true;
}

}  // namespace

bool append_return_members(std::string& out, model::Session& f, bool one_line, const FileBookkeeping* file) {
  Sink sink{out, nullptr};
  return append_members(sink, f, one_line, file);
}

bool write_return_json(std::FILE* stream, model::Session& f, const FileBookkeeping* file) {
  std::string out = "{";
  out.reserve(2 * kDrainBytes);
  Sink sink{out, stream};
  if (!append_members(sink, f, false, file)) return false;
  out += "}\n";
  return !sink.failed && std::fwrite(out.data(), 1, out.size(), stream) == out.size();
}

}  // namespace ny94::tool
