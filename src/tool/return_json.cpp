#include "tool/return_json.h"

#include <cstdint>
#include <cstring>

#include "model/copies.h"
#include "model/session.h"
#include "ny94/fields.h"
#include "screen/screenfile.h"
#include "tool/json_text.h"

namespace ny94::tool {
namespace {

const char* field_name(int form, size_t index) {
  if (form < 1 || form >= screen::kFormCount) return "";
  const char* const* names = fields::kFieldNames[form];
  if (!names) return "";
  for (size_t i = 0; names[i]; ++i) {
    if (i == index) return names[i];
  }
  return "";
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
    case 12: case 13: case 14: case 15:
      append_json_string(out, without_padding(d.value, static_cast<size_t>(d.width) + 1));
      return;
    case screen::kTypeChar:
    case screen::kTypeYesNo:
      append_json_string(out, without_padding(d.value, 1));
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

bool select(model::Session& f, int copy_index) {
  const int form = f.ret.copies.entries[static_cast<size_t>(copy_index)].form;
  if (form < 1 || form >= screen::kFormCount || !screen::load_screen(f.screen, form)) return false;
  screen::select_form(f.screen, form);
  return model::select_copy(f, form, copy_index) == 1;
}

void append_member(std::string& out, const char* name, int64_t value) {
  out += name;
  append_json_int(out, value);
}

void append_copy(std::string& out, model::Session& f, int index, bool one_line) {
  const model::CopyEntry& e = f.ret.copies.entries[static_cast<size_t>(index)];
  append_member(out, "{\"index\": ", index);
  append_member(out, ", \"form\": ", e.form);
  append_member(out, ", \"copy\": ", e.copy_number);
  append_member(out, ", \"parent_form\": ", e.parent_form);
  append_member(out, ", \"parent_copy\": ", e.parent_copy);
  append_member(out, ", \"parent_line\": ", e.parent_line);
  out += ", \"fields\": [";
  const std::vector<screen::FieldDesc>& fields = f.screen.store.forms.fields;
  const uint8_t* flags = f.screen.store.line_flags;
  for (size_t j = 0; j < fields.size(); ++j) {
    const screen::FieldDesc& d = fields[j];
    if (j) out += one_line ? ", " : ",\n    ";
    else if (!one_line) out += "\n    ";
    append_member(out, "{\"index\": ", static_cast<int64_t>(j));
    out += ", \"name\": ";
    append_json_string(out, field_name(e.form, j));
    out += ", \"type\": ";
    const char type = screen::type_letter(d.type);
    append_json_string(out, std::string_view(&type, 1));
    out += ", \"value\": ";
    append_value(out, d);
    append_member(out, ", \"flag\": ", flags ? flags[j] : 0);
    out += '}';
  }
  out += "]}";
}

}  // namespace

bool append_return_members(std::string& out, model::Session& f, bool one_line) {
  const model::ReturnData& r = f.ret;
  out += "\"description\": ";
  append_json_string(out, without_padding(reinterpret_cast<const uint8_t*>(r.description.data()), r.description.size()));
  append_member(out, ", \"fee\": ", r.fee);
  out += one_line ? ", \"copies\": [" : ",\n\"copies\": [";
  for (int i = 0; i <= r.copies.count; ++i) {
    if (!select(f, i)) return false;
    if (i) out += ",";
    out += one_line ? (i ? " " : "") : "\n  ";
    append_copy(out, f, i, one_line);
  }
  if (!select(f, 0)) return false;
  out += one_line ? "], \"posting\": [" : "],\n\"posting\": [";
  for (size_t k = 0; k < r.posting.size(); ++k) {
    if (k) out += ", ";
    append_json_int(out, r.posting[k]);
  }
  out += ']';
  return true;
}

std::string return_json(model::Session& f) {
  std::string out = "{";
  out.reserve(16384);
  if (!append_return_members(out, f, false)) return std::string();
  out += "}\n";
  return out;
}

}  // namespace ny94::tool
