// The return file reader on arbitrary bytes: the pure checker against field
// layouts of every type, and the loader itself into a return in memory on
// the delivered program files of the build (NY94_PROGRAM_DIR).
#include <filesystem>
#include <vector>

#include "model/activate.h"
#include "model/session.h"
#include "fuzz_support.h"
#include "returns/return_file.h"
#include "settings/options.h"

namespace {

ny94::returns::FormShapes synthetic_shapes() {
  ny94::returns::FormShapes shapes(ny94::screen::kFormCount);
  for (int form = 1; form < ny94::screen::kFormCount; ++form) {
    for (uint8_t type = 0; type <= 9; ++type) shapes[static_cast<size_t>(form)].push_back({type, static_cast<uint8_t>(3 + form)});
  }
  return shapes;
}

struct Program {
  explicit Program(ny94::fuzz::Bench& bench) : ui(bench.machine), screen(ui), forms(screen, options) {
    ny94::screen::load_catalogue(screen);
    ny94::screen::lay_out_records(screen, true);
    ny94::model::install_record_activation(forms);
    options.temp_dir = "C:\\";
    forms.temp.path = "C:\\TEMP!.S94";
  }
  ny94::screen::Ui ui;
  ny94::screen::Screen screen;
  ny94::settings::Options options;
  ny94::model::Session forms;
};

void copy_program_files(ny94::fuzz::Bench& bench) {
  for (const char* name : {"NYFORMS.S94", "VO94.S94"}) {
    std::filesystem::copy_file(std::filesystem::path(NY94_PROGRAM_DIR) / name, bench.dir / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ny94::fuzz::Bench bench;
  static const ny94::returns::FormShapes shapes = synthetic_shapes();
  static const bool copied = (copy_program_files(bench), true);
  static auto program = std::make_unique<Program>(bench);
  (void)copied;
  const std::vector<uint8_t> bytes(data, data + size);
  (void)ny94::returns::check_return_bytes(bytes, shapes);
  bench.write("FUZZ.NY4", data, size);
  std::filesystem::remove(bench.dir / "TEMP!.S94");
  ny94::returns::read_return(program->forms, "C:\\", "FUZZ");
  return 0;
}
