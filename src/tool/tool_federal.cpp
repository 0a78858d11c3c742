#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <vector>
#include <nlohmann/json.hpp>
#include <string>

#include "import/federal_file.h"
#include "import/federal_forms.h"
#include "platform/cp437.h"
#include "platform/file_read.h"
#include "platform/safe_file.h"
#include "tool/federal_commands.h"
#include "tool/tool.h"

namespace ny94::tool {
namespace {

using nlohmann::json;
using import::Kind;

// A federal return's figures are a few kilobytes of JSON.
constexpr size_t kMaxJsonSize = 1u << 20;

// Largest amount a 32-bit count of cents holds, in dollars.
constexpr double kMaxDollars = 21474836.47;

std::string kind_wanted(Kind kind) {
  switch (kind) {
    case Kind::kText: return "a text";
    case Kind::kChar:
    case Kind::kYesNo: return "a text of one character";
    case Kind::kCount: return "a whole number";
    case Kind::kAmount: return "an amount in dollars and cents (a number)";
  }
  return "a value";
}

// The text in the return's character set (code page 437); false for a
// character the return cannot hold or a control character.
bool to_code_page(const std::string& utf8, std::string& out) {
  std::string_view rest = utf8;
  while (!rest.empty()) {
    const platform::Utf8Char c = platform::decode_utf8(rest);
    if (!c.valid || c.length == 0 || c.code_point < 32 || c.code_point == 127) return false;
    const uint8_t byte = platform::unicode_to_cp437(c.code_point);
    if (byte == 0) return false;
    out.push_back(static_cast<char>(byte));
    rest.remove_prefix(c.length);
  }
  return true;
}

bool ends_with(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// What the federal form allows in a field beyond its kind: the codes of a
// one-character field, the range of a count.  Counts are two-digit boxes
// on the federal forms; months lived at home are 0 to 12.
struct Allowed {
  std::string_view codes;   // one-character fields; empty: any
  int64_t lowest = 0, highest = 99;
};

Allowed allowed_values(int form_code, const import::FederalField& field) {
  const std::string_view name = field.name;
  if (name == "filing_status") return {form_code == import::fed::k1040EZ ? "12" : "12345"};
  if (name == "owner") return {"123"};
  if (ends_with(name, "_relationship")) return {"123"};
  if (ends_with(name, "_months")) return {{}, 0, 12};
  return {};
}

// Writes one field; false with `error` set when the value is of the wrong
// kind or outside what the federal form allows.
bool write_field(import::FederalWriter& w, int form_code, const import::FederalField& field, const json& value,
                 std::string& error) {
  const Allowed allowed = allowed_values(form_code, field);
  const std::string wanted = "needs " + kind_wanted(field.kind);
  switch (field.kind) {
    case Kind::kText:
    case Kind::kChar:
    case Kind::kYesNo: {
      if (!value.is_string()) break;
      std::string text;
      if (!to_code_page(value.get<std::string>(), text)) {
        error = "has a character the return cannot hold";
        return false;
      }
      if (field.kind != Kind::kText && text.size() != 1) break;
      if (text.size() > 80) {
        error = "is longer than 80 characters";
        return false;
      }
      if (field.kind == Kind::kYesNo && text != "Y" && text != "N") {
        error = "needs \"Y\" or \"N\"";
        return false;
      }
      if (field.kind == Kind::kChar && !allowed.codes.empty() && allowed.codes.find(text[0]) == std::string_view::npos) {
        error = "needs one of";
        for (const char c : allowed.codes) error += std::string(" \"") + c + "\"";
        return false;
      }
      w.text(field.number, static_cast<uint8_t>(field.kind), text);
      return true;
    }
    case Kind::kCount: {
      if (!value.is_number_integer()) break;
      // A count too large for 64 bits is read as unsigned: never in range.
      const bool in_range = value.is_number_unsigned() ? value.get<uint64_t>() <= static_cast<uint64_t>(allowed.highest)
                                                       : value.get<int64_t>() >= allowed.lowest && value.get<int64_t>() <= allowed.highest;
      if (!in_range) {
        error = "needs a whole number from " + std::to_string(allowed.lowest) + " to " + std::to_string(allowed.highest);
        return false;
      }
      w.count(field.number, static_cast<int16_t>(value.get<int64_t>()));
      return true;
    }
    case Kind::kAmount: {
      if (!value.is_number()) break;
      const double dollars = value.get<double>();
      const double cents = std::round(dollars * 100.0);
      if (std::fabs(dollars) > kMaxDollars) {
        error = "is larger than any amount the return holds";
        return false;
      }
      if (std::fabs(dollars * 100.0 - cents) > 1e-6) {
        error = "has more than two decimals";
        return false;
      }
      w.amount(field.number, static_cast<int32_t>(cents));
      return true;
    }
  }
  error = wanted;
  return false;
}

}  // namespace

std::string federal_file_from_json(const std::string& text, std::string& error) {
  // A key given twice in one object would silently replace the first (a
  // second "forms" empties the return): refused wherever it stands.
  std::vector<std::set<std::string>> keys;
  std::string duplicate;
  const json::parser_callback_t no_twice = [&keys, &duplicate](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start) keys.emplace_back();
    if (event == json::parse_event_t::object_end && !keys.empty()) keys.pop_back();
    if (event == json::parse_event_t::key && !keys.empty() && !keys.back().insert(parsed.get<std::string>()).second &&
        duplicate.empty())
      duplicate = parsed.get<std::string>();
    return true;
  };
  const json doc = json::parse(text, no_twice, false);
  if (doc.is_discarded()) {
    error = "not a JSON document";
    return {};
  }
  if (!duplicate.empty()) {
    error = "the key \"" + duplicate + "\" is given twice in one object";
    return {};
  }
  if (!doc.is_object()) {
    error = "the document must be an object with \"name\" and \"forms\"";
    return {};
  }
  for (const auto& [key, value] : doc.items()) {
    if (key != "name" && key != "forms") {
      error = "unknown key \"" + key + "\" (the document has \"name\" and \"forms\")";
      return {};
    }
  }
  import::FederalWriter w;
  if (doc.contains("name")) {
    if (!doc["name"].is_string()) {
      error = "\"name\" needs a text";
      return {};
    }
    std::string name;
    if (!to_code_page(doc["name"].get<std::string>(), name)) {
      error = "\"name\" has a character the return cannot hold";
      return {};
    }
    if (name.size() > import::kHeaderNameSize) {
      error = "\"name\" is longer than its " + std::to_string(import::kHeaderNameSize) + " places";
      return {};
    }
    w.header(name);
  }
  if (!doc.contains("forms") || !doc["forms"].is_array()) {
    error = "\"forms\" needs a list of forms";
    return {};
  }
  std::map<int, int> copies;
  int position = 0;
  for (const json& entry : doc["forms"]) {
    ++position;
    const std::string where = "form " + std::to_string(position);
    if (!entry.is_object() || !entry.contains("form") || !entry["form"].is_string()) {
      error = where + ": needs \"form\" with a form name";
      return {};
    }
    const std::string name = entry["form"].get<std::string>();
    const import::FederalForm* form = import::federal_form(name);
    if (!form) {
      error = where + ": unknown form \"" + name + "\"";
      return {};
    }
    for (const auto& [key, value] : entry.items()) {
      if (key != "form" && key != "fields") {
        error = where + " (" + name + "): unknown key \"" + key + "\" (a form has \"form\" and \"fields\")";
        return {};
      }
    }
    w.form(form->code, ++copies[form->code]);
    if (!entry.contains("fields")) continue;
    if (!entry["fields"].is_object()) {
      error = where + " (" + name + "): \"fields\" needs an object of field names and values";
      return {};
    }
    // Written in field order, so the owner code (field 0) comes before the
    // amounts it decides.
    std::map<int, std::pair<const import::FederalField*, const json*>> ordered;
    for (const auto& [field_name, value] : entry["fields"].items()) {
      const import::FederalField* field = import::federal_field(*form, field_name);
      if (!field) {
        error = where + " (" + name + "): unknown field \"" + field_name + "\"";
        return {};
      }
      ordered[field->number] = {field, &value};
    }
    for (const auto& [number, entry_value] : ordered) {
      const auto [field, value_ptr] = entry_value;
      const json& value = *value_ptr;
      const std::string field_name(field->name);
      std::string why;
      if (!write_field(w, form->code, *field, value, why)) {
        error = where + " (" + name + "): field \"" + field_name + "\" " + why;
        return {};
      }
    }
  }
  w.end();
  return w.bytes();
}

namespace {

int refuse(const std::string& what) {
  std::fprintf(stderr, "ny94tool: %s\n", what.c_str());
  return kExitProblems;
}

}  // namespace

int run_federal_json(const std::string& in, const std::string& out) {
  // Refused before anything is read or written.
  if (const std::string why = platform::unwritable_target(out); !why.empty()) return refuse(out + ": " + why);
  std::string text, error;
  if (!platform::read_regular_file(in, kMaxJsonSize, "a JSON document", text, error)) return refuse(in + ": " + error);
  const std::string bytes = federal_file_from_json(text, error);
  if (bytes.empty()) return refuse(in + ": " + error);
  // Written without a name beside the target and linked into place whole.
  if (!platform::replace_file(out, bytes, error)) return refuse(out + ": " + error);
  return kExitOk;
}

}  // namespace ny94::tool
