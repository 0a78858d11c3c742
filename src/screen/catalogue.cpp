// The form catalogue NYFORMS.S94 and the header of the screen file, which
// together fill the form table at start-up.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "screen/screenfile.h"
#include "screen/text.h"
#include "screen/ui.h"

namespace ny94::screen {
namespace {

constexpr int kCatalogueFields = 5;
constexpr int kHeaderOffsets = 27;

std::FILE* open_program_file(Screen& s, const std::string& name) {
  platform::Drives& drives = s.ui.machine.drives;
  std::FILE* file = drives.open(name, "rb");
  return file != nullptr ? file : drives.open("B:" + name, "rb");
}

// "name,title,kind,copies,note," (anything after the fifth comma is
// ignored; a missing comma ends the last field at the end of the line).
void read_catalogue_line(const std::string& line, FormEntry& entry) {
  std::array<std::string, kCatalogueFields> fields;
  size_t start = 0;
  for (std::string& field : fields) {
    if (start > line.size()) break;
    const size_t comma = line.find(',', start);
    const size_t end = comma == std::string::npos ? line.size() : comma;
    field = line.substr(start, end - start);
    start = end + 1;
  }
  const FormEntry kept = entry;
  entry = FormEntry{};
  entry.page_base = kept.page_base;
  entry.page_base_assigned = kept.page_base_assigned;
  entry.name = fields[0];
  entry.title = fields[1];
  entry.kind = fields[2].empty() ? ' ' : fields[2][0];
  entry.max_copies = static_cast<uint8_t>(std::atoi(fields[3].c_str()));
  entry.note = fields[4];
}

uint32_t get32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

int load_catalogue(Screen& s) {
  std::FILE* catalogue = open_program_file(s, "NYFORMS.S94");
  if (catalogue == nullptr) return 0;
  std::string line;
  for (int form = 0; form < kFormCount && read_line(catalogue, line) != 0; ++form) {
    read_catalogue_line(line, s.forms[form]);
    s.store.cache[form].reset();
  }
  std::fclose(catalogue);

  std::FILE* screens = open_program_file(s, "VO94.S94");
  if (screens == nullptr) return 0;
  std::array<uint8_t, kHeaderOffsets * 4> header{};
  const size_t got = std::fread(header.data(), 1, header.size(), screens);
  std::fclose(screens);
  // A screen file too short for its header is not an installed one.
  if (got != header.size()) return 0;
  s.forms[0].screen_offset = 0;
  for (int form = 1; form < kFormCount; ++form) {
    s.forms[form].screen_offset = get32(header.data() + 4 * (form - 1));
  }
  for (int form = 0; form < kFormCount; ++form) s.forms[form].record_size = kRecordSizes[form];
  return 1;
}

}  // namespace ny94::screen
