// ny94tool: the engine for scripts.  Loads return files with the program's
// own library on a headless machine, never draws to the terminal; JSON on
// standard output, problems on standard error.
#pragma once
#include <cstdio>
#include <string>

namespace ny94::tool {

constexpr int kExitOk = 0;
constexpr int kExitProblems = 1;  // problems found, or the return did not load
constexpr int kExitUsage = 2;

int run_tool(int argc, const char* const* argv, const char* build_date);

// "ny94tool: FILE: WHAT" on standard error; kExitProblems.
int report_problem(const std::string& file, const std::string& what);
// "ny94tool: WHY" and the command's usage text on standard error; kExitUsage.
int report_usage(const std::string& why, const char* usage_text);

}  // namespace ny94::tool
