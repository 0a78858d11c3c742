// ny94data: builds the delivered data files from the sources in data/.
#include <cstdio>
#include <string_view>

#include "compiler.h"
#include "lexer.h"
#include "preview.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: ny94data build DATA_DIR PROGRAM_DIR FIELDS_HEADER\n"
               "       ny94data check DATA_DIR\n"
               "       ny94data preview FILE.S94 [FORM] PAGE\n");
  return 2;
}

int report(const ny94::data::Diagnostics& d) {
  std::fputs(d.text().c_str(), stderr);
  return d.ok() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace ny94::data;
  if (argc < 2) return usage();
  const std::string_view command = argv[1];
  Diagnostics d;
  if ((command == "build" && argc == 5) || (command == "check" && argc == 3)) {
    std::vector<SourceFile> sources;
    BuildOutput out;
    if (read_sources(argv[2], sources, d) && compile_sources(sources, out, d) && command == "build") {
      write_outputs(out, argv[3], argv[4], d);
    }
    return report(d);
  }
  if (command == "preview" && (argc == 4 || argc == 5)) {
    int form = 0;
    int page = 0;
    if ((argc == 5 && !parse_number(argv[3], form)) || !parse_number(argv[argc - 1], page)) return usage();
    std::string text, error;
    if (!preview_page(argv[2], form, page, text, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    std::printf("%s\n", text.c_str());
    return 0;
  }
  return usage();
}
