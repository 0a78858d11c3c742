// The statement form while it is edited: its 45 lines, the heading built
// when a statement is opened, the running total, and the line commands
// insert, delete and sort.  Every operation works on the statement copy
// whose record is in the work area.
#pragma once
#include <cstdint>
#include <string_view>

#include "ny94/fields.h"

namespace ny94::model {

struct Session;

constexpr int kStatementLines = 45;

// The description and amount fields of statement line `line` (0 .. 44).
fields::Field statement_description(int line);
fields::Field statement_amount(int line);

// The statement line that field `field` belongs to, 0 .. 44; -1 for the
// heading, total and title of each page and for fields beyond the form.
int statement_line_of_field(int field);

// The heading of statement copy `copy_index`: the parent form's title,
// " Line " and the line label the copy hangs on.
void build_statement_heading(Session& forms, int copy_index);

// Adds up the 45 amounts into the total and shows it at once in the total's
// place, before any recalculation hands it to the parent line.
void show_statement_total(Session& forms);

// A blank line at the cursor's line, the lines below moving down into the
// nearest free line; 1 when lines moved, else 0 (message 56 when there is
// no free line below the cursor).
int insert_statement_line(Session& forms, int field);
// Removes the cursor's line, the lines below moving up; 1 when lines moved,
// else 0 (message 29 when a copy is attached to the line).
int delete_statement_line(Session& forms, int field);

// Lines with a description first, by description when `key` is 'D' and by
// amount otherwise, ascending when `direction` is 'A' and descending
// otherwise; lines without a description last.
void sort_statement(Session& forms, char key, char direction);
// Puts a figure and its description into line 1 of a new statement copy,
// with the total, so that the line the statement is attached to keeps the
// figure the preparer typed there until it is itemised.  The copy becomes
// the statement's loaded copy, its record the one in the work area.
void start_statement_with(Session& forms, int copy_index, std::string_view description, int32_t amount);

// Swaps two lines together with what is attached to their amounts.
void exchange_statement_lines(Session& forms, int a, int b);

}  // namespace ny94::model
