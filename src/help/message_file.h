// The explanatory messages of VO94.MSG: a header line "#" + code, then the
// message's lines of packed text up to the next "#" line.
#pragma once
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"

namespace ny94::help {

constexpr std::string_view kMessageFile = "VO94.MSG";
constexpr std::string_view kMessageFileMissing = "MESSAGE FILE NOT FOUND. RE-INSTALL ON HARD DRIVE";

// The lines of message `code` in an open message file; nullopt when no
// header names it.
std::optional<std::vector<std::string>> find_message(std::FILE* file, std::string_view code);

// Appends message `code` to the report bytes as write message does: its
// lines (or, without a message file, the fixed notice), the detail in
// parentheses when there is one, and a line of one blank; each line ended by
// the byte 255.  True when anything was written.
bool write_message(platform::Drives& drives, std::string& report, std::string_view code, std::string_view detail);

}  // namespace ny94::help
