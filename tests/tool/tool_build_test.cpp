// ny94tool build: a return file from the JSON dump prints, and back.
#include <fstream>

#include "tool/rich_return.h"
#include "tool/tool_fixture.h"

namespace ny94::test {
namespace {

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_text(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Where two files first differ, for a failure message that can be read.
std::string first_difference(const std::string& a, const std::string& b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  if (at == a.size() && at == b.size()) return "same";
  auto around = [at](const std::string& t) {
    std::string hex;
    for (size_t i = at < 8 ? 0 : at - 8; i < t.size() && i < at + 8; ++i) {
      char byte[4];
      std::snprintf(byte, sizeof byte, "%02x ", static_cast<uint8_t>(t[i]));
      hex += byte;
    }
    return hex;
  };
  return "differ at byte " + std::to_string(at) + ": " + around(a) + "| " + around(b);
}

class ToolBuildTest : public ToolTest {
 protected:
  // Dumps `name`, builds the dump into BUILT.NY4 and dumps that: the JSON.
  std::string round_trip(const std::string& name) {
    const ToolRun dump = tool("dump " + arg(name));
    EXPECT_EQ(dump.status, 0) << dump.err;
    write_text(file("dump.json"), dump.out);
    const ToolRun build = tool("build " + arg("dump.json") + " " + arg("BUILT.NY4"));
    EXPECT_EQ(build.status, 0) << build.err;
    EXPECT_EQ(build.out, "");
    const ToolRun again = tool("dump " + arg("BUILT.NY4"));
    EXPECT_EQ(again.out, dump.out) << "the dump of the built file differs";
    return dump.out;
  }
};

// On every main form, with a copy of every supporting form its table
// takes, statements, an override, a letter and the temp positions the
// program gave the copies: the built file is the saved one byte for byte.
TEST_F(ToolBuildTest, BuildOfADumpIsTheSavedFileByteForByte) {
  for (int main_form : {1, 2, 3}) {
    SCOPED_TRACE("main form " + std::to_string(main_form));
    RichReturn r(main_form);
    ASSERT_TRUE(r.ok);
    r.make_rich();
    ASSERT_GT(r.forms().ret.copies.count, 10);
    r.save(file("RICH.NY4"));
    const std::string json = round_trip("RICH.NY4");
    EXPECT_NE(json.find("\"form\": 25"), std::string::npos) << "no statement in the return";
    EXPECT_NE(json.find("\"flag\": 128"), std::string::npos) << "no override in the return";
    EXPECT_NE(json.find("\"letter\": [\"Dear client,\""), std::string::npos);
    EXPECT_EQ(first_difference(read_text(file("BUILT.NY4")), read_text(file("RICH.NY4"))), "same");
  }
}

// A file made by hand rather than by the program: the JSON comes back the
// same, whatever the loader made of the file.
TEST_F(ToolBuildTest, TheDumpOfAHandMadeFileComesBack) {
  sample().write(file("SAMPLE.NY4"));
  EXPECT_NE(round_trip("SAMPLE.NY4").find("\"value\": \"BETA & SONS\""), std::string::npos);
}

// Each refusal names the place and writes nothing, not even over a file
// that is there.
TEST_F(ToolBuildTest, RefusalsNameThePlaceAndWriteNothing) {
  sample().write(file("SAMPLE.NY4"));
  const std::string json = tool("dump " + arg("SAMPLE.NY4")).out;
  auto replaced = [&json](const std::string& from, const std::string& to) {
    std::string t = json;
    const size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) t.replace(at, from.size(), to);
    return t;
  };
  const std::string w2 = "{\"index\": 1, \"form\": 26";
  const struct {
    std::string json;
    std::string message;
  } cases[] = {
      {"{\"copies\": [", "not JSON"},
      {replaced("\"form\": 1,", "\"form\": 27,"), "copies[0].form: 27 is not from 1 to 26"},
      {replaced(w2, "{\"index\": 1, \"form\": 2"), "copies[1].form: a return has one main form"},
      {replaced("\"name\": \"wages\"", "\"name\": \"salary\""), "copies[0].fields[30].name: field 30 of form 1 is named \"wages\""},
      {replaced("\"name\": \"yname\", \"type\": \"A\"", "\"name\": \"yname\", \"type\": \"$\""), "copies[0].fields[0].type: field 0 of form 1 has type \"A\""},
      {replaced("\"value\": \"JOHN\"", "\"value\": 12"), "copies[0].fields[0].value: needs a text"},
      {replaced("\"value\": \"JOHN\"", "\"value\": \"JOHNATHAN ALEXANDER PETERSON\""), "copies[0].fields[0].value: is longer than the field's 20 places"},
      {replaced("\"value\": 123456", "\"value\": 3000000000"), "copies[0].fields[30].value: 3000000000 is beyond what the field holds"},
      {replaced("\"value\": 123456", "\"value\": \"1234.56\""), "copies[0].fields[30].value: needs an amount in cents"},
      {replaced("\"value\": \"JOHN\"", "\"value\": \"J\\u4e00\""), "copies[0].fields[0].value: has a character the return cannot hold"},
      {replaced(w2 + ", \"copy\": 1, \"parent_form\": 1", w2 + ", \"copy\": 1, \"parent_form\": 5"),
       "copies[1]: its parent, copy 1 of form 5, comes before it nowhere in the list"},
      {replaced("\"fee\": 7500", "\"fee\": 7500, \"extra\": 1"), "the return: unknown member \"extra\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    write_text(file("in.json"), c.json);
    write_text(file("OLD.NY4"), "old");
    const ToolRun r = tool("build " + arg("in.json") + " " + arg("OLD.NY4"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(read_text(file("OLD.NY4")), "old");
    EXPECT_FALSE(std::filesystem::exists(file("NEW.NY4")));
  }
}

// More copies than a return holds: refused before anything is read into
// the return.
TEST_F(ToolBuildTest, MoreCopiesThanAReturnHoldsAreRefused) {
  std::string json = "{\"description\": \"\", \"fee\": 0, \"posting\": [], \"copies\": [";
  for (int i = 0; i < 152; ++i) json += std::string(i ? ", " : "") + "{\"form\": 26}";
  json += "]}";
  write_text(file("in.json"), json);
  const ToolRun r = tool("build " + arg("in.json") + " " + arg("NEW.NY4"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("copies: 152 copies: a return holds 151"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(file("NEW.NY4")));
}

// The save rules of the tool: a target that is not a regular file is left
// alone; the command line wants both files.
TEST_F(ToolBuildTest, OnlyARegularFileIsReplacedAndBothFilesAreNeeded) {
  sample().write(file("SAMPLE.NY4"));
  write_text(file("dump.json"), tool("dump " + arg("SAMPLE.NY4")).out);
  std::filesystem::create_directory(file("DIR.NY4"));
  const ToolRun into_dir = tool("build " + arg("dump.json") + " " + arg("DIR.NY4"));
  EXPECT_EQ(into_dir.status, 1);
  EXPECT_NE(into_dir.err.find("is a directory"), std::string::npos) << into_dir.err;
  EXPECT_TRUE(std::filesystem::is_directory(file("DIR.NY4")));
  const ToolRun one = tool("build " + arg("dump.json"));
  EXPECT_EQ(one.status, 2);
  EXPECT_NE(one.err.find("usage"), std::string::npos);
}

}  // namespace
}  // namespace ny94::test
