// print --pdf-dir: each return of the batch printed into a PDF file of its
// own, named after the return file (R0001.NY4 into OUT/R0001.pdf).
#include <string_view>

#include "tool/batch_lines.h"
#include "tool/json_text.h"
#include "tool/tool_print.h"

namespace ny94::tool {
namespace {

std::string pdf_path(const std::string& pdf_dir, std::string_view file) {
  const size_t slash = file.rfind('/');
  std::string_view name = slash == std::string_view::npos ? file : file.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  const bool separated = pdf_dir.empty() || pdf_dir.back() == '/';
  return pdf_dir + (separated ? "" : "/") + std::string(name) + ".pdf";
}

}  // namespace

bool print_line(BatchItem& item, std::string& out) {
  const BatchOptions& o = *item.options;
  const std::string target = pdf_path(o.pdf_dir, item.file);
  const PrintResult r = print_loaded_return(item.session, target, print::Destination::pdf, o.print_mode, o.print_choice);
  out += ", \"pdf\": ";
  append_json_host_text(out, target);
  if (!r.ok) {
    out += ", \"error\": ";
    append_json_string(out, r.error);
    return false;
  }
  out += ", \"pages\": ";
  append_json_int(out, r.pages);
  return true;
}

}  // namespace ny94::tool
