#include "tool/file_bookkeeping.h"

#include <cstring>

#include "returns/return_records.h"

namespace ny94::tool {
namespace {

constexpr size_t kStampSize = returns::kDateSize + returns::kTimeSize;
constexpr size_t kPositionAt = 34;   // of the copy-list entry

returns::ShapeSource shape_source(const returns::FormShapes& shapes) {
  return [&shapes](int form) -> const std::vector<returns::FieldShape>* {
    return form >= 0 && static_cast<size_t>(form) < shapes.size() ? &shapes[static_cast<size_t>(form)] : nullptr;
  };
}

}  // namespace

FileBookkeeping bookkeeping_of(const std::vector<uint8_t>& bytes, const returns::FormShapes& shapes) {
  FileBookkeeping keep;
  returns::walk_records(bytes, shape_source(shapes), [&keep](const returns::Record& r) {
    if (r.type == returns::kRecordHeader) keep.stamp.assign(reinterpret_cast<const char*>(r.content), kStampSize);
    if (r.type == returns::kRecordCopy) keep.temp_positions.push_back(returns::get32(r.content + kPositionAt));
    return 0;
  });
  return keep;
}

void apply_bookkeeping(std::vector<uint8_t>& bytes, const returns::FormShapes& shapes, const FileBookkeeping& keep) {
  std::vector<size_t> stamps, positions;
  returns::walk_records(bytes, shape_source(shapes), [&](const returns::Record& r) {
    const size_t content = static_cast<size_t>(r.content - bytes.data());
    if (r.type == returns::kRecordHeader) stamps.push_back(content);
    if (r.type == returns::kRecordCopy) positions.push_back(content + kPositionAt);
    return 0;
  });
  if (keep.stamp.size() == kStampSize) {
    for (const size_t at : stamps) std::memcpy(&bytes[at], keep.stamp.data(), kStampSize);
  }
  for (size_t i = 0; i < positions.size() && i < keep.temp_positions.size(); ++i) {
    const auto v = static_cast<uint32_t>(keep.temp_positions[i]);
    for (size_t b = 0; b < 4; ++b) bytes[positions[i] + b] = static_cast<uint8_t>(v >> (8 * b));
  }
}

}  // namespace ny94::tool
