#include "platform/headless_console.h"

#include <cstdio>
#include <cstdlib>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "platform/keyscript.h"

namespace ny94::platform {

namespace {

// Reads answered after the script ran out before the process gives up: far
// more than any way out of the program needs.
constexpr int kExhaustedLimit = 1000;

}  // namespace

void HeadlessConsole::push_keys(const std::vector<int>& codes) { keys_.insert(keys_.end(), codes.begin(), codes.end()); }

bool HeadlessConsole::push_script(std::string_view script) {
  const auto codes = parse_key_script(script);
  if (!codes) return false;
  push_keys(*codes);
  return true;
}

void HeadlessConsole::present(const VideoMemory& video) {
  shown_ = video;
  ++presents_;
}

// Never waits: with keys queued one is waiting, and once they are gone the
// program must still read on to receive the answers that lead it out.
bool HeadlessConsole::key_waiting(int /*timeout_ms*/) { return true; }

int HeadlessConsole::read_key() {
  if (!keys_.empty()) {
    const int code = keys_.front();
    keys_.pop_front();
    return code;
  }
  if (exhausted_ >= kExhaustedLimit) {
    std::fputs("headless key script exhausted\n", stderr);
    std::fflush(stderr);
    std::_Exit(3);
  }
  ++exhausted_;
  return exhausted_ % 2 == 1 ? keys::kEsc : keys::kF10;
}

std::string row_text(const VideoMemory& video, int row, int from, int to) {
  if (row < 1 || row > kRows) return {};
  if (from < 1) from = 1;
  if (to > kCols) to = kCols;
  std::string text;
  for (int col = from; col <= to; ++col) text += static_cast<char>(video.at(row, col).ch);
  return text;
}

std::string screen_text(const VideoMemory& video) {
  std::string text;
  for (int row = 1; row <= kRows; ++row) {
    if (row > 1) text += '\n';
    for (int col = 1; col <= kCols; ++col) append_utf8(text, cp437_to_unicode(video.at(row, col).ch));
  }
  return text;
}

}  // namespace ny94::platform
