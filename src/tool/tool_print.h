// ny94tool print FILE.NY4 (--pdf OUT.pdf | --ldt OUT.LDT) [--mode M] [--choice C]:
// the return printed without a screen, with the printer driver of the
// tool's options.
#pragma once

namespace ny94::tool {

// argv[1] is "print"; the exit code (0 printed, 1 a problem, 2 usage).
int print_command(int argc, const char* const* argv);

}  // namespace ny94::tool
