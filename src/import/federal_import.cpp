#include "import/federal_import.h"

#include <cstdio>
#include <string>

#include "base/message_numbers.h"
#include "import/federal_file.h"
#include "import/federal_forms.h"
#include "import/import_steps.h"
#include "model/copies.h"
#include "model/session.h"
#include "platform/drives.h"
#include "recalc/recalc.h"
#include "returns/return_directory.h"
#include "screen/menu.h"
#include "screen/screenfile.h"
#include "screen/text.h"

namespace ny94::import {
namespace {

// A federal return is a few thousand bytes; anything far larger is not one.
constexpr size_t kMaxFederalFileSize = 4u * 1024 * 1024;

// 1 read, 0 cannot open (or read), -1 too large to be a federal return.
int read_bytes(model::Session& f, const std::string& path, std::string& bytes) {
  std::FILE* file = f.machine.drives.open(path, "rb");
  if (!file) return 0;
  char chunk[8192];
  bool ok = true;
  for (;;) {
    const size_t got = std::fread(chunk, 1, sizeof chunk, file);
    bytes.append(chunk, got);
    if (bytes.size() > kMaxFederalFileSize) {
      std::fclose(file);
      return -1;
    }
    if (got < sizeof chunk) {
      ok = std::ferror(file) == 0;
      break;
    }
  }
  std::fclose(file);
  return ok ? 1 : 0;
}

bool is_statement(int code) { return code == fed::kW2 || code == fed::kW2G || code == fed::k1099R; }

void apply_matching(model::Session& f, ImportVars& v, std::span<const ImportRow> table, int form, int field,
                    std::string_view value, FieldTotals* totals) {
  for (const ImportRow& row : table)
    if (row.federal_form == form && row.federal_field == field) apply_row(f, v, row, value, totals);
}

// Runs the file's records through the tables.  With `totals` the return is
// not touched: the fields' totals and the workspace are only added up.
void walk(model::Session& f, const FederalFile& file, ImportVars& v, FieldTotals* totals) {
  const std::span<const ImportRow> table = main_table(f.ret.copies.entries[0].form);
  const std::span<const ImportRow> common = common_table();
  int current = 0;
  for (const FederalRecord& r : file.records) {
    switch (r.type) {
      case FederalRecord::Type::kHeader:
        if (!totals) {
          std::string name(text_of(r.bytes));
          name.resize(25, ' ');
          f.ret.description = name;
        }
        break;
      case FederalRecord::Type::kForm:
        if (is_statement(r.form_code)) ++v.statements;
        if (current != 0) end_of_form(f, v, current);
        current = r.form_code;
        break;
      case FederalRecord::Type::kField:
        if (current == 0) break;
        apply_matching(f, v, table, current, r.field, r.bytes, totals);
        apply_matching(f, v, common, current, r.field, r.bytes, totals);
        break;
    }
  }
  if (current != 0) end_of_form(f, v, current);
}

}  // namespace

int import_federal_file(model::Session& f, const std::string& dos_path, ImportVars* vars_out, std::string* why) {
  // The whole file is read and checked before the return is touched, so a
  // missing or damaged file leaves the return as it was.
  std::string bytes;
  const int got = read_bytes(f, dos_path, bytes);
  if (got == 0) {
    screen::show_message(f.ui, msg::kDiskDriveError);
    return 0;
  }
  const FederalFile file = got > 0 ? read_federal_file(bytes) : FederalFile{};
  if (!file.readable) {
    if (why) {
      *why = got < 0 ? "too large to be a federal return"
             : file.empty ? "holds no federal return"
                          : "damaged at byte " + std::to_string(file.bad_offset);
    }
    screen::show_message(f.ui, msg::kLoadError);
    return 0;
  }
  // A first pass adds up, without touching the return, what each field
  // would get: a total a field cannot hold refuses the file.
  {
    ImportVars check;
    FieldTotals totals;
    walk(f, file, check, &totals);
    const std::string overflow = overflowing_total(f, totals, check);
    if (!overflow.empty()) {
      if (why) *why = "the total for " + overflow + " is more than the return can hold";
      screen::show_message(f.ui, msg::kLoadError);
      return 0;
    }
  }

  const int shown_form = f.screen.store.current_form;
  const int shown_copy = shown_form > 0 ? f.screen.forms[static_cast<size_t>(shown_form)].loaded_copy : 0;
  ImportVars v;
  clear_targets(f, main_table(f.ret.copies.entries[0].form));
  walk(f, file, v, nullptr);
  distribute(f, v);

  if (shown_form > 0) {
    screen::load_screen(f.screen, shown_form);
    const screen::FormEntry& e = f.screen.forms[static_cast<size_t>(shown_form)];
    if (shown_form > 3 && shown_copy != 0 && e.loaded_copy != shown_copy) model::select_copy(f, shown_form, shown_copy);
    model::make_form_current(f, shown_form);
  }
  f.ret.saved = false;
  recalc::recalc_all(f);
  if (vars_out) *vars_out = v;
  return 1;
}

int federal_import(model::Session& f) {
  std::string dir = f.options.federal_dir;
  std::string marks;
  const int picked = returns::pick_return(f, returns::kPickFederal, dir, ".R94", marks);
  // The listing now holds federal files: the next picker reads its own.
  f.directory.reread = true;
  if (picked != returns::kPickDone) return 27;
  const size_t chosen = marks.find(returns::kCheckMark);
  if (chosen == std::string::npos || chosen >= f.directory.entries.size()) return 27;
  std::string name = f.directory.entries[chosen].name;
  const std::string path = screen::build_path(dir, name, ".R94");
  if (import_federal_file(f, path) != 1) return 27;
  // Only an imported file names the return: a failed one changes nothing.
  name.resize(8, ' ');
  f.ret.name = name;
  return 1;
}

}  // namespace ny94::import
