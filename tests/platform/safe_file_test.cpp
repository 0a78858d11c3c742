#include "platform/safe_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string read_whole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// The threads of a batch replace files of one directory at once (a batch
// print writing over the PDFs of an earlier run): every replace goes
// through, each file ends with its own last bytes, and no temporary is left.
TEST(SafeFile, ThreadsReplaceFilesOfOneDirectoryAtOnce) {
  const fs::path dir = fs::path(::testing::TempDir()) / "ny94-safe-file-threads";
  fs::remove_all(dir);
  fs::create_directories(dir);
  constexpr int kThreads = 8, kRounds = 200;
  std::vector<std::string> errors(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      const std::string target = (dir / ("F" + std::to_string(t) + ".PDF")).string();
      for (int round = 0; round < kRounds && errors[t].empty(); ++round) {
        ny94::platform::SafeFile file;
        file.sync = false;
        std::string error;
        if (!file.open(target, error) || !file.write(std::to_string(t) + ":" + std::to_string(round)) ||
            !file.commit(error))
          errors[t] = "round " + std::to_string(round) + ": " + error;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(errors[t], "") << "thread " << t;
    EXPECT_EQ(read_whole(dir / ("F" + std::to_string(t) + ".PDF")), std::to_string(t) + ":" + std::to_string(kRounds - 1));
  }
  for (const auto& entry : fs::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().rfind("NY94T", 0), std::string::npos) << entry.path();
  fs::remove_all(dir);
}
