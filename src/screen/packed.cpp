// The word dictionary, its expansion, and the packer the data compiler uses.
#include "screen/packed.h"

#include <array>
#include <vector>

namespace ny94::screen {
namespace {

// Direct codes 127..174.  143 to 145 are the pointer marks: two double
// horizontal lines and a right-pointing triangle, alone or with "*" or "C".
constexpr std::array<std::string_view, kLastDirectWord - kFirstDirectWord + 1> kDirectWords = {
    "of",   "to",   "or",    "on",  "is",  "as",   "en",   "ed",   "er",   "re",   "es",     "If",
    "if",   "by",   "ln",    "th",  "\xCD\xCD\x10", "\xCD\xCD\x10*", "\xCD\xCD\x10" "C",
    "line", "the",  "and",   "ing", "for", "not",  "are",  "all",  "ate",  "use",  "ent",    "tax",
    "Tax",  "you",  "tion",  "heck", "Form", "from", "able", "loss", "year", "PART", "more",  "must",
    "less", "amount", "here", "paid", "income"};

constexpr std::array<std::string_view, kLongWords + 1> kLongWordTexts = {
    "",          "disabled",    "Schedule",     "property",  "expense",   "worksheet",
    "interest",  "instruction", "deduction",    "business",  "Amount",    "report",
    "through",   "depreciation", "FORM",        "Multiply",  "Subtract",  "payment",
    "dependent", "withheld",    "security",     "INCOME",    "spouse",    "smaller",
    "mploye",    "benefits",    "child",        "ctivity",   "Paperwork Reduction Act Notice, see ",
    "total",     "Total",       "credit",       "Enter",     "enter",     "return",
    "filing",    "receive",     "contribution", "calculat",  "support",   "installment",
    "percentage", "insurance",  "investment",   "qualifying", "H838"};

// Every byte value as a one-character text, for codes that stand for
// themselves.
constexpr std::array<char, 256> make_single_chars() {
  std::array<char, 256> chars{};
  for (int i = 0; i < 256; ++i) chars[static_cast<size_t>(i)] = static_cast<char>(i);
  return chars;
}
constexpr std::array<char, 256> kSingleChars = make_single_chars();

std::string_view single_char(uint8_t code) { return {&kSingleChars[code], 1}; }

bool is_direct(uint8_t b) { return b >= kFirstDirectWord && b <= kLastDirectWord; }

// Bytes written as themselves in packed text.
bool stands_for_itself(uint8_t b) { return !is_direct(b) && b != kEscapedWord && b != kRepeat; }

// One element of the packed text chosen at a position.
struct Step {
  int cost = 0;       // bytes from here to the end
  int length = 0;     // characters of plain text this element covers
  uint8_t code = 0;   // direct code, long word number, or run character
  enum Kind : uint8_t { kLiteral, kDirect, kEscaped, kRun } kind = kLiteral;
};

size_t run_length(std::string_view text, size_t at) {
  size_t n = 1;
  while (at + n < text.size() && text[at + n] == text[at] && n < static_cast<size_t>(kLongestRun)) ++n;
  return n;
}

}  // namespace

std::string_view expand_word(uint8_t code) {
  if (code >= 1 && code <= kLongWords) return kLongWordTexts[code];
  if (is_direct(code)) return kDirectWords[code - kFirstDirectWord];
  if (code == 0) return {};
  return single_char(code);
}

std::string_view expand_code(uint8_t code, bool escaped) {
  if (escaped) return expand_word(code);
  if (is_direct(code)) return kDirectWords[code - kFirstDirectWord];
  return single_char(code);
}

std::string expand_text(std::string_view packed) {
  std::string out;
  for (size_t i = 0; i < packed.size();) {
    const auto b = static_cast<uint8_t>(packed[i++]);
    if (b == kEscapedWord) {
      if (i >= packed.size()) break;
      out += expand_word(static_cast<uint8_t>(packed[i++]));
    } else if (b == kRepeat) {
      if (i + 2 > packed.size()) break;
      out.append(static_cast<uint8_t>(packed[i]), packed[i + 1]);
      i += 2;
    } else if (is_direct(b)) {
      out += kDirectWords[b - kFirstDirectWord];
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

size_t unpackable_at(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (is_direct(static_cast<uint8_t>(text[i]))) return i;
  }
  return std::string_view::npos;
}

std::string pack_text(std::string_view text, bool words) {
  // Shortest encoding by dynamic programming from the end of the text; ties
  // go to the element that covers more text.
  const size_t n = text.size();
  std::vector<Step> best(n + 1);
  for (size_t i = n; i-- > 0;) {
    const auto b = static_cast<uint8_t>(text[i]);
    Step choice{best[i + 1].cost + (stands_for_itself(b) || is_direct(b) ? 1 : 2), 1, b, Step::kLiteral};
    auto consider = [&](int bytes, size_t length, uint8_t code, Step::Kind kind) {
      const int cost = bytes + best[i + length].cost;
      if (cost < choice.cost || (cost == choice.cost && static_cast<int>(length) > choice.length)) {
        choice = Step{cost, static_cast<int>(length), code, kind};
      }
    };
    if (b != 0 && b != 0xFF) {
      const size_t run = run_length(text, i);
      for (size_t k = 4; k <= run; ++k) consider(3, k, b, Step::kRun);
    }
    if (words) {
      const std::string_view rest = text.substr(i);
      for (size_t d = 0; d < kDirectWords.size(); ++d) {
        if (rest.starts_with(kDirectWords[d])) {
          consider(1, kDirectWords[d].size(), static_cast<uint8_t>(kFirstDirectWord + d), Step::kDirect);
        }
      }
      for (uint8_t w = 1; w <= kLongWords; ++w) {
        if (rest.starts_with(kLongWordTexts[w])) consider(2, kLongWordTexts[w].size(), w, Step::kEscaped);
      }
    }
    best[i] = choice;
  }

  std::string out;
  out.reserve(static_cast<size_t>(best[0].cost));
  for (size_t i = 0; i < n; i += static_cast<size_t>(best[i].length)) {
    const Step& s = best[i];
    switch (s.kind) {
      case Step::kLiteral:
        if (!stands_for_itself(s.code) && !is_direct(s.code)) out += static_cast<char>(kEscapedWord);
        out += static_cast<char>(s.code);
        break;
      case Step::kDirect:
        out += static_cast<char>(s.code);
        break;
      case Step::kEscaped:
        out += static_cast<char>(kEscapedWord);
        out += static_cast<char>(s.code);
        break;
      case Step::kRun:
        out += static_cast<char>(kRepeat);
        out += static_cast<char>(s.length);
        out += static_cast<char>(s.code);
        break;
    }
  }
  return out;
}

}  // namespace ny94::screen
