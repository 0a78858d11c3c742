// The calculator window: page 7 of the menu screens run with dialog entry,
// one key of the adding machine per turn, and the value it closes with
// written into the field it was opened on.
#include "forms/calculator.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "base/message_numbers.h"
#include "forms/calculator_math.h"
#include "widgets/field_input.h"
#include "model/session.h"
#include "platform/keys.h"
#include "recalc/arithmetic.h"
#include "screen/menu.h"
#include "screen/text.h"
#include "screen/video.h"

namespace ny94::forms {

using namespace model;
using namespace widgets;

namespace {

using screen::FieldDesc;

constexpr int kCalculatorPage = 7;
constexpr uint8_t kShiftBits = 0x03;

int kind_of(const FieldDesc& d) { return std::min(d.type_code(), static_cast<int>(screen::kTypeDollars)); }

bool opens_on_amount(int kind) {
  return kind == screen::kTypeMoney || kind == screen::kTypeZero || kind == screen::kTypeDollars;
}

int32_t read_i32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

void write_i32(uint8_t* p, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

// The field under the cursor when the calculator opens: null for a menu
// field or one that is not bound.
const FieldDesc* form_field(const Session& f, int field) {
  const screen::ScreenStore& store = f.screen.store;
  if (store.menus_current || field < 0 || field >= static_cast<int>(store.forms.fields.size())) return nullptr;
  const FieldDesc& d = store.forms.fields[static_cast<size_t>(field)];
  return d.value != nullptr ? &d : nullptr;
}

// What a field of this kind keeps of the calculator's value: cents for the
// amounts (whole dollars for "X", as typing one keeps them), whole units
// for "N"; nothing for other kinds.
std::optional<int32_t> figure_for(const FieldDesc& d, int32_t value) {
  switch (kind_of(d)) {
    case screen::kTypeMoney:
    case screen::kTypeZero: return value;
    case screen::kTypeDollars: return value / 100 * 100;
    case screen::kTypeWhole: return value / 100;
    default: return std::nullopt;
  }
}

// Whether the field can show the figure in its width, as the page drawer
// writes it.
bool fits(const FieldDesc& d, int32_t figure) {
  std::string text;
  switch (kind_of(d)) {
    case screen::kTypeWhole: text = screen::format_amount(figure, 0, 0); break;
    case screen::kTypeDollars: text = screen::format_whole_dollars(figure, 0); break;
    default: text = screen::format_amount(figure, 0, 2); break;
  }
  return text.size() <= d.width;
}

// Everything the calculator changes outside itself, put back on every way
// out: Num Lock, the whole-dollar option, the return-saved flag (its own
// fields are no part of the return), the dialog settings and the page's
// field bindings.
class CalculatorSession {
 public:
  explicit CalculatorSession(model::Session& f)
      : f_(f),
        keyboard_flags_(static_cast<uint8_t>(f.machine.keyboard_flags & ~kShiftBits)),
        whole_dollar_(f.options.whole_dollar),
        saved_(f.ret.saved),
        dialog_check_(std::move(f.editor.dialog_check)),
        dialog_exit_code_(f.editor.dialog_exit_code) {
    // The numeric keypad types digits while the calculator is open.
    if ((keyboard_flags_ & platform::kFlagNumLock) == 0)
      f.machine.keyboard_flags = static_cast<uint8_t>(keyboard_flags_ | platform::kFlagNumLock);
    f.options.whole_dollar = 'N';
    f.editor.dialog_check = nullptr;
    f.editor.dialog_exit_code = 0;
  }
  ~CalculatorSession() {
    f_.machine.keyboard_flags = keyboard_flags_;
    f_.options.whole_dollar = whole_dollar_;
    f_.ret.saved = saved_;
    f_.editor.dialog_check = std::move(dialog_check_);
    f_.editor.dialog_exit_code = dialog_exit_code_;
    for (FieldDesc* d : bound_) d->value = nullptr;
  }
  CalculatorSession(const CalculatorSession&) = delete;
  CalculatorSession& operator=(const CalculatorSession&) = delete;

  char whole_dollar() const { return whole_dollar_; }

  // Binds the page's first four fields to memory, result, entry and
  // operation; false when the page does not have them.
  bool bind(CalculatorState& c) {
    auto& fields = f_.screen.store.menus.fields;
    const screen::PageRange r = screen::page_range(f_.screen, 0, kCalculatorPage);
    if (r.end_field - r.first_field < 4 || r.first_field + 4 > static_cast<int>(fields.size())) return false;
    uint8_t* values[4] = {reinterpret_cast<uint8_t*>(&c.memory), reinterpret_cast<uint8_t*>(&c.result),
                          reinterpret_cast<uint8_t*>(c.entry.data()), reinterpret_cast<uint8_t*>(&c.op)};
    for (int i = 0; i < 4; ++i) {
      FieldDesc& d = fields[static_cast<size_t>(r.first_field + i)];
      d.value = values[i];
      bound_[i] = &d;
    }
    return true;
  }

 private:
  Session& f_;
  uint8_t keyboard_flags_;
  char whole_dollar_;
  bool saved_;
  std::function<int(widgets::Widgets&, int)> dialog_check_;
  int dialog_exit_code_;
  FieldDesc* bound_[4] = {};
};

void set_up_keys(screen::Ui& ui) {
  screen::reset_keys(ui);
  screen::set_label(ui, 4, screen::kLabelCMem);
  screen::set_label(ui, 5, screen::kLabelMemMinus);
  screen::set_label(ui, 6, screen::kLabelRMem);
  screen::set_label(ui, 9, screen::kLabelSaveR);
  screen::set_label(ui, 10, screen::kLabelNoSave);
  for (int key : {keys::kEsc, static_cast<int>('+'), static_cast<int>('-'), static_cast<int>('*'),
                  static_cast<int>('='), static_cast<int>('/'), keys::kEnter, static_cast<int>('C'),
                  static_cast<int>('c'), static_cast<int>('E'), static_cast<int>('e'), static_cast<int>('M'),
                  static_cast<int>('m')})
    screen::add_exit_key(ui, key);
  ui.keys.page_keys = false;
  screen::draw_key_bar(ui);
}

}  // namespace

CalculatorClose run_calculator(Session& f, int field) {
  screen::Ui& ui = f.ui;
  const FieldDesc* target = form_field(f, field);
  CalculatorSession session(f);
  CalculatorState c;
  if (target != nullptr && opens_on_amount(kind_of(*target))) {
    c.value_to_store = read_i32(target->value);
    set_entry(c, c.value_to_store);
  }
  ui.attr = ui.colours.menu;
  screen::clear_window(ui, 0, 8, 27, 20, 51);
  if (!screen::load_screen(f.screen, 0) || !session.bind(c)) return {};
  set_up_keys(ui);

  for (bool first = true;; first = false) {
    screen::select_form(f.screen, 0);
    ui.attr = ui.colours.menu;
    screen::draw_page(f.screen, 0, kCalculatorPage, first);
    begin_turn(c);
    const int key = dialog_entry(f, kCalculatorPage);
    switch (press_calculator_key(c, key)) {
      case CalculatorStep::kNextTurn: break;
      case CalculatorStep::kOverLimit: screen::show_message(ui, msg::kCalculatorLimit); break;
      case CalculatorStep::kLeave: return {};
      case CalculatorStep::kStore: {
        const int32_t value = recalc::held(recalc::round_dollars(c.value_to_store, session.whole_dollar()));
        // A figure wider than its field could be neither shown nor typed
        // there: the calculator stays open for another figure.
        const std::optional<int32_t> figure = target != nullptr ? figure_for(*target, value) : std::nullopt;
        if (figure && !fits(*target, *figure)) {
          screen::show_message(ui, msg::kCalculatorLimit);
          break;
        }
        return {true, value};
      }
    }
  }
}

int store_calculator_value(Session& f, int form, int field, int32_t value) {
  if (form <= 0) return 0;
  screen::select_form(f.screen, form);
  const FieldDesc* d = form_field(f, field);
  if (d == nullptr || d->width == 0) return 0;
  const std::optional<int32_t> figure = figure_for(*d, value);
  if (!figure || !fits(*d, *figure)) return 0;
  // The attached copy posts into the line: a figure put there would be
  // overwritten at the next recalculation.
  const uint8_t flag = f.screen.store.line_flags != nullptr ? f.screen.store.line_flags[field] : 0;
  if (flag >= 1 && flag <= 127) {
    screen::show_message(f.ui, msg::kSupportingFormPresent);
    return 0;
  }
  write_i32(d->value, *figure);
  f.ret.saved = false;
  return 1;
}

void calculator(Session& f, int field) {
  const int form = f.screen.store.menus_current ? 0 : f.screen.store.current_form;
  const CalculatorClose close = run_calculator(f, field);
  if (close.store) store_calculator_value(f, form, field, close.value);
}

}  // namespace ny94::forms
