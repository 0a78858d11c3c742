// The record walker shared by the reader and the checker: it splits a return
// file's bytes into records and refuses every record that would not fit the
// return in memory, before anyone acts on it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "returns/return_file.h"

namespace ny94::returns {

constexpr int kDateSize = 8;
constexpr int kTimeSize = 5;
constexpr int kDescriptionSize = 25;
constexpr int kPostingBlockSize = 348;
constexpr int kLetterBlockSize = 7920;

// One record the walker accepted.  `content` points just past the type
// byte; for the fixed blocks it is the block that follows the record.
struct Record {
  char type = 0;
  size_t offset = 0;          // of the length field in the file
  const uint8_t* content = nullptr;
  size_t content_size = 0;
  // "F": the copy index the record fills.  "D": the field and its value.
  int copy_index = 0;
  int form = 0;
  int field = 0;
  uint8_t saved_type = 0;
  uint8_t flag = 0;
  const uint8_t* value = nullptr;
  size_t value_size = 0;
};

// Field layout of a form: null when its screen cannot be had.
using ShapeSource = std::function<const std::vector<FieldShape>*(int form)>;
// Acts on one accepted record; 0 goes on, any other number stops the walk
// with that message.
using RecordSink = std::function<int(const Record&)>;

struct WalkResult {
  int message = 0;            // 0 = the whole file was accepted
  size_t offset = 0;          // record that stopped it
  std::string why;
};

WalkResult walk_records(const std::vector<uint8_t>& bytes, const ShapeSource& shapes, const RecordSink& sink);

uint16_t get16(const uint8_t* p);
int32_t get32(const uint8_t* p);

}  // namespace ny94::returns
