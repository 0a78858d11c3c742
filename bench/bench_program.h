// The program the benchmarks measure: started on the headless console with
// default options, a new IT-201 in memory as the return menu starts one.
#pragma once
#include <memory>
#include <string>

#include "model/copies.h"
#include "platform/headless_console.h"
#include "shell/program.h"
#include "widgets/field_validation.h"

namespace ny94::bench {

struct BenchProgram {
  BenchProgram() {
    auto c = std::make_unique<platform::HeadlessConsole>();
    console = c.get();
    machine.console = std::move(c);
    machine.drives = platform::Drives("C=/");
    machine.clock = platform::Clock(platform::DateTime{1995, 4, 15, 10, 30, 0});
    program = std::make_unique<shell::Program>(machine);
    const std::string argv0 = std::string(NY94_PROGRAM_DIR) + "/ny94";
    const char* argv[] = {argv0.c_str(), "-I"};
    ok = shell::start_up(*program, 2, argv) == 0 && shell::prepare_temp_file(*program, 0) &&
         (shell::clear_return(*program), shell::begin_new_return(*program, 1) == 1);
  }
  model::Session& forms() { return program->forms; }
  // Every single-copy form an IT-201 carries (not the worksheet for high
  // incomes, which comes and goes with the income), ten W-2s, three NYC-203
  // and three Y-203 copies.
  void add_supporting_forms() {
    for (int form : {24, 5, 11, 10, 22, 13, 12, 6, 15, 16, 18, 17, 20, 4, 14}) model::create_copy_from_xref(forms(), form);
    for (int i = 0; i < 10; ++i) model::attach_copy(forms(), 26, 0, line_of(26));
    for (int i = 0; i < 3; ++i) model::attach_copy(forms(), 19, 0, line_of(19));
    for (int i = 0; i < 3; ++i) model::attach_copy(forms(), 21, 0, line_of(21));
  }
  // The copy list filled to its last index: the supporting forms above, then
  // statements on the IT-201's statement lines, each with its line texts.
  // The statements' catalogue limit is lifted so that the list can be
  // filled at all.
  bool fill_copy_list() {
    if (!ok) return false;
    auto& f = forms();
    add_supporting_forms();
    screen::load_screen(f.screen, 1);
    const auto fields = f.screen.store.forms.fields;
    f.screen.forms[25].max_copies = 255;
    for (size_t i = 0; i < fields.size() && f.ret.copies.count < model::kMaxCopyIndex;) {
      if (fields[i].linked_form != 25) {
        ++i;
        continue;
      }
      const int copy = model::attach_copy(f, 25, 0, static_cast<int>(i));
      if (copy <= 0) break;
      screen::load_screen(f.screen, 25);
      screen::select_form(f.screen, 25);
      model::select_copy(f, 25, copy);
      auto& statement = f.screen.store.forms.fields;
      for (size_t j = 2; j < statement.size() && j < 12; ++j) {
        if (statement[j].type_code() == screen::kTypeText) widgets::store_text(statement[j], "Supporting detail");
      }
    }
    return f.ret.copies.count == model::kMaxCopyIndex;
  }
  // The first field of the IT-201 that carries `child` (-1 when none).
  int line_of(int child) {
    screen::load_screen(forms().screen, 1);
    const auto& fields = forms().screen.store.forms.fields;
    for (size_t i = 0; i < fields.size(); ++i)
      if (fields[i].linked_form == child) return static_cast<int>(i);
    return -1;
  }

  platform::Machine machine;
  platform::HeadlessConsole* console = nullptr;
  std::unique_ptr<shell::Program> program;
  bool ok = false;
};

}  // namespace ny94::bench
