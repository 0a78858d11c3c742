// The temp work file: the copies of a multi-copy form that are not in
// memory.  Each stored copy is its record followed by its line flag bytes,
// kept at the position recorded in its copy-list entry; a copy is appended
// the first time it is stored and rewritten in place after that.
#pragma once
#include <cstdint>

namespace ny94::model {

struct Session;

// Free bytes a store needs on the temp work drive.
constexpr int64_t kTempSpaceNeeded = 20000;

// 1 done; 0 failed, message 19 shown.  A failed load leaves the record and
// line flag bytes in memory as they were.
int temp_store(Session& forms, int copy_index);
int temp_load(Session& forms, int copy_index);

// Free bytes on the drive of the temp work directory; -1 when the drive
// cannot say.
int64_t temp_drive_free(Session& forms);

}  // namespace ny94::model
