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
// source (the same file, however the directories are spelled) is skipped;
// an existing target is replaced only when the preparer says so, and then
// kept as its ".BNY" backup.  1 when all went through, 0 after the message
// of the failure that stopped it (37, 39, 5 or 10; the target is then as
// it was).
int transfer_returns(model::Session& f, const std::string& from_dir, const std::string& to_dir,
                     const std::string& marks, bool move);

}  // namespace ny94::returns
