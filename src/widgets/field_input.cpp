// The field editor: one field's text edited in place on the screen, typed
// characters filtered by the field's kind and formatted by its code string,
// and the value stored when the field is left changed.
#include "widgets/field_input.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "base/message_numbers.h"
#include "widgets/widgets.h"
#include "platform/keys.h"
#include "screen/keyboard.h"
#include "screen/menu.h"
#include "screen/text.h"
#include "screen/video.h"

namespace ny94::widgets {

namespace {

using screen::FieldDesc;

constexpr int kWideField = 30;  // from this width on the editor moves in steps of five
constexpr int kInsertRow = 24;
constexpr int kInsertColumn = 65;

// Punctuation typed into number and date templates: the separator goes in
// by itself after the given places, and typed separators are dropped.
struct Format {
  std::string_view code;
  char separator;
  int after[2];            // 0-based places after which it goes; -1 = none
  std::string_view drops;  // typed characters that are dropped
};
constexpr Format kFormats[] = {
    {"SSN", '-', {2, 5}, "-"},   {"MDY", '/', {1, 4}, "-/"}, {"DT1", '/', {1, 4}, "-/"},
    {"DT2", '/', {1, 4}, "-/"},  {"MY", '/', {1, -1}, "-/"}, {"PH", '-', {2, 6}, "-/"},
    {"EID", '-', {1, -1}, "-"},
};

const Format* format_of(const FieldDesc& d) {
  if (!d.has_code) return nullptr;
  for (const Format& fmt : kFormats) {
    if (fmt.code == d.code) return &fmt;
  }
  return nullptr;
}

bool is_letter(int key) { return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

int kind_of(const FieldDesc& d) { return std::min(d.type_code(), static_cast<int>(screen::kTypeDollars)); }

bool accepts(int kind, KeyClass cls, int key) {
  const bool digit = cls == KeyClass::kDigit;
  switch (kind) {
    case screen::kTypeText:
    case screen::kTypeChar:
      return digit || cls == KeyClass::kLetter || cls == KeyClass::kPunctuation || cls == KeyClass::kSpace;
    case screen::kTypeYesNo:
      return key == 'Y' || key == 'y' || key == 'N' || key == 'n' || key == ' ';
    case screen::kTypeInteger:
    case screen::kTypeWhole:
      return digit;
    case screen::kTypePercent:
    case screen::kTypeAt:
      return digit || key == '.';
    default:  // "$", "Z" and the whole-dollar kinds
      return digit || key == '$' || key == '.' || key == '-';
  }
}

void write_i16(uint8_t* p, int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  p[0] = static_cast<uint8_t>(u);
  p[1] = static_cast<uint8_t>(u >> 8);
}

void write_i32(uint8_t* p, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

void right_justify(std::string& text) {
  const size_t last = text.find_last_not_of(' ');
  if (last == std::string::npos) return;
  text = std::string(text.size() - last - 1, ' ') + text.substr(0, last + 1);
}

void blank_trailing(std::string& text, std::string_view chars) {
  size_t end = text.size();
  while (end > 0 && chars.find(text[end - 1]) != std::string_view::npos) text[--end] = ' ';
}

// Decimal conversion of the leading digits after blanks, held to 16 bits.
int16_t integer_of(std::string_view text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  long value = 0;
  for (; i < text.size() && is_digit(text[i]); ++i) {
    value = std::min<long>(value * 10 + (text[i] - '0'), std::numeric_limits<int16_t>::max());
  }
  return static_cast<int16_t>(value);
}

class Editor {
 public:
  Editor(Widgets& f, FieldDesc& d, int field)
      : f_(f), ui_(f.ui), d_(d), width_(screen::template_places(d)), kind_(kind_of(d)),
        colour_(d.highlighted() ? f.ui.colours.hot : f.ui.colours.field),
        attached_(f.screen.store.line_flags != nullptr && field < screen::kMaxFields &&
                  f.screen.store.line_flags[field] >= 1 && f.screen.store.line_flags[field] <= 127) {
    for (int i = 0; i < width_; ++i) buffer_.push_back(static_cast<char>(f.machine.video.at(d.row, d.column + i).ch));
    // Whether the page shows this field as a "_" template (most pages do),
    // or an empty field of a form as its extent.
    const bool form_page = !f.screen.store.menus_current;
    templated_ = d.value != nullptr &&
                 ((kind_ == screen::kTypeText &&
                   buffer_ == screen::shown_field_text(d, true).substr(0, static_cast<size_t>(width_))) ||
                  (kind_ != screen::kTypeText && form_page && buffer_ == screen::shown_field_text(d, true, true)));
    // The extent of an empty number is no part of it.
    if (kind_ != screen::kTypeText) std::replace(buffer_.begin(), buffer_.end(), '_', ' ');
    form_page_ = form_page;
  }

  int run() {
    for (;;) {
      draw_while_editing();
      const int key = screen::get_key(ui_);
      const KeyClass cls = classify_key(f_, width_, key);
      if (cls == KeyClass::kCommand || cls == KeyClass::kExit) {
        if (refused()) continue;
        return finish(cls == KeyClass::kCommand ? -key : key);
      }
      if (attached_) {
        screen::show_message(ui_, msg::kSupportingFormPresent);
        continue;
      }
      if (width_ == 0 || d_.value == nullptr) continue;  // display only
      if (cls != KeyClass::kEdit && accepts(kind_, cls, key)) {
        if (type(key) && !refused()) return finish(keys::kTab);
        continue;
      }
      if (const int leave = edit(key)) {
        if (!refused()) return finish(leave);
      }
    }
  }

  // The value typed into the emptied field, key by key, and stored as
  // leaving the field stores it.  0 stored; kNotTaken for a character the
  // field does not take (or one past its last place); else the number of
  // the message shown, as the editor shows it.
  int type_text(std::string_view text) {
    if (attached_) {
      screen::show_message(ui_, msg::kSupportingFormPresent);
      return msg::kSupportingFormPresent;
    }
    if (width_ == 0 || d_.value == nullptr) return kNotTaken;
    buffer_.assign(static_cast<size_t>(width_), ' ');
    pos_ = 0;
    changed_ = true;
    bool full = false;
    for (const char c : text) {
      const int key = static_cast<unsigned char>(c);
      const KeyClass cls = classify_key(f_, width_, key);
      if (full || cls == KeyClass::kCommand || cls == KeyClass::kEdit || cls == KeyClass::kExit || !accepts(kind_, cls, key)) {
        return kNotTaken;
      }
      const int at = pos_;
      type(key);
      full = at == width_ - 1 && buffer_[static_cast<size_t>(at)] != ' ';
    }
    if (refused()) return msg::kInvalidValue;
    finish(keys::kTab);
    return 0;
  }

 private:
  // An amount typed past what the record holds (or the field shows) is not
  // stored as some other figure: the field stays open on the typed text,
  // with message 2, until it is corrected.
  bool refused() {
    if (!changed_ || d_.value == nullptr || kind_ < screen::kTypeWhole) return false;
    if (amount_fits(buffer_, kind_, f_.options.whole_dollar == 'Y')) return false;
    screen::show_message(ui_, msg::kInvalidValue);
    return true;
  }

  void draw_while_editing() {
    ui_.attr = colour_;
    if (d_.column > 1) screen::put_char(ui_, d_.row, d_.column - 1, ' ');
    std::string shown = buffer_;
    // An empty number keeps showing its extent while it is typed into.
    if (templated_ && kind_ != screen::kTypeText) std::replace(shown.begin(), shown.end(), ' ', '_');
    screen::put_text(ui_, d_.row, d_.column, shown);
    if (d_.column + width_ <= platform::kCols) screen::put_char(ui_, d_.row, d_.column + width_, ' ');
    screen::set_cursor(ui_, d_.row, d_.column + std::min(pos_, std::max(width_ - 1, 0)));
    screen::set_cursor_hidden(ui_, false);
  }

  void set_insert(bool on) {
    f_.editor.insert_mode = on;
    screen::KeepCursorAndAttr keep(ui_);
    ui_.attr = ui_.colours.key_number;
    screen::put_text(ui_, kInsertRow, kInsertColumn, on ? "INS" : "   ");
  }

  // Puts a typed character into the buffer; true when it filled the last
  // place and the field is left by itself.
  bool type(int key) {
    changed_ = true;
    char c = static_cast<char>(key);
    if (kind_ == screen::kTypeYesNo) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Typing over a short field from its start replaces what it held.
    if (pos_ == 0 && width_ < kWideField) {
      buffer_.assign(static_cast<size_t>(width_), ' ');
      if (f_.editor.insert_mode) set_insert(false);
    }
    if (f_.editor.insert_mode) {
      buffer_.insert(static_cast<size_t>(pos_), 1, c);
      buffer_.pop_back();
    } else {
      buffer_[static_cast<size_t>(pos_)] = c;
      if (const Format* fmt = is_digit(buffer_[0]) ? format_of(d_) : nullptr) {
        if (fmt->drops.find(c) != std::string_view::npos) {
          buffer_[static_cast<size_t>(pos_)] = ' ';
          return false;
        }
        if ((pos_ == fmt->after[0] || pos_ == fmt->after[1]) && pos_ + 1 < width_) {
          buffer_[static_cast<size_t>(++pos_)] = fmt->separator;
        }
      }
    }
    complete(key);
    if (pos_ >= width_ - 1) return f_.options.auto_advance == 'Y';
    ++pos_;
    return false;
  }

  // Type-ahead from the completion list named like the field's code.
  void complete(int key) {
    if (!d_.has_code) return;
    const auto list = std::find_if(f_.screen.lists.begin(), f_.screen.lists.end(),
                                   [&](const screen::CompletionList& l) { return l.name == d_.code; });
    if (list == f_.screen.lists.end()) return;
    const size_t n = static_cast<size_t>(pos_) + 1;
    auto same = [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b)); };
    for (const std::string& entry : list->entries) {
      if (entry.size() < n || !std::equal(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(n), entry.begin(), same)) continue;
      for (size_t i = 0; i < buffer_.size(); ++i) buffer_[i] = i < entry.size() ? entry[i] : ' ';
      if (key >= 'a' && key <= 'z') {
        for (size_t i = 1; i < buffer_.size(); ++i) buffer_[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(buffer_[i])));
      }
      return;
    }
    std::fill(buffer_.begin() + static_cast<std::ptrdiff_t>(n), buffer_.end(), ' ');
  }

  // An edit key; returns the key to leave the field with, or 0 to go on.
  int edit(int key) {
    const bool wide = width_ >= kWideField;
    switch (key) {
      case keys::kBackspace:
        if (pos_ > 0) --pos_;
        buffer_[static_cast<size_t>(pos_)] = ' ';
        changed_ = true;
        return 0;
      case keys::kLeft:
        if (pos_ > 0) --pos_;
        return 0;
      case keys::kRight:
        if (pos_ < width_ - 1) ++pos_;
        return 0;
      case keys::kIns:
        set_insert(!f_.editor.insert_mode);
        return 0;
      case keys::kDel:
        buffer_.erase(static_cast<size_t>(pos_), 1);
        buffer_.push_back(' ');
        changed_ = true;
        return 0;
      case keys::kCtrlEnd:
        std::fill(buffer_.begin() + pos_, buffer_.end(), ' ');
        changed_ = true;
        return 0;
      default:
        break;
    }
    if (wide) {
      switch (key) {
        case keys::kTab:
          pos_ += 5;
          if (pos_ >= width_) return keys::kTab;
          return 0;
        case keys::kShiftTab:
          pos_ -= 5;
          if (pos_ < 0) return keys::kShiftTab;
          return 0;
        case keys::kEnd:
          pos_ = screen::last_non_blank(buffer_);
          return 0;
        case keys::kHome:
          pos_ = 0;
          return 0;
        default:
          break;
      }
    }
    ui_.machine.console->bell();
    return 0;
  }

  void store() {
    f_.mark_changed();
    f_.editor.stored = true;
    if (d_.value == nullptr) return;
    switch (kind_) {
      case screen::kTypeText: {
        blank_trailing(buffer_, d_.has_code ? "_ -/" : "_ ");
        // Places past a shorter template stay blank.
        std::copy(buffer_.begin(), buffer_.end(), d_.value);
        std::fill(d_.value + width_, d_.value + d_.width, ' ');
        d_.value[d_.width] = 0;
        return;
      }
      case screen::kTypeChar:
      case screen::kTypeYesNo:
        d_.value[0] = static_cast<uint8_t>(buffer_.empty() ? ' ' : buffer_[0]);
        return;
      case screen::kTypeInteger:
        blank_trailing(buffer_, "_ ");
        right_justify(buffer_);
        write_i16(d_.value, integer_of(buffer_));
        return;
      case screen::kTypeWhole:
        right_justify(buffer_);
        write_i32(d_.value, amount_text_to_value(buffer_, kind_));
        return;
      default:
        normalise_amount_text(buffer_, kind_, f_.options.whole_dollar == 'Y');
        write_i32(d_.value, amount_text_to_value(buffer_, kind_));
        return;
    }
  }

  int finish(int key) {
    if (changed_) store();
    ui_.attr = colour_;
    // A text cleared or shortened gets its template back, as the page draws it.
    screen::put_text(ui_, d_.row, d_.column, templated_ ? screen::shown_field_text(d_, true, form_page_) : buffer_);
    screen::set_cursor_hidden(ui_, true);
    return key;
  }

  Widgets& f_;
  screen::Ui& ui_;
  FieldDesc& d_;
  int width_;
  int kind_;
  uint8_t colour_;
  bool attached_;
  std::string buffer_;
  int pos_ = 0;
  bool changed_ = false;
  bool templated_ = false;
  bool form_page_ = false;
};

}  // namespace

KeyClass classify_key(const Widgets& f, int field_width, int key) {
  if (screen::is_command_key(f.ui, key)) return KeyClass::kCommand;
  if (key >= '0' && key <= '9') return KeyClass::kDigit;
  if (is_letter(key)) return KeyClass::kLetter;
  if (key == ' ') return KeyClass::kSpace;
  if (key > ' ' && key < 127) return KeyClass::kPunctuation;
  const bool moves_inside = key == keys::kTab || key == keys::kShiftTab || key == keys::kHome || key == keys::kEnd;
  if (field_width >= kWideField && moves_inside) return KeyClass::kEdit;
  if (moves_inside || key == keys::kEnter || key == keys::kUp || key == keys::kDown) return KeyClass::kExit;
  if (key == keys::kPgUp || key == keys::kPgDn) return f.editor.form_entry_active ? KeyClass::kExit : KeyClass::kEdit;
  return KeyClass::kEdit;
}

int type_into_field(Widgets& f, int field, std::string_view typed) {
  screen::ScreenBuffers& b = f.screen.store.current();
  if (field < 0 || field >= static_cast<int>(b.fields.size())) return kNotTaken;
  Editor editor(f, b.fields[static_cast<size_t>(field)], field);
  return editor.type_text(typed);
}

int field_input(Widgets& f, int field) {
  screen::ScreenBuffers& b = f.screen.store.current();
  if (field < 0 || field >= static_cast<int>(b.fields.size())) return keys::kTab;
  f.editor.stored = false;
  Editor editor(f, b.fields[static_cast<size_t>(field)], field);
  return editor.run();
}

}  // namespace ny94::widgets
