#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sl {

// True when the path names an existing regular file; never throws.
bool isRegularFile(const std::filesystem::path& path);

// Whole-file read; nullopt when the file cannot be opened.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Writes the bytes to a temporary file beside the target, flushes it and
// renames it over the target, so a failure never leaves a half-written file.
// Throws SaveError naming the file.
void writeFileAtomic(const std::filesystem::path& path, std::string_view content);
// The same for content written straight into the open temporary file by
// produce, which returns false when a write failed: large texts are streamed
// instead of being built in memory first.
void writeFileAtomic(const std::filesystem::path& path, const std::function<bool(std::FILE*)>& produce);

// Appends to an existing file (or creates it). Throws SaveError.
void appendFile(const std::filesystem::path& path, std::string_view content);

} // namespace sl
