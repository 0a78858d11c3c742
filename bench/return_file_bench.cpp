// Saving and loading the largest return the copy list holds: the main return
// and 150 supporting copies, most of them multi-copy forms that pass through
// the temp work file.  The disk flushes are left out: they measure the disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "bench_program.h"
#include "model/copies.h"
#include "platform/headless_console.h"
#include "returns/return_file.h"
#include "shell/program.h"

namespace {

struct LargeReturn {
  LargeReturn() {
    dir = std::filesystem::temp_directory_path() / ("ny94-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    dos_dir = b.machine.drives.dos_path_of(dir.string());
  }
  ~LargeReturn() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  bool build() { return b.fill_copy_list(); }

  ny94::bench::BenchProgram b;
  ny94::shell::Program* program = b.program.get();
  std::filesystem::path dir;
  std::string dos_dir;
};

constexpr ny94::returns::ReturnFileTuning kNoSync{false};

void BM_SaveReturn150Copies(benchmark::State& state) {
  LargeReturn r;
  if (!r.build()) return state.SkipWithError("the return could not be built");
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(r.dir / "BENCH.NY4");
    state.ResumeTiming();
    if (ny94::returns::save_return(r.program->forms, r.dos_dir, "BENCH", kNoSync) != 1)
      return state.SkipWithError("save failed");
  }
  state.SetLabel(std::to_string(std::filesystem::file_size(r.dir / "BENCH.NY4")) + " bytes");
}
BENCHMARK(BM_SaveReturn150Copies)->Unit(benchmark::kMicrosecond);

void BM_LoadReturn150Copies(benchmark::State& state) {
  LargeReturn r;
  if (!r.build() || ny94::returns::save_return(r.program->forms, r.dos_dir, "BENCH", kNoSync) != 1)
    return state.SkipWithError("the return could not be saved");
  auto& p = *r.program;
  for (auto _ : state) {
    state.PauseTiming();
    ny94::shell::prepare_temp_file(p, 0);
    ny94::shell::clear_return(p);
    state.ResumeTiming();
    if (ny94::returns::read_return(p.forms, r.dos_dir, "BENCH") != 1) return state.SkipWithError("load failed");
  }
  state.SetLabel(std::to_string(p.forms.ret.copies.count) + " supporting copies");
}
BENCHMARK(BM_LoadReturn150Copies)->Unit(benchmark::kMicrosecond);

}  // namespace
