// Decoding of terminal input bytes (xterm, tmux, linux console) into key codes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ny94::platform {

struct DecodedKey {
  int code = 0;        // key code (platform/keys.h); 0 = not a key we know
  size_t length = 0;   // bytes consumed; 0 = the bytes are an incomplete prefix
};

// Decodes the first key in `bytes`.  A lone ESC with nothing after it is the
// Esc key only once the caller has waited for more input (`complete` true).
DecodedKey decode_key(std::string_view bytes, bool complete);

}  // namespace ny94::platform
