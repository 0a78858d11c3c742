// The help file reader on arbitrary bytes: with the topic index (every
// topic a byte of the input picks) and without it, then the page starts and
// the printed lines of what was read.
#include "fuzz_support.h"
#include "help/help_print.h"
#include "help/help_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ny94::fuzz::Bench bench;
  bench.write("VO94.H94", data, size);
  for (int topic : {0, size > 0 ? data[0] % 29 : 1}) {
    std::FILE* file = bench.machine.drives.open("VO94.H94", "rb");
    if (!file) return 0;
    ny94::help::HelpText text;
    if (ny94::help::read_topic(file, topic, text) == ny94::help::TopicRead::kLoaded) {
      for (int page = 0; page < ny94::help::kPageCount; ++page) {
        if (text.page_line(page) > text.line_count()) __builtin_trap();
      }
      if (text.end > ny94::help::kTextBufferSize) __builtin_trap();
      ny94::help::printout(text, "(1994) KELVOR HELP");
    }
    std::fclose(file);
  }
  return 0;
}
