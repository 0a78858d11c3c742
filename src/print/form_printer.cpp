#include "print/form_printer.h"

#include <algorithm>
#include <cstdio>

#include "base/forms.h"
#include "base/layout_codes.h"
#include "base/message_numbers.h"
#include "model/copies.h"
#include "model/session.h"
#include "platform/file_read.h"
#include "platform/headless_console.h"
#include "platform/keys.h"
#include "print/driver.h"
#include "print/field_text.h"
#include "screen/keyboard.h"
#include "screen/menu.h"
#include "screen/packed.h"
#include "screen/video.h"

namespace ny94::print {

namespace {

char print_method(const model::Session& f, int form) {
  if (base::is_main_form(form)) return 'X';
  return f.screen.forms[static_cast<size_t>(form)].kind == 'Y' ? 'Y' : 'N';
}

bool field_command(uint8_t b) {
  using namespace layout;
  return b == kField || b == kCheck || b == kFieldToo || b == kSkipField || b == kFieldAlso || b == kFourDecimalsShort ||
         b == kFourDecimals;
}

// A layout is a few kilobytes; one that is empty or far larger than any
// form needs is damaged, and is reported as a missing one is.
constexpr size_t kMaxLayoutSize = 64 * 1024;
constexpr size_t kMaxLaserImageSize = 1024 * 1024;

std::string read_file(platform::Drives& drives, const std::string& name, bool& found, size_t max_size = kMaxLayoutSize) {
  std::FILE* file = drives.open(name, "rb");
  if (!file) file = drives.open("B:" + name, "rb");
  std::string bytes;
  found = file != nullptr && platform::read_stream(file, max_size, bytes) && !bytes.empty();
  if (file) std::fclose(file);
  return bytes;
}

}  // namespace

char effective_mode(const model::Session& f, int form) {
  const settings::PrintSettings& p = f.options.print;
  const char method = print_method(f, form);
  if (method == 'X') return p.form_print_mode >= '1' && p.form_print_mode <= '4' ? p.form_print_mode : '1';
  if (method == 'N' || form == 12) return p.substitute_mode >= '1' && p.substitute_mode <= '3' ? p.substitute_mode : '1';
  return '1';
}

std::string layout_file_name(const model::Session& f, int form, char mode) {
  std::string name = form == 8 ? "NY203ATT" : f.screen.forms[static_cast<size_t>(form)].name;
  const size_t end = name.find_last_not_of(' ');
  name.resize(end == std::string::npos ? 0 : end + 1);
  return (mode == '4' ? "GX" : "") + name + ".P94";
}

std::function<bool()> keyboard_escape(model::Session& f) {
  platform::Console* console = f.machine.console.get();
  if (!console || dynamic_cast<platform::HeadlessConsole*>(console)) return {};
  return [console] {
    while (console->key_waiting(0))
      if (console->read_key() == keys::kEsc) return true;
    return false;
  };
}

FormPrinter::FormPrinter(model::Session& f, Output& out, const MergeContext& merge, std::string return_name)
    : f_(f), out_(out), merge_(merge), return_name_(std::move(return_name)) {}

int FormPrinter::print_copy(int copy_index) {
  const int form = f_.ret.copies.entries[static_cast<size_t>(copy_index)].form;
  model::make_form_current(f_, form);
  if (!base::is_main_form(form)) model::select_copy(f_, form, copy_index);
  return print_form(form, false);
}

int FormPrinter::print_blank(int form) {
  model::make_form_current(f_, form);
  return print_form(form, true);
}

int FormPrinter::print_form(int form, bool blank) {
  const char mode = effective_mode(f_, form);
  const std::string name = layout_file_name(f_, form, mode);
  bool found = false;
  const std::string layout = read_file(f_.machine.drives, name, found);
  if (!found) {
    screen::Ui& ui = f_.ui;
    ui.attr = ui.colours.screen;
    screen::put_text(ui, 13, 26, "Error with    ");
    screen::put_text(ui, 13, 40, name);
    out_.missing_file = name;
    screen::show_message(ui, mode == '3' ? msg::kLaserMissing : msg::kLayoutMissing);
    screen::get_key(ui);
    return 27;
  }
  return play(layout, form, blank);
}

const screen::FieldDesc* FormPrinter::field(uint8_t index) const {
  const auto& fields = f_.screen.store.forms.fields;
  return index < fields.size() ? &fields[index] : nullptr;
}

uint8_t FormPrinter::next() { return at_ < bytes_.size() ? static_cast<uint8_t>(bytes_[at_++]) : 0; }

std::string FormPrinter::until_star() {
  std::string text;
  while (at_ < bytes_.size() && bytes_[at_] != '*') text += bytes_[at_++];
  if (at_ < bytes_.size()) ++at_;
  return text;
}

void FormPrinter::emit(uint8_t b) {
  if (!line_mode()) {
    out_.byte(b);
    return;
  }
  if (column_ >= 0 && column_ < kPageLineSize) line_[static_cast<size_t>(column_)] = b;
  ++column_;
}

void FormPrinter::emit_text(std::string_view text, bool graphic_strings) {
  if (line_mode()) {
    for (char c : text) emit(static_cast<uint8_t>(c));
    return;
  }
  const bool graphic = graphic_strings && mode_ == '4';
  if (graphic) out_.control('M');
  out_.bytes(text);
  if (graphic) out_.control('L');
}

void FormPrinter::send(char letter) {
  const std::string_view s = out_.codes().sent(letter);
  if (!line_mode()) {
    out_.bytes(s);
    return;
  }
  for (char c : s) {
    if (column_ < 0 || column_ >= kPageLineSize) break;
    std::copy_backward(line_.begin() + column_, line_.end() - 1, line_.end());
    line_[static_cast<size_t>(column_)] = static_cast<uint8_t>(c);
    ++column_;
    ++inserted_;
  }
}

void FormPrinter::send_raw(char letter) { out_.control(letter); }

void FormPrinter::line_out() {
  const size_t width = static_cast<size_t>(std::min(kPageLineSize, 80 + inserted_));
  out_.line(std::string_view(reinterpret_cast<const char*>(line_.data()), width));
  line_.fill(' ');
}

void FormPrinter::end_line() {
  if (!line_mode()) {
    out_.byte('\r');
    ++out_.line_count;
    out_.byte('\n');
  } else if (key_ == '2') {
    ++data_lines_;
    if (data_lines_ > f_.options.print.vertical) {
      line_out();
    } else {
      line_.fill(' ');
    }
  } else {
    line_out();
  }
  inserted_ = 0;
  column_ = 0;
}

bool FormPrinter::page_is_empty() {
  const size_t start = at_;
  bool empty = true;
  while (at_ < bytes_.size()) {
    const uint8_t b = next();
    if (b == '/') {
      if (at_ < bytes_.size() && bytes_[at_] == '/') {
        --at_;  // the marker is read again by the player
        break;
      }
      continue;
    }
    if (b == layout::kPageEnd) break;
    if (b == layout::kPrintAlways) empty = false;
    if (field_command(b)) {
      const screen::FieldDesc* d = field(next());
      if (d && !field_empty(*d)) empty = false;
    }
  }
  if (!empty) at_ = start;
  return empty;
}

void FormPrinter::page_start(uint8_t page) {
  const settings::PrintSettings& p = f_.options.print;
  screen::Ui& ui = f_.ui;
  inserted_ = 0;
  column_ = 0;
  data_lines_ = 0;
  out_.line_count = 1;
  const std::string& title = f_.screen.forms[static_cast<size_t>(form_)].title;
  ui.attr = ui.colours.screen;
  screen::clear_window(ui, 0, 3, 1, 22, 80);
  if (p.pause_each_page == 'Y') {
    out_.flush();
    screen::put_text(ui, 11, 26, "Ready to print PAGE ");
    screen::put_text(ui, 11, 46, std::string(1, static_cast<char>(page)));
    screen::put_text(ui, 11, 48, "of ");
    screen::put_text(ui, 11, 51, title);
    screen::put_text(ui, 13, 26, "Strike any key when ready...");
    screen::get_key(ui);
    screen::clear_window(ui, 0, 11, 1, 13, 80);
  }
  screen::put_text(ui, 9, 26, "Working on tax return:");
  screen::put_text(ui, 9, 49, return_name_);
  screen::put_text(ui, 11, 26, out_.destination() == Destination::printer ? "Printing page " : "Building page ");
  screen::put_text(ui, 11, 40, std::string(1, static_cast<char>(page)));
  screen::put_text(ui, 11, 42, "of ");
  screen::put_text(ui, 11, 45, title);
  if (!blank_ && mode_ == '2' && (form_ == 1 || print_method(f_, form_) == 'N')) screen::select_form(f_.screen, form_);
  if (p.print_empty_pages != 'Y' && !blank_ && !base::is_main_form(form_) && page_is_empty()) return;
  out_.setup();
  if (key_ == '2' && p.vertical < 0)
    for (int i = 0; i < -p.vertical; ++i) out_.bytes("\r\n");
  if ((is_hp(p.printer_type) && mode_ != '3' && mode_ != '4') || (form_ == 12 && page == '3')) {
    send_raw('A');
    send_raw('K');
  }
}

void FormPrinter::laser_form(const std::string& name) {
  bool found = false;
  std::string bytes = read_file(f_.machine.drives, name + ".HP", found, kMaxLaserImageSize);
  if (!found) {
    const std::string drive(1, f_.options.print.laser_drive);
    std::FILE* file = f_.machine.drives.open(drive + ":\\LASERMRG\\" + name + ".HP", "rb");
    if (file) {
      found = platform::read_stream(file, kMaxLaserImageSize, bytes) && !bytes.empty();
      std::fclose(file);
    }
  }
  if (!found) {
    // Once a job: the data still print, each page without its form.
    if (!*laser_images_missing) screen::show_message(f_.ui, msg::kLaserMissing);
    *laser_images_missing = true;
    return;
  }
  out_.bytes(bytes);
}

int FormPrinter::play(std::string_view layout, int form, bool blank) {
  const settings::PrintSettings& p = f_.options.print;
  form_ = form;
  blank_ = blank;
  mode_ = effective_mode(f_, form);
  // A blank form in Data mode would be a blank sheet: it prints the
  // substitute text of its Draft pages instead, where a preparer can fill
  // it in.  (In Laser mode its form image prints.)
  if (blank && mode_ == '2') mode_ = '1';
  key_ = mode_ == '3' ? '2' : mode_;
  bytes_ = layout;
  at_ = 0;
  line_.fill(' ');
  column_ = 0;
  inserted_ = 0;
  const bool whole = f_.options.whole_dollar == 'Y';
  const bool dot_matrix = !is_hp(p.printer_type);
  while (at_ < bytes_.size()) {
    uint8_t b = next();
    if (escape_pressed && escape_pressed()) return 27;
    if (b == '/') {
      if (at_ < bytes_.size() && bytes_[at_] == '/') {
        ++at_;
        section_mode = static_cast<char>(next());
        continue;
      }
      if (section_mode == key_) emit('/');
      continue;  // the byte after it is read as usual
    }
    if (section_mode != key_) continue;
    if (b >= layout::kFirstCommand) {
      const screen::FieldDesc* d = nullptr;
      switch (b) {
        case layout::kLineStart:
          if (!line_mode()) out_.byte('\r');
          column_ = 0;
          break;
        case layout::kLineEnd: end_line(); break;
        case layout::kSendItself:
        case layout::kSendItselfToo: out_.byte(b); break;
        case layout::kGoColumn: {
          const int n = next();
          int c = inserted_ + n - 1;
          if (mode_ == '3') c = inserted_ + p.horizontal + n - ((form_ == 12 && merge_page_ == '3') ? 1 : 3);
          else if (mode_ == '2') c = inserted_ + p.horizontal + n - 1;
          if (!line_mode()) {
            out_.byte('\r');
            out_.bytes(std::string(static_cast<size_t>(std::max(0, n - 1)), ' '));
          }
          column_ = std::max(0, c);
          break;
        }
        case layout::kPrintAlways:
        case layout::kNothing: break;
        case layout::kField:
        case layout::kFieldToo:
        case layout::kFieldAlso:
          d = field(next());
          emit_text(!blank_ && d ? field_text(*d, whole) : std::string());
          break;
        case layout::kSkipField: next(); emit_text({}); break;
        case layout::kSkipKeyword: until_star(); emit_text({}); break;
        case layout::kSkipCheck: next(); next(); next(); break;
        case layout::kFourDecimalsShort:
          d = field(next());
          if (!blank_) emit_text(d ? four_decimals_short(field_value32(*d)) : std::string());
          break;
        case layout::kFourDecimals:
          d = field(next());
          if (!blank_) emit_text(d ? four_decimals(field_value32(*d)) : std::string());
          break;
        case layout::kCheck:
        case layout::kCheckToo: {
          d = field(next());
          next();
          const uint8_t c = next();
          if (!blank_ && d && d->value && d->value[0] == c) emit_text("X");
          break;
        }
        case layout::kKeyword:
        case layout::kKeywordToo: {
          const std::string k = until_star();
          const std::string text = keyword_text(f_, k, merge_);
          emit_text(blank_ ? std::string() : text);
          break;
        }
        case layout::kPageStart:
          merge_page_ = next();
          page_start(merge_page_);
          break;
        case layout::kUnderlineOn:
        case layout::kUnderlineOff:
          if (blank_ && section_mode != '4') break;
          if (p.underline_codes == 'Y' || section_mode == '4') {
            send(b == layout::kUnderlineOn ? 'C' : 'D');
            underscore = b == layout::kUnderlineOn;
          }
          break;
        case layout::kPageEnd:
          if (line_mode()) line_out();
          out_.form_feed();
          inserted_ = 0;
          data_lines_ = 0;
          break;
        case layout::kSendSetup:
          for (char letter : {'A', 'M', 'D', 'F', 'J', 'K'}) send(letter);
          break;
        case layout::kRepeat: {
          uint8_t c = next();
          const int n = next();
          if (underscore && c == ' ' && dot_matrix) c = '_';
          for (int i = 0; i <= n; ++i) emit(c);
          break;
        }
        case layout::kLaserForm: {
          const std::string name = until_star();
          if (mode_ == '3') laser_form(name);
          break;
        }
        case layout::kSendRawK:
          if (!dot_matrix) send_raw('K');
          break;
        default:
          if (b >= layout::kSendL && b <= layout::kSendB) send(layout::kSentLetters[b - layout::kSendL]);
          break;
      }
      continue;
    }
    if (b >= 127 && b <= 175) {
      const std::string_view word = b == 175 ? screen::expand_code(next(), true) : screen::expand_code(b, false);
      emit_text(word, false);
      continue;
    }
    if (!line_mode() && b == 26) continue;
    if (underscore && b == ' ' && dot_matrix) b = '_';
    emit(b);
  }
  return 1;
}

}  // namespace ny94::print
