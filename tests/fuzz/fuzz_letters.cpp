// The letters' readers on arbitrary bytes: a template section loaded at any
// line and its keywords substituted, a companion program's link file, and a
// state return read with the links of a sample link file.
#include <string>

#include "fuzz_support.h"
#include "letters/build.h"
#include "letters/other_states.h"
#include "letters/substitute.h"
#include "letters/templates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ny94::letters;
  static ny94::fuzz::Bench bench;
  if (size == 0) return 0;
  const int start = 1 + data[0] % 125;  // beyond 120 too
  bench.write("VO94LTR.A", data + 1, size - 1);
  Document d;
  clear_document(d);
  load_section(bench.machine.drives, d, start, 'A');
  load_sections(bench.machine.drives, d, "AAA");
  // Values as long as a line, empty ones and short ones.
  substitute_keywords(
      d,
      [](std::string_view name) {
        if (name.empty()) return std::string();
        return std::string(static_cast<size_t>(name[0]) % 70, name.back());
      },
      {"IT-201 Resident Return", "IT-201-ATT Credits/Other Taxes", "NYC-202 Unincorporated Busn"});

  OtherState state;
  if (std::FILE* link = bench.machine.drives.open("VO94LTR.A", "r")) {
    read_link_file(link, state);
    std::fclose(link);
  }
  OtherState linked;
  linked.code = "NJ";
  linked.amount_links = {{"NJ", 1, {40, 41, 42, 43, 44}}, {"NJ", 2, {1, 2, 3, 4, 5}}};
  linked.quarter_link = {true, 5, {10, 11, 12, 13}};
  if (std::FILE* ret = bench.machine.drives.open("VO94LTR.A", "rb")) {
    read_state_return(ret, linked);
    std::fclose(ret);
  }
  return 0;
}
