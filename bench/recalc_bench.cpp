// Whole-return recalculation of a large IT-201: every supporting form the
// return can hold, several copies of the multi-copy forms, and statements
// on amount lines.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "forms/copies.h"
#include "platform/headless_console.h"
#include "recalc/recalc.h"
#include "shell/program.h"

namespace {

void BM_RecalcAllLargeReturn(benchmark::State& state) {
  ny94::platform::Machine machine;
  machine.console = std::make_unique<ny94::platform::HeadlessConsole>();
  machine.drives = ny94::platform::Drives("C=/");
  machine.clock = ny94::platform::Clock(ny94::platform::DateTime{1995, 4, 15, 10, 30, 0});
  auto program = std::make_unique<ny94::shell::Program>(machine);
  const std::string argv0 = std::string(NY94_PROGRAM_DIR) + "/ny94";
  const char* argv[] = {argv0.c_str(), "-I"};
  if (ny94::shell::start_up(*program, 2, argv) != 0 || !ny94::shell::prepare_temp_file(*program, 0))
    return state.SkipWithError("start-up failed");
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

  // Every single-copy form an IT-201 can carry (the worksheet for high
  // incomes comes and goes with the income, so it is left out).
  for (int form : {24, 5, 11, 10, 22, 13, 12, 6, 15, 16, 18, 17, 20, 4, 14})
    ny94::forms::create_copy_from_xref(f, form);
  // The multi-copy forms on their lines.
  auto line_of = [&](int child) {
    ny94::screen::load_screen(f.screen, 1);
    const auto& fields = f.screen.store.forms.fields;
    for (size_t i = 0; i < fields.size(); ++i)
      if (fields[i].linked_form == child) return static_cast<int>(i);
    return -1;
  };
  for (int i = 0; i < 10; ++i) ny94::forms::attach_copy(f, 26, 0, line_of(26));
  for (int i = 0; i < 3; ++i) ny94::forms::attach_copy(f, 19, 0, line_of(19));
  for (int i = 0; i < 3; ++i) ny94::forms::attach_copy(f, 21, 0, line_of(21));
  // Statements on the first amount lines that take one.
  ny94::screen::load_screen(f.screen, 1);
  int statements = 0;
  const auto fields = f.screen.store.forms.fields;
  for (size_t i = 0; i < fields.size() && statements < 10; ++i) {
    if (fields[i].linked_form != 25) continue;
    ny94::forms::attach_copy(f, 25, 0, static_cast<int>(i));
    ++statements;
  }
  ny94::recalc::recalc_all(f);  // the first pass stores every copy once
  for (auto _ : state) ny94::recalc::recalc_all(f);
  state.SetLabel(std::to_string(f.ret.copies.count) + " supporting copies, " + std::to_string(statements) +
                 " of them statements");
}
BENCHMARK(BM_RecalcAllLargeReturn)->Unit(benchmark::kMicrosecond);

}  // namespace
