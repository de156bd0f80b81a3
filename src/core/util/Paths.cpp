/*
 * Resolves names written in INI files into paths. The name is split on either separator and walked
 * one component at a time; a component with no exact entry may be swapped for a directory entry
 * that differs only in letter case. resolvePath and resolveStandalone pick the starting point (the
 * root, base or the current directory) and hand off to resolveFrom, which calls appendComponent
 * for each component.
 */
#include "core/util/Paths.h"

#include "core/util/Text.h"

#include <system_error>

namespace sl {

namespace fs = std::filesystem;

std::string normalizeSeparators(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c == '\\')
            c = '/';
    return out;
}

namespace {

fs::path appendComponent(const fs::path& dir, const std::string& part) {
    fs::path exact = dir / part;
    std::error_code ec;
    if (fs::exists(exact, ec))
        return exact;
    // A missing or non-directory parent has no entries to compare, so the name is kept as written.
    if (!fs::is_directory(dir, ec))
        return exact;
    // Entries are compared in directory order and the first case-insensitive match wins; an
    // iteration error stops the search and keeps the written name.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (equalsIgnoreCase(candidate, part))
            return it->path();
    }
    return exact;
}

fs::path resolveFrom(fs::path current, std::string_view name) {
    for (const std::string& part : splitPlain(normalizeSeparators(name), '/')) {
        if (part == ".")
            continue;
        // ".." is appended literally, not looked up, so it steps back from whichever case-matched
        // directory came before it.
        if (part == "..") {
            current /= part;
            continue;
        }
        current = appendComponent(current, part);
    }
    return current;
}

} // namespace

fs::path resolvePath(const fs::path& base, std::string_view name) {
    const std::string normal = normalizeSeparators(name);
    if (!normal.empty() && normal.front() == '/')
        return resolveFrom("/", normal);
    if (normal.size() >= 2 && normal[1] == ':')
        return fs::path(normal); // a drive letter: nothing to look up here
    return resolveFrom(base, normal);
}

fs::path resolveStandalone(std::string_view name) {
    const std::string normal = normalizeSeparators(name);
    if (!normal.empty() && normal.front() == '/')
        return resolveFrom("/", normal);
    std::error_code ec;
    return resolveFrom(fs::current_path(ec), normal);
}

} // namespace sl
