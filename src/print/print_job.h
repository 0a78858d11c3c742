// Print jobs: the complete return, selected forms, the client letter and
// invoice alone, blank forms; the fixed print order, copies and passes, and
// the attached statements at their place in it.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "print/output.h"
#include "print/print_data.h"

namespace ny94::model {
struct Session;
}

namespace ny94::print {

// Forms in the order a job prints them; 0 marks where the attached
// statements print.  Form 25 prints only as statements.
constexpr std::array<int, 26> kPrintOrder = {1, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11, 14, 17, 18, 19, 20, 21, 13, 15, 16,
                                             0, 12, 22, 23, 24, 26};

// One row per copy of the return: the copies still to print (a digit, or a
// blank) and whether it printed in this pass.
struct CopyRow {
  int copy_index = 0;
  char copies = ' ';
  bool printed = false;
};

// What a job reaches beyond printing, filled in by the program at start-up.
struct PrintHooks {
  // Prints the client letter ('L') or the client invoice ('I') of the return
  // in memory into the job's output, building it first when no built copy
  // exists; 27 when the preparer pressed Esc.  Unset: nothing is printed.
  std::function<int(model::Session&, Output&, char document)> client_document;
  // Choice "2": lets the preparer set a copies digit on each row (the return
  // forms list in its print mode); false when cancelled.  Unset: the job is
  // cancelled.
  std::function<bool(model::Session&, std::vector<CopyRow>&)> choose_forms;
  // Choice "4": the forms list of blank forms, one copies digit per form;
  // false when cancelled.
  std::function<bool(model::Session&, std::vector<std::pair<int, char>>&)> choose_blank_forms;
};

// The state of one job, shared by the engine, the statements and the data
// merge.
struct Job {
  Job(model::Session& f, Output& o) : session(f), out(o) {}
  model::Session& session;
  Output& out;
  std::string return_name = "TAX     ";
  NameTexts names;
  std::array<bool, 151> printed{};  // by copy index
  std::vector<CopyRow> rows;
  char section_mode = '1';
  bool underscore = false;
  bool laser_images_missing = false;  // message 41 was shown in this job
  // Esc during a form (print::keyboard_escape for a job the preparer
  // watches); unset, a job is not interrupted.
  std::function<bool()> escape_pressed;
  MergeContext merge() { return MergeContext{&names, &printed}; }
};

// Copies of the copies option: "1" to "9", anything else counts as 1.
int copies_wanted(char copies);
// The return name of a job: "TAX" and five blanks when blank.
std::string return_name_of(const model::Session& f);

// Prints every statement due (the job's rows decide); returns 1.
int print_attached_statements(Job& job);
// Choices "1" to "3" for the return in memory, into an output opened by
// the caller or opened here; 27 when cancelled.
int print_return(Job& job, const PrintHooks& hooks);
// Choice "4".
int print_blank_forms(Job& job, const PrintHooks& hooks);

}  // namespace ny94::print
