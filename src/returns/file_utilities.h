// The file utilities: copying, moving and deleting returns and putting
// backups back in place of their returns, from the utilities menu.
#pragma once
#include <string>

namespace ny94::model {
struct Session;
}

namespace ny94::returns {

// Runs the utilities menu until the preparer leaves it.
void file_utilities(model::Session& f);

// The menu's actions, each with its own pick of returns.
void copy_or_move_returns(model::Session& f, bool move);
void delete_returns(model::Session& f);
void restore_backups(model::Session& f);

// Copies (or moves) the ".NY4" file of every entry of the return directory
// whose mark is the check mark from `from_dir` to `to_dir`, in listing
// order, showing each in the progress box.  An entry whose target is its
// source is skipped.  1 when all went through, 0 after the message of the
// failure that stopped it (37, 39 or 5; a partial target is deleted).
int transfer_returns(model::Session& f, const std::string& from_dir, const std::string& to_dir,
                     const std::string& marks, bool move);

}  // namespace ny94::returns
