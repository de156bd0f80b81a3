#pragma once

#include "core/util/FileIO.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

// Changes single keys and sections of an INI file and keeps every other line
// (comments, order, unknown keys) as it was, byte for byte: each line keeps its
// own line end and a byte-order mark stays. The section edited is the first of
// its name (trimmed, A-Z case ignored); lines added end with CR LF.
class IniEditor {
public:
    // A missing file starts empty. One that cannot be read (not a regular
    // file, too large, ...) is not an error here, but save() then refuses.
    explicit IniEditor(std::filesystem::path path, std::uint64_t maxBytes = kDefaultMaxFileBytes);

    // An existing key (its first line, comments skipped) is replaced whole in
    // place; a new key goes after the section's last non-empty line; a new
    // section goes at the end, after an empty line unless the file is empty or
    // already ends with one.
    void setValue(std::string_view section, std::string_view key, std::string_view value);
    bool hasSection(std::string_view section) const { return !findSections(section).empty(); }
    void eraseKey(std::string_view section, std::string_view key);
    void eraseSection(std::string_view section);

    std::string text() const;
    // Writes through an AtomicFile; throws SaveError.
    void save() const;

private:
    struct SectionRange {
        size_t header = 0; // index of the "[name]" line
        size_t end = 0;    // one past the section's last line
    };
    std::vector<SectionRange> findSections(std::string_view section) const;
    long findKey(const SectionRange& range, std::string_view key) const;
    void insertLine(size_t at, std::string text);
    void eraseLines(size_t from, size_t to);

    std::filesystem::path path_;
    std::string bom_;
    std::vector<std::string> lines_;
    std::vector<std::string> ends_; // the line end of each line as read ("" for a last line without one)
    std::string readError_;
};

} // namespace sl
