#include "tool/return_json.h"

#include <cstdint>
#include <cstring>

#include "model/copies.h"
#include "model/session.h"
#include "ny94/fields.h"
#include "tool/json_text.h"
#include "screen/screenfile.h"

namespace ny94::tool {
namespace {

std::string field_name(int form, int index) {
  if (form < 1 || form >= screen::kFormCount) return std::string();
  const char* const* names = fields::kFieldNames[form];
  if (!names) return std::string();
  for (int i = 0; names[i]; ++i) {
    if (i == index) return names[i];
  }
  return std::string();
}

std::string without_padding(const uint8_t* text, int size) {
  int end = 0;
  while (end < size && text[end] != 0) ++end;
  while (end > 0 && text[end - 1] == ' ') --end;
  return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(end));
}

std::string value_json(const screen::FieldDesc& d) {
  if (!d.value) return "null";
  switch (d.type_code()) {
    case screen::kTypeText:
    case 12: case 13: case 14: case 15:
      return json_string(without_padding(d.value, d.width + 1));
    case screen::kTypeChar:
    case screen::kTypeYesNo:
      return json_string(without_padding(d.value, 1));
    case screen::kTypeInteger: {
      int16_t v;
      std::memcpy(&v, d.value, sizeof v);
      return std::to_string(v);
    }
    default: {
      int32_t v;
      std::memcpy(&v, d.value, sizeof v);
      return std::to_string(v);
    }
  }
}

bool select(model::Session& f, int copy_index) {
  const int form = f.ret.copies.entries[static_cast<size_t>(copy_index)].form;
  if (form < 1 || form >= screen::kFormCount || !screen::load_screen(f.screen, form)) return false;
  screen::select_form(f.screen, form);
  return model::select_copy(f, form, copy_index) == 1;
}

void append_copy(std::string& out, model::Session& f, int index) {
  const model::CopyEntry& e = f.ret.copies.entries[static_cast<size_t>(index)];
  out += "{\"index\": " + std::to_string(index) + ", \"form\": " + std::to_string(e.form) +
         ", \"copy\": " + std::to_string(e.copy_number) + ", \"parent_form\": " + std::to_string(e.parent_form) +
         ", \"parent_copy\": " + std::to_string(e.parent_copy) +
         ", \"parent_line\": " + std::to_string(e.parent_line) + ", \"fields\": [";
  const std::vector<screen::FieldDesc>& fields = f.screen.store.forms.fields;
  const uint8_t* flags = f.screen.store.line_flags;
  for (size_t j = 0; j < fields.size(); ++j) {
    const screen::FieldDesc& d = fields[j];
    out += j ? ",\n    {\"index\": " : "\n    {\"index\": ";
    out += std::to_string(j) + ", \"name\": " +
           json_string(field_name(e.form, static_cast<int>(j))) + ", \"type\": " +
           json_string(std::string(1, screen::type_letter(d.type))) + ", \"value\": " + value_json(d) +
           ", \"flag\": " + std::to_string(flags ? flags[j] : 0) + "}";
  }
  out += "]}";
}

}  // namespace

std::string return_json(model::Session& f) {
  const model::ReturnData& r = f.ret;
  std::string out = "{\"description\": " + json_string(without_padding(
                        reinterpret_cast<const uint8_t*>(r.description.data()), static_cast<int>(r.description.size()))) +
                    ", \"fee\": " + std::to_string(r.fee) + ",\n\"copies\": [";
  for (int i = 0; i <= r.copies.count; ++i) {
    if (!select(f, i)) return std::string();
    if (i) out += ",";
    out += "\n  ";
    append_copy(out, f, i);
  }
  if (!select(f, 0)) return std::string();
  out += "],\n\"posting\": [";
  for (size_t k = 0; k < r.posting.size(); ++k) {
    if (k) out += ", ";
    out += std::to_string(r.posting[k]);
  }
  out += "]}\n";
  return out;
}

}  // namespace ny94::tool
