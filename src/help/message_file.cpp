#include "help/message_file.h"

#include "help/help_text.h"
#include "platform/file_read.h"
#include "screen/text.h"

namespace ny94::help {

std::optional<std::vector<std::string>> find_message(std::FILE* file, std::string_view code) {
  const std::string header = "#" + std::string(code);
  std::string line;
  while (screen::read_line(file, line)) {
    if (line != header) continue;
    std::vector<std::string> lines;
    while (screen::read_line(file, line) && !line.starts_with('#')) lines.push_back(line);
    return lines;
  }
  return std::nullopt;
}

bool write_message(platform::Drives& drives, std::string& report, std::string_view code, std::string_view detail) {
  const std::string name(kMessageFile);
  std::FILE* file = drives.open(name, "rb");
  if (file == nullptr) file = drives.open("B:" + name, "rb");
  // A message file far larger than its messages can be is damaged: as missing.
  constexpr size_t kMaxMessageFileSize = 1024 * 1024;
  if (file != nullptr && !platform::size_within(file, kMaxMessageFileSize)) {
    std::fclose(file);
    file = nullptr;
  }
  if (file == nullptr) {
    report.append(kMessageFileMissing);
    report += static_cast<char>(kLineEnd);
    return true;
  }
  const auto lines = find_message(file, code);
  std::fclose(file);
  if (!lines) return false;
  for (const std::string& l : *lines) {
    report += l;
    report += static_cast<char>(kLineEnd);
  }
  std::string d(detail);
  screen::trim_right(d);
  if (!d.empty()) {
    report += "  (" + d + ")";
    report += static_cast<char>(kLineEnd);
  }
  report += ' ';
  report += static_cast<char>(kLineEnd);
  return true;
}

}  // namespace ny94::help
