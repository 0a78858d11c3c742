// VO94.OPT: one record per line, the first character the key, the rest the
// value.  Written in a fixed order; read in any order, the last of equal keys
// winning and unknown keys ignored.
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/safe_file.h"
#include "screen/text.h"
#include "shell/options.h"

namespace ny94::shell {

namespace {

std::string fixed(const std::string& text, size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

void set_fixed(std::string& setting, const std::string& value, size_t width) {
  setting = fixed(value, width);
}

void set_text(std::string& setting, const std::string& value, size_t width) {
  setting = value.substr(0, width);
}

void set_chars(const std::string& value, std::initializer_list<char*> targets) {
  size_t i = 0;
  for (char* target : targets) {
    if (i >= value.size()) break;
    *target = value[i++];
  }
}

std::string right_number(int value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// "  25.00" -> 2500; blanks -> 0.
int32_t parse_amount(const std::string& text) {
  int64_t whole = 0;
  int decimals = -1;
  int64_t cents = 0;
  bool negative = false;
  for (char c : text) {
    if (c == '-') {
      negative = true;
    } else if (c == '.') {
      decimals = 0;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      if (decimals < 0) {
        whole = whole * 10 + (c - '0');
        if (whole > 21474836) whole = 21474836;
      } else if (decimals < 2) {
        cents = cents * 10 + (c - '0');
        ++decimals;
      }
    }
  }
  if (decimals == 1) cents *= 10;
  int64_t value = whole * 100 + cents;
  return static_cast<int32_t>(negative ? -value : value);
}

std::string print_characters(const settings::PrintSettings& p) {
  return std::string{p.print_choice,          p.form_print_mode,     p.batch[0],
                     p.substitute_mode,       p.batch[1],            p.copies,
                     p.forms_after_statements, p.underline_codes,    p.copies_together,
                     p.output_to_printer,     p.print_empty_pages,   p.pause_each_page,
                     p.date_taxpayer,         p.date_preparer,       p.letters_with_selected,
                     p.reserved_n,            p.print_client_letter, p.print_client_invoice,
                     p.reserved_y,            p.batch[2],            p.batch[3],
                     p.batch[4]};
}

void read_print_characters(settings::PrintSettings& p, const std::string& v) {
  set_chars(v, {&p.print_choice, &p.form_print_mode, &p.batch[0], &p.substitute_mode, &p.batch[1],
                &p.copies, &p.forms_after_statements, &p.underline_codes, &p.copies_together,
                &p.output_to_printer, &p.print_empty_pages, &p.pause_each_page, &p.date_taxpayer,
                &p.date_preparer, &p.letters_with_selected, &p.reserved_n, &p.print_client_letter,
                &p.print_client_invoice, &p.reserved_y, &p.batch[2], &p.batch[3], &p.batch[4]});
}

std::string colour_text(const ColourNumbers& c) {
  std::string out;
  for (const std::string* n : {&c.screen_background, &c.screen_text, &c.title, &c.field, &c.message,
                               &c.key_number, &c.menu_background, &c.menu_text, &c.hot, &c.box})
    out += fixed(*n, 2);
  return out;
}

void read_colour_text(ColourNumbers& c, const std::string& v) {
  size_t at = 0;
  for (std::string* n : {&c.screen_background, &c.screen_text, &c.title, &c.field, &c.message,
                         &c.key_number, &c.menu_background, &c.menu_text, &c.hot, &c.box}) {
    if (at >= v.size()) break;
    *n = v.substr(at, 2);
    at += 2;
  }
}

std::string code_grid_text(const settings::PrintSettings& p) {
  std::string out(1, p.code_source);
  for (const auto& row : p.code_grid)
    for (uint16_t value : row) out += right_number(value & 0xFF, 3);
  return out;
}

void read_code_grid(settings::PrintSettings& p, const std::string& v) {
  if (v.empty()) return;
  p.code_source = v[0];
  for (size_t i = 0; i < 55 && 1 + i * 3 < v.size(); ++i) {
    int value = std::atoi(v.substr(1 + i * 3, 3).c_str());
    p.code_grid[i / 5][i % 5] = static_cast<uint16_t>(value & 0xFF);
  }
}

std::string other_state_text(const OtherState& o) {
  return fixed(o.code, 2) + fixed(o.program_dir, 25) + fixed(o.data_dir, 25);
}

void read_other_state(OtherState& o, const std::string& v) {
  set_fixed(o.code, v.substr(0, 2), 2);
  set_fixed(o.program_dir, v.size() > 2 ? v.substr(2, 25) : "", 25);
  set_fixed(o.data_dir, v.size() > 27 ? v.substr(27, 25) : "", 25);
}

std::string fee_text(const std::array<int32_t, 27>& fees) {
  std::string out;
  for (int32_t fee : fees) out += screen::format_amount(fee, 6, 2);
  return out;
}

void read_fees(std::array<int32_t, 27>& fees, const std::string& v) {
  for (size_t i = 0; i < fees.size() && i * 6 < v.size(); ++i) fees[i] = parse_amount(v.substr(i * 6, 6));
}

}  // namespace

std::string options_text(const Options& o) {
  const settings::PrintSettings& p = o.print;
  std::string out;
  auto record = [&out](char key, const std::string& value) {
    out += key;
    out += value;
    out += '\n';
  };
  record('A', o.federal_dir);
  record('B', o.data_dir);
  record('b', p.print_path);
  record('C', o.temp_dir);
  record('c', fixed(o.title_code, 5));
  record('D', print_characters(p));
  record('E', colour_text(o.colours));
  record('F', std::string{o.whole_dollar, o.sort_order, o.show_descriptions, o.auto_advance,
                          o.statement_sort_key, o.statement_sort_direction});
  record('G', fixed(p.setup_string, 40));
  record('H', fixed(p.horizontal_text, 3));
  record('I', fixed(p.vertical_text, 3));
  record('J', std::string{o.preparer_code, o.reserved_j[0], o.reserved_j[1]});
  record('K', fixed(o.preparer_ssn, 11));
  record('L', fixed(o.preparer_name, 30));
  record('M', fixed(o.address, 30));
  record('N', fixed(o.city, 20));
  record('O', fixed(o.zip, 10));
  record('P', fixed(o.firm_id, 11));
  record('Q', fixed(o.reserved6, 6));
  record('R', fixed(o.preparer_phone, 12));
  record('q', fixed(o.reserved30, 30));
  record('r', fixed(o.reserved9, 9));
  record('s', fixed(o.reserved8, 8));
  record('S', std::string{p.printer_type, p.printer_port});
  record('T', fixed(o.state, 2));
  record('U', fixed(o.firm_name, 30));
  record('V', code_grid_text(p));
  record('X', other_state_text(o.other_states[0]));
  record('Y', other_state_text(o.other_states[1]));
  record('Z', other_state_text(o.other_states[2]));
  record('t', o.package_dir);
  record('5', fee_text(o.fees));
  // Kept last, so a file written by an older version simply lacks it.
  record('p', std::string{p.output_to_pdf, p.laser_drive});
  record('e', std::string{o.recalc_after_entry});
  return out;
}

bool apply_option_record(Options& o, const std::string& line, OptionsEnv& env) {
  if (line.empty()) return false;
  settings::PrintSettings& p = o.print;
  const std::string v = line.substr(1);
  switch (line[0]) {
    case 'A': set_text(o.federal_dir, v, kDirectoryWidth); break;
    case 'B': set_text(o.data_dir, v, kDirectoryWidth); break;
    case 'b': set_text(p.print_path, v, kDirectoryWidth); break;
    case 'C': set_text(o.temp_dir, v, kDirectoryWidth); break;
    case 'c': set_fixed(o.title_code, v, 5); break;
    case 'D': read_print_characters(p, v); break;
    case 'E':
      read_colour_text(o.colours, v);
      apply_colour_numbers(o, env.attributes, env.display_type);
      break;
    case 'F':
      set_chars(v, {&o.whole_dollar, &o.sort_order, &o.show_descriptions, &o.auto_advance,
                    &o.statement_sort_key, &o.statement_sort_direction});
      break;
    case 'G': set_fixed(p.setup_string, v, 40); break;
    case 'H':
      set_fixed(p.horizontal_text, v, 3);
      p.horizontal = static_cast<int16_t>(std::atoi(p.horizontal_text.c_str()));
      break;
    case 'I':
      set_fixed(p.vertical_text, v, 3);
      p.vertical = static_cast<int16_t>(std::atoi(p.vertical_text.c_str()));
      break;
    case 'J': set_chars(v, {&o.preparer_code, &o.reserved_j[0], &o.reserved_j[1]}); break;
    case 'K': set_fixed(o.preparer_ssn, v, 11); break;
    case 'L': set_fixed(o.preparer_name, v, 30); break;
    case 'M': set_fixed(o.address, v, 30); break;
    case 'N': set_fixed(o.city, v, 20); break;
    case 'O': set_fixed(o.zip, v, 10); break;
    case 'P': set_fixed(o.firm_id, v, 11); break;
    case 'Q': set_fixed(o.reserved6, v, 6); break;
    case 'R': set_fixed(o.preparer_phone, v, 12); break;
    case 'q': set_fixed(o.reserved30, v, 30); break;
    case 'r': set_fixed(o.reserved9, v, 9); break;
    case 's': set_fixed(o.reserved8, v, 8); break;
    case 'S': set_chars(v, {&p.printer_type, &p.printer_port}); break;
    case 'T': set_fixed(o.state, v, 2); break;
    case 'U': set_fixed(o.firm_name, v, 30); break;
    case 'V': read_code_grid(p, v); break;
    case 'X': read_other_state(o.other_states[0], v); break;
    case 'Y': read_other_state(o.other_states[1], v); break;
    case 'Z': read_other_state(o.other_states[2], v); break;
    case 't': set_text(o.package_dir, v, kDirectoryWidth); break;
    case '5': read_fees(o.fees, v); break;
    case 'p': set_chars(v, {&p.output_to_pdf, &p.laser_drive}); break;
    case 'e': set_chars(v, {&o.recalc_after_entry}); break;
    default: return false;
  }
  return true;
}

int derive_temp_file_mode(const Options& o, platform::Drives& drives) {
  auto letter = [](const std::string& dir) {
    return dir.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(dir[0])));
  };
  const char temp = letter(o.temp_dir);
  if (temp != letter(o.data_dir)) return 2;
  return drives.total_space(temp) > 1999999 ? 2 : 1;
}

int read_options(Options& o, std::FILE* file, OptionsEnv& env) {
  std::string line;
  int records = 0;
  while (screen::read_line(file, line)) records += apply_option_record(o, line, env) ? 1 : 0;
  o.temp_file_mode = derive_temp_file_mode(o, env.drives);
  return records;
}

// The new options go to a new file beside the old one and take its name
// once they are on the disk (platform/safe_file.h), so that a stop at any
// moment leaves the old file or the new one, never a part of either.
void write_options(const Options& o, platform::Drives& drives) {
  // Where start-up reads them: the name as spelled in the program directory.
  const std::string host = drives.as_spelled(kOptionsFile);
  if (host.empty()) return;
  std::string error;
  platform::replace_file(host, options_text(o), error);
}

}  // namespace ny94::shell
