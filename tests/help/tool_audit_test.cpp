// ny94tool audit on return files written by the program's own writer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <sstream>
#include <vector>
#include <string>
#include <sys/wait.h>

#include "help/help_fixture.h"
#include "support/shell_word.h"
#include "model/record_access.h"
#include "returns/return_file.h"
#include "shell/program.h"

namespace ny94::test {
namespace {

namespace F1 = fields::IT201;

struct ToolRun {
  int status = -1;
  std::string out;
};

ToolRun audit(const std::string& arguments) {
  ToolRun r;
  const std::string command = shell_word(std::string(NY94_PROGRAM_DIR) + "/ny94tool") + " audit " + arguments + " 2>/dev/null";
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.out.append(buffer, n);
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  return r;
}

// Writes an IT-201 with a complete address; `blank_ssn` leaves the
// taxpayer's number out.
std::string write_return(HelpFixture& f, const std::string& name, bool blank_ssn) {
  EXPECT_TRUE(shell::prepare_temp_file(*f.program, 20000));
  EXPECT_EQ(shell::begin_new_return(*f.program, 1), 1);
  uint8_t* m = f.forms().screen.records.main.data();
  const std::pair<fields::Field, const char*> texts[] = {
      {F1::yname, "ANN"},      {F1::lname, "PARK"},   {F1::yssn, blank_ssn ? "" : "123-45-6789"},
      {F1::addr, "12 ELM ST"}, {F1::city, "ALBANY"},  {F1::state, "NY"},
      {F1::zip, "12207"},      {F1::county, "ALBANY"}, {F1::school, "ALBANY CITY"},
      {F1::school_code, "012"}};
  for (const auto& [field, value] : texts) model::put_text(m, field, value);
  m[F1::status.offset] = '1';
  const std::string path = (f.dir.path() / (name + ".NY4")).string();
  EXPECT_EQ(returns::write_return(f.forms(), f.machine.drives.dos_path_of(path)), 1);
  return path;
}

TEST(ToolAudit, ReportAsTextAndAsJsonWithTheExitCode) {
  HelpFixture f;
  // The files as words of the tool's command line.
  const std::string clean = shell_word(write_return(f, "CLEAN", false));
  const std::string missing = shell_word(write_return(f, "NOSSN", true));

  const ToolRun nothing = audit(clean);
  EXPECT_EQ(nothing.status, 0);
  EXPECT_EQ(nothing.out, "NOTHING TO REPORT\n");
  EXPECT_EQ(audit(clean + " --json").out, "[]\n");

  const ToolRun text = audit(missing);
  EXPECT_EQ(text.status, 1);
  EXPECT_TRUE(text.out.starts_with("014 The taxpayer's social security number is blank.\n")) << text.out;
  EXPECT_TRUE(text.out.ends_with("\n\n")) << "each message ends in a blank line";

  const ToolRun json = audit("--json " + missing);
  EXPECT_EQ(json.status, 1);
  EXPECT_TRUE(json.out.starts_with(
      "[{\"schema\": 1, \"code\": \"014\", \"text\": \"014 The taxpayer's social security number is blank.\\n"))
      << json.out;
  EXPECT_EQ(json.out.find("\"code\"", json.out.find("\"code\"") + 1), std::string::npos) << "one message";

  EXPECT_EQ(audit(shell_word(f.dir.str() + "/ABSENT.NY4")).status, 1);
  EXPECT_EQ(audit(clean + " --save x").status, 2);
}

// A batch: a line per return with what its report lists, the texts as the
// single command gives them; exit code 1 when any return reports or fails.
TEST(ToolAudit, BatchGivesALineOfProblemsPerReturn) {
  using nlohmann::json;
  HelpFixture f;
  const std::string clean = write_return(f, "CLEAN", false);
  const std::string missing = write_return(f, "NOSSN", true);
  const std::string absent = f.dir.str() + "/ABSENT.NY4";
  const std::string files = shell_word(clean) + " " + shell_word(missing) + " " + shell_word(absent);

  const ToolRun r = audit("--json --jobs 2 " + files);
  EXPECT_EQ(r.status, 1);
  std::vector<json> lines;
  std::stringstream text(r.out);
  for (std::string line; std::getline(text, line);) lines.push_back(json::parse(line));
  ASSERT_EQ(lines.size(), 3u) << r.out;
  EXPECT_EQ(lines[0], json({{"schema", 1}, {"file", clean}, {"problems", json::array()}}));
  EXPECT_EQ(lines[1], json({{"schema", 1}, {"file", missing}, {"problems", json::parse(audit("--json " + shell_word(missing)).out)}}));
  EXPECT_EQ(lines[2]["file"], absent);
  EXPECT_TRUE(lines[2].contains("error")) << lines[2];
  EXPECT_EQ(audit("--json --jobs 1 " + files).out, r.out);

  EXPECT_EQ(audit("--json " + shell_word(clean) + " " + shell_word(clean)).status, 0);
  EXPECT_EQ(audit("--json --dir " + shell_word(f.dir.str())).status, 1) << "NOSSN.NY4 reports";
  EXPECT_EQ(audit(shell_word(clean) + " " + shell_word(missing)).status, 2) << "a batch is JSON lines";
}

}  // namespace
}  // namespace ny94::test
