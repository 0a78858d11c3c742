// A return in memory for the fuzz targets of the readers that rebuild one:
// the delivered catalogue and form screens copied into the bench's program
// directory (NY94_PROGRAM_DIR, set by the build), records laid out, and a temp
// work file of its own.
#pragma once
#include <filesystem>

#include "fuzz_support.h"
#include "model/activate.h"
#include "model/session.h"
#include "settings/options.h"

namespace ny94::fuzz {

// Copies the catalogue and the form screens of the build's program
// directory, which the build names to every target; false when they are
// missing there.
inline bool copy_program_files(Bench& bench) {
  std::error_code error;
  for (const char* name : {"NYFORMS.S94", "VO94.S94"}) {
    std::filesystem::copy_file(std::filesystem::path(NY94_PROGRAM_DIR) / name, bench.dir / name,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) return false;
  }
  return true;
}

struct Program {
  explicit Program(Bench& bench) : ui(bench.machine), screen(ui), forms(screen, options) {
    screen::load_catalogue(screen);
    screen::lay_out_records(screen, true);
    model::install_record_activation(forms);
    options.temp_dir = "C:\\";
    forms.temp.path = "C:\\TEMP!.S94";
  }
  screen::Ui ui;
  screen::Screen screen;
  settings::Options options;
  model::Session forms;
};

}  // namespace ny94::fuzz
