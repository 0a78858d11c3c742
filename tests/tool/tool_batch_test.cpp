// ny94tool's batch mode: many return files in one run, a JSON line each.
#include <nlohmann/json.hpp>

#include "tool/tool_fixture.h"

namespace {

using namespace ny94::test;
using nlohmann::json;

// Runs the built tool on several return files at once and checks the JSON line it prints for each.
// The fixture writes three good returns and one damaged one into the test's own temp directory and
// names them in a fixed order, so a test can read line i as the answer for file i. A test splits
// the output with json_lines, then compares it with a single-file run, with amounts picked out by
// main_amount or with the figures the sample was built from. One file that fails makes the exit
// status 1, but the other files still get their lines.
std::vector<json> json_lines(const std::string& out) {
  std::vector<json> lines;
  std::stringstream text(out);
  for (std::string line; std::getline(text, line);) {
    // With exceptions turned off, a line that is not JSON becomes a discarded value. The check
    // below reports it with its text and the lines after it are still read.
    lines.push_back(json::parse(line, nullptr, false));
    EXPECT_FALSE(lines.back().is_discarded()) << line;
  }
  return lines;
}

// The amount of a named field of copy 0 in a return's JSON.
int64_t main_amount(const json& ret, const std::string& name) {
  // A const json cannot add a key that is absent, so ret must be a full return with at least one
  // copy, as calc prints it, and not a summary or error line.
  for (const json& field : ret["copies"][0]["fields"]) {
    if (field["name"] == name) return field["value"].get<int64_t>();
  }
  // This marks the test as failed without stopping it, so the 0 returned below cannot pass
  // unnoticed even where 0 is the amount expected.
  ADD_FAILURE() << "no field " << name;
  return 0;
}

class ToolBatchTest : public ToolTest {
 protected:
  // A second return, on another main form, with a spouse.
  ReturnBytes other() const {
    ReturnBytes b;
    b.header("MARY ROE");
    b.copy(3, 1, 0, 0, 0, 0, 0);
    b.text(f::IT203::yname, "MARY");
    b.text(f::IT203::lname, "ROE");
    b.text(f::IT203::sname, "SAM");
    b.text(f::IT203::slname, "ROE");
    b.amount(f::IT203::fed_wages, 4000000);
    b.amount(f::IT203::nys_wages, 4000000);
    return b;
  }
  void write_batch() {
    sample().write(file("A.NY4"));
    other().write(file("B.NY4"));
    ReturnBytes bad;
    bad.header("X");
    bad.copy(1, 1, 0, 0, 0, 0, 0);
    // Taken before the bad record is added, so it is the offset where that record begins: 41 bytes
    // of header and 41 of copy record put it at 82.
    bad_offset = bad.size();
    bad.raw(2, 'D', {});  // a record too short to hold its type
    bad.write(file("BAD.NY4"));
    sample().write(file("C.NY4"));
  }
  size_t bad_offset = 0;
  std::string batch_files() const {
    return arg("A.NY4") + " " + arg("B.NY4") + " " + arg("BAD.NY4") + " " + arg("C.NY4");
  }
};

// Each line is what the single-file command prints for that file, with the
// file's name; a damaged file has its own line and the batch goes on.  The
// same lines come out whatever the number of threads.
TEST_F(ToolBatchTest, EveryFileGetsItsLineInOrderAsTheSingleCommandShowsIt) {
  write_batch();
  for (const char* command : {"calc", "dump"}) {
    const ToolRun one = tool(std::string(command) + " " + batch_files() + " --jobs 1");
    EXPECT_EQ(one.status, 1) << one.err;
    const std::vector<json> lines = json_lines(one.out);
    ASSERT_EQ(lines.size(), 4u) << one.out;
    const char* names[] = {"A.NY4", "B.NY4", "BAD.NY4", "C.NY4"};
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(lines[i]["file"], file(names[i]));
      if (i == 2) {
        // The damaged file is not run singly for comparison, because a single run of it prints no
        // JSON to parse.
        EXPECT_EQ(lines[i]["error"], "Error loading tax return") << lines[i];
        continue;
      }
      const ToolRun single = tool(std::string(command) + " " + arg(names[i]));
      ASSERT_EQ(single.status, 0) << single.err;
      json expected = json::parse(single.out);
      // With the name added, the two objects are compared whole, so a key that only one of them
      // has fails as well.
      expected["file"] = file(names[i]);
      EXPECT_EQ(lines[i], expected) << command << " " << names[i];
    }
    for (const char* jobs : {"2", "4"}) {
      // Compared as raw text, so neither the order of the lines nor their spacing may depend on
      // which thread ends first.
      EXPECT_EQ(tool(std::string(command) + " " + batch_files() + " --jobs " + jobs).out, one.out) << jobs;
    }
  }
  const ToolRun good = tool("calc " + arg("A.NY4") + " " + arg("C.NY4"));
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_EQ(json_lines(good.out).size(), 2u);
}

TEST_F(ToolBatchTest, SummaryGivesTheMainResultsAsTheFullReturnHasThem) {
  write_batch();
  const ToolRun r = tool("calc --summary " + batch_files());
  EXPECT_EQ(r.status, 1) << r.err;
  const std::vector<json> lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 4u) << r.out;
  const json a = json::parse(tool("calc " + arg("A.NY4")).out);
  EXPECT_EQ(lines[0]["form"], "IT201");
  EXPECT_EQ(lines[0]["names"], json::array({"JOHN"}));
  EXPECT_EQ(lines[0]["federal_agi"], kWages + kInterest);
  EXPECT_EQ(lines[0]["ny_agi"], main_amount(a, "ny_agi"));
  EXPECT_EQ(lines[0]["taxable_income"], main_amount(a, "taxable_income"));
  EXPECT_EQ(lines[0]["total_tax"], main_amount(a, "total_tax"));
  EXPECT_EQ(lines[0]["refund"], main_amount(a, "refund"));
  EXPECT_EQ(lines[0]["balance_due"], main_amount(a, "amount_owed"));
  EXPECT_EQ(lines[0]["problems"], json::array());
  EXPECT_EQ(lines[0]["schema"], 1);
  EXPECT_EQ(lines[0].size(), 11u) << lines[0];

  const json b = json::parse(tool("calc " + arg("B.NY4")).out);
  EXPECT_EQ(lines[1]["form"], "IT203");
  EXPECT_EQ(lines[1]["names"], json::array({"MARY ROE", "SAM ROE"}));
  EXPECT_EQ(lines[1]["federal_agi"], 4000000);
  EXPECT_EQ(lines[1]["ny_agi"], main_amount(b, "fed_nyagi"));
  EXPECT_GT(lines[1]["total_tax"].get<int64_t>(), 0);
  EXPECT_EQ(lines[1]["total_tax"], main_amount(b, "total_tax"));
  // A damaged file says where, as check would.
  EXPECT_EQ(lines[2]["error"], "Error loading tax return");
  ASSERT_EQ(lines[2]["problems"].size(), 1u) << lines[2];
  EXPECT_EQ(lines[2]["problems"][0].get<std::string>().rfind("offset ", 0), 0u) << lines[2];
}

TEST_F(ToolBatchTest, DirTakesEveryReturnFileOfTheDirectoryByName) {
  namespace fs = std::filesystem;
  const fs::path returns = dir.path() / "returns";
  fs::create_directory(returns);
  sample().write((returns / "b.ny4").string());
  other().write((returns / "A.NY4").string());
  std::ofstream(returns / "NOTES.TXT") << "not a return";
  fs::create_directory(returns / "OLD");
  const ToolRun r = tool("dump --dir " + quoted(returns.string()) + " " + arg("EXTRA.NY4"));
  EXPECT_EQ(r.status, 1) << r.err;  // the missing file named as well
  const std::vector<json> lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 3u) << r.out;
  // A file named on the command line comes before those of the directory, even though it stands
  // after --dir. The text file and the subdirectory give no line, which leaves three.
  EXPECT_EQ(lines[0]["file"], file("EXTRA.NY4"));
  EXPECT_NE(lines[0]["error"].get<std::string>().find("No such file"), std::string::npos);
  EXPECT_EQ(lines[1]["file"], (returns / "A.NY4").string());
  EXPECT_EQ(lines[1]["description"], "MARY ROE");
  EXPECT_EQ(lines[2]["file"], (returns / "b.ny4").string());
  EXPECT_EQ(tool("dump --dir " + arg("none")).status, 1);
}

TEST_F(ToolBatchTest, CheckListsEachFilesProblemsOnItsLine) {
  write_batch();
  const ToolRun r = tool("check " + batch_files());
  EXPECT_EQ(r.status, 1);
  const std::vector<json> lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 4u) << r.out;
  EXPECT_EQ(lines[0], json({{"schema", 1}, {"file", file("A.NY4")}, {"loadable", true}, {"problems", json::array()}}));
  EXPECT_EQ(lines[2]["loadable"], false);
  ASSERT_EQ(lines[2]["problems"].size(), 1u);
  EXPECT_EQ(lines[2]["problems"][0]["offset"], bad_offset);
  EXPECT_EQ(tool("check " + arg("A.NY4") + " " + arg("C.NY4")).status, 0);
}

// A short resident return carrying an IT-360.1: its records are sound, but
// the computations stop on it.  That file gets its error line, the batch
// goes on with the next file (on a fresh program where the thread had to
// drop its own), and check reports the return as the calculation does.
TEST_F(ToolBatchTest, AReturnTheComputationsStopOnGetsItsLineAndTheBatchGoesOn) {
  write_batch();
  ReturnBytes impossible;
  impossible.header("IMPOSSIBLE");
  impossible.copy(2, 1, 0, 0, 0, 0, 0);
  impossible.copy(f::IT3601::kForm, 1, 2, 1, 0, 0, 1);
  impossible.write(file("X.NY4"));
  const std::string stop = "consistency check failed: 360.1 NOT SUPPORTED BY OTHER THAN IT-201/IT-203 (file NYrecalc, line ";
  const std::string files = arg("A.NY4") + " " + arg("X.NY4") + " " + arg("B.NY4");
  for (const char* jobs : {"1", "3"}) {
    SCOPED_TRACE(jobs);
    const ToolRun calc = tool("calc " + files + " --summary --jobs " + jobs);
    EXPECT_EQ(calc.status, 1) << calc.err;
    const std::vector<json> lines = json_lines(calc.out);
    ASSERT_EQ(lines.size(), 3u) << calc.out;
    EXPECT_EQ(lines[0], json_lines(tool("calc " + arg("A.NY4") + " --summary").out)[0]);
    EXPECT_EQ(lines[1]["file"], file("X.NY4"));
    EXPECT_EQ(lines[1]["error"].get<std::string>().rfind(stop, 0), 0u) << lines[1];
    json b = json_lines(tool("calc " + arg("B.NY4") + " --summary").out)[0];
    EXPECT_EQ(lines[2], b) << "the file after it comes out as it does alone";
  }

  const ToolRun check = tool("check " + files);
  EXPECT_EQ(check.status, 1);
  const std::vector<json> lines = json_lines(check.out);
  ASSERT_EQ(lines.size(), 3u) << check.out;
  EXPECT_EQ(lines[0]["problems"], json::array());
  ASSERT_EQ(lines[1]["problems"].size(), 1u) << lines[1];
  EXPECT_EQ(lines[1]["problems"][0]["text"].get<std::string>().rfind(stop, 0), 0u) << lines[1];
  EXPECT_EQ(lines[2]["problems"], json::array());

  const ToolRun single = tool("check " + arg("X.NY4"));
  EXPECT_EQ(single.status, 1);
  EXPECT_EQ(single.out.rfind(file("X.NY4") + ": " + stop, 0), 0u) << single.out;
  for (const char* command : {"calc", "audit"}) {
    const ToolRun one = tool(std::string(command) + " " + arg("X.NY4"));
    EXPECT_EQ(one.status, 1) << command;
    EXPECT_EQ(one.out, "") << command;
    EXPECT_EQ(one.err.rfind("ny94tool: " + file("X.NY4") + ": " + stop, 0), 0u) << command << ": " << one.err;
  }
}

// The number of pages pdfinfo finds in a PDF file; -1 when it is none.
int pdf_page_count(const std::string& pdf) {
  const std::string command = "pdfinfo " + shell_word(pdf) + " 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  std::string info;
  char buffer[1024];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) info.append(buffer, n);
  if (pclose(pipe) != 0) return -1;
  const size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// One process prints every return into a PDF of its own, named after the
// return file, with a line each that gives its pages, as many as printing
// that return alone gives; a damaged file has its error line and no PDF.
TEST_F(ToolBatchTest, PrintWritesAPdfPerReturnAndALineEach) {
  namespace fs = std::filesystem;
  write_batch();
  const fs::path out = dir.path() / "pdf";
  fs::create_directory(out);
  const ToolRun r = tool("print " + batch_files() + " --pdf-dir " + quoted(out.string()) + " --jobs 2");
  EXPECT_EQ(r.status, 1) << r.err;
  const std::vector<json> lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 4u) << r.out;
  const char* names[] = {"A", "B", "BAD", "C"};
  for (size_t i = 0; i < 4; ++i) {
    const std::string pdf = (out / (std::string(names[i]) + ".pdf")).string();
    EXPECT_EQ(lines[i]["file"], file(std::string(names[i]) + ".NY4"));
    if (i == 2) {
      EXPECT_EQ(lines[i]["error"], "Error loading tax return") << lines[i];
      EXPECT_FALSE(fs::exists(pdf));
      continue;
    }
    EXPECT_EQ(lines[i]["pdf"], pdf);
    const int pages = pdf_page_count(pdf);
    EXPECT_GT(pages, 0) << pdf;
    EXPECT_EQ(lines[i]["pages"], pages) << lines[i];
    const ToolRun single = tool("print " + arg(std::string(names[i]) + ".NY4") + " --pdf " + arg("one.pdf"));
    ASSERT_EQ(single.status, 0) << single.err;
    EXPECT_EQ(pdf_page_count(file("one.pdf")), pages) << names[i];
  }
  EXPECT_EQ(tool("print " + arg("A.NY4") + " --dir " + quoted(dir.str()) + " --pdf-dir " + arg("none")).status, 1)
      << "no such output directory";
  EXPECT_EQ(tool("print " + arg("A.NY4") + " --pdf-dir " + quoted(out.string()) + " --pdf " + arg("x.pdf")).status, 2);
  EXPECT_EQ(tool("print " + arg("A.NY4") + " --dir " + quoted(dir.str()) + " --pdf " + arg("x.pdf")).status, 2);
}

// A file name that is not UTF-8 still makes a valid line.
TEST_F(ToolBatchTest, FileNamesAreEscapedForJson) {
  const std::string odd = file("Q\"\\\x01\xff.NY4");
  sample().write(odd);
  const ToolRun r = tool("check --summary " + quoted(odd));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<json> lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 1u);
  // Only the byte 0xFF, which UTF-8 never uses, is replaced, by U+FFFD. The quote, the backslash
  // and the control byte are escaped in the output and parse back as they were.
  EXPECT_EQ(lines[0]["file"], file("Q\"\\\x01\xEF\xBF\xBD.NY4"));
}

}  // namespace
