// Every include of the sources against the layer table of
// docs/foundation.md: a file may include its own layer and the layers below,
// never one above, and every folder of src/ stands in the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace ny94::test {
namespace {

namespace fs = std::filesystem;

using LayerTable = std::map<std::string, int>;  // folder below src/ (or "ny94") -> layer

// The rows between the table's markers: the folders of each row, in
// backticks, stand in that row's layer.
LayerTable read_layer_table(const std::string& doc) {
  LayerTable table;
  const size_t begin = doc.find("<!-- layers:");
  const size_t end = doc.find("<!-- end of layers -->");
  if (begin == std::string::npos || end == std::string::npos) return table;
  std::istringstream rows(doc.substr(begin, end - begin));
  const std::regex folder("`(?:src/)?([a-z0-9_]+)/`");
  std::string row;
  int layer = -1;
  while (std::getline(rows, row)) {
    if (row.find("| ") == std::string::npos || row.find("---") != std::string::npos) continue;
    if (row.find("| layer ") != std::string::npos) continue;  // the heading
    ++layer;
    // Only the folders column: the second cell.
    const size_t first = row.find('|', row.find('|') + 1);
    const size_t second = row.find('|', first + 1);
    const std::string cell = row.substr(first, second - first);
    for (std::sregex_iterator m(cell.begin(), cell.end(), folder), none; m != none; ++m) table[(*m)[1]] = layer;
  }
  return table;
}

struct Finding {
  std::string where;  // file:line
  std::string what;
};

// What is wrong with the includes of one source file, `path` relative to
// src/ ("model/copies.cpp").
std::vector<Finding> check_includes(const LayerTable& table, const std::string& path, const std::string& text) {
  std::vector<Finding> findings;
  const std::string own = path.substr(0, path.find('/'));
  const auto layer_of = table.find(own);
  if (layer_of == table.end()) {
    findings.push_back({path, "folder " + own + " is not in the layer table"});
    return findings;
  }
  const std::regex include(R"(^\s*#\s*include\s+"([a-z0-9_]+)/[^"]+")");
  std::istringstream lines(text);
  std::string line;
  for (int n = 1; std::getline(lines, line); ++n) {
    std::smatch m;
    if (!std::regex_search(line, m, include)) continue;
    const std::string where = path + ":" + std::to_string(n);
    const auto target = table.find(m[1]);
    if (target == table.end()) {
      findings.push_back({where, "includes " + m[1].str() + "/, which is not in the layer table"});
    } else if (target->second > layer_of->second) {
      findings.push_back({where, own + " (layer " + std::to_string(layer_of->second) + ") includes " + m[1].str() +
                                     "/ (layer " + std::to_string(target->second) + ")"});
    }
  }
  return findings;
}

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

LayerTable documented_table() {
  return read_layer_table(read_text(fs::path(NY94_SOURCE_DIR) / "docs" / "foundation.md"));
}

TEST(Layers, TheTableNamesTheLayersFromTheFloorUp) {
  const LayerTable table = documented_table();
  ASSERT_FALSE(table.empty()) << "no layer table in docs/foundation.md";
  EXPECT_EQ(table.at("base"), 0);
  EXPECT_EQ(table.at("ny94"), 0);
  EXPECT_LT(table.at("platform"), table.at("screen"));
  EXPECT_LT(table.at("model"), table.at("recalc"));
  EXPECT_LT(table.at("recalc"), table.at("print"));
  EXPECT_EQ(table.at("print"), table.at("import"));
  EXPECT_LT(table.at("import"), table.at("forms"));
  EXPECT_LT(table.at("shell"), table.at("tool"));
}

TEST(Layers, EveryIncludePointsDownOrStaysInItsLayer) {
  const LayerTable table = documented_table();
  ASSERT_FALSE(table.empty());
  const fs::path src = fs::path(NY94_SOURCE_DIR) / "src";
  size_t files = 0;
  std::vector<Finding> findings;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    ++files;
    const std::string path = fs::relative(entry.path(), src).generic_string();
    for (Finding& f : check_includes(table, path, read_text(entry.path()))) findings.push_back(std::move(f));
  }
  EXPECT_GT(files, 0u);
  for (const Finding& f : findings) ADD_FAILURE() << f.where << ": " << f.what;
}

// The check itself: an include planted upwards, one of a folder the table
// does not know and a file outside the table's folders are found; includes
// down, sideways and of the standard library are not.
TEST(Layers, APlantedUpwardIncludeIsFound) {
  const LayerTable table = documented_table();
  ASSERT_FALSE(table.empty());
  struct Case {
    const char* path;
    const char* text;
    size_t findings;
  };
  const Case cases[] = {
      {"model/copies.cpp", "#include \"forms/form_entry.h\"\n", 1},
      {"recalc/it201.cpp", "#include <string>\n  #  include \"shell/program.h\"\n", 1},
      {"platform/drives.cpp", "#include \"screen/text.h\"\n", 1},
      {"model/copies.cpp", "#include \"gadgets/thing.h\"\n", 1},
      {"gadgets/thing.cpp", "#include \"base/forms.h\"\n", 1},
      {"print/form_printer.cpp", "#include \"base/layout_codes.h\"\n#include \"letters/build.h\"\n#include \"model/copies.h\"\n", 0},
      {"tool/batch.cpp", "#include \"shell/program.h\"\n#include <vector>\n// #include \"app/x.h\" is not code\n", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(check_includes(table, c.path, c.text).size(), c.findings) << c.path << ": " << c.text;
  }
}

}  // namespace
}  // namespace ny94::test
