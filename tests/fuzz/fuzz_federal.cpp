// The federal return file reader on arbitrary bytes, and, when the delivered
// program files are at hand (NY94_PROGRAM_DIR), the import itself into a new
// IT-201 in memory: a file the reader refuses must leave the return
// untouched, and no file may write outside the return's records.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "fuzz_program.h"
#include "import/federal_file.h"
#include "import/federal_import.h"

namespace {

// A new, empty IT-201.
void new_return(ny94::fuzz::Program& p) {
  for (int form = 1; form < ny94::screen::kFormCount; ++form) {
    ny94::screen::FormEntry& e = p.screen.forms[static_cast<size_t>(form)];
    e.copies = e.first_copy = e.last_copy = e.loaded_copy = 0;
  }
  p.forms.ret.copies = ny94::model::CopyList{};
  p.screen.store.loaded_form = 0;
  p.screen.records.active_form = 0;
  ny94::screen::load_screen(p.screen, 1);
  ny94::screen::select_form(p.screen, 1);
  ny94::screen::blank_record(p.screen, 1);
  ny94::model::CopyEntry& main = p.forms.ret.copies.entries[0];
  main.form = 1;
  main.copy_number = 1;
  p.forms.ret.copies.empty = false;
  for (auto& flags : p.screen.records.line_flags) flags.fill(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ny94::fuzz::Bench bench;
  static const bool with_program = ny94::fuzz::copy_program_files(bench);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ny94::import::FederalFile file = ny94::import::read_federal_file(bytes);
  if (with_program) {
    static auto program = std::make_unique<ny94::fuzz::Program>(bench);
    new_return(*program);
    bench.write("FUZZ.R94", data, size);
    std::filesystem::remove(bench.dir / "TEMP!.S94");
    const std::vector<uint8_t> before(program->screen.records.main.begin(), program->screen.records.main.end());
    int imported = 0;
    if (!ny94::fuzz::ran_to_end([&] { imported = ny94::import::import_federal_file(program->forms, "C:\\FUZZ.R94"); })) {
      return 0;  // the computations stopped on the imported return
    }
    // A readable file may still be refused, for a total a field cannot
    // hold; whatever is refused leaves the return as it was.
    if (!file.readable && imported != 0) std::abort();
    if (imported == 0 && !std::equal(before.begin(), before.end(), program->screen.records.main.begin())) std::abort();
    if (program->forms.ret.copies.count > 150) std::abort();
  }
  return 0;
}
