// The options file reader on arbitrary text.
#include "fuzz_support.h"
#include "shell/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ny94::fuzz::Bench bench;
  bench.write("VO94.OPT", data, size);
  std::FILE* file = bench.machine.drives.open("VO94.OPT", "r");
  if (!file) return 0;
  ny94::shell::Options options;
  ny94::screen::Colours colours{};
  ny94::shell::OptionsEnv env{bench.machine.drives, colours, 'C'};
  ny94::shell::read_options(options, file, env);
  std::fclose(file);
  (void)ny94::shell::options_text(options);
  return 0;
}
