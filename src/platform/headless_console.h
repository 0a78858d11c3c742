// Headless console: keys come from a script, the screen stays in memory where
// tests read it back.  Used by every end-to-end test and by the benchmarks.
#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace ny94::platform {

class HeadlessConsole : public Console {
 public:
  explicit HeadlessConsole(char display_type = 'C') : display_(display_type) {}

  // Queue key codes, or a key script (keyscript.h notation: "1{F10}{ESC}").
  void push_key(int code) { keys_.push_back(code); }
  void push_keys(const std::vector<int>& codes);
  // Returns false (and queues nothing) when the script does not parse.
  bool push_script(std::string_view script);

  void present(const VideoMemory& video) override;
  bool key_waiting(int timeout_ms) override;
  int read_key() override;
  void bell() override { ++bells_; }
  char display_type() const override { return display_; }

  // What the screen showed at the last present() (or now, when given).
  const VideoMemory& last_presented() const { return shown_; }
  int presents() const { return presents_; }
  int bells() const { return bells_; }
  size_t keys_left() const { return keys_.size(); }
  // Keys read after the script ran out.  The console answers them with Esc
  // and F10 so a program always finds its way out; after a limit it ends the
  // process so that a broken test cannot hang.
  int exhausted_reads() const { return exhausted_; }

 private:
  char display_;
  std::deque<int> keys_;
  VideoMemory shown_{};
  int presents_ = 0;
  int bells_ = 0;
  int exhausted_ = 0;
};

// Row of a video memory as text (CP437 bytes as they are), 1-based row;
// columns from..to inclusive.
std::string row_text(const VideoMemory& video, int row, int from = 1, int to = kCols);
// The whole screen as 25 lines of text joined by '\n' (graphics mapped to
// their Unicode characters), for failure messages and dumps.
std::string screen_text(const VideoMemory& video);

}  // namespace ny94::platform
