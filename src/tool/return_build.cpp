#include "tool/return_build.h"

#include <cstring>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "base/forms.h"
#include "model/copies.h"
#include "model/copy_list.h"
#include "model/return_data.h"
#include "ny94/fields.h"
#include "returns/return_records.h"
#include "screen/screenfile.h"
#include "tool/json_text.h"
#include "tool/return_json.h"

namespace ny94::tool {
namespace {

using nlohmann::json;
using Bytes = std::vector<uint8_t>;

constexpr int kLetterLines = 120;
constexpr int kLetterLineWidth = 65;

// A refusal on its way out: the place and what is wrong there.
struct Refusal {
  std::string text;
};

[[noreturn]] void refuse(const std::string& where, const std::string& what) { throw Refusal{where + ": " + what}; }

int64_t integer(const json& object, const char* name, const std::string& where, int64_t low, int64_t high,
                const int64_t* fallback = nullptr) {
  const auto it = object.find(name);
  if (it == object.end()) {
    if (fallback) return *fallback;
    refuse(where, std::string("needs \"") + name + "\"");
  }
  if (!it->is_number_integer()) refuse(where + "." + name, "needs a whole number");
  const int64_t v = it->get<int64_t>();
  if (v < low || v > high) {
    refuse(where + "." + name, std::to_string(v) + " is not from " + std::to_string(low) + " to " + std::to_string(high));
  }
  return v;
}

std::string text(const json& object, const char* name, const std::string& where, size_t width, bool optional = false) {
  const auto it = object.find(name);
  if (it == object.end()) {
    if (optional) return std::string();
    refuse(where, std::string("needs \"") + name + "\"");
  }
  if (!it->is_string()) refuse(where + "." + name, "needs a text");
  std::string out;
  if (!code_page_text(it->get<std::string>(), out)) refuse(where + "." + name, "has a character the return cannot hold");
  if (out.size() > width) refuse(where + "." + name, "is longer than " + std::to_string(width) + " characters");
  return out;
}

void known_members(const json& object, const std::string& where, std::initializer_list<const char*> names) {
  if (!object.is_object()) refuse(where, "needs an object");
  for (const auto& item : object.items()) {
    bool known = false;
    for (const char* n : names) known = known || item.key() == n;
    if (!known) refuse(where, "unknown member \"" + item.key() + "\"");
  }
}

void put16(Bytes& out, int v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(Bytes& out, int64_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The value bytes of one field, checked against what the field holds.
Bytes field_value(const json& value, const returns::FieldShape& shape, const std::string& where) {
  Bytes out;
  const int code = shape.type & screen::kTypeMask;
  if (code == screen::kTypeText || code >= 12 || code == screen::kTypeChar || code == screen::kTypeYesNo) {
    if (!value.is_string()) refuse(where, "needs a text");
    std::string t;
    if (!code_page_text(value.get<std::string>(), t)) refuse(where, "has a character the return cannot hold");
    if (code == screen::kTypeChar || code == screen::kTypeYesNo) {
      if (t.size() > 1) refuse(where, "holds one character");
      // A switch never set holds a NUL.
      if (code == screen::kTypeYesNo && !t.empty() && t != "Y" && t != "N" && t != "_" && t[0] != '\0') {
        refuse(where, "needs \"Y\", \"N\" or \"_\"");
      }
      out.push_back(static_cast<uint8_t>(t.empty() ? ' ' : t[0]));
      return out;
    }
    if (t.size() > shape.width) refuse(where, "is longer than the field's " + std::to_string(shape.width) + " places");
    t.resize(shape.width, ' ');
    out.assign(t.begin(), t.end());
    out.push_back(0);
    return out;
  }
  if (!value.is_number_integer()) refuse(where, code == screen::kTypeInteger ? "needs a whole number" : "needs an amount in cents (a whole number)");
  const int64_t v = value.get<int64_t>();
  if (code == screen::kTypeInteger) {
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) {
      refuse(where, std::to_string(v) + " is beyond what the field holds (-32768 to 32767)");
    }
    put16(out, static_cast<int>(v));
    return out;
  }
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
    refuse(where, std::to_string(v) + " is beyond what the field holds (32 bits of cents)");
  }
  put32(out, v);
  return out;
}

void append_fields(Bytes& out, const json& fields, int form, const returns::FieldShape* shapes, size_t count,
                   const std::string& where) {
  if (!fields.is_array()) refuse(where, "needs a list");
  const char* const* names = fields::kFieldNames[form];
  int last = -1;
  for (size_t k = 0; k < fields.size(); ++k) {
    const std::string at = where + "[" + std::to_string(k) + "]";
    const json& f = fields[k];
    known_members(f, at, {"index", "name", "type", "value", "flag"});
    const int index = static_cast<int>(integer(f, "index", at, 0, static_cast<int64_t>(count) - 1));
    if (index <= last) refuse(at + ".index", "fields go in increasing index, each once");
    last = index;
    const returns::FieldShape& shape = shapes[index];
    const char* own = names ? names[index] : "";
    const auto name = f.find("name");
    if (name != f.end() && (!name->is_string() || name->get<std::string>() != own)) {
      refuse(at + ".name", "field " + std::to_string(index) + " of form " + std::to_string(form) + " is named \"" + own + "\"");
    }
    const char letter = screen::type_letter(shape.type);
    const auto type = f.find("type");
    if (type != f.end() && (!type->is_string() || type->get<std::string>() != std::string(1, letter))) {
      refuse(at + ".type", "field " + std::to_string(index) + " of form " + std::to_string(form) + " has type \"" +
                               std::string(1, letter) + "\"");
    }
    const int64_t no_flag = 0;
    const int flag = static_cast<int>(integer(f, "flag", at, 0, 255, &no_flag));
    const auto value = f.find("value");
    // A field without a place holds nothing: the file gives it a record
    // only for its flag, as the program writes it.
    const bool unbound = value == f.end() || value->is_null();
    if (unbound && flag == 0) continue;
    const bool text_kind = (shape.type & screen::kTypeMask) == screen::kTypeText;
    const Bytes v = unbound ? Bytes(text_kind ? 0 : static_cast<size_t>(screen::value_size(shape.type, shape.width)), 0)
                            : field_value(*value, shape, at + ".value");
    put16(out, returns::kFieldRecordBase + static_cast<int>(v.size()));
    out.push_back(static_cast<uint8_t>(returns::kRecordField));
    put16(out, index);
    out.push_back(shape.type);
    out.push_back(static_cast<uint8_t>(flag));
    out.insert(out.end(), v.begin(), v.end());
  }
}

void append_document(Bytes& out, const json& doc, char type, const std::string& where) {
  if (doc.is_null()) return;
  if (!doc.is_array() || doc.size() != kLetterLines) refuse(where, "needs null or a list of 120 lines");
  put16(out, returns::kBlockRecordLength);
  out.push_back(static_cast<uint8_t>(type));
  for (size_t n = 0; n < doc.size(); ++n) {
    const std::string at = where + "[" + std::to_string(n) + "]";
    if (!doc[n].is_string()) refuse(at, "needs a text");
    std::string line;
    if (!code_page_text(doc[n].get<std::string>(), line)) refuse(at, "has a character the return cannot hold");
    if (line.size() > kLetterLineWidth) refuse(at, "is longer than 65 characters");
    line.resize(kLetterLineWidth, ' ');
    out.insert(out.end(), line.begin(), line.end());
    out.push_back(0);
  }
}

void build(const json& doc, const returns::FormShapes& shapes, BuiltReturn& built) {
  known_members(doc, "the return", {"schema", "saved", "description", "fee", "copies", "posting", "letter", "statement"});
  const int64_t schema = kJsonSchema;
  if (integer(doc, "schema", "the return", kJsonSchema, kJsonSchema, &schema) != kJsonSchema) refuse("schema", "unknown");
  const std::string saved = text(doc, "saved", "the return", returns::kDateSize + returns::kTimeSize, true);
  if (!saved.empty() && saved.size() != returns::kDateSize + returns::kTimeSize) {
    refuse("saved", "needs the header's 13 characters of date and time, or \"\"");
  }
  built.file.stamp = saved;
  Bytes& out = built.bytes;
  out.clear();
  put16(out, returns::kHeaderRecordLength);
  out.push_back(static_cast<uint8_t>(returns::kRecordHeader));
  std::string head = "00/00/0000:00" + text(doc, "description", "the return", returns::kDescriptionSize);
  head.resize(returns::kDateSize + returns::kTimeSize + returns::kDescriptionSize, ' ');
  out.insert(out.end(), head.begin(), head.end());

  const auto copies = doc.find("copies");
  if (copies == doc.end() || !copies->is_array() || copies->empty()) refuse("copies", "needs a list with the main return first");
  if (copies->size() > static_cast<size_t>(model::kMaxCopies)) {
    refuse("copies", std::to_string(copies->size()) + " copies: a return holds " + std::to_string(model::kMaxCopies));
  }
  std::vector<model::CopyEntry> entries;
  built.file.temp_positions.clear();
  for (size_t i = 0; i < copies->size(); ++i) {
    const std::string where = "copies[" + std::to_string(i) + "]";
    const json& c = (*copies)[i];
    known_members(c, where, {"index", "form", "copy", "parent_form", "parent_copy", "parent_line", "second_line", "label",
                             "next", "level", "copy_description", "temp_position", "fields"});
    const int64_t own_index = static_cast<int64_t>(i);
    integer(c, "index", where, own_index, own_index, &own_index);
    model::CopyEntry e;
    e.form = static_cast<uint8_t>(integer(c, "form", where, 1, screen::kFormCount - 1));
    if (i == 0 && !base::is_main_form(e.form)) refuse(where + ".form", "the first copy is the main return (form 1, 2 or 3)");
    if (i > 0 && base::is_main_form(e.form)) refuse(where + ".form", "a return has one main form");
    if (shapes[e.form].empty()) refuse(where + ".form", "form " + std::to_string(e.form) + " has no fields");
    e.copy_number = static_cast<uint8_t>(integer(c, "copy", where, 0, 255));
    e.parent_form = static_cast<uint8_t>(integer(c, "parent_form", where, 0, screen::kFormCount - 1));
    e.parent_copy = static_cast<uint8_t>(integer(c, "parent_copy", where, 0, model::kMaxCopyIndex));
    e.parent_line = static_cast<uint8_t>(integer(c, "parent_line", where, 0, 255));
    const int64_t zero = 0;
    e.second_parent_line = static_cast<uint8_t>(integer(c, "second_line", where, 0, 255, &zero));
    // Three characters and a NUL as the program makes it; four when a file
    // had them.
    const std::string label = text(c, "label", where, e.label.size(), true);
    e.label.fill(0);
    std::memcpy(e.label.data(), label.data(), label.size());
    for (const model::CopyEntry& other : entries) {
      if (other.form == e.form && other.copy_number == e.copy_number) {
        refuse(where, "a second copy " + std::to_string(e.copy_number) + " of form " + std::to_string(e.form));
      }
    }
    int64_t level = 0;
    if (i > 0) {
      const model::CopyEntry* parent = nullptr;
      for (const model::CopyEntry& other : entries) {
        if (other.form == e.parent_form && other.copy_number == e.parent_copy) parent = &other;
      }
      if (!parent) {
        refuse(where, "its parent, copy " + std::to_string(e.parent_copy) + " of form " + std::to_string(e.parent_form) +
                          ", comes before it nowhere in the list");
      }
      if (e.parent_line >= shapes[e.parent_form].size()) {
        refuse(where + ".parent_line", "form " + std::to_string(e.parent_form) + " has no field " + std::to_string(e.parent_line));
      }
      level = parent->level + 1;
    } else if (e.parent_form != 0 || e.parent_copy != 0 || e.parent_line != 0) {
      refuse(where, "the main return hangs on no parent (0, 0, 0)");
    }
    e.level = static_cast<uint8_t>(integer(c, "level", where, 0, 255, &level));
    const int64_t no_next = 0;
    e.next_copy = static_cast<uint8_t>(integer(c, "next", where, 0, model::kMaxCopyIndex, &no_next));
    std::string description = text(c, "copy_description", where, e.description.size(), true);
    description.resize(e.description.size(), ' ');
    std::memcpy(e.description.data(), description.data(), e.description.size());
    const int64_t none = -1;
    e.temp_position = static_cast<int32_t>(
        integer(c, "temp_position", where, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), &none));
    if (c.contains("temp_position")) built.file.temp_positions.push_back(e.temp_position);
    entries.push_back(e);

    put16(out, returns::kCopyRecordLength);
    out.push_back(static_cast<uint8_t>(returns::kRecordCopy));
    const auto bytes = e.bytes();
    out.insert(out.end(), bytes.begin(), bytes.end());
    const auto fields = c.find("fields");
    if (fields == c.end()) refuse(where, "needs \"fields\"");
    append_fields(out, *fields, e.form, shapes[e.form].data(), shapes[e.form].size(), where + ".fields");
  }
  // Positions are kept only when every copy gives one.
  if (built.file.temp_positions.size() != entries.size()) built.file.temp_positions.clear();

  put16(out, returns::kBlockRecordLength);
  out.push_back(static_cast<uint8_t>(returns::kRecordFee));
  put32(out, integer(doc, "fee", "the return", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  const auto posting = doc.find("posting");
  if (posting == doc.end() || !posting->is_array() || posting->size() != static_cast<size_t>(model::kPostingAreaSize)) {
    refuse("posting", "needs the posting area's " + std::to_string(model::kPostingAreaSize) + " bytes");
  }
  put16(out, returns::kBlockRecordLength);
  out.push_back(static_cast<uint8_t>(returns::kRecordPosting));
  for (size_t k = 0; k < posting->size(); ++k) {
    const json& b = (*posting)[k];
    if (!b.is_number_integer() || b.get<int64_t>() < 0 || b.get<int64_t>() > 255) {
      refuse("posting[" + std::to_string(k) + "]", "needs a byte (0 to 255)");
    }
    out.push_back(static_cast<uint8_t>(b.get<int64_t>()));
  }
  append_document(out, doc.value("letter", json()), returns::kRecordLetter, "letter");
  append_document(out, doc.value("statement", json()), returns::kRecordStatement, "statement");
}

}  // namespace

bool build_return(const std::string& json_text, const returns::FormShapes& shapes, BuiltReturn& out, std::string& error) {
  json doc;
  try {
    doc = json::parse(json_text);
  } catch (const json::parse_error& e) {
    error = "not JSON: byte " + std::to_string(e.byte);
    return false;
  }
  try {
    build(doc, shapes, out);
  } catch (const Refusal& r) {
    error = r.text;
    return false;
  }
  return true;
}

}  // namespace ny94::tool
