// The help sources as the data compiler reads them: text lines, page marks,
// the topic index and the checks it refuses sources by.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "help/help_text.h"
#include "ny94data/help_source.h"
#include "screen/packed.h"

namespace ny94::data {
namespace {

TEST(HelpSource, TextLinesWithHighlightsWidthAndRefusals) {
  struct Case {
    const char* source;
    const char* stored;  // expanded, "" with an error
    const char* error;
  };
  const Case cases[] = {
      {"{Names} Enter the name", "\x02Names\x02" "Enter the name", nullptr},
      {"on line {19} of it", "on line\x02" "19\x02of it", nullptr},
      {"\\{braces\\} and \\\\", "{braces} and \\", nullptr},
      {"..", "..", nullptr},
      {"", "", nullptr},
      {"^ starts a page", "", "cannot begin with ^"},
      {"~ ends", "", "cannot begin with ^"},
      {"#001 looks like a header", "", "cannot begin with ^"},
      {"caf\xC3\xA9", "", "dictionary word"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    std::string out, error;
    const bool ok = encode_help_line(c.source, kHelpColumns, out, error);
    EXPECT_EQ(ok, c.error == nullptr) << error;
    if (c.error) EXPECT_NE(error.find(c.error), std::string::npos) << error;
    else EXPECT_EQ(screen::expand_text(out), c.stored);
  }
  // 56 columns fit; a switch away from the start counts, one at the start
  // does not.
  std::string out, error;
  EXPECT_TRUE(encode_help_line(std::string(56, 'x'), kHelpColumns, out, error));
  EXPECT_FALSE(encode_help_line(std::string(57, 'x'), kHelpColumns, out, error));
  EXPECT_NE(error.find("57 columns"), std::string::npos);
  EXPECT_TRUE(encode_help_line("{" + std::string(55, 'x') + "}", kHelpColumns, out, error));
  EXPECT_FALSE(encode_help_line("a{" + std::string(54, 'x') + "}", kHelpColumns, out, error));
  // Runs whose count would read as a line end in the message file stay
  // unpacked.
  EXPECT_TRUE(encode_help_line("a" + std::string(10, ' ') + "b", kHelpColumns, out, error));
  EXPECT_EQ(out.find('\n'), std::string::npos);
  EXPECT_EQ(screen::expand_text(out), "a" + std::string(10, ' ') + "b");
}

struct Built {
  bool ok = false;
  std::string errors;
  std::map<std::string, std::string> files;
};

Built build(const std::vector<SourceFile>& sources, const std::map<int, std::vector<int>>& pages) {
  std::vector<const SourceFile*> list;
  for (const SourceFile& s : sources) list.push_back(&s);
  std::vector<std::pair<std::string, std::string>> files;
  Diagnostics d;
  Built b;
  b.ok = compile_help(list, pages, files, d);
  b.errors = d.text();
  for (auto& [name, bytes] : files) b.files[name] = bytes;
  return b;
}

std::string all_audit_messages() {
  std::string text;
  for (const char* code : {"001", "002", "003", "004", "005", "006", "007", "008", "014", "YAGE", "SAGE", "EIC-1",
                           "PEN-1"}) {
    text += std::string("#") + code + "\n" + code + " text\n";
  }
  return text;
}

std::vector<SourceFile> good_sources() {
  return {{"help/f2.hlp", "data/help/f2.hlp", ".# a note\n.form 2\n.page 1\n{TOPIC}\n.page 2\nsecond\n"},
          {"help/m1.hlp", "data/help/m1.hlp",
           ".file NYSCRN1.H94\n.page 1\none\n.page 2\ntwo\n.page 3\nthree\n.page 5\nfive\n.page 6\nsix\n"},
          {"help/m2.hlp", "data/help/m2.hlp", ".file NYSCRN2.H94\n.page 4\nfour\n"},
          {"help/v.msg", "data/help/v.msg", all_audit_messages()}};
}

TEST(HelpSource, BuildsTheFourFilesTheReaderTakesBack) {
  const Built b = build(good_sources(), {{2, {1, 2}}});
  ASSERT_TRUE(b.ok) << b.errors;
  ASSERT_EQ(b.files.size(), 4u);
  std::string vo94 = b.files.at("VO94.H94");
  help::HelpText text;
  std::FILE* f = fmemopen(vo94.data(), vo94.size(), "rb");
  EXPECT_EQ(help::read_topic(f, 2, text), help::TopicRead::kLoaded);
  EXPECT_EQ(help::read_topic(f, 1, text), help::TopicRead::kMissing) << "a form without a topic";
  EXPECT_EQ(help::read_topic(f, 2, text), help::TopicRead::kLoaded);
  std::fclose(f);
  ASSERT_EQ(text.line_count(), 2);
  EXPECT_EQ(screen::expand_text(text.line(text.page_line(2))), "second");
  EXPECT_EQ(b.files.at("NYSCRN2.H94"), std::string("^\x04" "four\xFF~"));
  EXPECT_TRUE(b.files.at("VO94.MSG").starts_with("#001\r\n001 text\r\n#002\r\n"));
}

// Line marks: the paragraph about a screen row is the last mark of its page
// at or above the row; a row above every mark, or a page without marks,
// starts at the page.  Marks take no line.
TEST(HelpSource, LineMarksLeadToTheParagraphOfARow) {
  std::vector<SourceFile> sources = good_sources();
  sources[0].text = ".form 2\n.page 1\n{TOPIC}\nintro\n.row 8\neight\nmore\n.row 12\ntwelve\n"
                    ".page 2\nsecond\n.row 5\nfive\n";
  const Built b = build(sources, {{2, {1, 2}}});
  ASSERT_TRUE(b.ok) << b.errors;
  std::string vo94 = b.files.at("VO94.H94");
  help::HelpText text;
  std::FILE* f = fmemopen(vo94.data(), vo94.size(), "rb");
  ASSERT_EQ(help::read_topic(f, 2, text), help::TopicRead::kLoaded);
  std::fclose(f);
  ASSERT_EQ(text.line_count(), 7);
  const struct {
    int page, row;
    const char* first;
  } cases[] = {
      {1, 3, "\x02TOPIC\x02"}, {1, 8, "eight"}, {1, 11, "eight"}, {1, 12, "twelve"}, {1, 23, "twelve"},
      {2, 4, "second"}, {2, 5, "five"}, {3, 9, "\x02TOPIC\x02"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.row));
    EXPECT_EQ(screen::expand_text(text.line(text.row_line(c.page, c.row))), c.first);
  }
}

TEST(HelpSource, RefusedSources) {
  struct Case {
    const char* name;
    std::string path, text;  // replaces (or adds) a source
    std::map<int, std::vector<int>> pages;
    const char* error;
  };
  const std::map<int, std::vector<int>> two = {{2, {1, 2}}};
  const Case cases[] = {
      {"a screen page without its help page", "help/f2.hlp", ".form 2\n.page 1\nx\n", two,
       "data/help/f2.hlp:1: form 2 has screen page 2 but no .page 2"},
      {"a page marked twice", "help/f2.hlp", ".form 2\n.page 1\n.page 1\n", {}, "f2.hlp:3: page 1 is marked twice"},
      {"a page number past 24", "help/f2.hlp", ".form 2\n.page 25\n", {}, ".page needs a page number 0 to 24"},
      {"a form number past 26", "help/f2.hlp", ".form 27\n", {}, ".form needs a form number 1 to 26"},
      {"text before the target", "help/f2.hlp", "hello\n", {}, "f2.hlp:1: text before .form or .file"},
      {"an unknown directive", "help/f2.hlp", ".form 2\n.title x\n", {}, "unknown directive .title"},
      {"a line mark before any page", "help/f2.hlp", ".form 2\n.row 5\n", {}, "f2.hlp:2: .row needs a screen row"},
      {"a line mark off the working rows", "help/f2.hlp", ".form 2\n.page 1\n.row 24\n", {}, ".row needs a screen row 2 to 23"},
      {"line marks going up", "help/f2.hlp", ".form 2\n.page 1\n.row 9\nx\n.row 9\n", {}, "f2.hlp:5: the .row marks of a page go down"},
      {"a second topic of one form", "help/g2.hlp", ".form 2\n", {}, "form 2 already comes from data/help/f2.hlp"},
      {"a long line", "help/f2.hlp", ".form 2\n" + std::string(57, 'x') + "\n", {}, "f2.hlp:2: the line shows 57"},
      {"a topic beyond the viewer's buffer", "help/f2.hlp",
       ".form 2\n" + [] {
         std::string t;
         for (int n = 0; n < 160; ++n) t += "01234567890123456789012345678901234567890123456789\n";
         return t;
       }(),
       {}, "more than the viewer's 7656"},
      {"a menu page missing", "help/m1.hlp", ".file NYSCRN1.H94\n.page 1\none\n", {}, "NYSCRN1.H94 needs page 2"},
      {"an audit message missing", "help/v.msg", "#001\ntext\n", {}, "the audit needs message 002"},
      {"a message code twice", "help/v.msg", all_audit_messages() + "#001\nagain\n", {}, "message 001 comes twice"},
      {"a file of another kind", "help/notes.txt", "x", {}, "data/help holds topics"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SourceFile> sources = good_sources();
    bool replaced = false;
    for (SourceFile& s : sources) {
      if (s.path == c.path) {
        s.text = c.text;
        replaced = true;
      }
    }
    if (!replaced) sources.push_back({c.path, "data/" + c.path, c.text});
    const Built b = build(sources, c.pages);
    EXPECT_FALSE(b.ok);
    EXPECT_NE(b.errors.find(c.error), std::string::npos) << b.errors;
  }
}

}  // namespace
}  // namespace ny94::data
