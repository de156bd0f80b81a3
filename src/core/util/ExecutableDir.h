#pragma once

#include <filesystem>

namespace sl {

// The directory of the running executable (the default program directory).
std::filesystem::path executableDir(const char* argv0);

} // namespace sl
