// Fuzz input as a file of a program directory of its own, on a headless
// machine, so the real readers run on it through the drive layer.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "model/consistency_check.h"
#include "platform/headless_console.h"
#include "platform/machine.h"
#include "screen/screenfile.h"
#include "screen/ui.h"

namespace ny94::fuzz {

// Runs an operation of the engine.  A failed consistency check is one of its
// defined outcomes (the program ends on it as the C library's assert ends a
// program), not a fault of the reader under test; true when the operation
// ran to its end.
template <class Op>
bool ran_to_end(Op&& op) {
  try {
    op();
    return true;
  } catch (const model::ConsistencyCheck&) {
    return false;
  }
}

struct Bench {
  Bench() {
    dir = std::filesystem::temp_directory_path() / ("ny94-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    machine.console = std::make_unique<platform::HeadlessConsole>();
    machine.drives = platform::Drives("C=" + dir.string());
  }
  // The targets keep their bench in a static: it goes when the run ends.
  ~Bench() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  Bench(const Bench&) = delete;
  Bench& operator=(const Bench&) = delete;
  void write(const std::string& name, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen((dir / name).c_str(), "wb");
    if (!f) return;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  std::filesystem::path dir;
  platform::Machine machine;
};

}  // namespace ny94::fuzz
