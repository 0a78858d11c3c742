// The recorder of a whole recalculation: for every line a computation
// wrote, the lines it read since the line written before it (the
// computations write each line from the lines they have just read), and
// the rules they named for it.  Posting slots pass their writer's inputs on
// to the lines that read them.
#pragma once
#include <compare>
#include <map>
#include <string>
#include <vector>

#include "model/recorder.h"

namespace ny94::model {
struct Session;
}

namespace ny94::recalc {

// A line of the return: copy index and field index.
struct LineKey {
  int copy = -1;
  int field = -1;
  auto operator<=>(const LineKey&) const = default;
};

struct RecordedLine {
  std::vector<std::string> rules;
  std::vector<LineKey> inputs;
};

class LineRecorder : public model::Recorder {
 public:
  explicit LineRecorder(model::Session& forms) : forms_(forms) {}

  // What the last computation of the line noted; null when no computation
  // wrote it.
  const RecordedLine* find(LineKey line) const;

  void read(const uint8_t* record, fields::Field f) override;
  void wrote(const uint8_t* record, fields::Field f) override;
  void kept(const uint8_t* record, fields::Field f) override;
  void read_at(const uint8_t* place) override;
  void wrote_at(const uint8_t* place) override;
  void read_slot(int position) override;
  void wrote_slot(int position) override;
  void rule(std::string_view words) override;

  // The line a named field of a record is, and the line whose bound place
  // this is; copy -1 and false when the return has none.
  LineKey line_of(const uint8_t* record, fields::Field f) const { return {copy_of_record(record), f.index}; }
  bool line_at(const uint8_t* place, LineKey& line) const;

 private:
  int copy_of_record(const uint8_t* record) const;
  int slot_at(const uint8_t* place) const;
  void note_read(LineKey line);
  void note_write(LineKey line);

  model::Session& forms_;
  std::vector<LineKey> window_;        // read since the last write
  std::vector<std::string> rules_;     // named for the next write
  LineKey last_written_;
  std::map<LineKey, RecordedLine> lines_;
  std::map<int, std::vector<LineKey>> slots_;   // by position: what its writer read
};

}  // namespace ny94::recalc
