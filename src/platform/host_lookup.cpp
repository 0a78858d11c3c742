#include "platform/host_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include "platform/dospath.h"

namespace ny94::platform {
namespace {

// Enough for every directory a run works in; past it the oldest knowledge
// is simply read again.
constexpr size_t kMaxDirectories = 256;
constexpr size_t kMaxListings = 32;

std::string join(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
}

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

const HostLookup::Listing* HostLookup::listing(const std::string& dir) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
  auto it = listings_.find(dir);
  if (it != listings_.end() && same_time(it->second.changed, st.st_mtim)) return &it->second;
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return nullptr;
  if (it == listings_.end()) {
    if (listings_.size() >= kMaxListings) listings_.clear();
    it = listings_.emplace(dir, Listing{}).first;
  }
  Listing& l = it->second;
  l.changed = st.st_mtim;
  l.names.clear();
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name != "." && name != "..") l.names.emplace_back(name);
  }
  ::closedir(d);
  return &l;
}

std::optional<std::string> HostLookup::entry(const std::string& dir, const std::string& name) {
  struct stat st {};
  if (::lstat(join(dir, name).c_str(), &st) == 0) return name;
  const Listing* l = listing(dir);
  if (l == nullptr) return std::nullopt;
  const std::string* best = nullptr;
  for (const std::string& candidate : l->names) {
    if (dos_equal(candidate, name) && (!best || candidate < *best)) best = &candidate;
  }
  if (best == nullptr) return std::nullopt;
  return *best;
}

const std::string* HostLookup::directory(const std::string& key) const {
  const auto it = directories_.find(key);
  return it == directories_.end() ? nullptr : &it->second;
}

void HostLookup::remember_directory(const std::string& key, const std::string& host) {
  if (directories_.size() >= kMaxDirectories) directories_.clear();
  directories_[key] = host;
}

}  // namespace ny94::platform
