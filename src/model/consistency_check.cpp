#include "model/consistency_check.h"

namespace ny94::model {

ConsistencyCheck::ConsistencyCheck(std::string_view module, std::string_view check, int line)
    : module_(module), check_(check), line_(line) {
  assertion_ = "Assertion failed: " + check_ + ", file " + module_ + ", line " + std::to_string(line_);
}

std::string ConsistencyCheck::one_line() const {
  std::string text;
  for (char c : check_) text += c == '\n' || c == '\r' ? ' ' : c;
  const size_t first = text.find_first_not_of(' ');
  const size_t last = text.find_last_not_of(' ');
  text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  return "consistency check failed: " + text + " (file " + module_ + ", line " + std::to_string(line_) + ")";
}

}  // namespace ny94::model
