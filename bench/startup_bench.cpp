// What a preparer feels at the start: from launch to the drawn main menu,
// and one key in the menu to the redrawn screen (headless console).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/headless_console.h"
#include "platform/keys.h"
#include "screen/menu.h"
#include "shell/program.h"

namespace {

std::string program_file() { return std::string(NY94_PROGRAM_DIR) + "/ny94"; }

std::unique_ptr<ny94::platform::Machine> make_machine(ny94::platform::HeadlessConsole*& console) {
  auto c = std::make_unique<ny94::platform::HeadlessConsole>();
  console = c.get();
  auto m = std::make_unique<ny94::platform::Machine>();
  m->console = std::move(c);
  m->drives = ny94::platform::Drives("C=/");
  m->clock = ny94::platform::Clock(ny94::platform::DateTime{1995, 4, 15, 10, 30, 0});
  return m;
}

// Start-up reads the options, the catalogue, the screen file header, the
// completion lists and the menu screens, then draws the main menu.
void BM_StartUpToMainMenu(benchmark::State& state) {
  const std::string argv0 = program_file();
  const char* argv[] = {argv0.c_str(), "-I"};
  for (auto _ : state) {
    ny94::platform::HeadlessConsole* console = nullptr;
    auto machine = make_machine(console);
    ny94::shell::Program program(*machine);
    if (ny94::shell::start_up(program, 2, argv) != 0) state.SkipWithError("start-up failed");
    ny94::screen::draw_key_bar(program.ui);
    ny94::screen::select_form(program.screen, 0);
    ny94::screen::draw_page(program.screen, 0, 1, true);
    ny94::screen::draw_page(program.screen, 0, 2, true);
    benchmark::DoNotOptimize(machine->video.cells.data());
  }
}
BENCHMARK(BM_StartUpToMainMenu)->Unit(benchmark::kMillisecond);

// One Down key in the main menu: the selector moves the highlight and the
// screen is presented again.
void BM_MenuKeystroke(benchmark::State& state) {
  const std::string argv0 = program_file();
  const char* argv[] = {argv0.c_str(), "-I"};
  ny94::platform::HeadlessConsole* console = nullptr;
  auto machine = make_machine(console);
  ny94::shell::Program program(*machine);
  if (ny94::shell::start_up(program, 2, argv) != 0) {
    state.SkipWithError("start-up failed");
    return;
  }
  ny94::screen::select_form(program.screen, 0);
  ny94::screen::draw_page(program.screen, 0, 1, true);
  ny94::screen::draw_page(program.screen, 0, 2, true);
  ny94::screen::reset_keys(program.ui);
  ny94::screen::add_exit_key(program.ui, ny94::keys::kEsc);
  for (auto _ : state) {
    state.PauseTiming();
    console->push_key(ny94::keys::kDown);
    console->push_key(ny94::keys::kEsc);
    state.ResumeTiming();
    benchmark::DoNotOptimize(ny94::screen::select_from_menu(program.screen, 2));
  }
  state.SetLabel("Down then Esc: two keys per iteration");
}
BENCHMARK(BM_MenuKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace
