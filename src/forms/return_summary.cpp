// The return summary screen (Alt+T): the return's key amounts on one page.
#include <array>
#include <cstring>

#include "forms/form_entry.h"
#include "model/session.h"
#include "recalc/arithmetic.h"
#include "screen/keyboard.h"
#include "screen/menu.h"

namespace ny94::forms {

using namespace model;
using namespace widgets;

namespace {

constexpr int kSummaryPage = 9;
constexpr int kSummaryLines = 13;

// Read wide, so that the sums below cannot leave their range; each is held
// to a 32-bit amount when it is shown.
int64_t amount(const Session& f, int offset) {
  int32_t value;
  std::memcpy(&value, f.screen.records.main.data() + offset, 4);
  return value;
}

// The thirteen amounts by the main form of the return.
std::array<int64_t, kSummaryLines> summary_amounts(const Session& f, int main_form) {
  auto a = [&f](int offset) { return amount(f, offset); };
  if (main_form == 2) {
    return {a(440), a(452) - a(440), a(452), a(464), a(468), a(502), a(528),
            a(582) + a(594) + a(598) + a(610), a(532) + a(540) + a(586), a(852), 0, a(856), a(868)};
  }
  if (main_form == 3) {
    return {a(532), a(582) - a(638) - a(532), a(642), a(710), a(722), a(726), a(1656),
            a(1692), a(1660), a(852), a(874), a(856), a(868)};
  }
  return {a(532), a(582) - a(638) - a(532), a(642), a(710), a(722), a(726), a(730) + a(768),
          a(778) + a(794) + a(798) + a(804) + a(808) + a(812), a(740) + a(750) + a(756) + a(786), a(852),
          a(874), a(856), a(868)};
}

}  // namespace

void return_summary(Session& f) {
  screen::Ui& ui = f.ui;
  screen::reset_keys(ui);
  screen::set_label(ui, 10, screen::kLabelReturn);
  ui.keys.page_keys = false;
  ui.menu_file = "NYSCRN3.S94";
  f.screen.forms[0].copies = 0;
  if (screen::load_screen(f.screen, 0)) {
    int main_form = 0;
    for (int form = 1; form <= 3; ++form)
      if (f.screen.forms[form].copies > 0) main_form = form;
    std::array<int64_t, kSummaryLines> values{};
    if (main_form) values = summary_amounts(f, main_form);
    std::array<std::array<uint8_t, 4>, kSummaryLines> bytes{};
    const screen::PageRange r = screen::page_range(f.screen, 0, kSummaryPage);
    auto& fields = f.screen.store.menus.fields;
    for (int i = 0; i < kSummaryLines && r.first_field + i < r.end_field; ++i) {
      const int32_t shown = recalc::held(values[i]);
      std::memcpy(bytes[i].data(), &shown, 4);
      fields[r.first_field + i].value = main_form ? bytes[i].data() : nullptr;
    }
    screen::select_form(f.screen, 0);
    screen::draw_key_bar(ui);
    screen::draw_page(f.screen, 0, kSummaryPage, true);
    screen::get_key(ui);
    for (int i = 0; i < kSummaryLines && r.first_field + i < r.end_field; ++i) fields[r.first_field + i].value = nullptr;
  }
  ui.menu_file = "NYSCRN1.S94";
  f.screen.forms[0].copies = 0;
  screen::load_screen(f.screen, 0);
}

}  // namespace ny94::forms
