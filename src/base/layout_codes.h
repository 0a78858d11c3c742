// The command bytes of a print layout (.P94): what the data compiler writes
// and the form printing engine plays.  Bytes below kFirstCommand are text
// (literals and dictionary words); each command's argument bytes follow it.
#pragma once
#include <cstdint>
#include <string_view>

namespace ny94::layout {

constexpr uint8_t kFirstCommand = 220;

constexpr uint8_t kLineStart = 220;       // column 0 (a carriage return when sent direct)
constexpr uint8_t kLineEnd = 221;
constexpr uint8_t kSendItself = 222;      // the byte goes to the printer as it is
constexpr uint8_t kGoColumn = 223;        // n: the 1-based column
constexpr uint8_t kPrintAlways = 224;     // nothing, but the page is printed even when empty
constexpr uint8_t kField = 225;           // field index: the field's text
constexpr uint8_t kCheck = 226;           // field, skip, c: "X" when the field's value is c
constexpr uint8_t kKeyword = 227;         // keyword up to "*": the print data merge's text
constexpr uint8_t kPageStart = 228;       // page identifier
// 229 .. 237 send the control strings L, M, I, J, E, F, G, A, B in that order.
constexpr uint8_t kSendL = 229;
constexpr uint8_t kSendB = 237;
constexpr std::string_view kSentLetters = "LMIJEFGAB";
constexpr uint8_t kUnderlineOn = 238;     // control string C
constexpr uint8_t kUnderlineOff = 239;    // control string D
constexpr uint8_t kPageEnd = 240;         // the line, then a form feed
constexpr uint8_t kSendSetup = 241;       // control strings A, M, D, F, J, K
constexpr uint8_t kRepeat = 242;          // c, n: c printed n + 1 times
constexpr uint8_t kFieldToo = 243;        // as kField
constexpr uint8_t kLaserForm = 244;       // name up to "*": the laser form image
constexpr uint8_t kSendRawK = 245;        // control string K, raw, on the HP printers
constexpr uint8_t kSkipField = 246;       // field index consumed; empty text
constexpr uint8_t kFieldAlso = 247;       // as kField
constexpr uint8_t kSkipKeyword = 248;     // keyword up to "*" consumed; empty text
constexpr uint8_t kKeywordToo = 249;      // as kKeyword
constexpr uint8_t kSkipCheck = 250;       // field, skip, c consumed; nothing sent
constexpr uint8_t kCheckToo = 251;        // as kCheck
constexpr uint8_t kFourDecimalsShort = 252;  // field index: its 32-bit value, short form
constexpr uint8_t kFourDecimals = 253;       // field index: its 32-bit value
constexpr uint8_t kSendItselfToo = 254;   // as kSendItself
constexpr uint8_t kNothing = 255;

}  // namespace ny94::layout
