// A console backend shows the video memory and delivers keys.  The terminal
// backend (ncursesw) serves users; the headless backend serves tests.
#pragma once
#include <cstdint>

#include "platform/video_memory.h"

namespace ny94::platform {

class Console {
 public:
  virtual ~Console() = default;

  // Makes the screen show the given video memory (cells, colours, cursor).
  virtual void present(const VideoMemory& video) = 0;
  // True when a key is waiting; waits up to timeout_ms for one first.
  virtual bool key_waiting(int timeout_ms) = 0;
  // Reads one key as a key code (platform/keys.h), waiting for it.
  virtual int read_key() = 0;
  // The console bell.
  virtual void bell() = 0;
  // "C" for a colour display, "M" for monochrome (the BIOS equipment list).
  virtual char display_type() const = 0;
  // Hands the terminal back as the program found it, for a program started
  // in this one's place; resume takes it again and shows everything anew.
  virtual void suspend() {}
  virtual void resume() {}
};

}  // namespace ny94::platform
