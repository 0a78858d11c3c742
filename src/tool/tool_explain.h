// ny94tool explain FILE.NY4 FORM[#COPY].NAME [--json] [--depth N]: how a
// line's amount is computed, and from which lines.
#pragma once

namespace ny94::tool {

int explain_command(int argc, const char* const* argv);

}  // namespace ny94::tool
