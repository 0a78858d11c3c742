// Return files: the records written for a return, the safe replace with its
// backup, the save dialog, and the reader's refusal of files that do not fit
// the return in memory.
#include "returns/return_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "model/copies.h"
#include "screen/video.h"
#include "ny94/fields.h"
#include "widgets/field_validation.h"
#include "model/session_fixture.h"
#include "platform/clock.h"
#include "screen/screenfile.h"

namespace ny94::test {
namespace {

using returns::read_return;
using returns::save_return;
using returns::write_return;

// Form 19 of the test screens: a field of every kind.
enum TypedField { kText, kChar, kYesNo, kInteger, kWhole, kMoney, kPercent, kTypedFields };
constexpr int kTextWidth = 10;
constexpr int kForm = 19;

Bytes typed_form() {
  return cat({page(1), field(1, 1, screen::kTypeText, kTextWidth), field(2, 1, screen::kTypeChar, 1),
              field(3, 1, screen::kTypeYesNo, 1), field(4, 1, screen::kTypeInteger, 4),
              field(5, 1, screen::kTypeWhole, 10), field(6, 1, screen::kTypeMoney, 10),
              field(7, 1, screen::kTypePercent, 6)});
}

Bytes le16(int v) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }
Bytes le32(int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24)};
}
Bytes text(const std::string& t) { return Bytes(t.begin(), t.end()); }
Bytes repeat(size_t n, uint8_t b) { return Bytes(n, b); }

// Hand-built records.
Bytes header_record(const std::string& date = "04/15/95") {
  return cat({le16(41), text("H"), text(date), text("10:30"), text("Ann Smith                ")});
}
// A copy entry: form, copy number, parent form, parent copy, parent lines,
// label "   ", next copy, level, blank description, reserved, no temp position.
Bytes copy_record(int form, int copy_number = 1, int parent_form = 0, int parent_line = 0, int next = 0) {
  return cat({le16(41), text("F"),
              {static_cast<uint8_t>(form), static_cast<uint8_t>(copy_number), static_cast<uint8_t>(parent_form), 0,
               static_cast<uint8_t>(parent_line), static_cast<uint8_t>(parent_line)},
              text("   "), {0, static_cast<uint8_t>(next), static_cast<uint8_t>(parent_form ? 1 : 0)},
              text(std::string(20, ' ')), {0, 0}, le32(-1)});
}
Bytes field_record(int index, uint8_t type, uint8_t flag, const Bytes& value) {
  return cat({le16(7 + static_cast<int>(value.size())), text("D"), le16(index), {type, flag}, value});
}
Bytes block_record(char type, const Bytes& block) { return cat({le16(3), {static_cast<uint8_t>(type)}, block}); }
Bytes fee_and_posting(int32_t fee = 0) {
  return cat({block_record('A', le32(fee)), block_record('S', repeat(model::kPostingAreaSize, 0))});
}

// A record of a written file: type, length field, and for "D" its field,
// flag and number of value bytes.
struct Rec {
  char type;
  int length;
  int field = -1;
  int flag = 0;
  int value_size = 0;
};

std::vector<Rec> split(const Bytes& b) {
  std::vector<Rec> out;
  size_t at = 0;
  while (at + 3 <= b.size()) {
    Rec r{static_cast<char>(b[at + 2]), b[at] | b[at + 1] << 8};
    size_t next = at + static_cast<size_t>(r.length);
    if (r.type == 'A') next = at + 3 + 4;
    if (r.type == 'S') next = at + 3 + 348;
    if (r.type == 'I' || r.type == 'B') next = at + 3 + 7920;
    if (r.type == 'D') {
      r.field = b[at + 3] | b[at + 4] << 8;
      r.flag = b[at + 6];
      r.value_size = r.length - 7;
    }
    out.push_back(r);
    at = next;
  }
  return out;
}

struct ReturnFileFixture : SessionFixture {
  ReturnFileFixture() {
    namespace fs = std::filesystem;
    std::map<int, Bytes> data;
    for (int form = 1; form <= 26; ++form) data[form] = test_form(form, 5);
    const std::map<int, int> statements = {{kStatementLine, 25}, {kOtherStatementLine, 25}, {kThirdStatementLine, 25}};
    std::map<int, int> form1_links = statements;
    form1_links[kSecondForm5Line] = 5;
    data[1] = test_form(1, 185, form1_links);
    data[2] = test_form(2, 185, statements);
    data[3] = test_form(3, 185, statements);
    data[5] = test_form(5, 11);
    data[7] = test_form(7, 11);
    data[25] = statement_form();
    data[kForm] = typed_form();
    write_file(c.str(), "VO94.S94", screen_file(data).bytes);
    EXPECT_EQ(screen::load_catalogue(s), 1);
    fs::copy_file(fs::path(NY94_PROGRAM_DIR) / "NYSCRN1.S94", c.path() / "NYSCRN1.S94");
    EXPECT_EQ(screen::load_screen(s, 0), 1);
    fs::create_directories(c.path() / "DATA");
    options.data_dir = "C:\\DATA";
    machine.clock = platform::Clock(platform::DateTime{1995, 4, 15, 10, 30, 0});
  }

  // The field of a copy, with the copy selected.
  screen::FieldDesc& at(int copy, int field_index) {
    const int form = entry(copy).form;
    EXPECT_EQ(screen::load_screen(s, form), 1);
    screen::select_form(s, form);
    EXPECT_EQ(model::select_copy(f, form, copy), 1);
    return s.store.forms.fields.at(static_cast<size_t>(field_index));
  }
  void set_flag(int copy, int field_index, uint8_t flag) {
    at(copy, field_index);
    s.records.line_flags[entry(copy).form][static_cast<size_t>(field_index)] = flag;
  }
  static void set32(screen::FieldDesc& d, int32_t v) {
    const Bytes b = le32(v);
    std::copy(b.begin(), b.end(), d.value);
  }
  // Every bound value of the main form at zero (blanking leaves the filing
  // status and dependents switches of the real record in their places).
  void zero_main_form() {
    at(0, 0);
    for (screen::FieldDesc& d : s.store.forms.fields) {
      if (d.value) set32(d, 0);
    }
  }

  // Values and line flags of every copy, as the copy shows them.
  std::vector<Bytes> snapshot() {
    std::vector<Bytes> out;
    for (int copy = 0; copy <= f.ret.copies.count; ++copy) {
      at(copy, 0);
      Bytes b = {entry(copy).form};
      for (size_t j = 0; j < s.store.forms.fields.size(); ++j) {
        const screen::FieldDesc& d = s.store.forms.fields[j];
        if (d.value) b.insert(b.end(), d.value, d.value + screen::value_size(d.type, d.width));
        b.push_back(line_flag(entry(copy).form, static_cast<int>(j)));
      }
      out.push_back(b);
    }
    return out;
  }

  // Empties the return as the return menu does before a load.
  // (The loaded screen stays as it is: the screen cache holds the others.)
  void clear_return() {
    for (int form = 1; form < screen::kFormCount; ++form) {
      screen::FormEntry& e = s.forms[form];
      e.copies = e.first_copy = e.last_copy = e.loaded_copy = 0;
    }
    s.records.main.fill(0);
    s.records.work.fill(0);
    for (auto& flags : s.records.line_flags) flags.fill(0);
    f.ret.copies = model::CopyList{};
    f.ret.posting.fill(0);
    f.ret.fee = 0;
    f.ret.description = std::string(25, ' ');
    f.ret.letter_created = f.ret.statement_created = 'N';
    f.ret.letter_text.fill(0);
    std::filesystem::remove(temp_file());
  }

  Bytes file(const std::string& rel) const {
    std::ifstream in(c.path() / rel, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  void put(const std::string& rel, const Bytes& bytes) const { write_file(c.str(), rel, bytes); }
  Bytes written() {
    EXPECT_EQ(write_return(f, "C:\\DATA\\OUT.NY4"), 1);
    return file("DATA/OUT.NY4");
  }
};

TEST(ReturnFile, TinyReturnIsWrittenRecordForRecord) {
  ReturnFileFixture fx;
  fx.start_return(1);
  fx.zero_main_form();
  fx.f.ret.description = "Ann Smith                ";
  fx.f.ret.fee = 12345;
  fx.f.ret.posting[0] = 7;
  fx.f.ret.posting[347] = 9;
  fx.set32(fx.at(0, 3), 500);
  fx.set_flag(0, 5, 0x80);   // an override of an amount that is 0

  Bytes posting = repeat(348, 0);
  posting[0] = 7;
  posting[347] = 9;
  const Bytes expected = cat({header_record(), copy_record(1),
                              field_record(3, screen::kTypeMoney, 0, {0xF4, 0x01, 0, 0}),
                              field_record(5, screen::kTypeMoney, 0x80, {0, 0, 0, 0}),
                              {3, 0, 'A', 0x39, 0x30, 0, 0}, block_record('S', posting)});
  EXPECT_EQ(fx.written(), expected);
}

TEST(ReturnFile, EmptyValuesAreLeftOutUnlessFlagged) {
  struct Case {
    int field;
    std::function<void(screen::FieldDesc&)> set;
    uint8_t flag;
    int value_size;   // -1: no record
  };
  const auto text_of = [](std::string t) { return [t](screen::FieldDesc& d) { widgets::store_text(d, t); }; };
  const auto number = [](int32_t v) { return [v](screen::FieldDesc& d) { ReturnFileFixture::set32(d, v); }; };
  const auto integer = [](int v) { return [v](screen::FieldDesc& d) { d.value[0] = static_cast<uint8_t>(v); d.value[1] = 0; }; };
  const std::vector<Case> cases = {
      {kText, text_of(""), 0, -1},           {kText, text_of("      x"), 0, kTextWidth + 1},
      {kText, text_of(""), 3, 0},            {kChar, text_of(" "), 0, -1},
      {kChar, text_of("X"), 0, 1},           {kYesNo, text_of("_"), 0, -1},
      {kYesNo, text_of(" "), 0, 1},          {kYesNo, text_of("N"), 0, 1},
      {kInteger, integer(0), 0, -1},         {kInteger, integer(5), 0, 2},
      {kWhole, number(0), 0, -1},            {kMoney, number(-1), 0, 4},
      {kMoney, number(0), 0x80, 4},          {kPercent, number(250), 0, 4},
  };
  for (const Case& c : cases) {
    ReturnFileFixture fx;
    fx.start_return(1);
    const int copy = model::create_copy_from_xref(fx.f, kForm);
    ASSERT_GT(copy, 0);
    for (int j = 0; j < kTypedFields; ++j) {   // every field empty first
      screen::FieldDesc& d = fx.at(copy, j);
      if (j == kText) widgets::store_text(d, "");
      if (j == kChar) d.value[0] = ' ';
      if (j == kYesNo) d.value[0] = '_';
      if (j == kInteger) d.value[0] = d.value[1] = 0;
      if (j > kInteger) ReturnFileFixture::set32(d, 0);
    }
    c.set(fx.at(copy, c.field));
    fx.set_flag(copy, c.field, c.flag);
    std::vector<Rec> form_records;   // the "D" records after the second "F"
    int copies_seen = 0;
    for (const Rec& r : split(fx.written())) {
      copies_seen += r.type == 'F';
      if (r.type == 'D' && copies_seen == 2) form_records.push_back(r);
    }
    SCOPED_TRACE("field " + std::to_string(c.field) + " flag " + std::to_string(c.flag));
    if (c.value_size < 0) {
      EXPECT_TRUE(form_records.empty());
    } else {
      ASSERT_EQ(form_records.size(), 1u);
      EXPECT_EQ(form_records[0].field, c.field);
      EXPECT_EQ(form_records[0].flag, c.flag);
      EXPECT_EQ(form_records[0].value_size, c.value_size);
    }
  }
}

TEST(ReturnFile, RoundTripKeepsCopiesStatementsFlagsAndBlocks) {
  ReturnFileFixture fx;
  fx.start_return(1);
  const int first = model::create_copy_from_xref(fx.f, kForm);
  const int second = model::create_copy_from_xref(fx.f, kForm);
  const int statement = model::attach_copy(fx.f, 25, 0, kStatementLine);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, first);
  ASSERT_GT(statement, second);
  widgets::store_text(fx.at(first, kText), "first");
  fx.set32(fx.at(first, kMoney), 1000);
  widgets::store_text(fx.at(second, kText), "second");
  fx.at(second, kYesNo).value[0] = ' ';
  fx.set32(fx.at(second, kPercent), 4500);
  fx.set_flag(second, kWhole, 0x80);
  widgets::store_text(fx.at(statement, 2), "Interest");
  fx.set32(fx.at(statement, 4), 2500);
  fx.set32(fx.at(0, 3), 77700);
  fx.set_flag(0, 4, 0x80);
  fx.f.ret.description = "Ann Smith                ";
  fx.f.ret.fee = -5;
  fx.f.ret.posting[100] = 42;
  fx.f.ret.letter_created = 'Y';
  fx.f.ret.letter_text[0] = 'D';
  fx.f.ret.letter_text[7919] = 'x';
  // Copy 1 goes through the temp file on its way into the file.
  ASSERT_EQ(fx.s.forms[kForm].loaded_copy, second);

  ASSERT_EQ(save_return(fx.f, "C:\\DATA", "SMITH"), 1);
  const std::vector<Bytes> before = fx.snapshot();
  const model::CopyList copies = fx.f.ret.copies;
  fx.clear_return();

  ASSERT_EQ(read_return(fx.f, "C:\\DATA", "SMITH"), 1);
  EXPECT_TRUE(fx.f.ret.copies.return_in_memory());
  EXPECT_EQ(fx.f.ret.copies.count, statement);
  for (int i = 0; i <= statement; ++i) {
    model::CopyEntry expected = copies.entries[static_cast<size_t>(i)];
    const model::CopyEntry& got = fx.entry(i);
    expected.temp_position = got.temp_position;   // where the temp file keeps it is its own affair
    EXPECT_EQ(got.bytes(), expected.bytes()) << "copy " << i;
  }
  EXPECT_EQ(fx.s.forms[kForm].copies, 2);
  EXPECT_EQ(fx.s.forms[kForm].first_copy, first);
  EXPECT_EQ(fx.snapshot(), before);
  EXPECT_EQ(fx.f.ret.description, "Ann Smith                ");
  EXPECT_EQ(fx.f.ret.fee, -5);
  EXPECT_EQ(fx.f.ret.posting[100], 42);
  EXPECT_EQ(fx.f.ret.letter_created, 'Y');
  EXPECT_EQ(fx.f.ret.letter_text[7919], 'x');
  EXPECT_EQ(fx.f.ret.statement_created, 'N');
}

TEST(LoadReturn, PickedReturnIsLoadedUnderItsName) {
  ReturnFileFixture fx;
  fx.start_return(1);
  fx.f.ret.description = "Ann Smith                ";
  ASSERT_EQ(save_return(fx.f, "C:\\DATA", "SMITH"), 1);
  fx.clear_return();
  ASSERT_TRUE(fx.console().push_script("{ENTER}"));
  EXPECT_EQ(returns::load_return(fx.f), 1);
  EXPECT_EQ(fx.f.ret.name, "SMITH   ");
  EXPECT_EQ(fx.f.ret.description, "Ann Smith                ");
  EXPECT_TRUE(fx.f.ret.copies.return_in_memory());

  fx.clear_return();
  ASSERT_TRUE(fx.console().push_script("{ESC}"));
  EXPECT_EQ(returns::load_return(fx.f), 27);
  EXPECT_FALSE(fx.f.ret.copies.return_in_memory());
}

// Files that do not fit the return in memory.
TEST(LoadReturn, RecordsBreakingTheLimitsFailWithMessage28) {
  const Bytes main = cat({header_record(), copy_record(1)});
  const Bytes form19 = copy_record(kForm, 1, 1, 107);
  const Bytes good = cat({main, form19, field_record(kMoney, screen::kTypeMoney, 0, le32(500)), fee_and_posting()});
  Bytes too_many = main;
  for (int i = 1; i <= 151; ++i) too_many = cat({too_many, copy_record(25, i, 1, kStatementLine)});
  const std::map<std::string, Bytes> bad = {
      {"length 2", cat({main, le16(2)})},
      {"length 259", cat({main, le16(259), text("X"), repeat(256, 0)})},
      {"record past the end", Bytes(good.begin(), good.end() - 360)},
      {"block past the end", cat({main, le16(3), text("S"), repeat(100, 0)})},
      {"form 0", cat({header_record(), copy_record(0)})},
      {"form 27", cat({header_record(), copy_record(27)})},
      {"first copy not a main form", cat({header_record(), form19})},
      {"second main form", cat({main, copy_record(2)})},
      {"next copy beyond 150", cat({main, copy_record(kForm, 1, 1, 107, 151)})},
      {"more than 151 copies", too_many},
      {"field before any copy", cat({header_record(), field_record(0, screen::kTypeMoney, 0, le32(1))})},
      {"field beyond the form", cat({main, form19, field_record(kTypedFields, screen::kTypeMoney, 0, le32(1))})},
      {"text now an amount", cat({main, form19, field_record(kMoney, screen::kTypeText, 0, repeat(11, ' '))})},
      {"integer now an amount", cat({main, form19, field_record(kMoney, screen::kTypeInteger, 0, le16(1))})},
      {"amount of 2 bytes", cat({main, form19, field_record(kMoney, screen::kTypeMoney, 0, le16(1))})},
      {"text of the wrong size", cat({main, form19, field_record(kText, screen::kTypeText, 0, text("abc"))})},
      {"no copies", header_record()},
  };
  {
    ReturnFileFixture fx;   // the pieces make a good file
    fx.put("DATA/GOOD.NY4", good);
    ASSERT_EQ(read_return(fx.f, "C:\\DATA", "GOOD"), 1);
    EXPECT_EQ(fx.f.ret.copies.count, 1);
    const uint8_t* v = fx.at(1, kMoney).value;
    EXPECT_EQ(Bytes(v, v + 4), le32(500));
  }
  for (const auto& [what, bytes] : bad) {
    SCOPED_TRACE(what);
    ReturnFileFixture fx;
    fx.put("DATA/BAD.NY4", bytes);
    fx.f.ret.copies.empty = false;
    EXPECT_EQ(read_return(fx.f, "C:\\DATA", "BAD"), 0);
    EXPECT_EQ(fx.message_line(), fx.message(28));
    EXPECT_FALSE(fx.f.ret.copies.return_in_memory());
  }
}

// A file cut at any byte, or with a fragment after its last record, does
// not load: the writer always ends a return with its fee and posting
// records.  (A cut just before the optional letter blocks cannot be told
// from a return without letters.)
TEST(LoadReturn, ACutReturnNeverLoads) {
  ReturnFileFixture fx;
  fx.start_return(1);
  ASSERT_GT(model::create_copy_from_xref(fx.f, kForm), 0);
  fx.set32(fx.at(0, 3), 77700);
  ASSERT_EQ(save_return(fx.f, "C:\\DATA", "WHOLE"), 1);
  const Bytes whole = fx.file("DATA/WHOLE.NY4");
  ReturnFileFixture reader;
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    reader.put("DATA/CUT.NY4", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
    ASSERT_EQ(read_return(reader.f, "C:\\DATA", "CUT"), 0) << "cut at " << cut << " of " << whole.size();
    ASSERT_EQ(reader.message_line(), reader.message(28)) << cut;
  }
  for (const Bytes& tail : {Bytes{0x09}, le16(2), le16(41)}) {
    reader.put("DATA/TAIL.NY4", cat({whole, tail}));
    EXPECT_EQ(read_return(reader.f, "C:\\DATA", "TAIL"), 0) << tail.size();
  }
  reader.put("DATA/WHOLE.NY4", whole);
  EXPECT_EQ(read_return(reader.f, "C:\\DATA", "WHOLE"), 1);
}

// What the writer never writes: copies after the closing records, a second
// header, a file that starts with something else.  A file marked as made by
// another program needs only its header and copies.
TEST(LoadReturn, RecordsOutOfTheWritersOrderFail) {
  const Bytes main = cat({header_record(), copy_record(1)});
  const std::map<std::string, Bytes> bad = {
      {"no closing records", main},
      {"fee without posting", cat({main, block_record('A', le32(0))})},
      {"copy after the closing records", cat({main, fee_and_posting(), copy_record(kForm, 1, 1, 107)})},
      {"a second header", cat({main, header_record(), fee_and_posting()})},
      {"no header first", cat({copy_record(1), fee_and_posting()})},
  };
  for (const auto& [what, bytes] : bad) {
    SCOPED_TRACE(what);
    ReturnFileFixture fx;
    fx.put("DATA/BAD.NY4", bytes);
    EXPECT_EQ(read_return(fx.f, "C:\\DATA", "BAD"), 0);
    EXPECT_EQ(fx.message_line(), fx.message(28));
  }
  ReturnFileFixture other;
  other.put("DATA/OTHER.NY4", cat({header_record("TAX94   "), copy_record(1)}));
  EXPECT_EQ(read_return(other.f, "C:\\DATA", "OTHER"), 1);
}

TEST(LoadReturn, MissingFileAndTempFailureHaveTheirMessages) {
  ReturnFileFixture fx;
  EXPECT_EQ(read_return(fx.f, "C:\\DATA", "NOBODY"), 0);
  EXPECT_EQ(fx.message_line(), fx.message(10));

  ReturnFileFixture two;
  two.put("DATA/TWO.NY4", cat({header_record(), copy_record(1), copy_record(kForm, 1, 1, 107, 2),
                               copy_record(kForm, 2, 1, 107), fee_and_posting()}));
  two.set_temp_dir("Q:\\");
  EXPECT_EQ(read_return(two.f, "C:\\DATA", "TWO"), 0);
  EXPECT_EQ(two.message_line(), two.message(19));
  EXPECT_FALSE(two.f.ret.copies.return_in_memory());
}

// Files of other programs carry "TAX" in the date; the computations then
// fill in what the file left out (a blank resident return gets its standard
// deduction and the rest).
TEST(LoadReturn, TaxMarkInTheHeaderRecalculates) {
  std::map<std::string, Bytes> main_record;
  for (const std::string date : {"04/15/95", "TAX94   "}) {
    ReturnFileFixture fx;
    fx.put("DATA/MARK.NY4", cat({header_record(date), copy_record(1), fee_and_posting()}));
    ASSERT_EQ(read_return(fx.f, "C:\\DATA", "MARK"), 1);
    main_record[date].assign(fx.s.records.main.begin(), fx.s.records.main.end());
  }
  ReturnFileFixture blank;
  blank.start_return(1);
  EXPECT_EQ(main_record["04/15/95"], Bytes(blank.s.records.main.begin(), blank.s.records.main.end()));
  EXPECT_NE(main_record["TAX94   "], main_record["04/15/95"]);
  // The recalculation of the marked file filled in the deduction of the
  // blank single return: the New York standard deduction for filing
  // status 1, 6,000.00.
  const auto deduction = [&](const std::string& date) {
    const Bytes& m = main_record[date];
    const size_t at = static_cast<size_t>(fields::IT201::deduction.offset);
    return static_cast<int32_t>(m[at] | m[at + 1] << 8 | m[at + 2] << 16 | static_cast<uint32_t>(m[at + 3]) << 24);
  };
  EXPECT_EQ(deduction("TAX94   "), 600000);
  EXPECT_EQ(deduction("04/15/95"), 0);
}

// An existing SMITH.NY4 ("old") and SMITH.BNY ("older"); the answer to the
// replace prompt picks what becomes of them.
TEST(SaveReturn, ReplacePromptKeepsBackupReplacesOrCancels) {
  struct Case {
    std::string keys;
    int result;
    bool new_file;
    std::string backup;
  };
  const std::vector<Case> cases = {
      {"1", 1, true, "old"},   {"2", 1, true, "older"},       {"3", 0, false, "older"},
      {"{ESC}", 0, false, "older"}, {"{F10}2", 1, true, "older"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ReturnFileFixture fx;
    fx.start_return(1);
    fx.put("DATA/SMITH.NY4", text("old"));
    fx.put("DATA/SMITH.BNY", text("older"));
    ASSERT_TRUE(fx.console().push_script(c.keys));
    const int bells = fx.bells();
    EXPECT_EQ(save_return(fx.f, "C:\\DATA", "SMITH"), c.result);
    const Bytes now = fx.file("DATA/SMITH.NY4");
    EXPECT_EQ(!now.empty() && now[2] == 'H', c.new_file);
    if (!c.new_file) {
      EXPECT_EQ(now, text("old"));
    }
    EXPECT_EQ(fx.file("DATA/SMITH.BNY"), text(c.backup));
    EXPECT_FALSE(std::filesystem::exists(fx.c.path() / "DATA" / "SMITH.$$$"));
    EXPECT_EQ(fx.bells() - bells, c.keys == "{F10}2" ? 1 : 0);
  }
}

TEST(SaveReturn, FailedWriteLeavesThePreviousFile) {
  for (const std::string answer : {"1", "2"}) {
    SCOPED_TRACE(answer);
    ReturnFileFixture fx;
    fx.start_return(1);
    fx.put("DATA/SMITH.NY4", text("old"));
    std::filesystem::create_directories(fx.c.path() / "DATA" / "SMITH.$$$");   // in the way of the new file
    ASSERT_TRUE(fx.console().push_script(answer));
    EXPECT_EQ(save_return(fx.f, "C:\\DATA", "SMITH"), 0);
    EXPECT_EQ(fx.message_line(), fx.message(6));
    EXPECT_EQ(fx.file("DATA/SMITH.NY4"), text("old"));
    EXPECT_FALSE(std::filesystem::exists(fx.c.path() / "DATA" / "SMITH.BNY"));
  }
  ReturnFileFixture fx;
  fx.start_return(1);
  EXPECT_EQ(save_return(fx.f, "Q:\\", "SMITH"), 0);   // the drive is not there
  EXPECT_EQ(fx.message_line(), fx.message(10));
  // A directory that does not exist is named as the fault, not the name.
  EXPECT_EQ(save_return(fx.f, "C:\\NOSUCH", "SMITH"), 0);
  EXPECT_EQ(fx.message_line(), fx.message(24));
  EXPECT_FALSE(std::filesystem::exists(fx.c.path() / "NOSUCH"));
}

TEST(SaveReturn, SavingSelectsTheCopyThatWasCurrentAgain) {
  ReturnFileFixture fx;
  fx.start_return(1);
  const int first = model::create_copy_from_xref(fx.f, kForm);
  const int second = model::create_copy_from_xref(fx.f, kForm);
  widgets::store_text(fx.at(second, kText), "second");
  fx.at(first, kText);   // copy 1 is the one shown
  fx.f.ret.saved = false;
  ASSERT_EQ(save_return(fx.f, "C:\\DATA", "SMITH"), 1);
  EXPECT_TRUE(fx.f.ret.saved);
  EXPECT_EQ(fx.s.store.loaded_form, kForm);
  EXPECT_EQ(fx.s.store.current_form, kForm);
  EXPECT_EQ(fx.s.forms[kForm].loaded_copy, first);
  EXPECT_EQ(widgets::stored_text(fx.s.store.forms.fields[kText]), "          ");
}

TEST(SaveReturn, DialogSavesWhereAndAsTyped) {
  ReturnFileFixture fx;
  fx.start_return(1);
  fx.options.data_dir = "C";   // a drive letter alone means its root
  fx.f.ret.description = "Ann Smith                ";
  // The dialog keeps to its box (row 2 of the form stays) and opens on the
  // name: what is typed at once is the name.
  screen::put_text(fx.f.ui, 2, 10, "FORM TITLE ON ROW 2");
  ASSERT_TRUE(fx.console().push_script("SMITH{F2}"));
  EXPECT_EQ(returns::save_dialog(fx.f), 1);
  EXPECT_EQ(fx.f.ret.name, "SMITH   ");
  EXPECT_EQ(platform::row_text(fx.machine.video, 2, 10, 28), "FORM TITLE ON ROW 2");
  const Bytes saved = fx.file("SMITH.NY4");
  ASSERT_GE(saved.size(), 41u);
  EXPECT_EQ(std::string(saved.begin() + 16, saved.begin() + 41), "Ann Smith                ");
  EXPECT_TRUE(fx.f.directory.reread);   // a new name in the directory

  fx.f.directory.reread = false;
  ASSERT_TRUE(fx.console().push_script("+"));   // same name again: answered by the prompt
  ASSERT_TRUE(fx.console().push_script("2"));
  EXPECT_EQ(returns::save_dialog(fx.f), 1);
  EXPECT_FALSE(fx.f.directory.reread);

  std::filesystem::remove(fx.c.path() / "SMITH.NY4");
  ASSERT_TRUE(fx.console().push_script("{ESC}"));
  EXPECT_EQ(returns::save_dialog(fx.f), 0);
  EXPECT_FALSE(std::filesystem::exists(fx.c.path() / "SMITH.NY4"));
}

}  // namespace
}  // namespace ny94::test
