#include "platform/drives.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "base/text_trim.h"
#include "platform/dospath.h"

namespace ny94::platform {

namespace {

namespace fs = std::filesystem;

// The most DOS reports for a drive, whatever its real size.
constexpr uint64_t kDosSpaceLimit = 2147418112;

struct Mapping {
  std::array<std::string, 26> mounts{};
  bool malformed = false;
};

// Absolute, without "." or ".." and without a trailing slash (except "/").
std::string normal_host(std::string_view path) {
  fs::path p{std::string(path)};
  if (p.is_relative()) {
    std::error_code ec;
    fs::path absolute = fs::absolute(p, ec);
    if (!ec) p = absolute;
  }
  std::string text = p.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

Mapping parse_mapping(std::string_view text) {
  Mapping m;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view entry = base::trim_blanks(text.substr(start, end - start));
    start = end + 1;
    if (entry.empty()) continue;
    const size_t eq = entry.find('=');
    const std::string_view letter = eq == std::string_view::npos ? entry : base::trim_blanks(entry.substr(0, eq));
    const int drive = letter.size() == 1 ? drive_of_letter(letter[0]) : -1;
    const std::string_view target = eq == std::string_view::npos ? std::string_view{} : base::trim_blanks(entry.substr(eq + 1));
    if (drive < 0 || target.empty()) {
      m.malformed = true;
      continue;
    }
    m.mounts[drive] = normal_host(target);
  }
  if (m.mounts[2].empty()) m.mounts[2] = "/";
  return m;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string joined(const std::vector<std::string>& parts, char separator) {
  std::string out;
  for (const auto& part : parts) {
    if (!out.empty()) out += separator;
    out += part;
  }
  return out;
}

std::string join(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
}

bool is_dir(const std::string& host) {
  struct stat st {};
  return ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool entry_exists(const std::string& host) {
  struct stat st {};
  return ::lstat(host.c_str(), &st) == 0;
}

// The components of host below mount (both in normal form), or nothing when
// the mount does not hold it.
std::optional<std::vector<std::string>> below(const std::string& mount, const std::string& host) {
  if (mount != "/") {
    if (host.compare(0, mount.size(), mount) != 0) return std::nullopt;
    if (host.size() > mount.size() && host[mount.size()] != '/') return std::nullopt;
  } else if (host.empty() || host.front() != '/') {
    return std::nullopt;
  }
  return split(std::string_view(host).substr(mount == "/" ? 0 : mount.size()), '/');
}

std::string canonical_or_same(const std::string& host) {
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(fs::path(host), ec);
  return ec ? host : normal_host(canonical.string());
}

void note_failure(uint8_t& critical_error) {
  if (errno == EROFS) critical_error = kErrWriteProtect;
}

// fopen, except that a file opened only for reading is opened without
// blocking and must be a regular file: a FIFO or a device in the place of
// a program or data file would hang the program or read without end.
std::FILE* open_host(const std::string& host, const std::string& host_mode) {
  if (host_mode.find('+') != std::string::npos || host_mode.front() != 'r') return std::fopen(host.c_str(), host_mode.c_str());
  const int fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = ::fdopen(fd, "r");
  if (!file) ::close(fd);
  return file;
}

int64_t statvfs_space(const std::string& mount, bool total) {
  struct statvfs vfs {};
  if (::statvfs(mount.c_str(), &vfs) != 0) return -1;
  const uint64_t blocks = total ? vfs.f_blocks : vfs.f_bavail;
  const uint64_t bytes = blocks * static_cast<uint64_t>(vfs.f_frsize);
  return static_cast<int64_t>(std::min(bytes, kDosSpaceLimit));
}

}  // namespace

Drives::Drives(std::string_view mapping) : mounts_(parse_mapping(mapping).mounts) {
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  if (ec || mounts_[2].empty()) return;
  auto inside = below(mounts_[2], normal_host(cwd.string()));
  if (!inside) inside = below(canonical_or_same(mounts_[2]), canonical_or_same(cwd.string()));
  if (inside) current_dirs_[2] = joined(*inside, '\\');
}

Drives Drives::from_environment() {
  const char* text = std::getenv("NY94_DRIVES");
  const std::string_view mapping = text != nullptr ? text : "";
  if (parse_mapping(mapping).malformed) {
    std::fprintf(stderr, "ny94: NY94_DRIVES: skipping malformed entries in \"%s\" (expected LETTER=DIRECTORY;...)\n",
                 text);
  }
  return Drives(mapping);
}

const std::string& Drives::mount(int drive) const {
  static const std::string kUnmapped;
  return (drive >= 0 && drive < 26) ? mounts_[drive] : kUnmapped;
}

bool Drives::ready(int drive) {
  if (!mapped(drive) || !is_dir(mounts_[drive])) {
    last_critical_error = kErrDriveNotReady;
    return false;
  }
  return true;
}

Drives::Absolute Drives::absolute(std::string_view dos_path) const {
  const DosPath path = parse_dos_path(dos_path);
  Absolute out;
  out.drive = path.drive < 0 ? current_drive_ : path.drive;
  if (out.drive < 0 || out.drive >= 26) {
    out.drive = -1;
    return out;
  }
  if (!path.absolute) out.names = split(current_dirs_[out.drive], '\\');
  for (const auto& component : path.components) {
    if (component == ".") continue;
    if (component == "..") {
      if (!out.names.empty()) out.names.pop_back();  // the root's parent is the root
      continue;
    }
    out.names.push_back(component);
  }
  return out;
}

std::optional<Drives::Located> Drives::locate(std::string_view dos_path) {
  const Absolute path = absolute(dos_path);
  const int drive = path.drive;
  const std::vector<std::string>& names = path.names;
  if (!mapped(drive) || names.empty()) {
    if (!ready(drive)) return std::nullopt;
    return Located{drive, {}, mounts_[drive]};
  }
  const std::string& mount = mounts_[drive];
  auto located_at = [&](std::string host) {
    const size_t skip = mount == "/" ? 0 : mount.size();
    return Located{drive, split(std::string_view(host).substr(skip), '/'), std::move(host)};
  };
  // Keys of the directories on the way: "C\WORK", "C\WORK\NY94" ...
  std::vector<std::string> keys(names.size());
  std::string key(1, static_cast<char>('A' + drive));
  for (size_t i = 0; i < names.size(); ++i) keys[i] = key += "\\" + dos_upper(names[i]);

  // A directory found before (the program's own, above all) is where it
  // was, unless it has gone.
  if (const std::string* known = lookup_.directory(keys.back()); known && is_dir(*known)) return located_at(*known);
  // From the deepest directory found before; the name itself is taken as
  // spelled when it exists there.
  size_t start = 0;
  std::string host = mount;
  for (size_t i = names.size() - 1; i-- > 0;) {
    if (const std::string* known = lookup_.directory(keys[i])) {
      host = *known;
      start = i + 1;
      break;
    }
  }
  struct stat st {};
  if (start + 1 == names.size()) {
    const std::string direct = join(host, names.back());
    if (::lstat(direct.c_str(), &st) == 0) return located_at(direct);
  } else if (start == 0) {
    // Every component as spelled: one look at the disk when they all exist.
    std::string direct = mount;
    for (const auto& name : names) direct = join(direct, name);
    if (::stat(direct.c_str(), &st) == 0) return located_at(direct);
  }
  if (start > 0 && !is_dir(host)) {
    lookup_.forget_directories();
    start = 0;
    host = mount;
  }
  if (start == 0 && !ready(drive)) return std::nullopt;
  for (size_t i = start; i < names.size(); ++i) {
    const bool last = i + 1 == names.size();
    const auto found = lookup_.entry(host, names[i]);
    std::string next = join(host, found ? *found : dos_upper(names[i]));
    if (!last && (!found || !is_dir(next))) return std::nullopt;
    host = std::move(next);
    if (!last) lookup_.remember_directory(keys[i], host);
  }
  return located_at(std::move(host));
}

int Drives::select_drive(int drive) {
  if (!ready(drive)) return 0;
  current_drive_ = drive;
  return 1;
}

std::string Drives::current_directory(int drive) const {
  if (drive < 0 || drive >= 26) return "";
  return std::string(1, static_cast<char>('A' + drive)) + ":\\" + dos_upper(current_dirs_[drive]);
}

int Drives::change_directory(std::string_view dos_path) {
  const auto located = locate(dos_path);
  if (!located || !is_dir(located->host)) return 0;
  current_dirs_[located->drive] = joined(located->components, '\\');
  return 1;
}

Drives::Below Drives::below_mount(std::string_view host_path) const {
  Below found;
  if (host_path.empty()) return found;
  auto best_of = [this, &found](const std::string& host, bool canonical) {
    for (int d = 0; d < 26; ++d) {
      if (mounts_[d].empty()) continue;
      const std::string mount = canonical ? canonical_or_same(mounts_[d]) : mounts_[d];
      auto inside = below(mount, host);
      if (inside && (found.drive < 0 || mount.size() > found.mount.size())) {
        found.drive = d;
        found.mount = mount;
        found.components = std::move(*inside);
      }
    }
    return found.drive >= 0;
  };
  const std::string host = normal_host(host_path);
  if (!best_of(host, false)) best_of(canonical_or_same(host), true);
  return found;
}

std::string Drives::dos_text(const Below& b) {
  if (b.drive < 0) return "";
  return std::string(1, static_cast<char>('A' + b.drive)) + ":\\" + dos_upper(joined(b.components, '\\'));
}

std::string Drives::dos_path_of(std::string_view host_path) const { return dos_text(below_mount(host_path)); }

std::string Drives::dos_path_of_known(std::string_view host_path) {
  const Below b = below_mount(host_path);
  if (b.drive < 0) return "";
  std::string key(1, static_cast<char>('A' + b.drive));
  std::string host = b.mount;
  for (size_t i = 0; i + 1 < b.components.size(); ++i) {
    key += "\\" + dos_upper(b.components[i]);
    host = join(host, b.components[i]);
    lookup_.remember_directory(key, host);
  }
  return dos_text(b);
}

std::string Drives::resolve(std::string_view dos_path) {
  const auto located = locate(dos_path);
  return located ? located->host : std::string();
}

std::string Drives::opened_key(const Absolute& path) {
  std::string key(1, static_cast<char>('A' + path.drive));
  for (const auto& name : path.names) key += "\\" + dos_upper(name);
  return key;
}

std::FILE* Drives::reopen(const std::string& key, const char* host_mode) {
  for (auto it = opened_.begin(); it != opened_.end(); ++it) {
    if (it->key != key) continue;
    std::FILE* file = open_host(it->host, host_mode);
    struct stat st {};
    if (file != nullptr && ::fstat(fileno(file), &st) == 0 && !S_ISDIR(st.st_mode)) return file;
    if (file != nullptr) std::fclose(file);
    opened_.erase(it);  // moved, removed or replaced: match it again
    return nullptr;
  }
  return nullptr;
}

void Drives::remember_opened(std::string key, std::string host) {
  constexpr size_t kRemembered = 16;
  if (opened_.size() >= kRemembered) opened_.erase(opened_.begin());
  opened_.push_back({std::move(key), std::move(host)});
}

std::FILE* Drives::open(std::string_view dos_path, const char* mode) {
  // DOS text mode would translate line ends; the program's files are all
  // read and written byte for byte, so every stream is binary.
  std::string host_mode;
  for (const char* c = mode != nullptr ? mode : "r"; *c != '\0'; ++c) {
    if (*c != 'b' && *c != 't') host_mode += *c;
  }
  host_mode += "be";  // and never inherited by a companion program
  // Only modes that never create a file take the remembered path: a
  // created file must get the spelling that matching gives it now.
  const bool reading = host_mode.front() == 'r';
  std::string key;
  if (reading) {
    const Absolute path = absolute(dos_path);
    if (path.drive >= 0 && mapped(path.drive)) {
      key = opened_key(path);
      if (std::FILE* file = reopen(key, host_mode.c_str())) return file;
    }
  }
  const auto located = locate(dos_path);
  if (!located) return nullptr;
  std::FILE* file = open_host(located->host, host_mode);
  if (file == nullptr) {
    if (errno != EISDIR) note_failure(last_critical_error);
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fileno(file), &st) != 0 || S_ISDIR(st.st_mode)) {
    std::fclose(file);
    return nullptr;
  }
  if (!key.empty()) remember_opened(std::move(key), located->host);
  return file;
}

std::FILE* Drives::create_private(std::string_view dos_path) {
  std::FILE* file = open(dos_path, "w+b");
  if (file) ::fchmod(fileno(file), 0600);
  return file;
}

std::string Drives::as_spelled(std::string_view dos_path) const {
  const Absolute path = absolute(dos_path);
  if (path.drive < 0 || !mapped(path.drive) || path.names.empty()) return "";
  // From the deepest directory found before, the rest as spelled.
  std::string key(1, static_cast<char>('A' + path.drive));
  std::string host = mounts_[path.drive];
  size_t start = 0;
  for (size_t i = 0; i + 1 < path.names.size(); ++i) {
    key += "\\" + dos_upper(path.names[i]);
    if (const std::string* known = lookup_.directory(key)) {
      host = *known;
      start = i + 1;
    }
  }
  for (size_t i = start; i < path.names.size(); ++i) host = join(host, path.names[i]);
  return host;
}

std::FILE* Drives::open_as_spelled(std::string_view dos_path) const {
  const std::string host = as_spelled(dos_path);
  struct stat st {};
  if (host.empty() || ::stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  return std::fopen(host.c_str(), "rbe");
}

bool Drives::exists(std::string_view dos_path) {
  const auto located = locate(dos_path);
  return located && entry_exists(located->host);
}

bool Drives::is_directory(std::string_view dos_path) {
  const auto located = locate(dos_path);
  return located && is_dir(located->host);
}

int Drives::remove(std::string_view dos_path) {
  forget_opened();
  lookup_.forget_directories();
  const auto located = locate(dos_path);
  if (!located || !entry_exists(located->host) || is_dir(located->host)) return 0;
  if (::unlink(located->host.c_str()) != 0) {
    note_failure(last_critical_error);
    return 0;
  }
  return 1;
}

int Drives::rename(std::string_view from, std::string_view to) {
  forget_opened();
  lookup_.forget_directories();
  const auto source = locate(from);
  if (!source || !entry_exists(source->host)) return 0;
  const auto target = locate(to);
  // As on DOS: never across drives, never over an existing name.
  if (!target || target->drive != source->drive || entry_exists(target->host)) return 0;
  if (::rename(source->host.c_str(), target->host.c_str()) != 0) {
    note_failure(last_critical_error);
    return 0;
  }
  return 1;
}

int Drives::make_directory(std::string_view dos_path) {
  forget_opened();
  const auto located = locate(dos_path);
  if (!located) return 0;
  if (::mkdir(located->host.c_str(), 0777) != 0) {
    note_failure(last_critical_error);
    return 0;
  }
  return 1;
}

int Drives::find_first(std::string_view dos_pattern, uint8_t attributes, FindData& data) {
  data = FindData{};
  data.wanted_attributes = attributes;
  const size_t prefix =
      (dos_pattern.size() >= 2 && dos_pattern[1] == ':' && drive_of_letter(dos_pattern[0]) >= 0) ? 2 : 0;
  size_t cut = dos_pattern.find_last_of("\\/");
  cut = (cut == std::string_view::npos || cut < prefix) ? prefix : cut + 1;
  data.pattern = std::string(dos_pattern.substr(cut));
  if (data.pattern.empty()) return 0;
  const auto dir = locate(dos_pattern.substr(0, cut));
  if (!dir || !is_dir(dir->host)) return 0;
  data.host_dir = dir->host;

  DIR* d = ::opendir(data.host_dir.c_str());
  if (d == nullptr) return 0;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (dos_name_valid(name) && dos_wildcard_match(data.pattern, name)) data.entries.emplace_back(name);
  }
  ::closedir(d);
  // A stable order, and each DOS name once: when names differ only by case
  // the upper-case one (the one the program's own paths resolve to) stays.
  auto key = [](const std::string& name) {
    const std::string upper = dos_upper(name);
    return std::make_tuple(upper, upper != name, name);
  };
  std::sort(data.entries.begin(), data.entries.end(),
            [&key](const std::string& a, const std::string& b) { return key(a) < key(b); });
  data.entries.erase(std::unique(data.entries.begin(), data.entries.end(),
                                 [](const std::string& a, const std::string& b) { return dos_equal(a, b); }),
                     data.entries.end());
  return find_next(data);
}

int Drives::find_next(FindData& data) {
  while (data.next < data.entries.size()) {
    const std::string& name = data.entries[data.next++];
    struct stat st {};
    if (::stat(join(data.host_dir, name).c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      if ((data.wanted_attributes & kAttrDirectory) == 0) continue;
      data.attributes = kAttrDirectory;
    } else if (S_ISREG(st.st_mode)) {
      data.attributes = kAttrArchive;
    } else {
      continue;  // devices, sockets and pipes have no place in a DOS listing
    }
    data.name = dos_upper(name);
    const DosStamp stamp = dos_stamp(st.st_mtime);
    data.dos_date = stamp.date;
    data.dos_time = stamp.time;
    const uint64_t size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);  // DOS sizes no directory
    data.size = static_cast<uint32_t>(std::min<uint64_t>(size, UINT32_MAX));
    return 1;
  }
  return 0;
}

int64_t Drives::free_space(char letter) {
  const int drive = drive_of_letter(letter);
  return ready(drive) ? statvfs_space(mounts_[drive], false) : -1;
}

int64_t Drives::total_space(char letter) {
  const int drive = drive_of_letter(letter);
  return ready(drive) ? statvfs_space(mounts_[drive], true) : -1;
}

}  // namespace ny94::platform
