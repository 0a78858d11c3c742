// ny94tool set FILE.NY4 ASSIGNMENT... [--save OUT.NY4] [--override]: named
// lines typed in as form entry takes them, the return recalculated and
// printed as JSON.
#pragma once

namespace ny94::tool {

int set_command(int argc, const char* const* argv);

}  // namespace ny94::tool
