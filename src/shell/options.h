// The settings that survive between runs, kept in VO94.OPT beside the
// program: directories, switches, colours, print settings, the preparer, the
// other-state programs and the fee table.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/drives.h"
#include "print/print_settings.h"
#include "screen/colours.h"

namespace ny94::shell {

constexpr const char* kOptionsFile = "VO94.OPT";
// The federal module's program code; its options file is "US94.OPT".
constexpr const char* kFederalCode = "US";
constexpr size_t kDirectoryWidth = 64;

// Colour numbers, "00" .. "15", in the order the options file keeps them.
struct ColourNumbers {
  std::string screen_background = "01";
  std::string screen_text = "07";
  std::string title = "15";
  std::string field = "07";
  std::string message = "11";
  std::string key_number = "11";
  std::string menu_background = "03";
  std::string menu_text = "00";
  std::string hot = "15";
  std::string box = "15";
};

struct OtherState {
  std::string code = std::string(2, ' ');
  std::string program_dir = std::string(25, ' ');
  std::string data_dir = std::string(25, ' ');
};

struct Options {
  std::string federal_dir;
  std::string data_dir;
  std::string temp_dir;
  std::string package_dir;
  std::string title_code = "00000";
  char whole_dollar = 'N';
  char sort_order = '2';
  char show_descriptions = 'Y';
  char auto_advance = 'Y';
  char statement_sort_key = 'D';
  char statement_sort_direction = 'A';
  ColourNumbers colours;
  print::PrintSettings print;
  char preparer_code = ' ';
  std::array<char, 2> reserved_j = {'X', ' '};
  std::string preparer_ssn = std::string(11, ' ');
  std::string preparer_name = std::string(30, ' ');
  std::string firm_name = std::string(30, ' ');
  std::string address = std::string(30, ' ');
  std::string city = std::string(20, ' ');
  std::string state = std::string(2, ' ');
  std::string zip = std::string(10, ' ');
  std::string firm_id = std::string(11, ' ');
  std::string preparer_phone = std::string(12, ' ');
  std::string reserved6 = std::string(6, ' ');
  std::string reserved30 = std::string(30, ' ');
  std::string reserved9 = std::string(9, ' ');
  std::string reserved8 = std::string(8, ' ');
  std::array<OtherState, 3> other_states{};
  std::array<int32_t, 27> fees{};   // cents, per form number
  int temp_file_mode = 1;           // derived, never stored
};

// What reading the options touches besides the settings: the drives (for
// the temp file mode), the screen attributes and the display type.
struct OptionsEnv {
  platform::Drives& drives;
  screen::Colours& attributes;
  char display_type;
};

// Colour model.
ColourNumbers default_colour_numbers(char display_type);
screen::Colours default_attributes(char display_type);
screen::Colours derive_attributes(const ColourNumbers& numbers);
bool colour_numbers_valid(const ColourNumbers& numbers);
// Derives the attributes and checks the pairs; an invalid pair resets every
// colour to the display type's defaults.
void apply_colour_numbers(Options& options, screen::Colours& attributes, char display_type);

// Options file.  read_options applies every record of an open file (last
// of equal keys wins, unknown keys ignored), then derives the temp file mode.
void read_options(Options& options, std::FILE* file, OptionsEnv& env);
// Writes VO94.OPT in the current directory; silently nothing on failure.
void write_options(const Options& options, platform::Drives& drives);
// The options file's lines, in order, without their line feeds.
std::string options_text(const Options& options);
void apply_option_record(Options& options, const std::string& line, OptionsEnv& env);
int derive_temp_file_mode(const Options& options, platform::Drives& drives);

}  // namespace ny94::shell
