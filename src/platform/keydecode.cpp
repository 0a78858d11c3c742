// Terminal input to key codes.
//
// What each key sends differs between terminals; these are the sequences
// understood (ESC is byte 27, CSI is ESC [, SS3 is ESC O; m is an xterm
// modifier parameter: 2 Shift, 3 Alt, 5 Ctrl, and their sums plus one):
//
//   Key                 Sequences
//   ------------------  ---------------------------------------------------
//   F1 .. F4            SS3 P..S   CSI 11~..14~   CSI [A..D (linux console)
//                       CSI 1;m P..S with a modifier (also SS3 m P..S)
//   F5                  CSI 15~    CSI [E (linux console)
//   F6 .. F10           CSI 17~ 18~ 19~ 20~ 21~
//   F11, F12            CSI 23~ 24~
//   modified F1..F10    CSI n;m ~ (Shift-, Alt-, Ctrl-Fn); rxvt: CSI n$
//                       Shift, CSI n^ Ctrl, CSI n@ Ctrl+Shift
//   Shift-F3 .. F10     CSI 25~ 26~ 28~ 29~ 31~ 32~ 33~ 34~ (the "F13 ..
//                       F20" of rxvt and the linux console)
//   Alt-F1 .. F10       also ESC followed by the F-key's own sequence
//   Up Down Right Left  CSI A B C D   SS3 A B C D
//   Home                CSI H   SS3 H   CSI 1~   CSI 7~
//   End                 CSI F   SS3 F   CSI 4~   CSI 8~
//   Ins Del             CSI 2~  CSI 3~
//   PgUp PgDn           CSI 5~  CSI 6~
//   Ctrl-Left/Right     CSI 1;5D  CSI 1;5C  (rxvt: SS3 d  SS3 c; PuTTY: SS3 D
//                       SS3 C, which the program can take for Ctrl because
//                       it keeps the cursor keys in normal mode, CSI A..D)
//   Ctrl-Home/End       CSI 1;5H  CSI 1;5F  CSI 1;5~ 7;5~  4;5~ 8;5~  (rxvt: CSI 7^ 8^)
//   Ctrl-PgUp/PgDn      CSI 5;5~  CSI 6;5~  (rxvt: CSI 5^ 6^)
//   Shift-Tab           CSI Z
//   Alt-letter          ESC + letter, either case
//   Alt-digit           ESC + digit
//   Alt-minus, Alt-=    ESC -   ESC =
//   Alt-', Alt-`        ESC '   ESC `
//   Esc                 ESC alone, once the Alt pause has passed with
//                       nothing after it (Esc then a key within the pause is
//                       the Alt key, as a terminal sends it); a sequence
//                       begun with ESC [ or ESC O is waited for to its end
//   Backspace           127 or 8
//   Enter               CR or LF (keypad Enter: SS3 M)
//   Tab                 9
//   keypad in application mode: SS3 j k m n o p..y give * + - . / 0..9
//   other characters    ASCII as itself; UTF-8 as its code page 437 byte
//                       (characters the code page lacks are ignored)
//
// Modifiers the program has no code for are dropped (Shift-Up is Up); keys
// and sequences it does not know are read and ignored.
//
// Function-key prefix, for terminals or desktops that keep some keys to
// themselves (Alt-Fn, Ctrl-Fn, F10, F11 are often taken): press Ctrl-F, then
//
//   1 .. 9, 0           F1 .. F10
//   - or =              F11 or F12
//   s and a digit       Shift-F1 .. Shift-F10   (s1 .. s9, s0)
//   c and a digit       Ctrl-F1 .. Ctrl-F10
//   a and a digit       Alt-F1 .. Alt-F10
//   m and a key         Alt + that key (a letter, digit, - = ' `)
//
// Any other key after Ctrl-F cancels the prefix and counts as itself.
#include "platform/keydecode.h"

#include <array>
#include <optional>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace ny94::platform {

namespace {

constexpr char kEscByte = 0x1B;
constexpr char kPrefixByte = 0x06;  // Ctrl-F
// A control sequence longer than this is noise, not a key.
constexpr size_t kMaxSequence = 32;

DecodedKey key(int code, size_t length) { return {code, length}; }
DecodedKey incomplete() { return {0, 0}; }

// xterm modifier parameter (1 = none) as bits: 1 Shift, 2 Alt, 4 Ctrl.
enum Modifier { kShift = 1, kAlt = 2, kCtrl = 4 };
int modifier_bits(int parameter) { return parameter > 1 ? parameter - 1 : 0; }

// F1 .. F10 with modifiers: Alt wins over Ctrl, Ctrl over Shift.
int function_key_with(int n, int mods) {
  if (n == 11) return keys::kF11;
  if (n == 12) return keys::kF12;
  if (mods & kAlt) return keys::alt_function_key(n);
  if (mods & kCtrl) return keys::ctrl_function_key(n);
  if (mods & kShift) return keys::shift_function_key(n);
  return keys::function_key(n);
}

// Cursor keys with modifiers: only Ctrl changes the code, where one exists.
int cursor_key_with(int code, int mods) {
  if (!(mods & kCtrl)) return code;
  switch (code) {
    case keys::kLeft: return keys::kCtrlLeft;
    case keys::kRight: return keys::kCtrlRight;
    case keys::kHome: return keys::kCtrlHome;
    case keys::kEnd: return keys::kCtrlEnd;
    case keys::kPgUp: return keys::kCtrlPgUp;
    case keys::kPgDn: return keys::kCtrlPgDn;
    default: return code;
  }
}

// Final letters shared by CSI and SS3: arrows, Home, End, F1 .. F4.
int letter_key(char final, int mods) {
  switch (final) {
    case 'A': return cursor_key_with(keys::kUp, mods);
    case 'B': return cursor_key_with(keys::kDown, mods);
    case 'C': return cursor_key_with(keys::kRight, mods);
    case 'D': return cursor_key_with(keys::kLeft, mods);
    case 'H': return cursor_key_with(keys::kHome, mods);
    case 'F': return cursor_key_with(keys::kEnd, mods);
    case 'P': return function_key_with(1, mods);
    case 'Q': return function_key_with(2, mods);
    case 'R': return function_key_with(3, mods);
    case 'S': return function_key_with(4, mods);
    default: return 0;
  }
}

// CSI n ~ (and the rxvt finals $ ^ @, which carry the modifier themselves).
int tilde_key(int n, int mods) {
  switch (n) {
    case 1: case 7: return cursor_key_with(keys::kHome, mods);
    case 4: case 8: return cursor_key_with(keys::kEnd, mods);
    case 2: return keys::kIns;
    case 3: return keys::kDel;
    case 5: return cursor_key_with(keys::kPgUp, mods);
    case 6: return cursor_key_with(keys::kPgDn, mods);
    default: break;
  }
  // The function keys: 11-15 F1-F5, 17-21 F6-F10, 23 24 F11 F12.
  constexpr std::array<int, 25> fn = {0, 1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 10, 0, 11, 12,
                                      // 25 .. 34: Shift-F3 .. Shift-F10 of rxvt and linux
                                      -3, -4, 0, -5, -6, 0, -7, -8, -9, -10};
  if (n < 10 || n > 34) return 0;
  const int f = fn[n - 10];
  if (f == 0) return 0;
  if (f < 0) return keys::shift_function_key(-f);
  return function_key_with(f, mods);
}

// The bytes after ESC [.
DecodedKey decode_csi(std::string_view b, bool complete) {
  // Linux console F1 .. F5: ESC [ [ A .. E.
  if (b.size() >= 3 && b[2] == '[') {
    if (b.size() < 4) return complete ? key(0, 3) : incomplete();
    if (b[3] >= 'A' && b[3] <= 'E') return key(keys::function_key(b[3] - 'A' + 1), 4);
    return key(0, 4);
  }
  std::array<int, 2> params = {0, 0};
  int count = 0;
  for (size_t i = 2; i < b.size(); ++i) {
    const auto c = static_cast<unsigned char>(b[i]);
    if (c >= '0' && c <= '9') {
      if (count < 2 && params[count] < 10000) params[count] = params[count] * 10 + (c - '0');
      continue;
    }
    if (c == ';') {
      ++count;
      continue;
    }
    // rxvt ends modified keys with $ (which would otherwise be an
    // intermediate byte).
    if (c != '$' && c >= 0x20 && c <= 0x3F) continue;  // other parameter and intermediate bytes
    if (c != '$' && (c < 0x40 || c > 0x7E)) return key(0, i);  // not a sequence after all: drop ESC [ ...
    const size_t length = i + 1;
    const int first = params[0];
    const int mods = modifier_bits(params[1]);
    switch (c) {
      case '~': return key(tilde_key(first, mods), length);
      case '$': return key(tilde_key(first, kShift), length);
      case '^': return key(tilde_key(first, kCtrl), length);
      case '@': return key(tilde_key(first, kCtrl | kShift), length);
      case 'Z': return key(keys::kShiftTab, length);
      default: return key(letter_key(static_cast<char>(c), mods), length);
    }
  }
  if (b.size() > kMaxSequence) return key(0, b.size());
  return complete ? key(0, b.size()) : incomplete();
}

// The bytes after ESC O.  Nothing when they are no SS3 sequence: then the
// user typed Alt-O.
std::optional<DecodedKey> decode_ss3(std::string_view b, bool complete) {
  size_t i = 2;
  int mods = 0;
  if (b.size() > i && b[i] >= '1' && b[i] <= '9') {  // older xterms: SS3 2 P for Shift-F1
    mods = modifier_bits(b[i] - '0');
    ++i;
  }
  if (b.size() <= i) {
    if (complete) return std::nullopt;
    return incomplete();
  }
  const char c = b[i];
  const size_t length = i + 1;
  switch (c) {
    case 'c': return key(keys::kCtrlRight, length);
    case 'd': return key(keys::kCtrlLeft, length);
    // PuTTY's Ctrl-arrows (Ctrl-Up and Ctrl-Down have no code of their own).
    case 'C': if (mods == 0) return key(keys::kCtrlRight, length); break;
    case 'D': if (mods == 0) return key(keys::kCtrlLeft, length); break;
    case 'M': return key(keys::kEnter, length);
    case 'j': return key('*', length);
    case 'k': return key('+', length);
    case 'm': return key('-', length);
    case 'n': return key('.', length);
    case 'o': return key('/', length);
    default: break;
  }
  if (c >= 'p' && c <= 'y') return key('0' + (c - 'p'), length);
  if (const int code = letter_key(c, mods)) return key(code, length);
  return std::nullopt;
}

DecodedKey decode_escape(std::string_view b, bool complete) {
  if (b.size() == 1) return complete ? key(keys::kEsc, 1) : incomplete();
  const char second = b[1];
  if (second == '[') {
    if (b.size() == 2) return complete ? key(0, 2) : incomplete();  // Alt-[ has no code
    return decode_csi(b, complete);
  }
  if (second == 'O') return decode_ss3(b, complete).value_or(key(keys::alt_letter('O'), 2));
  if (second == kEscByte) {
    // ESC + a function key sequence is Alt + that key on some terminals;
    // otherwise the first ESC is an Esc key of its own.
    if (b.size() == 2) return complete ? key(keys::kEsc, 1) : incomplete();
    if (b[2] != '[' && b[2] != 'O') return key(keys::kEsc, 1);
    const DecodedKey inner = decode_escape(b.substr(1), complete);
    if (inner.length == 0) return inner;
    if (inner.length <= 2) return key(keys::kEsc, 1);  // Esc, then an Alt key
    if (inner.code >= keys::kF1 && inner.code <= keys::kF10) {
      return key(keys::alt_function_key(inner.code - keys::kF1 + 1), inner.length + 1);
    }
    return key(inner.code, inner.length + 1);  // Alt + a cursor key: the key
  }
  const auto c = static_cast<unsigned char>(second);
  if (c >= 0x20 && c < 0x7F) return key(alt_key(second), 2);
  return key(keys::kEsc, 1);  // ESC before a control or non-ASCII byte: Esc, then that key
}

// Ctrl-F, the function-key prefix.
DecodedKey decode_prefix(std::string_view b) {
  if (b.size() < 2) return incomplete();
  const char c = b[1];
  if (c >= '1' && c <= '9') return key(keys::function_key(c - '0'), 2);
  if (c == '0') return key(keys::kF10, 2);
  if (c == '-') return key(keys::kF11, 2);
  if (c == '=') return key(keys::kF12, 2);
  int (*with)(int) = nullptr;
  switch (c) {
    case 's': case 'S': with = keys::shift_function_key; break;
    case 'c': case 'C': with = keys::ctrl_function_key; break;
    case 'a': case 'A': with = keys::alt_function_key; break;
    case 'm': case 'M':
      if (b.size() < 3) return incomplete();
      return key(alt_key(b[2]), 3);
    default: return key(0, 1);  // not a prefix key: drop Ctrl-F, read the key itself
  }
  if (b.size() < 3) return incomplete();
  const char d = b[2];
  if (d >= '1' && d <= '9') return key(with(d - '0'), 3);
  if (d == '0') return key(with(10), 3);
  return key(0, 2);
}

}  // namespace

// ESC + one character: the Alt keys.
int alt_key(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return keys::alt_letter(c);
  if (c >= '0' && c <= '9') return keys::alt_digit(c);
  switch (c) {
    case '-': return keys::kAltMinus;
    case '=': return keys::kAltEquals;
    case '\'': return keys::kAltApostrophe;
    case '`': return keys::kAltGrave;
    default: return 0;
  }
}

KeyWait incomplete_wait(std::string_view b) {
  if (b.empty() || b[0] != kEscByte) return KeyWait::kToTheEnd;
  size_t i = 1;
  if (b.size() > i && b[i] == kEscByte) ++i;  // ESC + a sequence: Alt + that key
  if (b.size() == i) return KeyWait::kAltPause;
  if (b[i] == 'O' && b.size() == i + 1) return KeyWait::kAltPause;  // SS3, or Alt-O
  return KeyWait::kToTheEnd;
}

DecodedKey decode_key(std::string_view bytes, bool complete) {
  if (bytes.empty()) return incomplete();
  const auto first = static_cast<unsigned char>(bytes[0]);
  switch (first) {
    case kEscByte: return decode_escape(bytes, complete);
    case kPrefixByte: return decode_prefix(bytes);
    case 127: case 8: return key(keys::kBackspace, 1);
    case '\r': case '\n': return key(keys::kEnter, 1);
    default: break;
  }
  if (first < 0x80) return key(first, 1);  // ASCII and the other control keys (NUL is no key)
  const Utf8Char ch = decode_utf8(bytes);
  if (ch.length == 0) return complete ? key(0, bytes.size()) : incomplete();
  if (!ch.valid) return key(0, ch.length);
  return key(unicode_to_cp437(ch.code_point), ch.length);
}

}  // namespace ny94::platform
