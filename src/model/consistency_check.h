// A consistency check that failed: a table or a record does not hold what
// the code relies on.  The engine never ends the process for it: the check
// unwinds to whoever started the operation.  The program ends the way the
// C library's assert and abort end it (see shell/consistency_stop.h);
// ny94tool reports the file and goes on with the next.
#pragma once
#include <exception>
#include <string>
#include <string_view>

namespace ny94::model {

class ConsistencyCheck : public std::exception {
 public:
  ConsistencyCheck(std::string_view module, std::string_view check, int line);

  const std::string& module() const { return module_; }  // "NYrecalc", "formhdlr"
  const std::string& check() const { return check_; }    // the condition, as the module states it
  int line() const { return line_; }
  // "Assertion failed: <check>, file <module>, line <line>"
  const char* what() const noexcept override { return assertion_.c_str(); }
  // The same on one line, for a report: the check's own line breaks and
  // surrounding blanks left out.
  std::string one_line() const;

 private:
  std::string module_, check_, assertion_;
  int line_;
};

}  // namespace ny94::model
