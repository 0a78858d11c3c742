// The federal import: fills the New York return from a federal return file
// through the import tables, then recalculates the whole return.
#pragma once
#include <string>

#include "import/import_vars.h"

namespace ny94::model {
struct Session;
}

namespace ny94::import {

// Imports the federal return file at the DOS path into the return in
// memory.  1 imported (`vars`, when given, gets the workspace as the import
// left it); 0 when the file could not be opened (message 10), is damaged,
// holds no record, or carries a total that a field of the return cannot
// hold (message 28; `why`, when given, says which): the return is then
// left exactly as it was.
int import_federal_file(model::Session& f, const std::string& dos_path, ImportVars* vars = nullptr,
                        std::string* why = nullptr);

// F3 in form entry and "P" in its menu: the preparer chooses a ".R94" file
// of the federal return directory, whose name becomes the return's name,
// and it is imported.  1 imported, 27 nothing chosen or the import failed.
int federal_import(model::Session& f);

}  // namespace ny94::import
