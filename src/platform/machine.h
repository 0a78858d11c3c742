// The machine the program runs on: video memory, console, drives, clock,
// memory, printer ports and the keyboard flag byte.  One per Program.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/drives.h"
#include "platform/memory.h"
#include "platform/printer.h"
#include "platform/video_memory.h"

namespace ny94::platform {

// Keyboard flag byte bits (40h:17h).
constexpr uint8_t kFlagCapsLock = 0x40;
constexpr uint8_t kFlagNumLock = 0x20;

struct Machine {
  VideoMemory video;
  std::unique_ptr<Console> console;
  Drives drives;
  Clock clock;
  DosMemory memory;
  PrinterPorts printers;
  uint8_t keyboard_flags = 0;
  // What the program does when asked to end from outside (SIGHUP, SIGTERM;
  // platform/termination.h), called where it waits for a key.  Unset, the
  // request waits.
  std::function<void(int sig)> on_termination;

  // A machine from the environment (NY94_DRIVES, NY94_NOW, NY94_MEMORY,
  // NY94_LPTn) with the given console.
  static Machine from_environment(std::unique_ptr<Console> console);
};

}  // namespace ny94::platform
