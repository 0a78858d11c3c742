// Where printed help and audit text goes: the printer port of the print
// settings or a print file (print path + return name + ".LDT"), with the
// printer ready check.  A narrow channel of its own until the printing
// subsystem's output replaces it.
#pragma once
#include <cstdio>
#include <string_view>

#include "model/session.h"

namespace ny94::help {

class PrintChannel {
 public:
  explicit PrintChannel(model::Session& f) : f_(f) {}
  ~PrintChannel() { close(); }
  PrintChannel(const PrintChannel&) = delete;
  PrintChannel& operator=(const PrintChannel&) = delete;

  // The ready check (message 14 and a key; Esc refuses) and then the output
  // opened; false when the job must not start (message 39 for a print file
  // that cannot be created).
  bool open();
  void send(std::string_view bytes);
  void close();

 private:
  model::Session& f_;
  std::FILE* file_ = nullptr;
  bool to_printer_ = false;
  bool open_ = false;
};

}  // namespace ny94::help
