// The form printing engine: plays a form's print layout (.P94) for one copy
// of a form, or for a blank form, into the output channel.
//
// Layout bytes, as this engine reads them:
//   "/" "/" m      section marker (also inside sections that are skipped)
//   "/" x          a literal "/", then x read as usual
//   0-126, 176-219 literal bytes; 127-174 dictionary words; 175 n a long word
//   220-255        commands.  Their argument bytes follow the command and are
//                  taken as they stand (a "/" among them is no marker):
//                  223 n, 228 page, 225/243/247/246/252/253 field,
//                  226/251/250 field skip c (three bytes, the middle one
//                  ignored), 242 c n (character first, then the count),
//                  227/249/248 keyword "*", 244 name "*".
// A field byte is an index into the form's field table; an index past it
// prints nothing (and counts as empty).  Bytes placed at or past the 200th
// column of the page line are dropped.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "print/output.h"
#include "print/print_data.h"
#include "screen/screenfile.h"

namespace ny94::model {
struct Session;
}

namespace ny94::print {

constexpr int kPageLineSize = 200;

// Effective print mode of a form ('1' Draft .. '4' Graphic) from the print
// settings and the form's kind.
char effective_mode(const model::Session& f, int form);
// "NY203ATT.P94", "GXIT201.P94" ...
std::string layout_file_name(const model::Session& f, int form, char mode);

// The keyboard look of an interactive job: a waiting Esc stops it, any
// other waiting key is read and ignored.  Keys of the headless console are
// scripted to come after the job (they are all "waiting" at once), so there
// it looks at nothing.
std::function<bool()> keyboard_escape(model::Session& f);

class FormPrinter {
 public:
  FormPrinter(model::Session& f, Output& out, const MergeContext& merge, std::string return_name);

  // Prints a copy of the return (1 done, 27 Esc or a missing layout).
  int print_copy(int copy_index);
  // Prints form `form` blank: literals and control strings only.
  int print_blank(int form);
  // Plays layout bytes for a form already made current (tests and fuzzing).
  int play(std::string_view layout, int form, bool blank);

  char section_mode = '1';
  bool underscore = false;
  // Set when a Laser page found no laser form image: message 41 is shown
  // the first time only.  Points at the job's flag when the job shares it.
  bool* laser_images_missing = &own_laser_images_missing_;
  // Looked at after every layout byte: true stops the form with 27.  Unset
  // (batch printing), nothing is looked at.
  std::function<bool()> escape_pressed;

 private:
  int print_form(int form, bool blank);
  void emit(uint8_t b);
  void emit_text(std::string_view text, bool graphic_strings = true);
  void send(char letter);
  void send_raw(char letter);
  void line_out();
  void end_line();
  void page_start(uint8_t page);
  bool page_is_empty();
  void laser_form(const std::string& name);
  bool line_mode() const { return key_ != '4'; }
  uint8_t next();
  std::string until_star();
  const screen::FieldDesc* field(uint8_t index) const;

  model::Session& f_;
  Output& out_;
  MergeContext merge_;
  std::string return_name_;
  std::array<uint8_t, kPageLineSize> line_{};
  int column_ = 0;
  int inserted_ = 0;
  int data_lines_ = 0;
  int form_ = 0;
  bool blank_ = false;
  char mode_ = '1';  // M
  char key_ = '1';   // F
  std::string_view bytes_;
  size_t at_ = 0;
  uint8_t merge_page_ = '1';  // the page identifier of the page being printed
  bool own_laser_images_missing_ = false;
};

}  // namespace ny94::print
