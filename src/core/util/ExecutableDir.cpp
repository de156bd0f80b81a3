/*
 * Finds the running program's directory from the system's record of its image, falling back to
 * argv0 made absolute.
 */
#include "core/util/ExecutableDir.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace sl {

std::filesystem::path executableDir(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
#ifdef _WIN32
    wchar_t buffer[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    if (n > 0 && n < MAX_PATH)
        return fs::path(buffer).parent_path();
#else
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return self.parent_path();
#endif
    // A null argv0 becomes "." made absolute, whose parent is the current directory itself; an
    // error from absolute leaves p empty, and so the result is empty too.
    fs::path p = fs::absolute(argv0 ? fs::path(argv0) : fs::path("."), ec);
    return p.parent_path();
}

} // namespace sl
