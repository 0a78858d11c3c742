#include <cstdio>
#include <string>

#include "tool/tool.h"

namespace ny94::tool {

int report_problem(const std::string& file, const std::string& what) {
  std::fprintf(stderr, "ny94tool: %s: %s\n", file.c_str(), what.c_str());
  return kExitProblems;
}

int report_usage(const std::string& why, const char* usage_text) {
  std::fprintf(stderr, "ny94tool: %s\n%s", why.c_str(), usage_text);
  return kExitUsage;
}

}  // namespace ny94::tool
