// The form printing engine on arbitrary layout bytes, against a small return
// in memory: a main form whose field table has one field of every type
// bound into the main record, printed in each mode and blank.
#include <array>
#include <string_view>

#include "fuzz_support.h"
#include "model/session.h"
#include "print/form_printer.h"
#include "print/output.h"
#include "print/pdf_pages.h"
#include "print/print_job.h"

namespace {

struct Return {
  Return() {
    f.ret.copies.entries[0].form = 1;
    f.ret.copies.empty = false;
    auto& record = s.records.main;
    for (size_t i = 0; i < 120; ++i) record[i] = static_cast<uint8_t>('A' + i % 26);
    for (int type = 0; type <= 9; ++type) {
      ny94::screen::FieldDesc d;
      d.row = static_cast<uint8_t>(5 + type);
      d.column = 10;
      d.type = static_cast<uint8_t>(type);
      d.width = static_cast<uint8_t>(type == 0 ? 20 : 10);
      d.value = record.data() + 200 + type * 24;
      record[static_cast<size_t>(200 + type * 24)] = static_cast<uint8_t>(0x35 + type);
      s.store.forms.fields.push_back(d);
    }
    s.store.forms.fields.push_back(ny94::screen::FieldDesc{});  // unbound
    options.print.output_to_printer = 'Y';  // port unmapped: bytes dropped
    options.print.printer_type = '1';
  }
  ny94::fuzz::Bench bench;
  ny94::screen::Ui ui{bench.machine};
  ny94::screen::Screen s{ui};
  ny94::settings::Options options;
  ny94::model::Session f{s, options};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Return r;
  const std::string_view layout(reinterpret_cast<const char*>(data), size);
  for (char mode : {'1', '2', '3', '4'}) {
    r.options.print.form_print_mode = mode;
    r.options.print.underline_codes = mode == '2' ? 'Y' : 'N';
    r.options.print.vertical = mode == '2' ? -2 : 1;
    ny94::print::Output out(r.f);
    out.open("FUZZ");
    ny94::print::Job job(r.f, out);
    ny94::print::FormPrinter printer(r.f, out, job.merge(), "FUZZ    ");
    printer.section_mode = mode == '3' ? '2' : mode;
    (void)printer.play(layout, 1, mode == '4' && size % 2 == 1);
  }
  // The same bytes as printer output read back into pages (the PDF's
  // reader, which follows the PCL of laser form images).
  (void)ny94::print::read_pages(layout, r.options.print.codes);
  return 0;
}
