#include "shell/leftovers.h"

#include <string>
#include <vector>

#include "screen/text.h"
#include "shell/options.h"
#include "shell/program.h"

namespace ny94::shell {

void remove_leftovers(Program& p) {
  platform::Drives& drives = p.machine.drives;
  const std::string program_dir = drives.resolve(p.shell.program_dir);
  if (program_dir.empty() || !p.shell.instance.take(program_dir)) return;
  drives.remove(p.forms.temp.path);
  drives.remove(screen::build_path(p.shell.program_dir, kOptionsPartialFile, ""));
  // Returns half saved or half copied; the tool's own temporary names
  // ("NY94T<pid>.$$$") are its to remove.
  std::vector<std::string> partial;
  platform::FindData found;
  for (int more = drives.find_first(screen::build_path(p.options.data_dir, "*", ".$$$"), 0, found); more;
       more = drives.find_next(found)) {
    if (found.name.rfind("NY94T", 0) != 0) partial.push_back(found.name);
  }
  for (const std::string& name : partial) drives.remove(screen::build_path(p.options.data_dir, name.substr(0, name.find('.')), ".$$$"));
}

}  // namespace ny94::shell
