#pragma once

#include "core/model/ExecutableSettings.h"

#include <string>
#include <vector>

namespace sl {

// What the executable-settings viewer lists for the table at list position
// `table`. A position outside the tables (no selection is -1) lists nothing.

// The present text slots in key order, each its text alone.
std::vector<std::string> textTableLines(const ExecutableSettings& exe, int table);

// "Slot1 = X:0,Y:-25,Z:100" for all eight slots when the table was read at
// all, nothing when it was not; slots the file left out show 0, 0, 0.
std::vector<std::string> positionTableLines(const ExecutableSettings& exe, int table);

} // namespace sl
