// The federal return file (".R94"): a sequence of records, each a 16-bit
// little-endian length (counting its own two bytes) and its data.  The
// reader checks the whole file before anything of it is used; the writer
// builds the same records for ny94tool federal.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ny94::import {

constexpr char kFederalHeader = 'H';
constexpr char kFederalForm = 'F';
constexpr char kFederalField = 'D';   // what the writer uses; any other letter reads the same
constexpr int kMinRecordLength = 2;
constexpr int kMaxRecordLength = 257;
constexpr int kFieldValueStart = 5;   // data offset of a field's value
constexpr int kHeaderNameStart = 14;  // data offset of the header's name
constexpr int kHeaderNameSize = 25;

struct FederalRecord {
  enum class Type { kHeader, kForm, kField };
  Type type = Type::kField;
  // Header: the name.  Field: the value's bytes.
  std::string_view bytes;
  int form_code = 0;      // form records
  int copy_number = 0;
  int field = 0;          // field records
  uint8_t type_byte = 0;
};

// The records up to an "S", "I" or "B" record or the end of the file.
struct FederalFile {
  // false: a length outside 2 to 257, a record cut short, a field record
  // too short, or no record at all before the end (`empty`).
  bool readable = false;
  bool empty = false;
  size_t bad_offset = 0;      // where the record that spoils the file starts
  std::vector<FederalRecord> records;   // views into the bytes given to the reader
};

FederalFile read_federal_file(std::string_view bytes);

// Writing a file record by record.
class FederalWriter {
 public:
  void header(std::string_view name);
  void form(int code, int copy_number);
  void text(int field, uint8_t type_letter_code, std::string_view value);
  void count(int field, int16_t value);
  void amount(int field, int32_t cents);
  void end();
  const std::string& bytes() const { return bytes_; }

 private:
  void record(std::string_view data);
  std::string bytes_;
};

// A field value as numbers: the value's first bytes, little-endian, with
// zero bytes where the value is shorter.
int16_t value16(std::string_view value);
int32_t value32(std::string_view value);

}  // namespace ny94::import
