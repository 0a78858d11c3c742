// ny94tool as scripts run it: the built binary on return files made of
// hand-built records.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ny94/fields.h"
#include "support/shell_word.h"
#include "support/temp_dir.h"

namespace ny94::test {

namespace f = ny94::fields;

// A return file written record by record.
class ReturnBytes {
 public:
  void header(const std::string& description, const std::string& date = "04/15/95") {
    begin(41, 'H');
    put_text(date, 8);
    put_text("10:30", 5);
    put_text(description, 25);
  }
  // Form, copy number, parent form, parent copy, parent line, next copy, level.
  void copy(int form, int number, int parent_form, int parent_copy, int parent_line, int next, int level) {
    begin(41, 'F');
    for (int v : {form, number, parent_form, parent_copy, parent_line, 0}) put(v);
    put_text("   ", 4);
    put(next);
    put(level);
    put_text("", 20);
    put16(0);
    put16(-1);
    put16(-1);  // temp-file position: none
  }
  void text(const f::Field& field, const std::string& value, int flag = 0) {
    begin(7 + field.width + 1, 'D');
    put16(field.index);
    put(0);  // "A"
    put(flag);
    put_text(value, field.width);
    put(0);
  }
  void amount(const f::Field& field, int32_t cents, int flag = 0) {
    begin(11, 'D');
    put16(field.index);
    put(5);  // "$"
    put(flag);
    put32(cents);
  }
  void fee(int32_t cents) {
    closed_ = true;
    begin(3, 'A');
    put32(cents);
  }
  void posting(int slot, uint8_t value) {
    closed_ = true;
    begin(3, 'S');
    for (int k = 0; k < 348; ++k) put(k == slot ? value : 0);
  }
  // A raw record: length field, type, content.
  void raw(int length, char type, const std::vector<uint8_t>& content) {
    begin(length, type);
    bytes_.insert(bytes_.end(), content.begin(), content.end());
  }

  size_t size() const { return bytes_.size(); }

  // As the program writes a file: a return without its own fee and posting
  // records gets empty ones at its end, as the writer always puts them in.
  // `as_built` writes only the records given.
  void write(const std::string& path, bool as_built = false) const {
    ReturnBytes whole = *this;
    if (!as_built && !closed_) {
      whole.fee(0);
      whole.posting(0, 0);
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(whole.bytes_.data()), static_cast<std::streamsize>(whole.bytes_.size()));
  }

 private:
  void begin(int length, char type) {
    put16(length);
    put(static_cast<uint8_t>(type));
  }
  void put(int v) { bytes_.push_back(static_cast<uint8_t>(v)); }
  void put16(int v) {
    put(v & 0xFF);
    put((v >> 8) & 0xFF);
  }
  void put32(int32_t v) {
    put16(static_cast<int>(v & 0xFFFF));
    put16(static_cast<int>((static_cast<uint32_t>(v) >> 16) & 0xFFFF));
  }
  void put_text(const std::string& text, size_t width) {
    for (size_t i = 0; i < width; ++i) put(i < text.size() ? static_cast<uint8_t>(text[i]) : ' ');
  }

  std::vector<uint8_t> bytes_;
  bool closed_ = false;
};

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

class ToolTest : public ::testing::Test {
 protected:
  ToolRun tool(const std::string& arguments, const std::string& binary = std::string(NY94_PROGRAM_DIR) + "/ny94tool") {
    const std::string err_path = dir.str() + "/stderr.txt";
    // An empty binary: the arguments are the whole command.
    const std::string command = (binary.empty() ? "" : quoted(binary) + " ") + arguments + " 2>" + quoted(err_path);
    ToolRun r;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[4096];
      size_t n;
      while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
      const int raw = pclose(pipe);
      r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::ifstream in(err_path);
    std::stringstream text;
    text << in.rdbuf();
    r.err = text.str();
    return r;
  }
  std::string file(const std::string& name) const { return dir.str() + "/" + name; }
  // A path as one word of a shell command, whatever the temp directory holds.
  static std::string quoted(const std::string& path) { return shell_word(path); }
  // A file of the test's directory, as one word of a shell command.
  std::string arg(const std::string& name) const { return quoted(file(name)); }

  static constexpr int32_t kWages = 123456;
  static constexpr int32_t kInterest = 500;

  // Main return with a name, an amount and an overridden line, and two
  // copies of the wage statements hanging on the wages line.
  ReturnBytes sample() const {
    ReturnBytes b;
    b.header("JOHN \"Q\" CAF\x82");
    b.copy(1, 1, 0, 0, 0, 0, 0);
    b.text(f::IT201::yname, "JOHN");
    b.amount(f::IT201::wages, kWages);
    b.amount(f::IT201::interest, kInterest, 0x80);
    b.copy(26, 1, 1, 1, f::IT201::wages.index, 2, 1);
    b.text(f::W2::w1_employer, "ACME TOOLS");
    b.amount(f::W2::w1_wages, 100000);
    b.copy(26, 2, 1, 1, f::IT201::wages.index, 0, 1);
    b.text(f::W2::w1_employer, "BETA & SONS");
    b.fee(7500);
    b.posting(5, 7);
    return b;
  }

  ny94::test::TempDir dir;
};

// The JSON object of field `index` of the copy whose "index" is `copy`.
// The tool's JSON, parsed; a text that is not JSON fails the test.
inline nlohmann::json parsed(const std::string& text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  EXPECT_FALSE(j.is_discarded()) << text.substr(0, 200);
  return j;
}

// Copy `copy` of a return's JSON (its "index" in the copy list), or null.
inline nlohmann::json copy_json(const nlohmann::json& ret, int copy) {
  if (ret.contains("copies")) {
    for (const nlohmann::json& c : ret["copies"])
      if (c.value("index", -1) == copy) return c;
  }
  ADD_FAILURE() << "no copy " << copy;
  return nullptr;
}

// Field `index` of copy `copy` in a return's JSON, or null.
inline nlohmann::json field_of(const nlohmann::json& ret, int copy, int index) {
  const nlohmann::json c = copy_json(ret, copy);
  if (c.is_object() && c.contains("fields")) {
    for (const nlohmann::json& field : c["fields"])
      if (field.value("index", -1) == index) return field;
  }
  ADD_FAILURE() << "no field " << index << " in copy " << copy;
  return nullptr;
}

}  // namespace ny94::test
