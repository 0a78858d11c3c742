// The return file reader on arbitrary bytes: the pure checker against field
// layouts of every type, and the loader itself into a return in memory on
// the delivered program files of the build (NY94_PROGRAM_DIR).
#include <filesystem>
#include <memory>
#include <vector>

#include "fuzz_program.h"
#include "returns/return_file.h"

namespace {

ny94::returns::FormShapes synthetic_shapes() {
  ny94::returns::FormShapes shapes(ny94::screen::kFormCount);
  for (int form = 1; form < ny94::screen::kFormCount; ++form) {
    for (uint8_t type = 0; type <= 9; ++type) shapes[static_cast<size_t>(form)].push_back({type, static_cast<uint8_t>(3 + form)});
  }
  return shapes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ny94::fuzz::Bench bench;
  static const ny94::returns::FormShapes shapes = synthetic_shapes();
  static const bool with_program = ny94::fuzz::copy_program_files(bench);
  const std::vector<uint8_t> bytes(data, data + size);
  (void)ny94::returns::check_return_bytes(bytes, shapes);
  if (with_program) {
    static auto program = std::make_unique<ny94::fuzz::Program>(bench);
    bench.write("FUZZ.NY4", data, size);
    std::filesystem::remove(bench.dir / "TEMP!.S94");
    ny94::fuzz::ran_to_end([&] { ny94::returns::read_return(program->forms, "C:\\", "FUZZ"); });
  }
  return 0;
}
