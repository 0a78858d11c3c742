// ny94tool build IN.json OUT.NY4: a return file from the JSON `dump` prints.
#pragma once

namespace ny94::tool {

int build_command(int argc, const char* const* argv);

}  // namespace ny94::tool
