#include "platform/machine.h"

#include <utility>

namespace ny94::platform {

Machine Machine::from_environment(std::unique_ptr<Console> console) {
  return Machine{VideoMemory{},          std::move(console),           Drives::from_environment(),
                 Clock::from_environment(), DosMemory::from_environment(), PrinterPorts::from_environment(),
                 0};
}

}  // namespace ny94::platform
