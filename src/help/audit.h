// The audit report: checks of the return in memory that the recalculation
// does not make, each reported by a message of VO94.MSG.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "model/session.h"

namespace ny94::help {

constexpr std::string_view kAuditReportFile = "NYAUDIT.RPT";
constexpr std::string_view kNothingToReport = "NOTHING TO REPORT";

// The codes of the checks that fail, in the order of the report.  Looks at
// the return as it is (the caller recalculates); makes supporting records
// current as it reads them.
std::vector<std::string> failed_checks(model::Session& f);

// The report's bytes for those codes: each message's lines (byte 255 after
// each) and a blank line, or "NOTHING TO REPORT" when nothing was written.
std::string report_bytes(platform::Drives& drives, const std::vector<std::string>& codes);

// Writes NYAUDIT.RPT in the current directory; 1 written, 0 when it cannot
// be created.
int build_report(model::Session& f);

// The whole sequence of the help menu's "2": the menus of NYSCRN3.S94, the
// whole return recalculated, the report built, shown in the viewer (F2
// prints it) and deleted, the main menus back.
void audit_report(model::Session& f);

}  // namespace ny94::help
