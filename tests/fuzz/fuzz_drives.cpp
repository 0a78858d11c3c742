// The drive mapping (NY94_DRIVES) on arbitrary text: any mapping makes a
// set of drives that names and resolves paths without fault, and a drive
// it maps is a host directory path.
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/drives.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view mapping(reinterpret_cast<const char*>(data), size);
  ny94::platform::Drives drives(mapping);
  for (int d = 0; d < 26; ++d) {
    if (drives.mapped(d) && drives.mount(d).empty()) std::abort();
  }
  (void)drives.dos_path_of("/tmp/NY94/VO94.OPT");
  (void)drives.current_directory(2);
  (void)drives.resolve("A:\\X.NY4");
  return 0;
}
