#include "base/text_trim.h"
#include "catalogue.h"

#include "lexer.h"

namespace ny94::data {
namespace {

std::vector<std::string_view> columns(std::string_view line) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    const size_t bar = line.find('|', start);
    out.push_back(base::trim_blanks(line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start)));
    if (bar == std::string_view::npos) return out;
    start = bar + 1;
  }
}

bool dos_name(std::string_view name) {
  if (name.empty() || name.size() > kMaxFormName || name[0] < 'A' || name[0] > 'Z') return false;
  for (char c : name) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// Printable ASCII without the comma that separates the fields.
bool plain_text(std::string_view text) {
  for (char c : text) {
    if (c < ' ' || c > '~' || c == ',') return false;
  }
  return true;
}

}  // namespace

bool parse_catalogue(std::string_view text, std::string_view file, std::vector<CatalogueEntry>& out, Diagnostics& d) {
  const size_t errors_before = d.list.size();
  out.clear();
  int line_number = 0;
  int last_line = 1;
  for (std::string_view raw : split_lines(text)) {
    ++line_number;
    const std::string_view line = base::trim_blanks(raw);
    if (line.empty() || line[0] == '#') continue;
    last_line = line_number;
    auto error = [&](std::string message) { d.error(file, line_number, std::move(message)); };
    const std::vector<std::string_view> c = columns(line);
    if (c.size() != 6) {
      error("expected \"FORM | NAME | TITLE | KIND | COPIES | NOTE\"");
      continue;
    }
    CatalogueEntry e;
    e.source_line = line_number;
    e.name = std::string(c[1]);
    e.title = std::string(c[2]);
    e.kind = std::string(c[3]);
    e.note = std::string(c[5]);
    const int expected = static_cast<int>(out.size());
    if (!parse_number(c[0], e.form) || e.form != expected) {
      error("form " + std::to_string(expected) + " expected here, forms go 0 to 26 in order");
      continue;
    }
    if (e.form >= kCatalogueForms) {
      error("the catalogue has forms 0 to 26 only");
      continue;
    }
    if (!dos_name(e.name)) {
      error("name \"" + e.name + "\" must be 1 to 8 capital letters and digits, beginning with a letter");
    }
    for (size_t i = 0; i < out.size(); ++i) {
      if (out[i].name == e.name) error("name \"" + e.name + "\" is already form " + std::to_string(i));
    }
    if (e.title.empty() || e.title.size() > kMaxFormTitle) {
      error("title must be 1 to " + std::to_string(kMaxFormTitle) + " characters");
    } else if (!out.empty() && e.title.size() > kMaxEntryTitle) {
      error("title of " + std::to_string(e.title.size()) + " characters runs into the return name on row 1 (" +
            std::to_string(kMaxEntryTitle) + " at most)");
    }
    if (e.kind.empty()) error("kind is empty");
    if (!parse_number(c[4], e.max_copies) || e.max_copies > 255) error("copies must be a number 0 to 255");
    for (const std::string* field : {&e.title, &e.kind, &e.note}) {
      if (!plain_text(*field)) {
        error("\"" + *field + "\" must be printable ASCII without commas");
        break;
      }
    }
    out.push_back(std::move(e));
  }
  if (d.list.size() == errors_before && out.size() != static_cast<size_t>(kCatalogueForms)) {
    d.error(file, last_line, "the catalogue lists " + std::to_string(out.size()) + " forms, not 27 (0 to 26)");
  }
  return d.list.size() == errors_before;
}

std::string encode_catalogue(const std::vector<CatalogueEntry>& entries) {
  std::string out;
  for (const CatalogueEntry& e : entries) {
    out += e.name + "," + e.title + "," + e.kind + "," + std::to_string(e.max_copies) + "," + e.note + ",\n";
  }
  return out;
}

}  // namespace ny94::data
