#include "print/plain_text.h"

#include <algorithm>


namespace ny94::print {

void print_plain_text(Output& out, const std::vector<std::string>& lines, const PlainLayout& layout) {
  const int per_page = std::max(1, layout.lines_per_page);
  const std::string margin(static_cast<size_t>(std::max(0, layout.left_margin)), ' ');
  size_t next = 0;
  do {
    if (layout.hp_page_setup && out.hp()) {
      out.control('A');
      out.control('K');
    }
    out.line_count = 0;
    for (const std::string& h : layout.heading) out.line(h);
    for (int n = 0; n < per_page && next < lines.size(); ++n) out.line(margin + lines[next++]);
    out.form_feed();
  } while (next < lines.size());
}

}  // namespace ny94::print
