#pragma once

#include <string>

namespace sl {

struct Project;

// The project as a listing for people and for line-based tools (a textconv
// driver of git): one saved value a line, "S1M2 ship slot 5: Wing leader = 7",
// texts in double quotes, in a fixed order, so two projects list the same
// place on the same line and a change shows as the lines of its values.
// Places are indexes, never names, so renaming a system changes one line.
std::string DumpProject(const Project& project);

} // namespace sl
