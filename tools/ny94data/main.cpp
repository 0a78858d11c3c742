// ny94data: builds the delivered data files from the sources in data/.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>

#include "compiler.h"
#include "lexer.h"
#include "preview.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: ny94data build DATA_DIR PROGRAM_DIR FIELDS_HEADER\n"
               "       ny94data install DATA_DIR PROGRAM_DIR [PROGRAM ...]\n"
               "       ny94data check DATA_DIR\n"
               "       ny94data preview FILE.S94 [FORM] PAGE\n");
  return 2;
}

// Says which files of the program directory were left as the preparer
// changed them.
void report_kept(const ny94::data::DeliveryReport& report, const char* dir) {
  for (const std::string& name : report.kept) {
    std::fprintf(stderr, "ny94data: %s/%s was changed after it was delivered: kept, not replaced\n", dir,
                 name.c_str());
  }
}

// The program files named on the command line, to be delivered with the data.
bool read_programs(int argc, char** argv, int first, std::vector<ny94::data::DeliveredFile>& files,
                   ny94::data::Diagnostics& d) {
  for (int i = first; i < argc; ++i) {
    const std::filesystem::path path = argv[i];
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
      d.error(path.string(), 0, "is not a program file");
      return false;
    }
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file && !file.eof()) {
      d.error(path.string(), 0, "cannot be read");
      return false;
    }
    files.push_back({path.filename().string(), std::move(bytes), true});
  }
  return true;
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
      DeliveryReport kept;
      write_outputs(out, argv[3], argv[4], d, kept);
      report_kept(kept, argv[3]);
    }
    return report(d);
  }
  if (command == "install" && argc >= 4) {
    std::vector<SourceFile> sources;
    BuildOutput out;
    std::vector<DeliveredFile> files;
    if (read_sources(argv[2], sources, d) && compile_sources(sources, out, d) && read_programs(argc, argv, 4, files, d)) {
      for (const auto& [name, bytes] : out.files) files.push_back({name, bytes, false});
      DeliveryReport kept;
      deliver(files, argv[3], kept, d);
      report_kept(kept, argv[3]);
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
