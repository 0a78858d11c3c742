// Small screen files built byte by byte, and a screen layer on a headless
// machine whose drives C:, A: and B: are fresh temporary directories.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "../support/temp_dir.h"
#include "platform/headless_console.h"
#include "platform/machine.h"
#include "screen/screenfile.h"
#include "screen/ui.h"

namespace ny94::test {

using Bytes = std::vector<uint8_t>;

inline Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

inline Bytes page(int n) { return {0x2D, static_cast<uint8_t>(n)}; }

inline Bytes text_line(int row, int column, std::string_view text, int selector = 0,
                       bool menu_item = false) {
  Bytes out = {static_cast<uint8_t>(row), static_cast<uint8_t>(column),
               static_cast<uint8_t>((menu_item ? 11 : 10) | selector << 4)};
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(0xFF);
  return out;
}

// kind = type code | flag << 4; width_byte = width | 80h when protected;
// linked < 0 writes no linked form (and so no code string).
inline Bytes field(int row, int column, int kind, int width_byte, int linked = -1,
                   std::string_view code = "") {
  Bytes out = {static_cast<uint8_t>(row), static_cast<uint8_t>(column),
               static_cast<uint8_t>(kind), static_cast<uint8_t>(width_byte)};
  if (linked >= 0) {
    out.push_back(static_cast<uint8_t>(linked));
    out.insert(out.end(), code.begin(), code.end());
  }
  out.push_back(0xFF);
  return out;
}

// One page of n fields of the same kind, one per row.
inline Bytes page_of_fields(int n, int kind = screen::kTypeMoney, int width = 10) {
  Bytes out = page(1);
  for (int i = 0; i < n; ++i) {
    const Bytes f = field(1 + i % 25, 1, kind, width);
    out.insert(out.end(), f.begin(), f.end());
  }
  return out;
}

// A screen file of forms 1 .. 26: the header of 27 offsets, then each form's
// data ended by "~" (the last one left open at the end of the file when
// `close_last` is false).
struct ScreenFile {
  Bytes bytes;
  std::map<int, uint32_t> offsets;
};

inline ScreenFile screen_file(const std::map<int, Bytes>& forms, bool close_last = true) {
  ScreenFile file;
  file.bytes.assign(27 * 4, 0);
  size_t n = 0;
  for (const auto& [form, data] : forms) {
    const auto offset = static_cast<uint32_t>(file.bytes.size());
    file.offsets[form] = offset;
    for (int i = 0; i < 4; ++i) file.bytes[4 * (form - 1) + i] = static_cast<uint8_t>(offset >> (8 * i));
    file.bytes.insert(file.bytes.end(), data.begin(), data.end());
    if (close_last || ++n < forms.size()) file.bytes.push_back(0x7E);
  }
  return file;
}

inline void write_file(const std::string& dir, const std::string& name, const Bytes& bytes) {
  std::ofstream out(dir + "/" + name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void write_text(const std::string& dir, const std::string& name, const std::string& text) {
  write_file(dir, name, Bytes(text.begin(), text.end()));
}

// Everything a test of one screen's structures wants to compare, as text.
inline std::string dump(const std::vector<uint8_t>& text, const std::vector<screen::TextLine>& lines,
                        const std::vector<screen::FieldDesc>& fields) {
  std::ostringstream out;
  for (const auto& l : lines) {
    out << "line " << int(l.row_byte) << ',' << int(l.column) << ' '
        << reinterpret_cast<const char*>(text.data() + l.text) << '\n';
  }
  for (const auto& f : fields) {
    out << "field " << int(f.row) << ',' << int(f.column) << " type " << int(f.type) << " width "
        << int(f.width) << " linked " << int(f.linked_form) << " code " << f.has_code << f.code
        << " value " << static_cast<const void*>(f.value) << '\n';
  }
  return out.str();
}

inline std::string dump(const screen::ScreenBuffers& b) { return dump(b.text, b.lines, b.fields); }

struct ScreenFixture {
  ScreenFixture() {
    machine.console = std::make_unique<platform::HeadlessConsole>();
    machine.drives = platform::Drives("C=" + c.str() + ";A=" + a.str() + ";B=" + b.str());
    for (int form = 0; form < screen::kFormCount; ++form) {
      s.forms[form].record_size = screen::kRecordSizes[form];
    }
  }

  // Writes VO94.S94 into `dir` and gives the forms their screen offsets.
  void install(const std::string& dir, const std::map<int, Bytes>& forms, bool close_last = true) {
    const ScreenFile file = screen_file(forms, close_last);
    write_file(dir, "VO94.S94", file.bytes);
    for (const auto& [form, offset] : file.offsets) s.forms[form].screen_offset = offset;
  }
  void install(const std::map<int, Bytes>& forms) { install(c.str(), forms); }

  TempDir c, a, b;
  platform::Machine machine;
  screen::Ui ui{machine};
  screen::Screen s{ui};
};

}  // namespace ny94::test
