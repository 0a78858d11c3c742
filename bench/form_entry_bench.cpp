// Form entry as a preparer feels it: a key typed into a field until the
// field is redrawn, and F4 (recalculate and redraw the page) on an IT-201
// with ten supporting copies (headless console, terminal excluded).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "forms/copies.h"
#include "forms/field_input.h"
#include "forms/form_entry.h"
#include "platform/headless_console.h"
#include "platform/keys.h"
#include "screen/menu.h"
#include "shell/program.h"

namespace {

struct Bench {
  Bench() {
    auto c = std::make_unique<ny94::platform::HeadlessConsole>();
    console = c.get();
    machine.console = std::move(c);
    machine.drives = ny94::platform::Drives("C=/");
    machine.clock = ny94::platform::Clock(ny94::platform::DateTime{1995, 4, 15, 10, 30, 0});
    program = std::make_unique<ny94::shell::Program>(machine);
    const std::string argv0 = std::string(NY94_PROGRAM_DIR) + "/ny94";
    const char* argv[] = {argv0.c_str(), "-I"};
    ok = ny94::shell::start_up(*program, 2, argv) == 0 && ny94::shell::prepare_temp_file(*program, 0);
    ny94::shell::clear_return(*program);
  }
  // A new IT-201 as the return menu starts it, without entering it.
  void new_it201_with_copies() {
    auto& f = program->forms;
    f.ret.copies.count = 0;
    ny94::screen::load_screen(f.screen, 1);
    ny94::screen::select_form(f.screen, 1);
    ny94::screen::blank_record(f.screen, 1);
    auto& main = f.ret.copies.entries[0];
    main = ny94::forms::CopyEntry{};
    main.form = 1;
    main.copy_number = 1;
    main.description.fill(' ');
    f.ret.copies.empty = false;
    for (int form : {26, 24, 5, 11, 10, 22, 13, 12, 6, 16}) ny94::forms::create_copy_from_xref(f, form);
    ny94::screen::load_screen(f.screen, 1);
    ny94::screen::select_form(f.screen, 1);
  }
  ny94::platform::Machine machine;
  ny94::platform::HeadlessConsole* console = nullptr;
  std::unique_ptr<ny94::shell::Program> program;
  bool ok = false;
};

void BM_KeystrokeInAField(benchmark::State& state) {
  Bench b;
  if (!b.ok) return state.SkipWithError("start-up failed");
  b.new_it201_with_copies();
  auto& f = b.program->forms;
  // The page as form entry shows it, with its function keys.
  ny94::screen::reset_keys(f.ui);
  for (int key = 1; key <= 10; ++key) ny94::screen::set_label(f.ui, key, ny94::screen::kLabelReturn);
  ny94::screen::add_exit_key(f.ui, ny94::keys::kEsc);
  ny94::screen::draw_page(f.screen, 1, 1, true);
  const int field = ny94::forms::first_stop(f, 1, 1);
  for (auto _ : state) {
    state.PauseTiming();
    b.console->push_key('J');
    b.console->push_key(ny94::keys::kTab);
    state.ResumeTiming();
    benchmark::DoNotOptimize(ny94::forms::field_input(f, field));
  }
  state.SetLabel("one letter and Tab");
}
BENCHMARK(BM_KeystrokeInAField)->Unit(benchmark::kMicrosecond);

void BM_RecalcAndRedrawPage(benchmark::State& state) {
  Bench b;
  if (!b.ok) return state.SkipWithError("start-up failed");
  b.new_it201_with_copies();
  auto& f = b.program->forms;
  constexpr int kPresses = 100;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kPresses; ++i) b.console->push_key(ny94::keys::kF4);
    b.console->push_key(ny94::keys::kF10);
    f.ret.saved = true;  // so F10 leaves without the quit question
    state.ResumeTiming();
    ny94::forms::form_entry(f, 0);
  }
  state.SetItemsProcessed(state.iterations() * kPresses);
  state.SetLabel("per iteration: entering the IT-201, 100 times F4, leaving; see items/s");
}
BENCHMARK(BM_RecalcAndRedrawPage)->Unit(benchmark::kMicrosecond);

}  // namespace
