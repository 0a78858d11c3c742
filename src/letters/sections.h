// The eleven template sections of the client letters: their letters, their
// names (25 characters, blank-padded, the first line of each template file)
// and the template file names.  Header-only: the data compiler checks the
// delivered templates against the same table.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace ny94::letters {

constexpr int kSectionCount = 11;
constexpr int kSectionNameWidth = 25;

struct Section {
  char letter;
  std::string_view name;
};

constexpr std::array<Section, kSectionCount> kSections = {{
    {'A', "Letterhead Section"},
    {'B', "Opening-Mailed Return"},
    {'C', "Opening-Elec.Filed Return"},
    {'D', "Tax Summary"},
    {'E', "State Tax Due Instruct."},
    {'F', "State #1 Tax Due Instruct"},
    {'G', "State #2 Tax Due Instruct"},
    {'H', "State #3 Tax Due Instruct"},
    {'I', "Quarterly Payments"},
    {'J', "Closing Paragraph"},
    {'K', "Statement Body"},
}};

// The section name blank-padded to 25 characters; empty for a letter
// outside A to K.
inline std::string section_name(char letter) {
  for (const Section& s : kSections) {
    if (s.letter == letter) {
      std::string name(s.name);
      name.resize(kSectionNameWidth, ' ');
      return name;
    }
  }
  return {};
}

// "VO94LTR." and the section letter.
inline std::string template_file_name(char letter) { return std::string("VO94LTR.") + letter; }

}  // namespace ny94::letters
