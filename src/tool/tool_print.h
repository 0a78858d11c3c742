// ny94tool print: the return printed without a screen, with the printer
// driver of the tool's options.
//
//   print FILE.NY4 (--pdf OUT.pdf | --ldt OUT.LDT) [--mode M] [--choice C] [--keep-letters]
//   print FILE... [--dir DIR] --pdf-dir OUT [--jobs N] [--mode M] [--choice C]
//
// The second form prints every return into OUT/NAME.pdf in one process, one
// JSON line a return (batch.h).
#pragma once
#include <string>

#include "print/output.h"

namespace ny94::tool {

struct ToolSession;

struct PrintResult {
  bool ok = false;
  bool output_failed = false;  // the error is about the output file, not the return
  std::string error;
  int pages = 0;               // of a PDF
  bool laser_images_missing = false;  // Laser pages printed without their form images
};

// Recalculates the return loaded into the session (as F7 does) and prints
// it into the host file; an output that fails is removed.  A letter or
// statement kept with the return is built afresh from the recalculated
// figures unless `keep_letters`.
PrintResult print_loaded_return(ToolSession& session, const std::string& out_path, print::Destination destination,
                                char mode, char choice, bool keep_letters = false);

// argv[1] is "print"; the exit code (0 printed, 1 a problem, 2 usage).
int print_command(int argc, const char* const* argv);

}  // namespace ny94::tool
