// The cross-reference table: on which line of which form each supporting
// form hangs.  Forms 1, 2 and 3 are the main forms; 5 and 7 are supporting
// forms that carry children of their own (forms 4 and 14).
#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace ny94::model {

struct Session;

struct XrefRow {
  uint8_t child;
  uint8_t parent;
  uint16_t line;   // field index on the parent that carries the child
};

constexpr int kXrefRows = 48;
constexpr uint8_t kXrefEnd = 255;   // child of the row after the last

// The 48 rows in table order, then the end row.
constexpr std::array<XrefRow, kXrefRows + 1> kXref = {{
    {26, 1, 22},  {24, 1, 75},  {23, 1, 89},  {5, 1, 96},   {19, 1, 107}, {21, 1, 111},
    {11, 1, 116}, {10, 1, 117}, {22, 1, 121}, {13, 1, 128}, {12, 1, 129}, {6, 1, 130},
    {15, 1, 131}, {16, 1, 132}, {18, 1, 133}, {17, 1, 134}, {20, 1, 135}, {26, 2, 22},
    {19, 2, 65},  {21, 2, 68},  {11, 2, 72},  {10, 2, 73},  {12, 2, 80},  {6, 2, 81},
    {18, 2, 82},  {17, 2, 83},  {20, 2, 84},  {26, 3, 23},  {8, 3, 38},   {24, 3, 115},
    {23, 3, 129}, {7, 3, 130},  {11, 3, 139}, {19, 3, 147}, {21, 3, 149}, {22, 3, 158},
    {13, 3, 165}, {12, 3, 166}, {9, 3, 167},  {15, 3, 168}, {16, 3, 169}, {18, 3, 170},
    {17, 3, 171}, {20, 3, 172}, {4, 5, 0},    {14, 5, 10},  {4, 7, 0},    {14, 7, 10},
    {kXrefEnd, 0, 0},
}};

// Whether a row applies to the return in memory (whose main form is the
// form of copy 0).
bool row_valid(const Session& forms, int row);

// Where a form hangs in this return.  parent 0: it has no valid row.  The
// secondary line differs from the primary one only when the table lists the
// child twice for one parent.
struct ParentInfo {
  int parent = 0;
  int primary_line = 0;
  int secondary_line = 0;
};
ParentInfo parent_of(const Session& forms, int form);

// 0 when the form may be added to this return, else the message number
// that says why not: 23 a main form, 25 reached only by F6 on a line,
// 27 the form does not belong to this kind of return.
int can_attach(const Session& forms, int form);

// The same lookups over any table that ends at a row with child kXrefEnd,
// for a return on `main_form`.
bool row_valid_in(std::span<const XrefRow> table, int main_form, int row);
ParentInfo parent_in(std::span<const XrefRow> table, int main_form, int form);

}  // namespace ny94::model
