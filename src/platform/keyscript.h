// Key scripts: readable key sequences for tests and the headless mode.
// Plain characters stand for themselves; names in braces stand for keys:
// {ENTER} {ESC} {TAB} {BS} {F1}..{F12} {SHIFT-F1} {CTRL-F1} {ALT-F1} {HOME}
// {END} {UP} {DOWN} {LEFT} {RIGHT} {PGUP} {PGDN} {INS} {DEL} {SHIFT-TAB}
// {ALT-X} {ALT-1} {CTRL-LEFT} {CTRL-RIGHT} {CTRL-END} {CTRL-HOME}
// {CTRL-PGUP} {CTRL-PGDN} {ALT-MINUS} {ALT-EQUALS}; "{{" is a literal "{";
// {#123} is key code 123.  Names are case-insensitive.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace ny94::platform {

std::optional<std::vector<int>> parse_key_script(std::string_view script);

}  // namespace ny94::platform
