#include "forms/explain_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/session.h"
#include "platform/keys.h"
#include "recalc/explain.h"
#include "returns/return_file.h"
#include "screen/keyboard.h"
#include "screen/menu.h"
#include "screen/screenfile.h"
#include "screen/video.h"

namespace ny94::forms {
namespace {

constexpr int kTop = 3, kLeft = 2, kBottom = 22, kRight = 79;
constexpr int kTextLeft = kLeft + 2;
constexpr int kTextWidth = kRight - kLeft - 3;
constexpr int kRuleRows = 4;
constexpr int kFirstInputRow = kTop + 4 + kRuleRows + 1;
constexpr int kInputRows = kBottom - kFirstInputRow;
constexpr const char* kTitle = " How this amount is computed ";

struct Row {
  recalc::LineKey line;
  std::string text;
};

std::string fitted(std::string text, size_t width) {
  if (text.size() > width) text.resize(width);
  return text + std::string(width - text.size(), ' ');
}

// The rule's words in rows of the window's width.
std::vector<std::string> wrapped(const std::string& text) {
  std::vector<std::string> rows;
  std::string row;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    if (!row.empty() && row.size() + 1 + word.size() > static_cast<size_t>(kTextWidth)) {
      rows.push_back(row);
      row.clear();
    }
    row += (row.empty() ? "" : " ") + word;
    at = end + 1;
  }
  if (!row.empty()) rows.push_back(row);
  return rows;
}

// "IT201", "W2 #2": the form of a line as the forms list names it.
std::string form_of(const model::Session& f, int copy) {
  const model::CopyEntry& e = f.ret.copies.entries[static_cast<size_t>(copy)];
  std::string name = f.screen.forms[e.form].name;
  if (e.form > 3) name += " #" + std::to_string(e.copy_number);
  return name;
}

std::string source_words(const model::Session& f, const recalc::Explained& e) {
  std::string s = recalc::source_name(e.source);
  if (e.from_copy >= 0) s += " (" + form_of(f, e.from_copy) + ")";
  return s;
}

void draw(screen::Ui& ui, const std::string& head, const std::string& value, const std::vector<std::string>& rule,
          const std::vector<Row>& rows, int first, int chosen) {
  screen::double_box(ui, kTop, kLeft, kBottom, kRight);
  ui.attr = ui.colours.box;
  screen::put_text(ui, kTop, kLeft + (kRight - kLeft + 1 - static_cast<int>(std::string(kTitle).size())) / 2, kTitle);
  ui.attr = ui.colours.hot;
  screen::put_text(ui, kTop + 1, kTextLeft, fitted(head, kTextWidth));
  screen::put_text(ui, kTop + 2, kTextLeft, fitted(value, kTextWidth));
  ui.attr = ui.colours.menu;
  for (int i = 0; i < kRuleRows; ++i) {
    const std::string text = i < static_cast<int>(rule.size()) ? rule[static_cast<size_t>(i)] : "";
    screen::put_text(ui, kTop + 3 + i, kTextLeft, fitted(text, kTextWidth));
  }
  screen::put_text(ui, kFirstInputRow - 1, kTextLeft,
                   fitted(rows.empty() ? "Entered on its line: it is figured from no other line." : "Form      Line" +
                              std::string(kTextWidth - 14 - 14, ' ') + "         Value", kTextWidth));
  for (int i = 0; i < kInputRows; ++i) {
    const int k = first + i;
    ui.attr = k == chosen ? ui.colours.highlight : ui.colours.menu;
    screen::put_text(ui, kFirstInputRow + i, kTextLeft,
                     fitted(k < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(k)].text : "", kTextWidth));
  }
}

}  // namespace

ChosenLine explain_window(model::Session& f, int copy, int field) {
  screen::Ui& ui = f.ui;
  // Each input is tried with other values on the return as it stands now,
  // read back from its own bytes; the preparer's unsaved state is kept.
  std::vector<uint8_t> bytes;
  const bool snapshot = returns::return_file_bytes(f, bytes) == 1;
  const std::string name = f.ret.name;
  const bool saved = f.ret.saved;
  recalc::RestoreReturn restore;
  if (snapshot) {
    restore = [&f, &bytes, &name, saved] {
      const bool read = returns::read_return_bytes(f, bytes) == 1;
      f.ret.name = name;
      f.ret.saved = saved;
      return read;
    };
  }
  recalc::Explanations ex(f, restore);
  const recalc::Explained e = ex.explain({copy, field});
  const std::string head = form_of(f, copy) + "  " + (e.caption.empty() ? e.name : e.caption);
  const std::string value = recalc::value_text(e.value) + "  " + source_words(f, e);
  const std::vector<std::string> rule = wrapped(e.rule);
  std::vector<Row> rows;
  for (const recalc::LineKey& in : e.inputs) {
    const recalc::Explained i = ex.explain(in);
    const std::string figure = recalc::value_text(i.value);
    const std::string left = fitted(form_of(f, in.copy), 10) + (i.caption.empty() ? i.name : i.caption);
    const size_t room = static_cast<size_t>(kTextWidth) - figure.size() - 1;
    rows.push_back({in, fitted(left, room) + " " + figure});
  }
  f.ret.saved = saved;

  screen::Rectangle under;
  screen::save_rect(ui, kTop, kLeft, kBottom, kRight, under);
  screen::reset_keys(ui);
  screen::add_exit_key(ui, keys::kEsc);
  screen::add_exit_key(ui, keys::kEnter);
  screen::add_exit_key(ui, keys::kF10);
  int chosen = 0, first = 0;
  ChosenLine result;
  for (;;) {
    first = std::clamp(first, std::max(0, chosen - kInputRows + 1), chosen);
    draw(ui, head, value, rule, rows, first, rows.empty() ? -1 : chosen);
    const int key = screen::get_key(ui);
    const int last = static_cast<int>(rows.size()) - 1;
    if (key == keys::kEsc || key == keys::kF10) break;
    if (key == keys::kEnter && !rows.empty()) {
      result = {rows[static_cast<size_t>(chosen)].line.copy, rows[static_cast<size_t>(chosen)].line.field};
      break;
    }
    if (key == keys::kDown || key == keys::kTab) chosen = std::min(chosen + 1, std::max(last, 0));
    else if (key == keys::kUp || key == keys::kShiftTab) chosen = std::max(chosen - 1, 0);
    else if (key == keys::kPgDn) chosen = std::min(chosen + kInputRows, std::max(last, 0));
    else if (key == keys::kPgUp) chosen = std::max(chosen - kInputRows, 0);
    else if (key == keys::kHome) chosen = 0;
    else if (key == keys::kEnd) chosen = std::max(last, 0);
    else ui.machine.console->bell();
  }
  screen::restore_rect(ui, kTop, kLeft, kBottom, kRight, under);
  return result;
}

}  // namespace ny94::forms
