#include "print/driver.h"

#include <cstdio>
#include <string_view>

#include "base/message_numbers.h"
#include "platform/file_read.h"
#include "screen/menu.h"
#include "widgets/widgets.h"

namespace ny94::print {

namespace {

constexpr size_t kMinimumStringBytes = 5;

std::string_view value_of(std::string_view line) {
  const size_t equals = line.find('=');
  size_t at = equals == std::string_view::npos ? 0 : equals + 1;
  while (at < line.size() && line[at] == ' ') ++at;
  if (at < line.size() && line[at] == '"') ++at;
  return line.substr(at);
}

void add_number(settings::PrinterCodes& codes, uint16_t value) {
  // The last slot is kept for the end mark of the list being read.
  if (codes.numbers_used >= settings::kNumberTableSize - 1) return;
  codes.numbers[static_cast<size_t>(codes.numbers_used++)] = value;
}

void end_list(settings::PrinterCodes& codes) {
  if (codes.numbers_used >= settings::kNumberTableSize) return;
  codes.numbers[static_cast<size_t>(codes.numbers_used++)] = settings::kListEnd;
}

void read_number_list(settings::PrinterCodes& codes, int list, std::string_view value) {
  const int start = codes.numbers_used;
  uint32_t number = 0;
  for (char c : value) {
    if (c >= '0' && c <= '9') {
      number = (number * 10 + static_cast<uint32_t>(c - '0')) % 65536;
    } else if (c == ',') {
      add_number(codes, static_cast<uint16_t>(number));
      number = 0;
    }
  }
  if (start >= settings::kNumberTableSize) return;  // no room even for the mark
  end_list(codes);
  codes.list_start[static_cast<size_t>(list)] = static_cast<int16_t>(start);
}

void parse_line(std::string_view line, settings::PrinterCodes& codes) {
  const char key = line.empty() ? ' ' : line[0];
  const std::string_view value = value_of(line);
  if (key >= 'A' && key <= 'O') {
    std::string text(value.substr(0, value.find('"')));
    if (text.size() < kMinimumStringBytes) text.resize(kMinimumStringBytes, '\0');
    codes.strings[static_cast<size_t>(key - 'A')] = std::move(text);
    return;
  }
  read_number_list(codes, number_list_of(key), value);
}

}  // namespace

const char* driver_file_name(char printer_type) {
  switch (printer_type) {
    case '1': return "EPSON9.DRV";
    case '3': return "IBM9.DRV";
    case '4': return "IBM24.DRV";
    case '5':
    case '6': return "HP.DRV";
    default: return "EPSON24.DRV";
  }
}

std::string_view printer_name(char printer_type) {
  switch (printer_type) {
    case '1': return "Epson 9-pin";
    case '3': return "IBM 9-pin";
    case '4': return "IBM 24-pin";
    case '5': return "HP Laserjet";
    case '6': return "HP Deskjet";
    default: return "Epson 24-pin";
  }
}

std::string_view code_source_text(const settings::PrintSettings& p) {
  if (is_hp(p.printer_type)) return "N/A";
  return p.code_source == 'M' ? "Manually Set" : "Default Codes";
}

std::string port_name(char printer_port) {
  const char digit = printer_port >= '1' && printer_port <= '4' ? printer_port : '1';
  return std::string("LPT") + digit;
}

int number_list_of(char key) {
  const size_t at = settings::kNumberListKeys.find(key);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

void reset_codes(settings::PrinterCodes& codes) {
  for (std::string& s : codes.strings) s.assign(kMinimumStringBytes, '\0');
  codes.numbers.fill(0);
  codes.list_start.fill(-1);
  codes.numbers[0] = settings::kListEnd;
  codes.numbers_used = 1;
  codes.list_start[0] = 0;
}

void parse_driver(std::string_view bytes, settings::PrinterCodes& codes) {
  std::string line;
  for (char c : bytes) {
    if (c == '\n') {
      parse_line(line, codes);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
}

void apply_code_source(settings::PrintSettings& p) {
  for (size_t r = 0; r < settings::kUserControlStrings; ++r) {
    std::string& s = p.codes.strings[r];
    if (p.code_source == 'M') {
      s.clear();
      for (uint16_t v : p.code_grid[r]) s += static_cast<char>(v & 0xFF);
      s += '\0';
    } else {
      for (size_t c = 0; c < 5; ++c) p.code_grid[r][c] = static_cast<uint8_t>(c < s.size() ? s[c] : '\0');
    }
  }
}

int load_driver(widgets::Widgets& w) {
  settings::PrintSettings& p = w.options.print;
  reset_codes(p.codes);
  const std::string name = driver_file_name(p.printer_type);
  std::FILE* file = w.machine.drives.open(name, "rb");
  if (!file) file = w.machine.drives.open("B:" + name, "rb");
  int loaded = 0;
  // A driver is a few hundred bytes; one far larger is damaged and taken
  // as missing.
  constexpr size_t kMaxDriverSize = 64 * 1024;
  std::string bytes;
  if (file && platform::read_stream(file, kMaxDriverSize, bytes)) {
    parse_driver(bytes, p.codes);
    loaded = 1;
  }
  if (file) std::fclose(file);
  if (!loaded) {
    screen::show_message(w.ui, msg::kNoDriver);
  }
  apply_code_source(p);
  return loaded;
}

std::string translate_setup(std::string_view setup) {
  std::string out;
  bool number = false;
  for (char c : setup) {
    if (c == '\0') break;
    if (c == '\\') {
      out += '\0';
      number = true;
    } else if (c == ' ') {
      number = false;
    } else if (number && !out.empty()) {
      const int digit = c - '0';
      out.back() = static_cast<char>((static_cast<uint8_t>(out.back()) * 10 + digit) & 0xFF);
    } else {
      out += c;
    }
    if (out.size() >= 40) break;
  }
  if (!out.empty()) out += '\r';
  return out;
}

void build_setup_bytes(settings::PrintSettings& p) { p.codes.setup_bytes = translate_setup(p.setup_string); }

}  // namespace ny94::print
