#pragma once

#include <filesystem>
#include <string_view>

namespace sl {

// Turns a name as written in an INI file ("Games\Sl1\sl.exe") into a path
// below base. Both "\" and "/" separate; when a component does not exist
// exactly, an existing entry that differs only in letter case is taken, so the
// Windows-written names work on case-sensitive file systems. Components that
// match nothing are kept as written. An absolute name is resolved on its own.
std::filesystem::path resolvePath(const std::filesystem::path& base, std::string_view name);

// The same resolution for a name that is used on its own (absolute, or
// relative to the current directory).
std::filesystem::path resolveStandalone(std::string_view name);

// Converts "\" separators to the native form without any case lookup.
std::string normalizeSeparators(std::string_view name);

} // namespace sl
