// Reading, writing and defaulting the options, and the colour model.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/drives.h"
#include "settings/options.h"
#include "screen/colours.h"

namespace ny94::shell {

using settings::ColourNumbers;
using settings::kDirectoryWidth;
using settings::kFederalCode;
using settings::kOptionsFile;
using settings::Options;
using settings::OtherState;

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
// of equal keys wins, unknown keys ignored), then derives the temp file
// mode; it returns the number of records it knew.
int read_options(Options& options, std::FILE* file, OptionsEnv& env);
// Writes VO94.OPT in the current directory by a safe replace (a new file,
// synced, renamed over it); silently nothing on failure, the old file left
// as it was.
void write_options(const Options& options, platform::Drives& drives);
// The name earlier versions wrote the new options under first: a killed
// run's leftover (shell/leftovers.h).
constexpr const char* kOptionsPartialFile = "VO94.OP$";
// The options file's lines, in order, without their line feeds.
std::string options_text(const Options& options);
// False for a line that is no record (empty, or an unknown key).
bool apply_option_record(Options& options, const std::string& line, OptionsEnv& env);
int derive_temp_file_mode(const Options& options, platform::Drives& drives);

}  // namespace ny94::shell
