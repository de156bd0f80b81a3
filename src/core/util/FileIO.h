#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sl {

// Whole-file read; nullopt when the file cannot be opened.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Writes the bytes to a temporary file beside the target, flushes it and
// renames it over the target, so a failure never leaves a half-written file.
// Throws SaveError naming the file.
void writeFileAtomic(const std::filesystem::path& path, std::string_view content);

// Appends to an existing file (or creates it). Throws SaveError.
void appendFile(const std::filesystem::path& path, std::string_view content);

} // namespace sl
