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

// How long the caller waits for the rest of bytes that decode_key found
// incomplete before it decodes them as complete.
enum class KeyWait {
  kAltPause,  // ESC alone (or ESC O): Esc, or the first half of an Alt key typed by hand
  kToTheEnd,  // a control sequence begun, the Ctrl-F prefix, a UTF-8 character: until it ends
};
KeyWait incomplete_wait(std::string_view bytes);

// Alt + the key of `c` (a letter, digit, '-', '=', '\'' or '`'); 0 when the
// key has no Alt code.
int alt_key(char c);

}  // namespace ny94::platform
