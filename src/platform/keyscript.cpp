#include "platform/keyscript.h"

#include <array>
#include <string>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace ny94::platform {

namespace {

struct NamedKey {
  std::string_view name;
  int code;
};

constexpr std::array<NamedKey, 25> kNamed = {{
    {"ENTER", keys::kEnter},          {"ESC", keys::kEsc},
    {"TAB", keys::kTab},              {"BS", keys::kBackspace},
    {"F11", keys::kF11},              {"F12", keys::kF12},
    {"HOME", keys::kHome},            {"END", keys::kEnd},
    {"UP", keys::kUp},                {"DOWN", keys::kDown},
    {"LEFT", keys::kLeft},            {"RIGHT", keys::kRight},
    {"PGUP", keys::kPgUp},            {"PGDN", keys::kPgDn},
    {"INS", keys::kIns},              {"DEL", keys::kDel},
    {"SHIFT-TAB", keys::kShiftTab},   {"CTRL-LEFT", keys::kCtrlLeft},
    {"CTRL-RIGHT", keys::kCtrlRight}, {"CTRL-END", keys::kCtrlEnd},
    {"CTRL-HOME", keys::kCtrlHome},   {"CTRL-PGUP", keys::kCtrlPgUp},
    {"CTRL-PGDN", keys::kCtrlPgDn},   {"ALT-MINUS", keys::kAltMinus},
    {"ALT-EQUALS", keys::kAltEquals},
}};

// Digits only, at most three of them; -1 otherwise.
int small_number(std::string_view digits) {
  if (digits.empty() || digits.size() > 3) return -1;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

// F1 .. F10 after a modifier prefix: the number, or -1.
int function_number(std::string_view rest) {
  if (rest.size() < 2 || rest[0] != 'F') return -1;
  const int n = small_number(rest.substr(1));
  return n >= 1 && n <= 10 ? n : -1;
}

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Key code of an upper-cased brace name; -1 when it names no key.
int named_key(std::string_view name) {
  for (const NamedKey& k : kNamed)
    if (k.name == name) return k.code;
  if (name.size() > 1 && name[0] == '#') {
    const int n = small_number(name.substr(1));
    return n <= 255 ? n : -1;
  }
  if (const int n = function_number(name); n > 0) return keys::function_key(n);
  if (starts_with(name, "SHIFT-"))
    if (const int n = function_number(name.substr(6)); n > 0) return keys::shift_function_key(n);
  if (starts_with(name, "CTRL-"))
    if (const int n = function_number(name.substr(5)); n > 0) return keys::ctrl_function_key(n);
  if (starts_with(name, "ALT-")) {
    const std::string_view rest = name.substr(4);
    if (rest.size() == 1 && rest[0] >= 'A' && rest[0] <= 'Z') return keys::alt_letter(rest[0]);
    if (rest.size() == 1 && rest[0] >= '0' && rest[0] <= '9') return keys::alt_digit(rest[0]);
    if (const int n = function_number(rest); n > 0) return keys::alt_function_key(n);
  }
  return -1;
}

}  // namespace

std::optional<std::vector<int>> parse_key_script(std::string_view script) {
  std::vector<int> codes;
  size_t i = 0;
  while (i < script.size()) {
    if (script[i] == '{') {
      if (i + 1 < script.size() && script[i + 1] == '{') {
        codes.push_back('{');
        i += 2;
        continue;
      }
      const size_t close = script.find('}', i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      std::string name(script.substr(i + 1, close - i - 1));
      for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      const int code = named_key(name);
      if (code < 0) return std::nullopt;
      codes.push_back(code);
      i = close + 1;
      continue;
    }
    // A plain character, possibly non-ASCII: it types its code page byte.
    const Utf8Char ch = decode_utf8(script.substr(i));
    if (!ch.valid || ch.length == 0) return std::nullopt;
    const uint8_t byte = ch.code_point < 0x80 ? static_cast<uint8_t>(ch.code_point) : unicode_to_cp437(ch.code_point);
    if (byte == 0 && ch.code_point != 0) return std::nullopt;
    codes.push_back(byte);
    i += ch.length;
  }
  return codes;
}

}  // namespace ny94::platform
