#include "letters/templates.h"

#include <cstdio>
#include <string>

#include "letters/sections.h"
#include "platform/drives.h"
#include "platform/file_read.h"
#include "platform/safe_file.h"
#include "screen/text.h"

namespace ny94::letters {

int load_section(platform::Drives& drives, Document& d, int start, char letter) {
  std::FILE* file = drives.open(template_file_name(letter), "r");
  // A section holds its name and 120 lines of 65 characters; a file far
  // larger is damaged and read as an empty section.
  constexpr size_t kMaxSectionSize = 64 * 1024;
  if (file != nullptr && !platform::size_within(file, kMaxSectionSize)) {
    std::fclose(file);
    return 1;
  }
  if (file == nullptr) return 1;
  std::string line;
  int last_text = start - 1;
  if (screen::read_line(file, line)) {  // the section name
    for (int n = start; n >= 1 && n <= kDocumentLines && screen::read_line(file, line); ++n) {
      set_line(d, n, line);
      if (!line_blank(d, n)) last_text = n;
    }
  }
  std::fclose(file);
  return last_text - start + 2;
}

int save_section(platform::Drives& drives, char letter, const Document& d) {
  const std::string host = drives.resolve(template_file_name(letter));
  std::string error;
  platform::SafeFile file;
  if (host.empty() || !file.open(host, error)) return 0;
  std::string text = section_name(letter) + "\n";
  for (int n = 1; n <= kDocumentLines; ++n) text += trimmed_line(d, n) + "\n";
  file.write(text);
  return file.commit(error) ? 1 : -1;
}

}  // namespace ny94::letters
