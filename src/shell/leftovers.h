// The temporary files of runs that were killed: the temp work file
// ("TEMP!.S94", holding a client's figures), the options file being written
// ("VO94.OP$") and returns being saved or copied ("NAME.$$$" in the data
// directory).  They are removed at start when no other run of the program
// uses its directory (platform/instance_lock.h); only these names, never
// another program's files.
#pragma once

namespace ny94::shell {

struct Program;

void remove_leftovers(Program& p);

}  // namespace ny94::shell
