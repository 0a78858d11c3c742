// Writes the return files of the whole-process measurements into a
// directory: LARGE.NY4 (the main return and 150 supporting copies), SMALL.NY4
// (a single filer), COUNT small returns R0000.NY4 ... under small/, and
// COPIES9.OPT, options that print nine copies of a return (the long print
// job, from a program directory that takes it as its VO94.OPT).
//
//   ny94_bench_returns DIR [COUNT]
#include <cstdio>
#include <cstdlib>

#include <fstream>

#include "shell/options.h"
#include "tool_returns.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: ny94_bench_returns DIR [COUNT]\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path dir = argv[1];
  const int count = argc == 3 ? std::atoi(argv[2]) : 2000;
  std::error_code ec;
  fs::create_directories(dir / "small", ec);
  if (ec || count < 1 || !ny94::bench::write_large_return(dir / "LARGE.NY4")) {
    std::fprintf(stderr, "ny94_bench_returns: cannot write the returns in %s\n", argv[1]);
    return 1;
  }
  const auto small = ny94::bench::write_small_returns(dir / "small", count);
  if (small.size() != static_cast<size_t>(count)) return 1;
  fs::copy_file(small.front(), dir / "SMALL.NY4", fs::copy_options::overwrite_existing, ec);
  ny94::settings::Options nine;
  nine.print.copies = '9';
  std::ofstream(dir / "COPIES9.OPT", std::ios::binary) << ny94::shell::options_text(nine);
  return ec ? 1 : 0;
}
