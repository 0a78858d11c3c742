// Errors found in data sources, each tied to a source file and line.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ny94::data {

struct Diagnostic {
  std::string file;
  int line = 0;
  std::string message;
};

struct Diagnostics {
  std::vector<Diagnostic> list;

  void error(std::string_view file, int line, std::string message) {
    list.push_back(Diagnostic{std::string(file), line, std::move(message)});
  }
  bool ok() const { return list.empty(); }
  // One "FILE:LINE: message" line per error.
  std::string text() const {
    std::string out;
    for (const Diagnostic& d : list) out += d.file + ":" + std::to_string(d.line) + ": " + d.message + "\n";
    return out;
  }
};

}  // namespace ny94::data
