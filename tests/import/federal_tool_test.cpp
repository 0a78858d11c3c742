// ny94tool federal and import, run in-process as scripts call them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ny94/fields.h"
#include "support/temp_dir.h"
#include "tool/tool.h"

namespace ny94::test {
namespace {

struct ToolResult {
  int status;
  std::string out, err;
};

class FederalTool : public ::testing::Test {
 protected:
  ToolResult tool(std::vector<std::string> args) {
    args.insert(args.begin(), std::string(NY94_PROGRAM_DIR) + "/ny94tool");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = tool::run_tool(static_cast<int>(argv.size()), argv.data(), "Jan 05 1995");
    ToolResult r{status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
    return r;
  }
  std::string file(const std::string& name) const { return dir.str() + "/" + name; }
  void write(const std::string& name, const std::string& text) { std::ofstream(file(name)) << text; }

  TempDir dir;
};

// The JSON of a field of the main return, by its name, from the dump.
std::string field_of(const std::string& json, const std::string& name) {
  const size_t at = json.find("\"name\": \"" + name + "\"");
  if (at == std::string::npos) return {};
  return json.substr(at, json.find('}', at) - at);
}

constexpr const char* kJointReturn = R"({"name": "LEE WONG", "forms": [
  {"form": "1040", "fields": {"first_name": "LEE", "last_name": "WONG", "spouse_first_name": "KIM",
    "filing_status": "2", "wages": 64000, "children_at_home": 2}},
  {"form": "W2", "fields": {"owner": "1", "amount": 40000, "state": "NY", "state_amount": 40000, "state_tax": 1800}},
  {"form": "W2", "fields": {"owner": "2", "amount": 24000, "state": "NY", "state_amount": 24000, "state_tax": 900,
    "locality": "YONKERS", "local_amount": 24000, "local_tax": 120}}]})";

TEST_F(FederalTool, FederalFiguresBecomeANewReturnOnTheChosenForm) {
  write("wong.json", kJointReturn);
  ASSERT_EQ(tool({"federal", file("wong.json"), file("WONG.R94")}).status, 0);
  const ToolResult r = tool({"import", file("WONG.NY4"), file("WONG.R94"), "--form", "it203", "--save", file("WONG.NY4")});
  ASSERT_EQ(r.status, 0) << r.err;
  const ToolResult dump = tool({"dump", file("WONG.NY4")});
  ASSERT_EQ(dump.status, 0) << dump.err;
  EXPECT_NE(dump.out.find("\"description\": \"LEE WONG"), std::string::npos);
  EXPECT_NE(field_of(dump.out, "fed_wages").find("\"value\": 6400000"), std::string::npos) << field_of(dump.out, "fed_wages");
  EXPECT_NE(field_of(dump.out, "nys_wages").find("\"value\": 6400000"), std::string::npos);
  EXPECT_NE(field_of(dump.out, "state_withheld").find("\"value\": 270000"), std::string::npos);
  EXPECT_NE(field_of(dump.out, "yonkers_withheld").find("\"value\": 12000"), std::string::npos);
  EXPECT_NE(field_of(dump.out, "dependents").find("\"value\": 2"), std::string::npos);
  EXPECT_EQ(r.out, dump.out) << "import shows the saved return";

  // Into the return as it now stands: the same values again, not doubled
  // (shown from memory, without the date of a saved file).
  const ToolResult again = tool({"import", file("WONG.NY4"), file("WONG.R94")});
  ASSERT_EQ(again.status, 0) << again.err;
  const auto after_date = [](const std::string& json) { return json.substr(json.find("\"description\"")); };
  EXPECT_EQ(after_date(again.out), after_date(dump.out));
}

// A federal itemizer takes the larger New York deduction unless the federal
// return made the election to itemize a smaller amount (field 167).
TEST_F(FederalTool, TheItemizeElectionAloneForcesTheItemizedDeduction) {
  const std::string itemizer = R"({"name": "ANN PARK", "forms": [
    {"form": "1040", "fields": {"first_name": "ANN", "last_name": "PARK", "filing_status": "1", "wages": 60000)";
  const std::string schedule_a = R"(}},
    {"form": "SCHA", "fields": {"income_taxes": 4000, "taxes": 5000, "interest": 3000, "total": 8000}}]})";
  struct Case {
    const char* name;
    std::string election;
    const char* deduction;
    const char* tax;
  };
  const Case cases[] = {
      {"no election: the standard deduction is larger", "", "\"value\": 600000", "\"value\": 389600"},
      {"election N", R"(, "itemize_election": "N")", "\"value\": 600000", "\"value\": 389600"},
      {"election made", R"(, "itemize_election": "Y")", "\"value\": 400000", "\"value\": 405300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write("park.json", itemizer + c.election + schedule_a);
    ASSERT_EQ(tool({"federal", file("park.json"), file("PARK.R94")}).status, 0);
    std::filesystem::remove(file("PARK.NY4"));
    const ToolResult r = tool({"import", file("PARK.NY4"), file("PARK.R94"), "--save", file("PARK.NY4")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(field_of(r.out, "fed_itemized").find("\"value\": 800000"), std::string::npos) << field_of(r.out, "fed_itemized");
    EXPECT_NE(field_of(r.out, "deduction").find(c.deduction), std::string::npos) << field_of(r.out, "deduction");
    EXPECT_NE(field_of(r.out, "state_tax").find(c.tax), std::string::npos) << field_of(r.out, "state_tax");
  }
  // The old name meant "itemized on Schedule A" and is not read as the election.
  write("old.json", itemizer + R"(, "itemizes": "Y")" + schedule_a);
  const ToolResult old = tool({"federal", file("old.json"), file("OLD.R94")});
  EXPECT_EQ(old.status, 1);
  EXPECT_NE(old.err.find("unknown field \"itemizes\""), std::string::npos) << old.err;
}

TEST_F(FederalTool, RefusalsSayWhy) {
  write("bad.json", R"({"forms": [{"form": "W2", "fields": {"amount": "lots"}}]})");
  write("fed.json", kJointReturn);
  ASSERT_EQ(tool({"federal", file("fed.json"), file("FED.R94")}).status, 0);
  std::ofstream(file("CUT.R94"), std::ios::binary) << std::string("\x29\x00H", 3);
  std::ofstream(file("EMPTY.R94"), std::ios::binary) << "";
  // Two W-2s of 15,000,000.00 State tax each: more than a field holds.
  write("big.json", R"({"forms": [{"form": "W2", "fields": {"owner": "1", "state": "NY", "state_tax": 15000000}},
    {"form": "W2", "fields": {"owner": "2", "state": "NY", "state_tax": 15000000}}]})");
  ASSERT_EQ(tool({"federal", file("big.json"), file("BIG.R94")}).status, 0);
  tool({"import", file("IT201.NY4"), file("FED.R94"), "--save", file("IT201.NY4")});
  ASSERT_EQ(::mkfifo(file("PIPE.R94").c_str(), 0600), 0);
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {{"federal", file("bad.json"), file("X.R94")}, 1, "form 1 (W2): field \"amount\" needs an amount"},
      {{"federal", file("none.json"), file("X.R94")}, 1, "none.json: cannot be read: No such file"},
      {{"federal", file("bad.json")}, 2, "usage: ny94tool federal"},
      {{"import", file("NEW.NY4"), file("MISSING.R94")}, 1, "Disk drive error"},
      {{"import", file("NEW.NY4"), file("CUT.R94")}, 1, "Error loading tax return"},
      {{"import", file("NEW.NY4"), file("EMPTY.R94")}, 1, "holds no federal return"},
      {{"import", file("NEW.NY4"), file("BIG.R94")}, 1, "Error loading tax return: the total for field state_withheld"},
      {{"import", file("IT201.NY4"), file("FED.R94"), "--form", "it200"}, 1, "another main form"},
      {{"import", file("NEW.NY4"), file("FED.R94"), "--form", "it202"}, 2, "--form takes it201, it200 or it203"},
      {{"import", file("NEW.NY4")}, 2, "import takes RETURN.NY4 and FED.R94"},
      {{"import", file("NEW.TXT"), file("FED.R94")}, 1, "NAME.NY4"},
      // Neither end may be a FIFO or a device: nothing hangs, nothing is
      // read without end, no node is replaced.
      {{"federal", file("fed.json"), file("PIPE.R94")}, 1, "PIPE.R94: is a FIFO; only a regular file is replaced"},
      {{"federal", file("fed.json"), "/dev/null"}, 1, "/dev/null: is a device"},
      {{"federal", file("PIPE.R94"), file("X.R94")}, 1, "PIPE.R94: is a FIFO, not a JSON document"},
      {{"federal", "/dev/zero", file("X.R94")}, 1, "/dev/zero: is a device, not a JSON document"},
      {{"import", file("NEW.NY4"), file("PIPE.R94")}, 1, "Disk drive error"},
  };
  for (const Case& c : cases) {
    const ToolResult r = tool(c.args);
    EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << c.message;
  }
  EXPECT_FALSE(std::filesystem::exists(file("X.R94")));
  EXPECT_FALSE(std::filesystem::exists(file("NEW.NY4")));
  EXPECT_TRUE(std::filesystem::is_fifo(file("PIPE.R94")));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_NE(entry.path().extension(), ".part") << entry.path();
}

}  // namespace
}  // namespace ny94::test
