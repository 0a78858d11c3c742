// Printer ports LPT1 to LPT4, each mapped to a host file, device or command
// by NY94_LPT1 .. NY94_LPT4 ("/dev/usb/lp0", "/tmp/lpt1.txt", "|lp -d office").
// An unmapped port reports "not ready" to the ready check.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace ny94::platform {

class PrinterPorts {
 public:
  PrinterPorts() = default;
  static PrinterPorts from_environment();

  // A new target closes what the port had open.  Ports outside 0..3 have
  // no target.
  void set_target(int port, std::string target);
  const std::string& target(int port) const;

  // BIOS printer status of port 0..3: 90h ready (selected, not busy), 08h
  // (I/O error) for an unmapped port or one that cannot be opened.
  uint8_t status(int port);
  // Sends one byte (opening the port on first use); errors are not reported,
  // as with the BIOS printer service.
  void output(int port, uint8_t byte);
  // Flushes and closes the port's stream (a command sees its end of input).
  void close(int port);
  ~PrinterPorts();
  PrinterPorts(PrinterPorts&&) noexcept;
  PrinterPorts& operator=(PrinterPorts&&) noexcept;
  PrinterPorts(const PrinterPorts&) = delete;
  PrinterPorts& operator=(const PrinterPorts&) = delete;

 private:
  std::FILE* open_port(int port);
  std::array<std::string, 4> targets_{};
  std::array<std::FILE*, 4> streams_{};
  std::array<bool, 4> is_pipe_{};
  // Bytes for a command, sent a block at a time.
  std::array<std::string, 4> pending_{};
  void flush_pending(int port);
};

}  // namespace ny94::platform
