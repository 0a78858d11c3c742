// ny94tool: the engine for scripts.  It loads return files with the same
// library as the program and never draws a screen.
#include <cstdio>
#include <cstring>

namespace {

void usage() {
  std::fprintf(stderr,
               "usage: ny94tool COMMAND ...\n"
               "commands:\n"
               "  version    print the program's version label\n");
}

}  // namespace

#include "shell/program.h"

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "version") == 0) {
    std::printf("%s\n", ny94::shell::version_label(__DATE__).c_str());
    return 0;
  }
  usage();
  return 2;
}
