// Delivering files into a program directory without overwriting the
// preparer's work.  The directory keeps a manifest of what was delivered
// (one checksum per file); a delivered file is replaced only while it still
// holds what was delivered, so a letter section, a driver or any other file
// the preparer changed afterwards stays as the preparer left it.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "diagnostics.h"

namespace ny94::data {

// The manifest's name inside the program directory.
inline constexpr const char* kDeliveryManifest = "DELIVERY.LST";

struct DeliveredFile {
  std::string name;
  std::string bytes;
  bool executable = false;
};

struct DeliveryReport {
  std::vector<std::string> kept;  // files left alone: the preparer changed them
};

// Writes each file into the directory by the rule above and
// records the delivered checksums.  A directory without a manifest (a new
// one, or one laid out before manifests) takes every file.
bool deliver(const std::vector<DeliveredFile>& files, const std::filesystem::path& dir,
             DeliveryReport& report, Diagnostics& d);

}  // namespace ny94::data
