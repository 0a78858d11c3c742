#include "base/text_trim.h"
#include "letter_templates.h"

#include <map>
#include <string_view>

#include "letters/document.h"
#include "letters/sections.h"

namespace ny94::data {

namespace {

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(at, end - at));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    at = end + 1;
  }
  return lines;
}

char section_of(const std::string& name) {
  for (const letters::Section& s : letters::kSections) {
    if (base::trimmed_right(name) == s.name) return s.letter;
  }
  return 0;
}

}  // namespace

bool compile_letter_templates(const std::vector<const SourceFile*>& sources,
                              std::vector<std::pair<std::string, std::string>>& files, Diagnostics& d) {
  const size_t errors_before = d.list.size();
  std::map<char, std::string> built;
  std::map<char, std::string> source_of;
  for (const SourceFile* f : sources) {
    const std::vector<std::string> lines = lines_of(f->text);
    const char letter = lines.empty() ? 0 : section_of(lines[0]);
    if (letter == 0) {
      d.error(f->shown, 1, "the first line must be a section name (\"Letterhead Section\" ... \"Statement Body\")");
      continue;
    }
    if (source_of.contains(letter)) {
      d.error(f->shown, 1, std::string("section ") + letter + " already comes from " + source_of[letter]);
      continue;
    }
    source_of[letter] = f->shown;
    if (lines.size() - 1 > static_cast<size_t>(letters::kDocumentLines)) {
      d.error(f->shown, letters::kDocumentLines + 2, "a section holds at most 120 lines");
    }
    std::string out = letters::section_name(letter) + "\n";
    for (size_t i = 1; i < lines.size(); ++i) {
      const std::string line = base::trimmed_right(lines[i]);
      const int number = static_cast<int>(i) + 1;
      if (line.size() > static_cast<size_t>(letters::kLineWidth)) {
        d.error(f->shown, number, "longer than 65 characters");
      }
      for (char c : line) {
        if (c < ' ' || c > '~') {
          d.error(f->shown, number, "only printable ASCII characters print on every printer");
          break;
        }
      }
      out += line + "\n";
    }
    built[letter] = out;
  }
  if (d.list.size() != errors_before) return false;
  for (const auto& [letter, text] : built) files.emplace_back(letters::template_file_name(letter), text);
  return true;
}

}  // namespace ny94::data
