// The federal forms and fields a federal return file (".R94") carries, as
// the import reads them: one code per federal form, one number per field,
// each with its kind and its federal line.  The writer of ny94tool federal
// and the import tables use this one numbering; docs/federal-file.md lists it.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace ny94::import {

// Federal form codes.
namespace fed {
constexpr int k1040 = 1;
constexpr int k1040A = 2;
constexpr int kScheduleA = 3;
constexpr int kScheduleC = 6;
constexpr int kScheduleF = 12;
constexpr int k2441 = 18;
constexpr int k6251 = 30;
constexpr int kBeneficiary = 34;
constexpr int kSchedule2 = 39;
constexpr int kDependents = 42;
constexpr int kW2 = 43;
constexpr int kW2G = 44;
constexpr int k1099R = 45;
constexpr int kItemizedWorksheet = 57;
constexpr int kScheduleEIC = 58;
constexpr int kPensionSummary = 65;
constexpr int kGovernmentPension = 70;
constexpr int kPrivatePension = 71;
constexpr int k1040EZ = 76;
constexpr int kScheduleCEZ = 78;
constexpr int kPensionRepaid = 80;
constexpr int kPreparer = 85;
constexpr int kEICWorksheet = 90;
}  // namespace fed

// Field kinds as the file's type byte gives them (low four bits).
enum class Kind : uint8_t { kText = 0, kChar = 1, kYesNo = 2, kCount = 3, kAmount = 5 };

struct FederalField {
  uint16_t number;
  std::string_view name;   // the name ny94tool federal reads
  Kind kind;
  std::string_view line;   // the federal line it holds
};

struct FederalForm {
  uint8_t code;
  std::string_view name;   // the name ny94tool federal reads
  std::string_view title;
  std::span<const FederalField> fields;
};

std::span<const FederalForm> federal_forms();
const FederalForm* federal_form(int code);
const FederalForm* federal_form(std::string_view name);
const FederalField* federal_field(const FederalForm& form, int number);
const FederalField* federal_field(const FederalForm& form, std::string_view name);

}  // namespace ny94::import
