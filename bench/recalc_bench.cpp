// Whole-return recalculation of a large IT-201: every supporting form the
// return can hold, several copies of the multi-copy forms, and statements
// on amount lines.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_program.h"
#include "recalc/recalc.h"

namespace {

void BM_RecalcAllLargeReturn(benchmark::State& state) {
  ny94::bench::BenchProgram b;
  if (!b.ok) return state.SkipWithError("start-up failed");
  auto& f = b.forms();
  b.add_supporting_forms();
  // Statements on the first amount lines that take one.
  ny94::screen::load_screen(f.screen, 1);
  int statements = 0;
  const auto fields = f.screen.store.forms.fields;
  for (size_t i = 0; i < fields.size() && statements < 10; ++i) {
    if (fields[i].linked_form != 25) continue;
    ny94::model::attach_copy(f, 25, 0, static_cast<int>(i));
    ++statements;
  }
  ny94::recalc::recalc_all(f);  // the first pass stores every copy once
  for (auto _ : state) ny94::recalc::recalc_all(f);
  state.SetLabel(std::to_string(f.ret.copies.count) + " supporting copies, " + std::to_string(statements) +
                 " of them statements");
}
BENCHMARK(BM_RecalcAllLargeReturn)->Unit(benchmark::kMicrosecond);

}  // namespace
