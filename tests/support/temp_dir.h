// A fresh directory under the system's temp directory, removed afterwards.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

namespace ny94::test {

class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("ny94-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// For death tests: the child process ends without running destructors, so
// the temp directories it makes would stay.  While this lives, they are made
// inside a directory of the parent's, which the parent removes.
class ChildTempDirs {
 public:
  ChildTempDirs() {
    if (const char* old = ::getenv("TMPDIR")) old_ = old;
    ::setenv("TMPDIR", dir_.str().c_str(), 1);
  }
  ~ChildTempDirs() {
    if (old_) {
      ::setenv("TMPDIR", old_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }
  ChildTempDirs(const ChildTempDirs&) = delete;
  ChildTempDirs& operator=(const ChildTempDirs&) = delete;

 private:
  TempDir dir_;
  std::optional<std::string> old_;
};

}  // namespace ny94::test
