// Lines of a return named as the tool's commands name them: FORM.NAME for
// a main form or a form with one copy, FORM#COPY.NAME for a copy of a
// supporting form (form number as in the catalogue, copy number as the
// copy list numbers it, field name as `dump` prints it).
#pragma once
#include <string>
#include <string_view>

namespace ny94::model {
struct Session;
}

namespace ny94::tool {

struct FieldPath {
  int form = 0;
  int copy = 0;        // 0: not given
  std::string name;
};

// False with `error` set when the text is not of that shape.
bool parse_field_path(std::string_view text, FieldPath& path, std::string& error);

// A named line of the return in memory.
struct ReturnLine {
  int copy_index = 0;
  int form = 0;
  int field = 0;
};

// False with `error` naming what the return does not have (the form, the
// copy or the field).
bool find_line(const model::Session& forms, const FieldPath& path, ReturnLine& line, std::string& error);

}  // namespace ny94::tool
