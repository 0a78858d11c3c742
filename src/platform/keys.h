// Key codes: one integer per key.  Ordinary keys give their character code;
// extended keys give scan code + 122 below scan code 133, the scan code above.
#pragma once

namespace ny94::keys {

constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEsc = 27;

constexpr int kF1 = 181;  // F1 .. F10 = 181 .. 190
constexpr int kF2 = 182;
constexpr int kF3 = 183;
constexpr int kF4 = 184;
constexpr int kF5 = 185;
constexpr int kF6 = 186;
constexpr int kF7 = 187;
constexpr int kF8 = 188;
constexpr int kF9 = 189;
constexpr int kF10 = 190;
constexpr int kShiftF1 = 206;  // .. 215
constexpr int kCtrlF1 = 216;   // .. 225
constexpr int kAltF1 = 226;    // .. 235
constexpr int kF11 = 133;
constexpr int kF12 = 134;

constexpr int kHome = 193;
constexpr int kUp = 194;
constexpr int kPgUp = 195;
constexpr int kLeft = 197;
constexpr int kRight = 199;
constexpr int kEnd = 201;
constexpr int kDown = 202;
constexpr int kPgDn = 203;
constexpr int kIns = 204;
constexpr int kDel = 205;
constexpr int kShiftTab = 137;

constexpr int kCtrlLeft = 237;
constexpr int kCtrlRight = 238;
constexpr int kCtrlEnd = 239;
constexpr int kCtrlPgDn = 240;
constexpr int kCtrlHome = 241;
constexpr int kCtrlPgUp = 254;

constexpr int kAltApostrophe = 162;  // scan code 40
constexpr int kAltGrave = 163;       // scan code 41
constexpr int kAltMinus = 252;
constexpr int kAltEquals = 253;

constexpr int function_key(int n) { return kF1 + n - 1; }        // n = 1..10
constexpr int shift_function_key(int n) { return kShiftF1 + n - 1; }
constexpr int ctrl_function_key(int n) { return kCtrlF1 + n - 1; }
constexpr int alt_function_key(int n) { return kAltF1 + n - 1; }

// Alt + letter ('A'..'Z', either case); 0 for a letter without a code.
constexpr int alt_letter(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  constexpr const char* row1 = "QWERTYUIOP";  // 138 .. 147
  constexpr const char* row2 = "ASDFGHJKL";   // 152 .. 160
  constexpr const char* row3 = "ZXCVBNM";     // 166 .. 172
  for (int i = 0; row1[i]; ++i) if (row1[i] == c) return 138 + i;
  for (int i = 0; row2[i]; ++i) if (row2[i] == c) return 152 + i;
  for (int i = 0; row3[i]; ++i) if (row3[i] == c) return 166 + i;
  return 0;
}
// Alt + digit: Alt-1 .. Alt-9 = 242 .. 250, Alt-0 = 251.
constexpr int alt_digit(char d) { return d == '0' ? 251 : 242 + (d - '1'); }

}  // namespace ny94::keys
