// ny94tool: the engine for scripts.  It loads return files with the same
// library as the program and never draws a screen.
#include "tool/tool.h"

int main(int argc, char** argv) { return ny94::tool::run_tool(argc, argv, __DATE__); }
