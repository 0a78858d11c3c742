// The conversion of federal figures as JSON into a federal return file
// (ny94tool federal) on arbitrary text: a document it takes must give a
// file the import reader takes whole, and one it refuses must say why.
#include <cstdlib>
#include <string>

#include "import/federal_file.h"
#include "tool/federal_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::string bytes = ny94::tool::federal_file_from_json(text, error);
  if (bytes.empty()) {
    if (error.empty()) std::abort();
    return 0;
  }
  const ny94::import::FederalFile file = ny94::import::read_federal_file(bytes);
  if (!file.readable) std::abort();
  return 0;
}
