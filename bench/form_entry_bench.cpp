// Form entry as a preparer feels it: a key typed into a field until the
// field is redrawn, and F4 (recalculate and redraw the page) on an IT-201
// with ten supporting copies (headless console, terminal excluded).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_program.h"
#include "model/copies.h"
#include "widgets/field_input.h"
#include "forms/form_entry.h"
#include "platform/headless_console.h"
#include "platform/keys.h"
#include "screen/menu.h"
#include "shell/program.h"

namespace {

// The IT-201 with ten supporting copies.
struct Bench : ny94::bench::BenchProgram {
  void new_it201_with_copies() {
    for (int form : {26, 24, 5, 11, 10, 22, 13, 12, 6, 16}) ny94::model::create_copy_from_xref(forms(), form);
    ny94::screen::load_screen(forms().screen, 1);
    ny94::screen::select_form(forms().screen, 1);
  }
};

void BM_KeystrokeInAField(benchmark::State& state) {
  Bench b;
  if (!b.ok) return state.SkipWithError("start-up failed");
  b.new_it201_with_copies();
  auto& f = b.forms();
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
    benchmark::DoNotOptimize(ny94::widgets::field_input(f, field));
  }
  state.SetLabel("one letter and Tab");
}
BENCHMARK(BM_KeystrokeInAField)->Unit(benchmark::kMicrosecond);

void BM_RecalcAndRedrawPage(benchmark::State& state) {
  Bench b;
  if (!b.ok) return state.SkipWithError("start-up failed");
  b.new_it201_with_copies();
  auto& f = b.forms();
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
