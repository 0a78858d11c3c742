// Print layouts written as bytes for the tests: literal text, commands with
// their argument bytes, section markers.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/layout_codes.h"

namespace ny94::test {

inline std::string section(char mode) { return std::string("//") + mode; }
inline std::string cmd(uint8_t code, std::initializer_list<uint8_t> args = {}) {
  std::string out(1, static_cast<char>(code));
  for (uint8_t a : args) out += static_cast<char>(a);
  return out;
}
inline std::string keyword(uint8_t code, std::string_view name) { return cmd(code) + std::string(name) + "*"; }
inline std::string page_start(char page) { return cmd(layout::kPageStart, {static_cast<uint8_t>(page)}); }
inline const std::string kLineEnd = cmd(layout::kLineEnd);
inline const std::string kPageEnd = cmd(layout::kPageEnd);

inline void write_layout(const std::filesystem::path& dir, const std::string& name, const std::string& bytes) {
  std::ofstream(dir / name, std::ios::binary) << bytes;
}

}  // namespace ny94::test
