// ny94tool as scripts run it: the built binary on return files made of
// hand-built records.
#include "tool/tool_fixture.h"

#include "tool/json_text.h"
#include "shell/options.h"

namespace {

using namespace ny94::test;

// Checks the tool's single-file commands through their exit status, standard output and messages.
// Most tests build a return byte by byte, write it to the temp directory, run the tool on it and
// search the printed JSON as text, so key order and spacing count too. Status 0 means success, 1 a
// file that cannot be read or has problems, and 2 a command line that is wrong. The fees test
// needs a program directory of its own, because the tool reads its options file from there.
TEST(ToolJsonText, EscapesQuotesBackslashesAndControlBytesAndShowsCodePageGlyphs) {
  const struct {
    std::string cp437;
    std::string json;
  } cases[] = {
      {"", "\"\""},
      {"A \"B\" C:\\TAX", "\"A \\\"B\\\" C:\\\\TAX\""},
      {std::string("\x01\t\n\x7F", 4), "\"\\u0001\\t\\n\\u007f\""},
      {"\x82\xC4\xFD", "\"\xC3\xA9\xE2\x94\x80\xC2\xB2\""},  // e acute, box line, superscript two
  };
  for (const auto& c : cases) EXPECT_EQ(ny94::tool::json_string(c.cp437), c.json) << c.json;
}

TEST_F(ToolTest, DumpShowsEveryCopyWithNamedTypedFieldsAndThePostingArea) {
  sample().write(file("SAMPLE.NY4"));
  const ToolRun r = tool("dump " + quoted(file("SAMPLE.NY4")));
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json ret = parsed(r.out);
  EXPECT_EQ(ret["description"], "JOHN \"Q\" CAF\xC3\xA9");
  EXPECT_EQ(ret["fee"], 7500);
  const nlohmann::json main = copy_json(ret, 0);
  for (const auto& [member, value] : {std::pair{"form", 1}, {"copy", 1}, {"parent_form", 0}, {"parent_copy", 0}, {"parent_line", 0}})
    EXPECT_EQ(main[member], value) << member;
  const nlohmann::json second_w2 = copy_json(ret, 2);
  for (const auto& [member, value] : {std::pair{"form", 26}, {"copy", 2}, {"parent_form", 1}, {"parent_copy", 1},
                                      {"parent_line", f::IT201::wages.index}})
    EXPECT_EQ(second_w2[member], value) << member;

  EXPECT_EQ(field_of(ret, 0, f::IT201::yname.index),
            nlohmann::json({{"index", 0}, {"name", "yname"}, {"type", "A"}, {"value", "JOHN"}, {"flag", 0}}));
  EXPECT_EQ(field_of(ret, 0, f::IT201::wages.index),
            nlohmann::json(
                {{"index", f::IT201::wages.index}, {"name", "wages"}, {"type", "$"}, {"value", kWages}, {"flag", 0}}));
  EXPECT_EQ(field_of(ret, 0, f::IT201::interest.index)["value"], kInterest);
  EXPECT_EQ(field_of(ret, 0, f::IT201::interest.index)["flag"], 128);
  // Each copy of the multi-copy form shows its own record, the one waiting
  // in the temp work file included.
  EXPECT_EQ(field_of(ret, 1, f::W2::w1_employer.index)["value"], "ACME TOOLS");
  EXPECT_EQ(field_of(ret, 1, f::W2::w1_wages.index)["value"], 100000);
  EXPECT_EQ(field_of(ret, 2, f::W2::w1_employer.index)["value"], "BETA & SONS");
  EXPECT_EQ(field_of(ret, 2, f::W2::w1_wages.index)["value"], 0);
  // A field the file does not mention is empty; dump computes nothing.
  EXPECT_EQ(field_of(ret, 0, f::IT201::lname.index)["value"], "");
  EXPECT_EQ(field_of(ret, 0, f::IT201::total_income.index)["value"], 0);
  std::vector<int64_t> posting(348, 0);
  posting[5] = 7;
  EXPECT_EQ(ret["posting"], nlohmann::json(posting));
}

TEST_F(ToolTest, CalcRecomputesAndSaveWritesTheRecomputedReturn) {
  sample().write(file("SAMPLE.NY4"));
  const ToolRun dump = tool("dump " + quoted(file("SAMPLE.NY4")));
  const ToolRun calc = tool("calc " + quoted(file("SAMPLE.NY4")) + " --save " + quoted(file("OUT.NY4")));
  ASSERT_EQ(calc.status, 0) << calc.err;
  // Wages and the overridden interest line of the sample.
  EXPECT_EQ(field_of(parsed(dump.out), 0, f::IT201::total_income.index)["value"], 0);
  EXPECT_EQ(field_of(parsed(calc.out), 0, f::IT201::total_income.index)["value"], kWages + kInterest);
  // The saved file holds what calc showed; the input is left as it was.
  const ToolRun saved = tool("dump " + quoted(file("OUT.NY4")));
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(parsed(saved.out), parsed(calc.out));
  EXPECT_EQ(parsed(tool("dump " + quoted(file("SAMPLE.NY4"))).out), parsed(dump.out));
}

TEST_F(ToolTest, CalcTakesTheFeesFromTheOptionsFileOfItsOwnProgramDirectory) {
  namespace fs = std::filesystem;
  const fs::path program = dir.path() / "PROGRAM";
  fs::create_directory(program);
  for (const auto& entry : fs::directory_iterator(NY94_PROGRAM_DIR)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != "ny94" && name != "ny94pdf" && name != "VO94.OPT") fs::copy_file(entry.path(), program / name);
  }
  ny94::settings::Options options;
  options.fees[1] = 4000;
  options.fees[26] = 250;
  std::ofstream(program / "VO94.OPT") << ny94::shell::options_text(options);
  sample().write(file("SAMPLE.NY4"));

  const ToolRun r = tool("calc " + quoted(file("SAMPLE.NY4")), (program / "ny94tool").string());
  ASSERT_EQ(r.status, 0) << r.err;
  // The main return and the two wage statements.
  EXPECT_EQ(parsed(r.out)["fee"], 4000 + 2 * 250);
}

TEST_F(ToolTest, AReturnThatDoesNotLoadExitsWithOneAndTheProgramsMessage) {
  ReturnBytes bad;
  bad.header("X");
  bad.copy(1, 1, 0, 0, 0, 0, 0);
  bad.raw(2, 'D', {});  // a record too short to hold its type
  bad.write(file("BAD.NY4"));
  const struct {
    std::string arguments;
    std::string message;
  } cases[] = {
      {"dump " + quoted(file("MISSING.NY4")), "cannot be read: No such file or directory"},
      {"calc " + quoted(file("BAD.NY4")), "Error loading tax return"},
  };
  for (const auto& c : cases) {
    const ToolRun r = tool(c.arguments);
    EXPECT_EQ(r.status, 1) << c.arguments;
    // Nothing goes to standard output on failure, so a script never takes part of a return for a
    // whole one.
    EXPECT_TRUE(r.out.empty()) << c.arguments;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.arguments << ": " << r.err;
  }
}

// Output that cannot be written is an error with its reason, never exit 0:
// a closed standard output (which the temp work file would otherwise take)
// and a full disk, in single and batch runs.  A command that writes no
// result to standard output runs with it closed.
TEST_F(ToolTest, OutputThatCannotBeWrittenIsAnError) {
  sample().write(file("A.NY4"));
  const std::string a = quoted(file("A.NY4"));
  const std::pair<std::string, const char*> cases[] = {
      {"dump " + a + " >&-", "standard output is closed"},
      {"calc " + a + " >&-", "standard output is closed"},
      {"check " + a + " >&-", "standard output is closed"},
      {"dump " + a + " " + a + " >&-", "standard output is closed"},
      {"dump " + a + " >/dev/full", "cannot write the output: No space left on device"},
      {"dump " + a + " " + a + " >/dev/full", "cannot write the output: No space left on device"},
      {"dump " + a + " " + a + " --jobs 2 >/dev/full", "cannot write the output: No space left on device"},
      {"version >/dev/full", "cannot write the output"},
  };
  for (const auto& [args, message] : cases) {
    const ToolRun r = tool(args);
    EXPECT_EQ(r.status, 1) << args;
    const size_t at = r.err.find(message);
    EXPECT_NE(at, std::string::npos) << args << ": " << r.err;
    EXPECT_EQ(r.err.find("cannot write", at + 1), std::string::npos) << args << " said it twice: " << r.err;
  }
  const ToolRun print = tool("print " + a + " --pdf " + quoted(file("A.PDF")) + " >&-");
  EXPECT_EQ(print.status, 0) << print.err;
  EXPECT_TRUE(std::filesystem::exists(file("A.PDF")));
}

TEST_F(ToolTest, AMisspelledCommandLineExitsWithTwoAndTheUsage) {
  for (const char* arguments : {"", "frobnicate x.NY4", "dump", "calc", "dump a.NY4 --save b.NY4",
                                "calc a.NY4 --save", "check a.NY4 --verbose", "version extra",
                                "calc a.NY4 b.NY4 --save c.NY4", "calc --summary", "dump a.NY4 --jobs 0",
                                "dump a.NY4 --jobs x", "check --dir", "calc ''"}) {
    // The arguments go to the shell unquoted, so the empty string passes none at all, while ''
    // passes one empty file name. Both are usage errors. The files named do not exist, yet the
    // status is 2 and not 1, so the command line is judged before a file is opened.
    const ToolRun r = tool(arguments);
    EXPECT_EQ(r.status, 2) << arguments;
    EXPECT_NE(r.err.find("usage: ny94tool"), std::string::npos) << arguments;
    EXPECT_TRUE(r.out.empty()) << arguments;
  }
}

TEST_F(ToolTest, CheckListsEveryProblemAtItsRecordAndExitsWithOne) {
  ReturnBytes b;
  b.header("BROKEN");
  b.copy(1, 1, 0, 0, 0, 0, 0);
  b.text(f::IT201::yname, "JOHN");
  const size_t beyond = b.size();
  b.amount(f::Field{f::IT201::kFieldCount, 0, '$', 12}, 100);  // no such field
  const size_t retyped = b.size();
  std::vector<uint8_t> text_on_amount = {static_cast<uint8_t>(f::IT201::wages.index), 0, 0, 0};
  text_on_amount.resize(4 + 13, ' ');
  b.raw(7 + 13, 'D', text_on_amount);  // saved as text, the line is an amount
  const size_t no_form = b.size();
  b.copy(30, 1, 1, 1, 0, 0, 1);
  b.fee(0);
  b.posting(0, 0);
  const size_t too_short = b.size();
  b.raw(2, 'D', {});  // its length cannot be trusted: the listing ends here
  b.amount(f::Field{f::IT201::kFieldCount, 0, '$', 12}, 100);
  b.write(file("BROKEN.NY4"));
  sample().write(file("SAMPLE.NY4"));

  const ToolRun bad = tool("check " + quoted(file("BROKEN.NY4")));
  EXPECT_EQ(bad.status, 1) << bad.err;
  std::vector<std::string> lines;
  std::stringstream listing(bad.out);
  for (std::string line; std::getline(listing, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 4u) << bad.out;
  // Each problem at the record that has it, with what is wrong there.
  const std::pair<size_t, std::string> problems[] = {
      {beyond, "field " + std::to_string(f::IT201::kFieldCount) + " beyond the fields of form 1"},
      {retyped, "field " + std::to_string(f::IT201::wages.index) + " of form 1 changed type"},
      {no_form, "form 30 does not exist"},
      {too_short, "record length 2"},
  };
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i], file("BROKEN.NY4") + ": offset " + std::to_string(problems[i].first) + ": " + problems[i].second);
  }

  // Files cut short: before the closing records, inside a record, and a
  // one-byte fragment after the last record.
  ReturnBytes cut;
  cut.header("CUT");
  cut.copy(1, 1, 0, 0, 0, 0, 0);
  cut.write(file("CUT.NY4"), true);
  ReturnBytes whole = cut;
  whole.fee(0);
  whole.posting(0, 0);
  ReturnBytes inside = whole;
  inside.raw(9, 'D', {});   // a record's length field and type byte, nothing more
  inside.write(file("INSIDE.NY4"));
  whole.write(file("TAIL.NY4"));
  { std::ofstream(file("TAIL.NY4"), std::ios::binary | std::ios::app) << std::string(1, '\x09'); }
  const std::pair<const char*, std::string> cuts[] = {
      {"CUT.NY4", ": offset " + std::to_string(cut.size()) + ": the file ends without its fee record (cut short)"},
      {"INSIDE.NY4", ": offset " + std::to_string(whole.size()) + ": record runs past the end of the file"},
      {"TAIL.NY4", ": offset " + std::to_string(whole.size()) +
                       ": the file ends inside a record (1 byte after the last record)"},
  };
  for (const auto& [name, line] : cuts) {
    const ToolRun r = tool("check " + quoted(file(name)));
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_EQ(r.out, file(name) + line + "\n");
  }

  const ToolRun good = tool("check " + quoted(file("SAMPLE.NY4")));
  EXPECT_EQ(good.status, 0) << good.out << good.err;
  EXPECT_TRUE(good.out.empty()) << good.out;
  EXPECT_EQ(tool("check " + quoted(file("MISSING.NY4"))).status, 1);
}

}  // namespace
