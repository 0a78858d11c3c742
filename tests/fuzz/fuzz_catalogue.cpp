// The form catalogue and the completion lists on arbitrary text.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ny94::fuzz::Bench bench;
  static const uint8_t header[108] = {};
  bench.write("NYFORMS.S94", data, size);
  bench.write("VO94.KEY", data, size);
  bench.write("VO94.S94", header, sizeof header);
  ny94::screen::Ui ui(bench.machine);
  auto screen = std::make_unique<ny94::screen::Screen>(ui);
  ny94::screen::load_catalogue(*screen);
  ny94::screen::load_completion_lists(*screen);
  return 0;
}
