// The data compiler: every source under data/ into the delivered data files
// and the generated field header.
#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "delivery.h"
#include "diagnostics.h"

namespace ny94::data {

struct SourceFile {
  std::string path;      // inside the data directory: "screens/form01_it201.scr"
  std::string shown;     // as errors name it
  std::string text;
};

struct BuildOutput {
  std::vector<std::pair<std::string, std::string>> files;  // program file name, contents
  std::string fields_header;
};

// Reads every file under the data directory, in path order.
bool read_sources(const std::filesystem::path& data_dir, std::vector<SourceFile>& out, Diagnostics& d);

// Compiles a complete set of sources: the catalogue, a screen for each of
// forms 1 to 26, the four menu screen files and the completion lists.
bool compile_sources(const std::vector<SourceFile>& sources, BuildOutput& out, Diagnostics& d);

// Delivers the data files into the program directory (files the preparer
// changed there stay, see delivery.h) and writes the header (only when its
// text changed, so that a data change that leaves the fields alone rebuilds
// nothing).
bool write_outputs(const BuildOutput& out, const std::filesystem::path& program_dir,
                   const std::filesystem::path& header, Diagnostics& d, DeliveryReport& report);

}  // namespace ny94::data
