// The temp work file read back after damage: a new IT-201 on the delivered
// program files gets copies of the multi-copy forms, which go out to the
// temp work file as each next copy is made; the file then has fuzz bytes
// written over it from the offset the first four bytes give.  The whole
// return is computed again, which brings every copy back from the file,
// and saved.
#include <cstring>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "model/copies.h"
#include "recalc/recalc.h"
#include "returns/return_file.h"
#include "shell/program.h"

namespace {

namespace fs = std::filesystem;

// Copies of the wage statements, the earnings tax forms and the estimated
// payments, several of each so that most of them live in the file.
constexpr int kCopies[] = {26, 26, 26, 19, 19, 21, 21, 26};

struct Setup {
  Setup() {
    const fs::path program = bench.dir / "NY94";
    fs::create_directories(program);
    for (const char* name : {"NYFORMS.S94", "VO94.S94", "NYSCRN1.S94", "NYSCRN2.S94", "NYSCRN3.S94", "NYSCRN4.S94"}) {
      fs::copy_file(fs::path(NY94_PROGRAM_DIR) / name, program / name, fs::copy_options::overwrite_existing);
    }
    bench.machine.clock = ny94::platform::Clock(ny94::platform::DateTime{1995, 4, 15, 10, 30, 0});
    p = std::make_unique<ny94::shell::Program>(bench.machine);
    const std::string argv0 = (program / "ny94").string();
    const char* const argv[] = {argv0.c_str()};
    started = ny94::shell::start_up(*p, 1, argv) == 0;
  }
  ny94::fuzz::Bench bench;
  std::unique_ptr<ny94::shell::Program> p;
  bool started = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  if (!setup.started || size < 4) return 0;
  ny94::shell::Program& p = *setup.p;
  if (!ny94::shell::prepare_temp_file(p, 20000)) return 0;
  ny94::shell::clear_return(p);
  if (!ny94::shell::begin_new_return(p, 1)) return 0;
  for (const int form : kCopies) ny94::model::create_copy_from_xref(p.forms, form);
  ny94::model::select_copy(p.forms, 1, 0);

  // The damage: what the file holds from the offset on is the fuzz bytes.
  std::FILE* file = p.forms.temp.file;
  if (file == nullptr) return 0;
  std::fflush(file);
  uint32_t offset = 0;
  std::memcpy(&offset, data, 4);
  std::fseek(file, 0, SEEK_END);
  const long length = std::ftell(file);
  const long at = length > 0 ? static_cast<long>(offset % static_cast<uint32_t>(length)) : 0;
  std::fseek(file, at, SEEK_SET);
  std::fwrite(data + 4, 1, size - 4, file);
  std::fflush(file);
  p.forms.temp.forget();

  if (ny94::fuzz::ran_to_end([&] { ny94::recalc::recalc_all(p.forms); })) {
    ny94::returns::write_return(p.forms, "C:\\NY94\\FUZZ.NY4");
  }
  return 0;
}
