// The loaded printer driver: control strings A to O, the driver's number
// lists and the setup bytes.  Rebuilt by the printing subsystem whenever a
// driver is loaded (never stored in the options file); kept beside the print
// settings so that everything that prints (forms, letters, help) sends the
// same codes.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ny94::settings {

constexpr int kControlStrings = 15;     // A .. O
constexpr int kUserControlStrings = 11; // A .. K: the manual code grid
constexpr int kNumberTableSize = 1247;
constexpr int kNumberLists = 38;        // list 0 (unused lines) and 1 .. 37
constexpr uint16_t kListEnd = 9999;
// The key characters of number lists 1 to 37, in list order.
constexpr std::string_view kNumberListKeys = "PQRSTUVWab!@Z1%2^c6XY7908d35$4#efghij";

struct PrinterCodes {
  // Each string keeps every byte the driver gave it, padded with NUL bytes
  // to at least five; it is sent up to its first NUL.
  std::array<std::string, kControlStrings> strings{};
  // Every list ends with kListEnd; list_start[n] is where list n begins in
  // the table (-1: the driver has no such list).
  std::array<uint16_t, kNumberTableSize> numbers{};
  int numbers_used = 0;
  std::array<int16_t, kNumberLists> list_start{};
  // The setup string translated to bytes (sent up to its first NUL).
  std::string setup_bytes;

  // The bytes of control string A + index sent to the printer.
  std::string_view sent(int index) const {
    if (index < 0 || index >= kControlStrings) return {};
    const std::string& s = strings[static_cast<size_t>(index)];
    return std::string_view(s.data(), s.find('\0') == std::string::npos ? s.size() : s.find('\0'));
  }
  std::string_view sent(char letter) const { return sent(letter - 'A'); }
  std::string_view setup() const {
    const size_t end = setup_bytes.find('\0');
    return std::string_view(setup_bytes).substr(0, end == std::string::npos ? setup_bytes.size() : end);
  }
};

}  // namespace ny94::settings
