// Names for the numbered messages of row 24 (their texts are the screen
// layer's message table).  Every layer speaks of a message by these names;
// an operation that fails hands its number up, and whoever shows messages
// shows it.
#pragma once

namespace ny94::msg {

constexpr int kProgramDisk = 0;            // "Program disk not in B: or not installed"
constexpr int kInvalidTempDrive = 1;
constexpr int kInvalidValue = 2;
constexpr int kTempSpaceNeeded = 3;        // 20K free on the temp work drive
constexpr int kNotEnoughMemory = 4;
constexpr int kDiskFull = 5;               // "Diskette error (probably full)"
constexpr int kInvalidFilename = 6;
constexpr int kTempDriveNotReady = 7;
constexpr int kSameDrives = 8;             // "TO drive cannot be same as FROM drive"
constexpr int kCannotDeleteMainForm = 9;
constexpr int kDiskDriveError = 10;
constexpr int kCannotWriteReturn = 11;
constexpr int kNoReturnLoaded = 12;        // "First load a tax return into memory"
constexpr int kNoReturnsFound = 13;
constexpr int kPrinterNotReady = 14;
constexpr int kNoSupportingDetail = 15;
constexpr int kNoMoreForms = 16;
constexpr int kProgramNotFound = 17;
constexpr int kNoCodesOnHp = 18;
constexpr int kTempFileError = 19;
constexpr int kNoMoreChaining = 20;
constexpr int kNotFilingJoint = 21;
constexpr int kMaxCopies = 22;
constexpr int kMustStartNewReturn = 23;
constexpr int kInvalidPath = 24;           // "Drive and/or path invalid."
constexpr int kOnlyThroughF6 = 25;
constexpr int kMaxReturnsListed = 26;
constexpr int kCannotAttach = 27;
constexpr int kLoadError = 28;             // "Error loading tax return"
constexpr int kSupportingFormPresent = 29;
constexpr int kBadDate = 31;               // MM-DD-YY
constexpr int kNoDriver = 32;
constexpr int kNoMemoryToConvert = 33;
constexpr int kConverterNotFound = 34;
constexpr int kDateBefore1994 = 35;
constexpr int kDateBefore1995 = 36;
constexpr int kCannotOpenTaxFile = 37;
constexpr int kCannotCreateTaxFile = 39;
constexpr int kLayoutMissing = 40;         // "Print file for form not found"
constexpr int kLaserMissing = 41;
constexpr int kCalculatorLimit = 42;
constexpr int kLetterNotCreated = 43;
constexpr int kNoMemoryToLink = 44;
constexpr int kFilingNotInstalled = 45;
constexpr int kDirectEntryNotInstalled = 46;
constexpr int kShortFormNotInstalled = 48;
constexpr int kDcnsUpdated = 49;
constexpr int kHelpNotOnHardDrive = 50;
constexpr int kHelpNotAvailable = 51;
constexpr int kEndBeforeBeginning = 52;
constexpr int kPrintOverflow = 53;
constexpr int kOptionsDefaulted = 54;
constexpr int kUseConfiguration = 55;
constexpr int kNoBlankLineBelow = 56;
constexpr int kBadMonthYear = 57;          // MM-YY
constexpr int kBlank = 58;                 // a single blank: clears the line

}  // namespace ny94::msg
