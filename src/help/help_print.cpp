#include "help/help_print.h"

#include <cctype>

#include "help/print_channel.h"
#include "model/record_access.h"
#include "screen/packed.h"
#include "screen/text.h"

namespace ny94::help {

namespace {

constexpr size_t kLineWidth = 80;

bool printable(uint8_t c) { return c == ' ' || (c < 128 && std::isgraph(c)); }

std::string trimmed(std::string_view text) {
  std::string s(text);
  screen::trim_right(s);
  const size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first);
}

// The part of a last name before its first comma, or lacking one its first
// blank.
std::string_view family_part(std::string_view last) {
  size_t cut = last.find(',');
  if (cut == std::string_view::npos) cut = last.find(' ');
  return last.substr(0, cut);
}

}  // namespace

std::string printed_line(std::string_view packed) {
  std::string out;
  auto add = [&](char c) {
    if (out.size() < kLineWidth) out.push_back(c);
  };
  for (size_t i = 0; i < packed.size(); ++i) {
    const auto b = static_cast<uint8_t>(packed[i]);
    if (b == screen::kRepeat) {
      if (i + 2 >= packed.size()) break;
      out.append(std::min<size_t>(static_cast<uint8_t>(packed[i + 1]), kLineWidth - out.size()), packed[i + 2]);
      i += 2;
    } else if (b == screen::kEscapedWord) {
      if (i + 1 >= packed.size()) break;
      for (char c : screen::expand_code(static_cast<uint8_t>(packed[++i]), true)) add(c);
    } else if (b >= screen::kFirstDirectWord && b <= screen::kLastDirectWord) {
      for (char c : screen::expand_code(b, false)) add(c);
    } else if (printable(b)) {
      add(static_cast<char>(b));
    } else if (i > 0) {
      add(' ');
    }
  }
  screen::trim_right(out);
  return out;
}

std::string printout(const HelpText& text, std::string_view heading) {
  std::string out;
  int on_page = kPrintedLinesPerPage;
  bool first_page = true;
  for (int n = 0; n < text.line_count(); ++n) {
    if (on_page >= kPrintedLinesPerPage) {
      if (!first_page) out += '\f';
      first_page = false;
      out.append(heading);
      out += "\r\n\r\n\r\n";
      on_page = 0;
    }
    out += printed_line(text.line(n));
    out += "\r\n";
    ++on_page;
  }
  out += "\f\r\n";
  return out;
}

std::string name_line(const model::Session& f) {
  namespace F = fields::IT201;
  const uint8_t* m = f.screen.records.main.data();
  const std::string last = trimmed(model::text(m, F::lname));
  std::string line = last + ", " + trimmed(model::text(m, F::yname));
  const std::string spouse = trimmed(model::text(m, F::sname));
  if (!spouse.empty()) {
    line += " & " + spouse;
    const std::string spouse_last = trimmed(model::text(m, F::slname));
    if (!spouse_last.empty() && family_part(spouse_last) != family_part(last)) line += " " + spouse_last;
  }
  return line.substr(0, 52);
}

std::string print_heading(const model::Session& f, const HelpText& text) {
  if (text.kind == 'A') return "(1994) KELVOR AUDIT       " + name_line(f);
  return "(1994) KELVOR HELP";
}

void print_text(model::Session& f, const HelpText& text) {
  PrintChannel channel(f);
  if (!channel.open()) return;
  channel.send(printout(text, print_heading(f, text)));
  channel.close();
}

}  // namespace ny94::help
