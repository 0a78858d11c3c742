#include "screen/messages.h"

#include <array>

namespace ny94::screen {

namespace {

// Numbers 30, 38 and 47 belong to no message of this module; they show
// nothing and ring no bell.
constexpr std::string_view kFree = "0 ";

constexpr std::array<std::string_view, kMessageCount> kMessages = {
    "2Program disk not in B: or not installed",
    "1Invalid drive for temp work file",
    "1Invalid value",
    "120K of free space needed on temp work drive",
    "2Not enough memory",
    "1Diskette error (probably full)",
    "1Invalid filename",
    "1Drive for temp work disk not ready",
    "1TO drive cannot be same as FROM drive",
    "1Can't delete main form",
    "1Disk drive error",
    "1Can't write tax return to disk",
    "1First load a tax return into memory",
    "1No tax returns found on data drive/path",
    "2Printer not ready. Correct and press any key.",
    "1No supporting detail for this line",
    "1Can't support any more forms",
    "1Program not found.",
    "1Can't change control codes on HP printer",
    "1Error with temp storage file",
    "1Can't chain any more forms to this form",
    "1Not filing joint return",
    "1Max number of copies in use",
    "2Must start a new return from the main menu",
    "1Drive and/or path invalid.",
    "2Must access this form using F6 on specific line",
    "1Max number of returns listed",
    "1Supporting form cannot attach to this tax return",
    "1Error loading tax return",
    "1Entry not permitted. Supporting form present.",
    kFree,
    "2Bad date format. Enter as MM-DD-YY (04/15/94)",
    "1Can't find print driver (.DRV)",
    "1Not enough memory to convert w/i Kelvor.",
    "1Conversion program not found.",
    "2Date must be 01-01-94 or later",
    "2Date must be 01-01-95 or later",
    "1Can't open tax file",
    kFree,
    "1Can't create tax file",
    "1Print file for form not found",
    "1Sheetcraft Software not installed",
    "1Calculator result exceeds Kelvor limits",
    "1Letter must first be created",
    "1Not enough memory to link to NELCO",
    "1Electronic Filing not installed",
    "1Nelco Direct Entry not installed",
    kFree,
    "1Form 1040PC not installed",
    "0DCNs on Form 8453 were updated...",
    "1Help file must be installed on hard drive",
    "1Help not available for this topic",
    "1Ending date must be after beginning date",
    "1Print field(s) overflowed - you MUST round!",
    "0System options have been set to defaults",
    "1Use Sys Config (#4) to select Nelco or Zentrix",
    "1Can't insert...no blank lines below cursor.",
    "2Bad date format. Enter as MM-YY (03/94)",
    " ",
};

}  // namespace

std::string_view message_text(int number) {
  if (number < 0 || number >= kMessageCount) return kFree;
  return kMessages[static_cast<size_t>(number)];
}

}  // namespace ny94::screen
