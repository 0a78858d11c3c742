#include "help/help_print.h"

#include <cctype>

#include "print/output.h"
#include "print/print_data.h"
#include "screen/packed.h"
#include "screen/text.h"

namespace ny94::help {

namespace {

constexpr size_t kLineWidth = 80;

bool printable(uint8_t c) { return c == ' ' || (c < 128 && std::isgraph(c)); }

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

std::string print_heading(const model::Session& f, const HelpText& text) {
  if (text.kind == 'A') return "(1994) KELVOR AUDIT       " + print::build_name_texts(f).name_line;
  return "(1994) KELVOR HELP";
}

void print_text(model::Session& f, const HelpText& text) {
  print::Output out(f);
  if (!out.ready_check() || !out.open(f.ret.name)) return;
  out.bytes(printout(text, print_heading(f, text)));
  out.close();
}

}  // namespace ny94::help
