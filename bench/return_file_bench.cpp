// Saving and loading the largest return the copy list holds: the main return
// and 150 supporting copies, most of them multi-copy forms that pass through
// the temp work file.  The disk flushes are left out: they measure the disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "forms/copies.h"
#include "forms/field_validation.h"
#include "platform/headless_console.h"
#include "returns/return_file.h"
#include "shell/program.h"

namespace {

struct LargeReturn {
  LargeReturn() {
    machine.console = std::make_unique<ny94::platform::HeadlessConsole>();
    machine.drives = ny94::platform::Drives("C=/");
    machine.clock = ny94::platform::Clock(ny94::platform::DateTime{1995, 4, 15, 10, 30, 0});
    program = std::make_unique<ny94::shell::Program>(machine);
    dir = std::filesystem::temp_directory_path() / ("ny94-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    dos_dir = machine.drives.dos_path_of(dir.string());
  }
  ~LargeReturn() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  bool build() {
    const std::string argv0 = std::string(NY94_PROGRAM_DIR) + "/ny94";
    const char* argv[] = {argv0.c_str(), "-I"};
    if (ny94::shell::start_up(*program, 2, argv) != 0 || !ny94::shell::prepare_temp_file(*program, 0)) return false;
    ny94::shell::clear_return(*program);
    auto& f = program->forms;
    ny94::screen::load_screen(f.screen, 1);
    ny94::screen::select_form(f.screen, 1);
    ny94::screen::blank_record(f.screen, 1);
    auto& main = f.ret.copies.entries[0];
    main = ny94::forms::CopyEntry{};
    main.form = 1;
    main.copy_number = 1;
    main.description.fill(' ');
    f.ret.copies.empty = false;
    for (int form : {24, 5, 11, 10, 22, 13, 12, 6, 15, 16, 18, 17, 20, 4, 14}) ny94::forms::create_copy_from_xref(f, form);
    ny94::screen::load_screen(f.screen, 1);
    const auto fields = f.screen.store.forms.fields;
    auto line_of = [&](int child) {
      for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].linked_form == child) return static_cast<int>(i);
      return -1;
    };
    for (int i = 0; i < 10; ++i) ny94::forms::attach_copy(f, 26, 0, line_of(26));
    for (int i = 0; i < 3; ++i) ny94::forms::attach_copy(f, 19, 0, line_of(19));
    for (int i = 0; i < 3; ++i) ny94::forms::attach_copy(f, 21, 0, line_of(21));
    // Statements fill the copy list; their catalogue limit is lifted so that
    // the list can be filled at all.
    f.screen.forms[25].max_copies = 255;
    for (size_t i = 0; i < fields.size() && f.ret.copies.count < ny94::forms::kMaxCopyIndex;) {
      if (fields[i].linked_form != 25) {
        ++i;
        continue;
      }
      const int copy = ny94::forms::attach_copy(f, 25, 0, static_cast<int>(i));
      if (copy <= 0) break;
      ny94::screen::load_screen(f.screen, 25);
      ny94::screen::select_form(f.screen, 25);
      ny94::forms::select_copy(f, 25, copy);
      auto& statement = f.screen.store.forms.fields;
      for (size_t j = 2; j < statement.size() && j < 12; ++j) {
        if (statement[j].type_code() == ny94::screen::kTypeText) ny94::forms::store_text(statement[j], "Supporting detail");
      }
    }
    return f.ret.copies.count == ny94::forms::kMaxCopyIndex;
  }

  ny94::platform::Machine machine;
  std::unique_ptr<ny94::shell::Program> program;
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
