#include "shell/consistency_stop.h"

#include <cstdio>
#include <cstdlib>

#include "model/consistency_check.h"

namespace ny94::shell {

int stop_on_consistency_check(const std::function<int()>& body, const std::function<void()>& restore) {
  try {
    return body();
  } catch (const model::ConsistencyCheck& check) {
    if (restore) restore();
    std::fprintf(stderr, "%s\n", check.what());
    std::fputs("abnormal program termination\n", stderr);
    std::fflush(stderr);
    std::_Exit(kAbnormalTermination);
  }
}

}  // namespace ny94::shell
