// The copies of a return and how they hang together: finding, creating and
// attaching copies, swapping the loaded copy of a multi-copy form, the
// supporting form of a line (F6), ancestry, copy descriptions and the order
// in which copies are listed.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace ny94::model {

struct Session;

// Most copies a return can hold beside the main return (copy indexes 1 to 150).
constexpr int kMaxCopyIndex = 150;
// Deepest level that still takes children.
constexpr int kMaxLevel = 9;

// Forms in the order every list of the return's copies shows them.
constexpr std::array<uint8_t, 27> kDisplayOrder = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                   15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 255};

// Copy index of the given copy number of a form: 0 for the main forms, and
// 0 for a supporting form that has no such copy.
int find_copy(const Session& forms, int form, int copy_number);

// Makes the copy the form's loaded copy, swapping the one in memory out to
// the temp work file.  1 done; 0 after a temp file failure (message 19), in
// which case the copy that was loaded stays loaded with its data in memory.
int select_copy(Session& forms, int form, int copy_index);

// Makes the next copy of a form and hangs it on its line of the table, first
// making its parent when the return has none.  The new copy index; 0 when the
// copy list is full (message 16).  A form the table does not place in this
// return stops the program.
int create_copy_from_xref(Session& forms, int form);

// Attaches a new copy of a form to line `line` of copy `parent_copy`.  The
// new copy index, or -2 after a message (3, 16, 19 or 20).
int attach_copy(Session& forms, int form, int parent_copy, int line);

// Makes a form's screen and tables current.  The menu screens are loaded
// once by their own menus and only switched to here.
void make_form_current(Session& forms, int form);

// The code string of field `line` of the loaded screen as a line label: up
// to three characters and a NUL.
std::array<char, 4> line_label(const Session& forms, int line);

// 1 when form `a` lies above copy 1 of form `b` on its way up to the main
// return, else 0.
int is_ancestor(const Session& forms, int a, int b);

// Refreshes a multi-copy form's copy description from the copy's record
// while that record is in memory.
void refresh_copy_description(Session& forms, int copy_index);

// A form's copies from its first copy along the next-copy chain.
std::vector<int> copies_of(const Session& forms, int form);
// Every copy of the return, form by form in display order.
std::vector<int> copies_in_display_order(const Session& forms);

}  // namespace ny94::model
