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

// Descriptors 0 to 2 found closed are opened on the null device, so that no
// file the tool opens takes their place (the temp work file would become
// standard output).  True when standard output was closed.
bool open_closed_standard_descriptors();
// The command's exit status, or kExitProblems with "cannot write the
// output: REASON" on standard error when anything written to standard
// output did not get through (a full disk, a closed pipe).
int checked_output(int status);

}  // namespace ny94::tool
