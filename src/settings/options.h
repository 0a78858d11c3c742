// The settings that survive between runs (kept in VO94.OPT beside the
// program): directories, switches, colours, print settings, the preparer, the
// other-state programs and the fee table.  Plain data that every layer may
// read; the shell reads, writes and defaults it.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "settings/print_settings.h"

namespace ny94::settings {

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
  char recalc_after_entry = 'N';  // Y: ending input in a changed field recalculates
  char statement_sort_key = 'D';
  char statement_sort_direction = 'A';
  ColourNumbers colours;
  PrintSettings print;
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

}  // namespace ny94::settings
