#include <cstring>
#include <string>

#include "base/forms.h"
#include "base/message_numbers.h"
#include "model/copies.h"
#include "model/copy_list.h"
#include "returns/return_file.h"
#include "returns/return_records.h"
#include "screen/formtable.h"
#include "screen/screenfile.h"

namespace ny94::returns {
namespace {

// Value bytes a "D" record must carry for its saved type; a text field may
// also carry none (written for its flag alone).
bool value_size_fits(uint8_t saved_type, const FieldShape& now, size_t size) {
  switch (screen::type_letter(saved_type)) {
    case 'A': return size == 0 || size == static_cast<size_t>(screen::value_size(now.type, now.width));
    case 'B':
    case 'Y': return size == 1;
    case 'I': return size == 2;
    default: return size == 4;
  }
}

size_t block_size(char type) {
  switch (type) {
    case kRecordFee: return kFeeBlockSize;
    case kRecordPosting: return kPostingBlockSize;
    case kRecordLetter:
    case kRecordStatement: return kLetterBlockSize;
    default: return 0;
  }
}

}  // namespace

uint16_t get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

int32_t get32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

WalkResult walk_records(const std::vector<uint8_t>& bytes, const ShapeSource& shapes, const RecordSink& sink) {
  size_t at = 0;
  int copies = 0;
  int form = 0;
  const std::vector<FieldShape>* fields = nullptr;
  // What the writer always puts in: the header first, the fee and posting
  // blocks after the last copy.  A file marked as made by another program
  // ("TAX" at the start of its header date) is recalculated on loading and
  // needs only its header and copies.
  bool other_program = false;
  bool fee = false, posting = false;
  auto refuse = [](size_t offset, std::string why) { return WalkResult{msg::kLoadError, offset, std::move(why)}; };
  while (bytes.size() - at >= 2) {
    const size_t start = at;
    const int length = get16(&bytes[at]);
    const int body = length - 2;
    if (body < 1 || body > kMaxRecordBody) return refuse(start, "record length " + std::to_string(length));
    if (bytes.size() - at - 2 < static_cast<size_t>(body)) return refuse(start, "record runs past the end of the file");
    Record r;
    r.offset = start;
    r.type = static_cast<char>(bytes[at + 2]);
    r.content = &bytes[at + 3];
    r.content_size = static_cast<size_t>(body - 1);
    at += 2 + static_cast<size_t>(body);
    if (start == 0 && r.type != kRecordHeader) return refuse(start, "the file does not begin with a header record");
    const bool closed = fee || posting;
    if (closed && !other_program && (r.type == kRecordCopy || r.type == kRecordField))
      return refuse(start, "a copy or field record after the closing records");
    switch (r.type) {
      case kRecordHeader:
        if (start != 0) return refuse(start, "a second header record");
        if (r.content_size < kDateSize + kTimeSize + kDescriptionSize) return refuse(start, "header record too short");
        other_program = std::memcmp(r.content, "TAX", 3) == 0;
        break;
      case kRecordCopy: {
        if (r.content_size < model::kCopyEntrySize) return refuse(start, "copy record too short");
        if (copies >= model::kMaxCopies) return refuse(start, "more copies than a return holds");
        const model::CopyEntry e = model::CopyEntry::from_bytes(r.content);
        if (e.form < 1 || e.form >= screen::kFormCount) return refuse(start, "form " + std::to_string(e.form) + " does not exist");
        if (copies == 0 && !base::is_main_form(e.form)) return refuse(start, "the first copy is not a main form");
        if (copies > 0 && base::is_main_form(e.form)) return refuse(start, "a second main form");
        if (e.next_copy > model::kMaxCopyIndex || e.parent_copy > model::kMaxCopyIndex) {
          return refuse(start, "copy index beyond " + std::to_string(model::kMaxCopyIndex));
        }
        if (e.parent_form >= screen::kFormCount) return refuse(start, "parent form " + std::to_string(e.parent_form) + " does not exist");
        fields = shapes(e.form);
        if (!fields) return refuse(start, "the screen of form " + std::to_string(e.form) + " cannot be read");
        form = e.form;
        r.form = form;
        r.copy_index = copies++;
        break;
      }
      case kRecordField: {
        if (!fields) return refuse(start, "field record before the first copy");
        if (r.content_size < 4) return refuse(start, "field record too short");
        r.form = form;
        r.copy_index = copies - 1;
        r.field = get16(r.content);
        r.saved_type = r.content[2];
        r.flag = r.content[3];
        r.value = r.content + 4;
        r.value_size = r.content_size - 4;
        if (r.field >= static_cast<int>(fields->size()) || r.field >= screen::kMaxFields) {
          return refuse(start, "field " + std::to_string(r.field) + " beyond the fields of form " + std::to_string(form));
        }
        const FieldShape& now = (*fields)[static_cast<size_t>(r.field)];
        const char saved = screen::type_letter(r.saved_type);
        const bool strict = saved == 'A' || saved == 'I' || saved == 'B' || saved == 'Y';
        if (strict && saved != screen::type_letter(now.type)) {
          return refuse(start, "field " + std::to_string(r.field) + " of form " + std::to_string(form) + " changed type");
        }
        if (!value_size_fits(r.saved_type, now, r.value_size)) {
          return refuse(start, "field " + std::to_string(r.field) + " of form " + std::to_string(form) +
                                   ": value size does not match its type");
        }
        break;
      }
      case kRecordFee:
      case kRecordPosting:
      case kRecordLetter:
      case kRecordStatement: {
        const size_t size = block_size(r.type);
        if (bytes.size() - at < size) return refuse(start, "block runs past the end of the file");
        r.content = bytes.data() + at;
        r.content_size = size;
        at += size;
        fee = fee || r.type == kRecordFee;
        posting = posting || r.type == kRecordPosting;
        break;
      }
      default:
        continue;   // records of other kinds are passed over
    }
    if (const int message = sink(r); message != 0) return WalkResult{message, start, "the return in memory refused it"};
  }
  // A file cut inside a record leaves a fragment the loop cannot frame.
  if (at != bytes.size()) return refuse(at, "the file ends inside a record (1 byte after the last record)");
  // Without a main form there is no return to show.
  if (copies == 0) return refuse(at, "no copy records");
  if (!other_program && (!fee || !posting))
    return refuse(at, std::string("the file ends without its ") + (fee ? "posting" : "fee") + " record (cut short)");
  return {};
}

ReturnFileCheck check_return_bytes(const std::vector<uint8_t>& bytes, const FormShapes& forms) {
  ReturnFileCheck check;
  const ShapeSource shapes = [&forms](int form) -> const std::vector<FieldShape>* {
    return form >= 0 && static_cast<size_t>(form) < forms.size() ? &forms[static_cast<size_t>(form)] : nullptr;
  };
  const WalkResult result = walk_records(bytes, shapes, [&check](const Record& r) {
    if (r.type == kRecordHeader) {
      const char* text = reinterpret_cast<const char*>(r.content);
      check.date.assign(text, kDateSize);
      check.time.assign(text + kDateSize, kTimeSize);
      check.description.assign(text + kDateSize + kTimeSize, kDescriptionSize);
      check.recalculate = check.date.compare(0, 3, "TAX") == 0;
    } else if (r.type == kRecordCopy) {
      ++check.copies;
    }
    return 0;
  });
  if (result.message != 0) check.problems.push_back({result.offset, result.why});
  check.loadable = result.message == 0;
  return check;
}

}  // namespace ny94::returns
