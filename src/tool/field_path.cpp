#include "tool/field_path.h"

#include <charconv>
#include <cstring>

#include "base/forms.h"
#include "model/copies.h"
#include "model/session.h"
#include "ny94/fields.h"
#include "screen/screenfile.h"

namespace ny94::tool {
namespace {

bool number(std::string_view text, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

bool parse_field_path(std::string_view text, FieldPath& path, std::string& error) {
  const size_t dot = text.find('.');
  const std::string_view head = text.substr(0, dot);
  const size_t hash = head.find('#');
  if (dot == std::string_view::npos || dot + 1 == text.size() || !number(head.substr(0, hash), path.form) ||
      (hash != std::string_view::npos && (!number(head.substr(hash + 1), path.copy) || path.copy < 1))) {
    error = "'" + std::string(text) + "' is not FORM.NAME or FORM#COPY.NAME";
    return false;
  }
  path.name = std::string(text.substr(dot + 1));
  return true;
}

bool find_line(const model::Session& forms, const FieldPath& path, ReturnLine& line, std::string& error) {
  const std::string form_text = "form " + std::to_string(path.form);
  if (path.form < 1 || path.form >= screen::kFormCount) {
    error = "there is no " + form_text;
    return false;
  }
  const model::CopyList& list = forms.ret.copies;
  if (base::is_main_form(path.form)) {
    if (list.entries[0].form != path.form) {
      error = "the return is on form " + std::to_string(list.entries[0].form) + ", not " + form_text;
      return false;
    }
    if (path.copy > 1) {
      error = form_text + " is the main return: it has one copy";
      return false;
    }
    line.copy_index = 0;
  } else {
    const std::vector<int> copies = model::copies_of(forms, path.form);
    int found = -1;
    for (const int k : copies) {
      if (path.copy == 0 ? copies.size() == 1 : list.entries[static_cast<size_t>(k)].copy_number == path.copy) found = k;
    }
    if (found < 0) {
      if (copies.empty()) error = "the return has no copy of " + form_text;
      else if (path.copy == 0) error = form_text + " has " + std::to_string(copies.size()) + " copies: name one as " +
                                       std::to_string(path.form) + "#COPY." + path.name;
      else error = "the return has no copy " + std::to_string(path.copy) + " of " + form_text;
      return false;
    }
    line.copy_index = found;
  }
  line.form = path.form;
  const char* const* names = fields::kFieldNames[path.form];
  for (int i = 0; names && names[i]; ++i) {
    if (path.name == names[i] && *names[i]) {
      line.field = i;
      return true;
    }
  }
  error = form_text + " has no field '" + path.name + "'";
  return false;
}

}  // namespace ny94::tool
