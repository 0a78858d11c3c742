// The previews in docs/screens are what reviewers read; they must show the
// screens as built.  Regenerate them with scripts/preview-screens.sh.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string run(const std::string& command, int& status) {
  std::string out;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    status = -1;
    return out;
  }
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  status = pclose(pipe);
  return out;
}

std::string without_trailing_blanks(const std::string& text) {
  std::stringstream in(text);
  std::string line, out;
  while (std::getline(in, line)) {
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  }
  return out;
}

TEST(DataFilesPreviews, DocsShowEveryPageOfEveryFormAsBuilt) {
  const std::string tool = NY94DATA_EXE;
  const std::string screens = std::string(NY94_PROGRAM_DIR) + "/VO94.S94";
  for (int form = 1; form <= 26; ++form) {
    char name[64];
    std::snprintf(name, sizeof name, "/docs/screens/form%02d.txt", form);
    std::ifstream in(std::string(NY94_SOURCE_DIR) + name);
    ASSERT_TRUE(in) << name << " is missing: run scripts/preview-screens.sh";
    std::stringstream checked_in;
    checked_in << in.rdbuf();
    std::string expected;
    for (int page = 1;; ++page) {
      int status = 0;
      const std::string text = run(tool + " preview " + screens + " " + std::to_string(form) + " " +
                                       std::to_string(page) + " 2>/dev/null",
                                   status);
      if (status != 0) break;
      expected += "--- form " + std::to_string(form) + " page " + std::to_string(page) + " ---\n" + text;
    }
    EXPECT_FALSE(expected.empty()) << "form " << form << " has no pages";
    EXPECT_EQ(checked_in.str(), without_trailing_blanks(expected))
        << name << " is out of date: run scripts/preview-screens.sh";
  }
}

}  // namespace
