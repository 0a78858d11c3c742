// The message file reader on arbitrary text: a message looked up by a code
// taken from the input, and the report lines written for it.
#include "fuzz_support.h"
#include "help/message_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ny94::fuzz::Bench bench;
  bench.write("VO94.MSG", data, size);
  const size_t code_length = size > 0 ? data[0] % 6 : 0;
  const std::string code(reinterpret_cast<const char*>(data) + (size > code_length ? 1 : 0),
                         size > code_length ? code_length : 0);
  for (const std::string& c : {code, std::string("001"), std::string("YAGE")}) {
    std::string report;
    ny94::help::write_message(bench.machine.drives, report, c, size % 2 ? "detail" : "");
  }
  return 0;
}
