// Delivery into a program directory by the manifest of delivered checksums.
#include "delivery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace ny94::data {

namespace fs = std::filesystem;

namespace {

// No delivered file comes near this; a bigger one is not ours to read.
constexpr std::uintmax_t kMaxFileSize = 64u << 20;

using Manifest = std::map<std::string, std::string>;  // name -> checksum

// FNV-1a, 64 bits: enough to tell a changed file from the delivered one.
std::string checksum(const std::string& bytes) {
  uint64_t h = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, h);
  return text;
}

enum class Read { kMissing, kRead, kRefused };

Read read_regular(const fs::path& path, std::string& bytes) {
  std::error_code ec;
  const fs::file_status st = fs::symlink_status(path, ec);
  if (ec || st.type() == fs::file_type::not_found) return Read::kMissing;
  if (st.type() != fs::file_type::regular || fs::file_size(path, ec) > kMaxFileSize || ec) return Read::kRefused;
  std::ifstream file(path, std::ios::binary);
  if (!file) return Read::kRefused;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return file.bad() ? Read::kRefused : Read::kRead;
}

// A new file beside the old one, synced, then renamed over it: a crash
// leaves either the old file or the new one.
bool replace_file(const fs::path& path, const std::string& bytes, mode_t mode) {
  const std::string temp = path.string() + ".new";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool written = done == bytes.size() && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !written || std::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  const int dir = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

// Whether the directory has a manifest, and its entries.
bool read_manifest(const fs::path& dir, Manifest& manifest, bool& present, Diagnostics& d) {
  std::string text;
  const fs::path path = dir / kDeliveryManifest;
  const Read r = read_regular(path, text);
  present = r != Read::kMissing;
  if (r == Read::kMissing) return true;
  if (r == Read::kRefused) {
    d.error(path.string(), 0, "is not a readable regular file");
    return false;
  }
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const size_t space = line.find(' ');
    if (space != 16 || line.size() == 17 || line.find_first_not_of("0123456789abcdef") != 16) {
      d.error(path.string(), number, "is no line of a delivery manifest");
      return false;
    }
    manifest[line.substr(17)] = line.substr(0, 16);
  }
  return true;
}

bool write_manifest(const fs::path& dir, const Manifest& manifest) {
  std::string text =
      "# The files delivered into this directory and the checksum of each as delivered.  A build or an\n"
      "# install replaces a file only while its checksum still matches: a file changed since stays.\n";
  for (const auto& [name, sum] : manifest) text += sum + " " + name + "\n";
  return replace_file(dir / kDeliveryManifest, text, 0644);
}

}  // namespace

bool deliver(const std::vector<DeliveredFile>& files, const fs::path& dir, DeliveryReport& report, Diagnostics& d) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  Manifest manifest;
  bool have_manifest = false;
  if (!read_manifest(dir, manifest, have_manifest, d)) return false;
  bool ok = true;
  for (const DeliveredFile& f : files) {
    const fs::path path = dir / f.name;
    const std::string sum = checksum(f.bytes);
    std::string old;
    const Read r = read_regular(path, old);
    if (r == Read::kRefused) {
      d.error(path.string(), 0, "is not a regular file: left alone");
      ok = false;
      continue;
    }
    if (r == Read::kRead && old != f.bytes) {
      const auto entry = manifest.find(f.name);
      const bool as_delivered = entry != manifest.end() && entry->second == checksum(old);
      // Without a manifest the directory predates it: everything in it was delivered.
      if (have_manifest && !as_delivered) {
        report.kept.push_back(f.name);
        continue;
      }
    }
    const mode_t mode = f.executable ? 0755 : 0644;
    if (r != Read::kRead || old != f.bytes || (f.executable && ::access(path.c_str(), X_OK) != 0)) {
      if (!replace_file(path, f.bytes, mode)) {
        d.error(path.string(), 0, std::string("cannot be written: ") + std::strerror(errno));
        ok = false;
        continue;
      }
    }
    manifest[f.name] = sum;
  }
  if (!write_manifest(dir, manifest)) {
    d.error((dir / kDeliveryManifest).string(), 0, "cannot be written");
    ok = false;
  }
  return ok;
}

}  // namespace ny94::data
