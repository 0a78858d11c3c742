// What the computations read and write, noted for the explanation of a line
// ("how this amount is computed").  The computations' typed views ask for
// the recorder of their thread at every read and write of a named field, a
// posting slot or a line's place; nobody asks for explanations most of the
// time, and then the pointer is null and the views do nothing more than test
// it.  The views take a record, not the session, which is why the pointer
// is the thread's rather than the session's: each thread computes one
// return at a time, and the batch runs one return per thread.
#pragma once
#include <cstdint>
#include <string_view>

#include "ny94/fields.h"

namespace ny94::model {

class Recorder {
 public:
  virtual ~Recorder() = default;
  // A named field of `record` (the main return record, the work area or a
  // record of the memory block).
  virtual void read(const uint8_t* record, fields::Field f) = 0;
  virtual void wrote(const uint8_t* record, fields::Field f) = 0;
  // A guarded line the computation left as it was.
  virtual void kept(const uint8_t* record, fields::Field f) = 0;
  // A 32-bit value read or stored by its place: a line's bound place (a copy
  // posting its total to the line it hangs on) or a slot.
  virtual void read_at(const uint8_t* place) = 0;
  virtual void wrote_at(const uint8_t* place) = 0;
  // Posting-area and scratch slots, by position.
  virtual void read_slot(int position) = 0;
  virtual void wrote_slot(int position) = 0;
  // How the next line written is found, in words ("Schedule S1 ...").
  virtual void rule(std::string_view words) = 0;
};

namespace detail {
inline thread_local Recorder* t_recorder = nullptr;
}

inline Recorder* recorder() { return detail::t_recorder; }

// Records the computations of this thread while it lives.
class Recording {
 public:
  explicit Recording(Recorder& r) : previous_(detail::t_recorder) { detail::t_recorder = &r; }
  ~Recording() { detail::t_recorder = previous_; }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

 private:
  Recorder* previous_;
};

}  // namespace ny94::model
