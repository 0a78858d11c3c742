#include "help/audit.h"

#include <cstdio>

#include "help/help_text.h"
#include "help/message_file.h"
#include "help/viewer.h"
#include "platform/safe_file.h"
#include "recalc/recalc.h"
#include "screen/screenfile.h"

namespace ny94::help {

namespace {

void switch_menus(model::Session& f, const char* file) {
  f.ui.menu_file = file;
  f.screen.forms[0].copies = 0;  // the menus of the other file must be read again
  screen::load_screen(f.screen, 0);
}

}  // namespace

std::string report_bytes(platform::Drives& drives, const std::vector<std::string>& codes) {
  std::string report;
  for (const std::string& code : codes) write_message(drives, report, code, "");
  if (report.empty()) {
    report.append(kNothingToReport);
    report += static_cast<char>(kLineEnd);
  }
  return report;
}

int build_report(model::Session& f) {
  const std::string host = f.machine.drives.resolve(std::string(kAuditReportFile));
  if (host.empty()) return 0;
  const std::string bytes = report_bytes(f.machine.drives, failed_checks(f));
  // The report names the client's figures: readable by its owner only.
  std::string error;
  return platform::replace_file(host, bytes, error, 0600) ? 1 : 0;
}

void audit_report(model::Session& f) {
  switch_menus(f, "NYSCRN3.S94");
  recalc::recalc_all(f);
  if (build_report(f)) {
    HelpText text;
    if (load_text(f, 0, kAuditReportFile, text)) view_text(f, text, 1);
  }
  switch_menus(f, "NYSCRN1.S94");
  f.machine.drives.remove(std::string(kAuditReportFile));
}

}  // namespace ny94::help
