// The printer driver reader on arbitrary driver files, and the page reader
// of the PDF output on the same bytes sent as a print job with that driver.
#include "fuzz_support.h"
#include "print/driver.h"
#include "print/pdf_pages.h"
#include "settings/options.h"
#include "widgets/widgets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ny94::fuzz::Bench bench;
  static ny94::screen::Ui ui{bench.machine};
  static ny94::screen::Screen screen{ui};
  bench.write("HP.DRV", data, size);
  ny94::settings::Options options;
  options.print.printer_type = '5';
  options.print.code_source = size > 0 && data[0] & 1 ? 'M' : 'D';
  ny94::widgets::Widgets w(screen, options);
  ny94::print::load_driver(w);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  options.print.setup_string = std::string(bytes.substr(0, 40));
  ny94::print::build_setup_bytes(options.print);
  // A page a form feed: the first bytes are enough to walk every path.
  (void)ny94::print::read_pages(bytes.substr(0, 512), options.print.codes);
  return 0;
}
