#include "preview.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/headless_console.h"
#include "platform/machine.h"
#include "screen/menu.h"
#include "screen/screenfile.h"
#include "screen/ui.h"

namespace ny94::data {
namespace {

namespace fs = std::filesystem;

constexpr int kHeaderOffsets = 27;

bool read_offset(const std::string& path, int form, uint32_t& offset) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  std::array<unsigned char, kHeaderOffsets * 4> header{};
  const bool ok = std::fread(header.data(), 1, header.size(), f) == header.size();
  std::fclose(f);
  if (!ok) return false;
  offset = 0;
  for (int i = 3; i >= 0; --i) offset = offset << 8 | header[static_cast<size_t>((form - 1) * 4 + i)];
  return true;
}

// Empty values for every field: the forms' fields are bound to the records,
// the menus' get places of their own here.
void blank_values(screen::ScreenBuffers& buffers, std::vector<std::array<uint8_t, 130>>& places) {
  places.resize(buffers.fields.size());
  for (size_t i = 0; i < buffers.fields.size(); ++i) {
    screen::FieldDesc& f = buffers.fields[i];
    if (f.value == nullptr) f.value = places[i].data();
    switch (f.type_code()) {
      case screen::kTypeText:
        std::fill(f.value, f.value + f.width, ' ');
        f.value[f.width] = 0;
        break;
      case screen::kTypeChar:
      case screen::kTypeYesNo:
        f.value[0] = ' ';
        break;
      case screen::kTypeInteger:
        f.value[0] = f.value[1] = 0;
        break;
      default:
        std::fill(f.value, f.value + 4, 0);
        break;
    }
  }
}

}  // namespace

bool preview_page(const std::string& host_path, int form, int page, std::string& text, std::string& error) {
  if (form < 0 || form > 26) {
    error = "form " + std::to_string(form) + " is not 1 to 26";
    return false;
  }
  std::error_code ec;
  const fs::path absolute = fs::absolute(host_path, ec);
  platform::Machine machine;
  machine.console = std::make_unique<platform::HeadlessConsole>();
  const std::string dos_path = machine.drives.dos_path_of(absolute.string());
  screen::Ui ui(machine);
  screen::Screen s(ui);
  if (form == 0) ui.menu_file = absolute.filename().string();
  if (form > 0 && !read_offset(absolute.string(), form, s.forms[form].screen_offset)) {
    error = host_path + ": no header of screen offsets";
    return false;
  }
  if (dos_path.empty() || screen::parse_screen(s, form, dos_path) != 1) {
    error = host_path + ": cannot be read";
    return false;
  }
  if (page < 1 || page > s.forms[form].pages) {
    error = host_path + ": no page " + std::to_string(page) + " (pages 1 to " + std::to_string(s.forms[form].pages) + ")";
    return false;
  }
  std::vector<std::array<uint8_t, 130>> places;
  blank_values(form == 0 ? s.store.menus : s.store.forms, places);
  screen::draw_page(s, form, page, true);
  text = platform::screen_text(machine.video);
  return true;
}

}  // namespace ny94::data
