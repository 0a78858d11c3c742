// A resident return in memory on a headless machine with the delivered
// catalogue and screens, for the tests of the resident computations.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "model/activate.h"
#include "model/session.h"
#include "platform/headless_console.h"
#include "platform/machine.h"
#include "ny94/fields.h"
#include "recalc/record_access.h"
#include "screen/screenfile.h"
#include "screen/text.h"
#include "screen/ui.h"
#include "settings/options.h"
#include "support/temp_dir.h"
#include "support/session_stack.h"

namespace ny94::test {

struct ResidentFixture : SessionStack {
  ResidentFixture() {
    namespace fs = std::filesystem;
    for (const char* name : {"NYFORMS.S94", "VO94.S94"})
      fs::copy_file(fs::path(NY94_PROGRAM_DIR) / name, c.path() / name);
    fs::create_directories(c.path() / "TMP");
    EXPECT_EQ(screen::load_catalogue(s), 1);
    screen::lay_out_records(s, true);
    model::install_record_activation(f);
    options.temp_dir = "C:\\TMP";
    f.temp.path = screen::build_path(options.temp_dir, "TEMP!", ".S94");
  }

  // A new return on a main form, as the return menu starts one.
  void start_return(int main_form) {
    for (int form = 1; form < screen::kFormCount; ++form) {
      screen::FormEntry& e = s.forms[form];
      e.copies = e.first_copy = e.last_copy = e.loaded_copy = 0;
    }
    f.ret.copies = model::CopyList{};
    s.store.loaded_form = 0;
    s.records.active_form = 0;
    ASSERT_EQ(screen::load_screen(s, main_form), 1);
    screen::select_form(s, main_form);
    screen::blank_record(s, main_form);
    model::CopyEntry& main = f.ret.copies.entries[0];
    main.form = static_cast<uint8_t>(main_form);
    main.copy_number = 1;
    main.description.fill(' ');
    f.ret.copies.empty = false;
    f.ret.posting.fill(0);
    for (auto& flags : s.records.line_flags) flags.fill(0);
  }

  uint8_t* m() { return s.records.main.data(); }
  int32_t get(fields::Field field) { return recalc::get(m(), field); }
  void put(fields::Field field, int32_t v) { recalc::put(m(), field, v); }
  void put_text(fields::Field field, std::string_view v) { recalc::put_text(m(), field, v); }
  std::string_view text(fields::Field field) { return recalc::text(m(), field); }
  void override_line(int form, fields::Field field) { s.records.line_flags[form][static_cast<size_t>(field.index)] = 0x80; }
  int copies(int form) const { return s.forms[form].copies; }

};

}  // namespace ny94::test
