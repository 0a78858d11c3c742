// The screen file reader on arbitrary bytes: header offsets, records, page
// markers, limits.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ny94::fuzz::Bench bench;
  bench.write("VO94.S94", data, size);
  bench.write("NYSCRN1.S94", data, size);
  ny94::screen::Ui ui(bench.machine);
  auto screen = std::make_unique<ny94::screen::Screen>(ui);
  ny94::screen::lay_out_records(*screen, true);
  // Offsets of forms from the header, if the header is there.
  for (int f = 1; f < ny94::screen::kFormCount && size >= 108; ++f) {
    uint32_t offset = 0;
    for (int i = 0; i < 4; ++i) offset |= static_cast<uint32_t>(data[(f - 1) * 4 + i]) << (8 * i);
    screen->forms[f].screen_offset = offset;
    screen->forms[f].max_copies = 1;
  }
  ny94::screen::load_screen(*screen, 0);
  for (int f = 1; f < ny94::screen::kFormCount; ++f) {
    if (ny94::screen::load_screen(*screen, f)) {
      ny94::screen::select_form(*screen, f);
      ny94::screen::blank_record(*screen, f);
    }
  }
  return 0;
}
