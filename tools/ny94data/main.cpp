// ny94data: builds the delivered data files from the sources in data/.
#include <cstdio>
#include <string_view>

#include "compiler.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: ny94data build DATA_DIR PROGRAM_DIR FIELDS_HEADER\n"
               "       ny94data check DATA_DIR\n");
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
  return usage();
}
