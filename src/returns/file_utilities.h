// The file utilities: copying, moving and deleting returns and putting
// backups back in place of their returns, from the utilities menu.
#pragma once
#include <string>

namespace ny94::forms {
struct Forms;
}

namespace ny94::returns {

// Runs the utilities menu until the preparer leaves it.
void file_utilities(forms::Forms& f);

// The menu's actions, each with its own pick of returns.
void copy_or_move_returns(forms::Forms& f, bool move);
void delete_returns(forms::Forms& f);
void restore_backups(forms::Forms& f);

// Copies (or moves) the ".NY4" file of every entry of the return directory
// whose mark is the check mark from `from_dir` to `to_dir`, in listing
// order, showing each in the progress box.  An entry whose target is its
// source is skipped.  1 when all went through, 0 after the message of the
// failure that stopped it (37, 39 or 5; a partial target is deleted).
int transfer_returns(forms::Forms& f, const std::string& from_dir, const std::string& to_dir,
                     const std::string& marks, bool move);

}  // namespace ny94::returns
