// ny94tool federal IN.json OUT.R94: a federal return file from federal
// figures named as docs/federal-file.md names them; ny94tool import
// RETURN.NY4 FED.R94 [--save OUT.NY4] [--form it201|it200|it203]: the
// federal import and the recalculation without a screen.
#pragma once
#include <string>

namespace ny94::tool {

// True for the commands of this file: "federal" and "import".
bool is_federal_command(const char* name);
int run_federal_command(int argc, const char* const* argv);

// The federal return file's bytes from the JSON text; empty with `error`
// set when the document is refused.
std::string federal_file_from_json(const std::string& json, std::string& error);

}  // namespace ny94::tool
