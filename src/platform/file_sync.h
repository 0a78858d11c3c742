// Making a renamed file durable.
#pragma once
#include <string>

namespace ny94::platform {

// The directory entry of a renamed file is only durable once its directory
// is synced; this syncs the directory that holds the host path.
void sync_directory_of(const std::string& host_path);

}  // namespace ny94::platform
