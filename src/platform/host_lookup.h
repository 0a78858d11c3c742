// What the drives have learnt of the host's directories during the run: the
// directories that DOS paths led to, and the listings read to match a name
// without regard to case.  A path is resolved from the deepest directory
// found before, and a directory is listed only when a name's exact spelling
// is missing there, and listed again only when it has changed since.
#pragma once
#include <ctime>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ny94::platform {

class HostLookup {
 public:
  // The entry of host directory `dir` that the DOS name `name` means: the
  // exact spelling when it exists, otherwise the first (in byte order) of
  // the names that differ from it only by case; nothing when none does.
  std::optional<std::string> entry(const std::string& dir, const std::string& name);

  // The host directory a DOS directory key ("C\WORK\NY94", upper case) was
  // found at; null when it was not found before.
  const std::string* directory(const std::string& key) const;
  void remember_directory(const std::string& key, const std::string& host);
  // After the program renamed or removed something: the directories found
  // may have moved.
  void forget_directories() { directories_.clear(); }

 private:
  struct Listing {
    timespec changed{};
    std::vector<std::string> names;
  };
  const Listing* listing(const std::string& dir);

  std::unordered_map<std::string, std::string> directories_;
  std::unordered_map<std::string, Listing> listings_;
};

}  // namespace ny94::platform
