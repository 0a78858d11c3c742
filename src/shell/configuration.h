// The system configuration screens and the companion programs: the other
// programs of the package, each in a directory named by its two-letter code
// and "94", started in this one's place.
#pragma once
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace ny94::shell {

struct Program;

// The federal module's program file (its code is settings::kFederalCode).
constexpr std::string_view kFederalProgram = "TAX94.EXE";
// The package's own installation of the federal module.
constexpr std::string_view kFederalInstallation = "C:\\KELVOR94\\TAX94.EXE";
// The two other-state programs the package installs in C:\ + code + "94"
// when no directory of their own is set up.
constexpr std::array<std::string_view, 2> kInstalledCompanionCodes = {"NJ", "CT"};

// Moves the temp work file (open, or on disk between uses) to the new temp
// work directory and makes the new path current: 1 done or nothing to move;
// 0 when the new file cannot be made, and the old one stays in use (the
// message has been shown).
int move_temp_work_file(Program& p, const std::string& new_dir);

// Copies the whole of `from` into `to` (both open, `to` at its start):
// true when every byte was written.
bool copy_contents(std::FILE* from, std::FILE* to);

// Replaces this program by the companion program `code` of directory `dir`
// (returns only when that failed, after message 17 or 4; the return in
// memory is still usable then).
void start_companion(Program& p, const std::string& dir, const std::string& code);

// The configuration's four screens.
void directories_screen(Program& p);
void colours_screen(Program& p);
void preparer_screen(Program& p);
void title_code_screen(Program& p);

}  // namespace ny94::shell
