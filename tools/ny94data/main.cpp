// Placeholder until the data compiler lands: writes an empty field header.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <filesystem>

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "build") == 0) {
    std::filesystem::create_directories(std::filesystem::path(argv[4]).parent_path());
    std::ofstream(argv[4]) << "#pragma once\n";
    return 0;
  }
  std::fprintf(stderr, "usage: ny94data build DATA_DIR PROGRAM_DIR FIELDS_HEADER\n");
  return 2;
}
