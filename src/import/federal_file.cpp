#include "import/federal_file.h"

#include <algorithm>

namespace ny94::import {
namespace {

uint8_t byte_at(std::string_view s, size_t i) { return i < s.size() ? static_cast<uint8_t>(s[i]) : 0; }

}  // namespace

int16_t value16(std::string_view v) { return static_cast<int16_t>(byte_at(v, 0) | byte_at(v, 1) << 8); }

int32_t value32(std::string_view v) {
  return static_cast<int32_t>(static_cast<uint32_t>(byte_at(v, 0)) | static_cast<uint32_t>(byte_at(v, 1)) << 8 |
                              static_cast<uint32_t>(byte_at(v, 2)) << 16 | static_cast<uint32_t>(byte_at(v, 3)) << 24);
}

FederalFile read_federal_file(std::string_view bytes) {
  FederalFile file;
  size_t at = 0;
  auto spoiled = [&](size_t where) {
    file.bad_offset = where;
    file.records.clear();
    return file;
  };
  while (at < bytes.size()) {
    if (bytes.size() - at < 2) return spoiled(at);
    const int length = value16(bytes.substr(at, 2)) & 0xFFFF;
    if (length < kMinRecordLength || length > kMaxRecordLength) return spoiled(at);
    if (bytes.size() - at < static_cast<size_t>(length)) return spoiled(at);
    const std::string_view data = bytes.substr(at + 2, static_cast<size_t>(length - 2));
    const size_t start = at;
    at += static_cast<size_t>(length);
    // An empty record carries nothing.
    if (data.empty()) continue;
    FederalRecord r;
    switch (data[0]) {
      case 'S':
      case 'I':
      case 'B':
        file.readable = !file.records.empty();
        file.empty = !file.readable;
        return file;
      case kFederalHeader:
        r.type = FederalRecord::Type::kHeader;
        r.bytes = data.size() > kHeaderNameStart ? data.substr(kHeaderNameStart, kHeaderNameSize) : std::string_view();
        break;
      case kFederalForm:
        r.type = FederalRecord::Type::kForm;
        r.form_code = byte_at(data, 1);
        r.copy_number = byte_at(data, 2);
        break;
      default:
        if (data.size() < kFieldValueStart) return spoiled(start);
        r.type = FederalRecord::Type::kField;
        r.field = value16(data.substr(1, 2)) & 0xFFFF;
        r.type_byte = byte_at(data, 3);
        r.bytes = data.substr(kFieldValueStart);
        break;
    }
    file.records.push_back(r);
  }
  // An empty file, or one of empty records only, holds no federal return.
  file.readable = !file.records.empty();
  file.empty = !file.readable;
  return file;
}

void FederalWriter::record(std::string_view data) {
  const size_t length = data.size() + 2;
  bytes_.push_back(static_cast<char>(length & 0xFF));
  bytes_.push_back(static_cast<char>(length >> 8));
  bytes_.append(data);
}

void FederalWriter::header(std::string_view name) {
  std::string data(kHeaderNameStart, ' ');
  data[0] = kFederalHeader;
  std::string n(name.substr(0, kHeaderNameSize));
  n.resize(kHeaderNameSize, ' ');
  record(data + n);
}

void FederalWriter::form(int code, int copy_number) {
  const char data[3] = {kFederalForm, static_cast<char>(code), static_cast<char>(copy_number)};
  record({data, 3});
}

void FederalWriter::text(int field, uint8_t type_code, std::string_view value) {
  std::string data = {kFederalField, static_cast<char>(field & 0xFF), static_cast<char>(field >> 8),
                      static_cast<char>(type_code), 0};
  data.append(value.substr(0, kMaxRecordLength - 2 - kFieldValueStart));
  record(data);
}

void FederalWriter::count(int field, int16_t value) {
  const auto u = static_cast<uint16_t>(value);
  const char v[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
  text(field, 3, {v, 2});
}

void FederalWriter::amount(int field, int32_t cents) {
  const auto u = static_cast<uint32_t>(cents);
  const char v[4] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8 & 0xFF), static_cast<char>(u >> 16 & 0xFF),
                     static_cast<char>(u >> 24)};
  text(field, 5, {v, 4});
}

void FederalWriter::end() { record("S"); }

}  // namespace ny94::import
