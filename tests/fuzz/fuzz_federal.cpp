// The federal return file reader on arbitrary bytes, and, when the delivered
// program files are at hand (NY94_PROGRAM_DIR), the import itself into a new
// IT-201 in memory: a file the reader refuses must leave the return
// untouched, and no file may write outside the return's records.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "import/federal_file.h"
#include "import/federal_import.h"
#include "model/activate.h"
#include "model/session.h"
#include "settings/options.h"

namespace {

struct Program {
  explicit Program(ny94::fuzz::Bench& bench) : ui(bench.machine), screen(ui), forms(screen, options) {
    ny94::screen::load_catalogue(screen);
    ny94::screen::lay_out_records(screen, true);
    ny94::model::install_record_activation(forms);
    options.temp_dir = "C:\\";
    forms.temp.path = "C:\\TEMP!.S94";
  }
  // A new, empty IT-201.
  void new_return() {
    for (int form = 1; form < ny94::screen::kFormCount; ++form) {
      ny94::screen::FormEntry& e = screen.forms[static_cast<size_t>(form)];
      e.copies = e.first_copy = e.last_copy = e.loaded_copy = 0;
    }
    forms.ret.copies = ny94::model::CopyList{};
    screen.store.loaded_form = 0;
    screen.records.active_form = 0;
    ny94::screen::load_screen(screen, 1);
    ny94::screen::select_form(screen, 1);
    ny94::screen::blank_record(screen, 1);
    ny94::model::CopyEntry& main = forms.ret.copies.entries[0];
    main.form = 1;
    main.copy_number = 1;
    forms.ret.copies.empty = false;
    for (auto& flags : screen.records.line_flags) flags.fill(0);
  }
  ny94::screen::Ui ui;
  ny94::screen::Screen screen;
  ny94::settings::Options options;
  ny94::model::Session forms;
};

bool copy_program_files(ny94::fuzz::Bench& bench) {
  const char* from = std::getenv("NY94_PROGRAM_DIR");
  if (!from) return false;
  std::error_code error;
  for (const char* name : {"NYFORMS.S94", "VO94.S94"}) {
    std::filesystem::copy_file(std::filesystem::path(from) / name, bench.dir / name,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ny94::fuzz::Bench bench;
  static const bool with_program = copy_program_files(bench);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ny94::import::FederalFile file = ny94::import::read_federal_file(bytes);
  if (with_program) {
    static auto program = std::make_unique<Program>(bench);
    program->new_return();
    bench.write("FUZZ.R94", data, size);
    std::filesystem::remove(bench.dir / "TEMP!.S94");
    const std::vector<uint8_t> before(program->screen.records.main.begin(), program->screen.records.main.end());
    const int imported = ny94::import::import_federal_file(program->forms, "C:\\FUZZ.R94");
    if (imported != (file.readable ? 1 : 0)) std::abort();
    if (!file.readable && !std::equal(before.begin(), before.end(), program->screen.records.main.begin())) std::abort();
    if (program->forms.ret.copies.count > 150) std::abort();
  }
  return 0;
}
