// The eleven screen attributes every drawing operation chooses from.  They
// are derived from the preparer's colour numbers by the options (shell).
#pragma once
#include <cstdint>

namespace ny94::screen {

struct Colours {
  uint8_t screen = 0x17;
  uint8_t title = 0x1F;
  uint8_t field = 0x17;
  uint8_t message = 0x1B;
  uint8_t key_number = 0x1B;
  uint8_t message_line = 0x17;
  uint8_t menu = 0x30;
  uint8_t hot = 0x3F;
  uint8_t box = 0x3F;
  uint8_t key_label = 0x71;
  uint8_t highlight = 0x0F;
  bool operator==(const Colours&) const = default;
};

constexpr Colours kMonoColours{0x07, 0x0F, 0x07, 0x07, 0x0F, 0x00, 0x07, 0x0F, 0x0F, 0x70, 0x70};
constexpr Colours kColourColours{0x17, 0x1F, 0x17, 0x1B, 0x1B, 0x17, 0x30, 0x3F, 0x3F, 0x71, 0x0F};

}  // namespace ny94::screen
