#include <gtest/gtest.h>

#include <string>

#include "import/federal_file.h"
#include "import/federal_forms.h"
#include "tool/federal_commands.h"

namespace ny94::import {
namespace {

std::string record(const std::string& data) {
  const size_t length = data.size() + 2;
  return std::string{static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)} + data;
}

std::string field(int number, int type, const std::string& value) {
  return record(std::string{'D', static_cast<char>(number & 0xFF), static_cast<char>(number >> 8), static_cast<char>(type), 0} +
                value);
}

TEST(FederalFile, ReadsHeaderFormsAndFieldsUpToTheEndRecord) {
  const std::string bytes = record(std::string("H") + std::string(13, '.') + "ANN SMITH" + std::string(16, ' ')) +
                            record(std::string{'F', 43, 2}) + field(300, 5, std::string("\x10\x27\0\0", 4)) +
                            record("S") + field(1, 0, "after the end");
  const FederalFile file = read_federal_file(bytes);
  ASSERT_TRUE(file.readable);
  ASSERT_EQ(file.records.size(), 3u);
  EXPECT_EQ(file.records[0].type, FederalRecord::Type::kHeader);
  EXPECT_EQ(file.records[0].bytes.substr(0, 9), "ANN SMITH");
  EXPECT_EQ(file.records[1].form_code, 43);
  EXPECT_EQ(file.records[1].copy_number, 2);
  EXPECT_EQ(file.records[2].field, 300);
  EXPECT_EQ(value32(file.records[2].bytes), 10000);
}

TEST(FederalFile, AFileWithoutAnEndRecordIsReadToItsEnd) {
  const std::string bytes = record(std::string{'F', 1, 1}) + field(18, 0, "12 ELM ST");
  const FederalFile file = read_federal_file(bytes);
  ASSERT_TRUE(file.readable);
  ASSERT_EQ(file.records.size(), 2u);
  EXPECT_EQ(file.records[1].bytes, "12 ELM ST");
}

TEST(FederalFile, DamagedFilesAreRefusedWhole) {
  const std::string good = record(std::string{'F', 1, 1}) + field(18, 0, "12 ELM ST");
  struct Case {
    const char* what;
    std::string bytes;
    size_t bad_offset;
  };
  const Case cases[] = {
      {"length 1", good + std::string("\x01\x00", 2), good.size()},
      {"length 258", good + std::string("\x02\x01", 2) + std::string(256, 'D'), good.size()},
      {"record cut short", good + field(19, 0, "ALBANY").substr(0, 8), good.size()},
      {"one byte left", good + std::string(1, '\x09'), good.size()},
      {"field record without its type byte", good + record("D\x01"), good.size()},
  };
  for (const Case& c : cases) {
    const FederalFile file = read_federal_file(c.bytes);
    EXPECT_FALSE(file.readable) << c.what;
    EXPECT_EQ(file.bad_offset, c.bad_offset) << c.what;
    EXPECT_TRUE(file.records.empty()) << c.what;
  }
}

TEST(FederalFile, ShortValuesReadAsZeroPadded) {
  EXPECT_EQ(value32(std::string("\x05", 1)), 5);
  EXPECT_EQ(value32(""), 0);
  EXPECT_EQ(value16(std::string("\xff\xff", 2)), -1);
  EXPECT_EQ(value32(std::string("\x9c\xff\xff\xff", 4)), -100);
}

TEST(FederalJson, WritesTheNamedFormsAndFields) {
  std::string error;
  const std::string bytes = tool::federal_file_from_json(R"({"name": "ANN SMITH", "forms": [
      {"form": "1040", "fields": {"address": "12 ÉLM ST", "filing_status": "2", "children_at_home": 2, "wages": 52000.25}},
      {"form": "W2", "fields": {"amount": -10.5}},
      {"form": "W2"}]})",
                                                         error);
  ASSERT_FALSE(bytes.empty()) << error;
  const FederalFile file = read_federal_file(bytes);
  ASSERT_TRUE(file.readable);
  ASSERT_EQ(file.records.size(), 9u);
  EXPECT_EQ(file.records[0].bytes, "ANN SMITH                ");
  EXPECT_EQ(file.records[1].form_code, fed::k1040);
  const FederalRecord& address = file.records[2];
  EXPECT_EQ(address.field, 18);
  EXPECT_EQ(address.type_byte & 0x0F, 0);
  EXPECT_EQ(address.bytes, "12 \x90LM ST") << "in code page 437";
  // In field order: the filing status (23) before the children (80).
  EXPECT_EQ(file.records[3].bytes, "2");
  EXPECT_EQ(file.records[3].type_byte, 1);
  EXPECT_EQ(value16(file.records[4].bytes), 2);
  EXPECT_EQ(file.records[4].type_byte, 3);
  EXPECT_EQ(value32(file.records[5].bytes), 5200025);
  EXPECT_EQ(file.records[6].form_code, fed::kW2);
  EXPECT_EQ(file.records[6].copy_number, 1);
  EXPECT_EQ(value32(file.records[7].bytes), -1050);
  EXPECT_EQ(file.records[8].copy_number, 2);
}

// The ends of the ranges are taken; the same key in two objects is no
// duplicate; a name of exactly 25 places is whole in the header.
TEST(FederalJson, TakesTheEndsOfTheRanges) {
  std::string error;
  const std::string bytes = tool::federal_file_from_json(
      R"({"name": "ANN BERTHA SMITH-JOHNSTON", "forms": [{"form": "1040", "fields": {"filing_status": "5",
         "exemptions": 99, "children_at_home": 0, "dependent1_months": 12, "dependent1_relationship": "3"}},
         {"form": "W2", "fields": {"owner": "3"}}, {"form": "W2", "fields": {"owner": "1"}}]})",
      error);
  ASSERT_FALSE(bytes.empty()) << error;
  const FederalFile file = read_federal_file(bytes);
  ASSERT_TRUE(file.readable);
  EXPECT_EQ(file.records[0].bytes, "ANN BERTHA SMITH-JOHNSTON");
}

TEST(FederalJson, RefusesUnknownNamesAndWrongKinds) {
  struct Case {
    const char* json;
    const char* error;
  };
  const Case cases[] = {
      {"[1]", "the document must be an object with \"name\" and \"forms\""},
      {"{\"forms\": [", "not a JSON document"},
      {R"({"forms": [], "extra": 1})", "unknown key \"extra\" (the document has \"name\" and \"forms\")"},
      {R"({"forms": [{"form": "1041"}]})", "form 1: unknown form \"1041\""},
      {R"({"forms": [{"form": "W2", "fields": {"wagez": 1}}]})", "form 1 (W2): unknown field \"wagez\""},
      {R"({"forms": [{"form": "W2", "fields": {"amount": "1000"}}]})",
       "form 1 (W2): field \"amount\" needs an amount in dollars and cents (a number)"},
      {R"({"forms": [{"form": "W2", "fields": {"amount": 10.005}}]})", "form 1 (W2): field \"amount\" has more than two decimals"},
      {R"({"forms": [{"form": "W2", "fields": {"state": 36}}]})", "form 1 (W2): field \"state\" needs a text"},
      {R"({"forms": [{"form": "1040", "fields": {"filing_status": "12"}}]})",
       "form 1 (1040): field \"filing_status\" needs a text of one character"},
      {R"({"forms": [{"form": "1040", "fields": {"dependent_of_another": "X"}}]})",
       "form 1 (1040): field \"dependent_of_another\" needs \"Y\" or \"N\""},
      {R"({"forms": [{"form": "1040", "fields": {"children_at_home": 1.5}}]})",
       "form 1 (1040): field \"children_at_home\" needs a whole number"},
      {R"({"forms": [{"form": "SCHA", "fields": {"total": 1e9}}]})",
       "form 1 (SCHA): field \"total\" is larger than any amount the return holds"},
      {R"({"forms": [{"form": "W2", "fields": {"employer": "ACME\u0007"}}]})",
       "form 1 (W2): field \"employer\" has a character the return cannot hold"},
      {R"({"forms": [{"form": "W2", "fields": {"employer": "ACME \u20ac"}}]})",
       "form 1 (W2): field \"employer\" has a character the return cannot hold"},
      {R"({"forms": [{"form": "SCHA", "copy": 2}]})",
       "form 1 (SCHA): unknown key \"copy\" (a form has \"form\" and \"fields\")"},
      // Values no federal return holds.
      {R"({"forms": [{"form": "1040", "fields": {"filing_status": "9"}}]})",
       "form 1 (1040): field \"filing_status\" needs one of \"1\" \"2\" \"3\" \"4\" \"5\""},
      {R"({"forms": [{"form": "1040EZ", "fields": {"filing_status": "3"}}]})",
       "form 1 (1040EZ): field \"filing_status\" needs one of \"1\" \"2\""},
      {R"({"forms": [{"form": "W2", "fields": {"owner": "7"}}]})",
       "form 1 (W2): field \"owner\" needs one of \"1\" \"2\" \"3\""},
      {R"({"forms": [{"form": "1040", "fields": {"dependent1_relationship": "4"}}]})",
       "form 1 (1040): field \"dependent1_relationship\" needs one of \"1\" \"2\" \"3\""},
      {R"({"forms": [{"form": "1040", "fields": {"children_at_home": -1}}]})",
       "form 1 (1040): field \"children_at_home\" needs a whole number from 0 to 99"},
      {R"({"forms": [{"form": "1040", "fields": {"exemptions": 18446744073709551615}}]})",
       "form 1 (1040): field \"exemptions\" needs a whole number from 0 to 99"},
      {R"({"forms": [{"form": "1040", "fields": {"dependent1_months": 99}}]})",
       "form 1 (1040): field \"dependent1_months\" needs a whole number from 0 to 12"},
      {R"({"forms": [{"form": "DEPENDENTS", "fields": {"dependent5_months": -3}}]})",
       "form 1 (DEPENDENTS): field \"dependent5_months\" needs a whole number from 0 to 12"},
      // A key given twice anywhere, never the last one silently.
      {R"({"forms": [{"form": "W2"}], "forms": []})", "the key \"forms\" is given twice in one object"},
      {R"({"forms": [{"form": "W2", "fields": {"amount": 1, "amount": 2}}]})",
       "the key \"amount\" is given twice in one object"},
      // The return's name: refused, never cut.
      {R"({"name": "ANN\tSMITH", "forms": []})", "\"name\" has a character the return cannot hold"},
      {R"({"name": "ANN\u007fSMITH", "forms": []})", "\"name\" has a character the return cannot hold"},
      {R"({"name": "AN EXCEEDINGLY LONG NAME OF 26", "forms": []})", "\"name\" is longer than its 25 places"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_TRUE(tool::federal_file_from_json(c.json, error).empty()) << c.json;
    EXPECT_EQ(error, c.error) << c.json;
  }
}

}  // namespace
}  // namespace ny94::import
