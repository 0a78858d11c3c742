// The numbered error messages, each stored with its class digit: "0" shown
// silently, "1" and "2" with a bell.
#pragma once
#include <string_view>

namespace ny94::screen {

constexpr int kMessageCount = 59;  // 0 .. 57 and 58, a single blank
// Stored text with its class digit; numbers without a message give "0 ".
std::string_view message_text(int number);

}  // namespace ny94::screen
