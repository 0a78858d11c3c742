// The terminal input decoder and the key script parser on arbitrary bytes.
#include <string_view>

#include "platform/keydecode.h"
#include "platform/keyscript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  while (!bytes.empty()) {
    ny94::platform::DecodedKey key = ny94::platform::decode_key(bytes, true);
    // Only the function-key prefix (Ctrl-F, maybe with its modifier letter)
    // may wait for more input once the input is complete.
    if (key.length == 0) {
      if (bytes[0] != 0x06 || bytes.size() > 2) __builtin_trap();
      break;
    }
    if (key.length > bytes.size()) __builtin_trap();
    bytes.remove_prefix(key.length);
  }
  (void)ny94::platform::parse_key_script(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
