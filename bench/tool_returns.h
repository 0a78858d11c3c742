// The return files the tool's benchmarks and the whole-process measurements
// of docs/performance.md run on: the largest return the copy list holds
// (the main return and 150 supporting copies) and small single filers'
// returns, each with its own names and figures.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_program.h"
#include "ny94/fields.h"
#include "model/record_access.h"
#include "returns/return_file.h"

namespace ny94::bench {

// A directory of the benchmark's own under the temp directory, removed with
// all it holds at the end.
struct BenchDir {
  explicit BenchDir(const std::string& name)
      : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

// The built tool, whose directory the tool sessions of the benchmarks start in.
inline const std::string kTool = std::string(NY94_PROGRAM_DIR) + "/ny94tool";

inline bool write_bytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  return std::fclose(out) == 0 && written;
}

inline bool write_large_return(const std::filesystem::path& path) {
  BenchProgram b;
  std::vector<uint8_t> bytes;
  return b.fill_copy_list() && returns::return_file_bytes(b.forms(), bytes) && write_bytes(path, bytes);
}

// `count` small IT-201 returns R0000.NY4 ... in `dir`; their paths.
inline std::vector<std::string> write_small_returns(const std::filesystem::path& dir, int count) {
  namespace L = fields::IT201;
  BenchProgram b;
  std::vector<std::string> paths;
  if (!b.ok) return paths;
  auto& f = b.forms();
  std::vector<uint8_t> bytes;
  for (int i = 0; i < count; ++i) {
    uint8_t* m = f.screen.records.main.data();
    model::put_text(m, L::yname, "CLIENT" + std::to_string(i));
    model::put_text(m, L::lname, "SMITH");
    model::put(m, L::wages, 2000000 + 137 * i);
    model::put(m, L::interest, 5000 + i);
    model::put(m, L::state_withheld, 90000 + 11 * i);
    char name[16];
    std::snprintf(name, sizeof name, "R%04d.NY4", i);
    const std::filesystem::path path = dir / name;
    if (!returns::return_file_bytes(f, bytes) || !write_bytes(path, bytes)) return {};
    paths.push_back(path.string());
  }
  return paths;
}

}  // namespace ny94::bench
