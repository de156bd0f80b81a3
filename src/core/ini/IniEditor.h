#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

// Changes single keys and sections of an INI file and keeps every other line
// (comments, order, unknown keys) as it was.
class IniEditor {
public:
    // A missing file starts empty. One that cannot be read (not a regular
    // file, too large, ...) is not an error here, but save() then refuses.
    explicit IniEditor(std::filesystem::path path);

    void setValue(std::string_view section, std::string_view key, std::string_view value);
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

    std::filesystem::path path_;
    std::vector<std::string> lines_;
    std::string readError_;
};

} // namespace sl
