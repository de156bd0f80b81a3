#pragma once

#include "core/model/GameFamily.h"
#include "core/util/FileIO.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

// The template libraries in Data/Templates under the program directory, one
// file per game family (every game type but "sl2" uses the first family's).
std::filesystem::path routeTemplateFile(const std::filesystem::path& programDir, GameFamily family);
std::filesystem::path shipTemplateFile(const std::filesystem::path& programDir, GameFamily family);
// The ships the mission generator places.
std::filesystem::path randomShipTemplateFile(const std::filesystem::path& programDir);

// A template name is a section name: its ends are trimmed, and it can hold
// neither brackets nor "=" nor a line break.
enum class TemplateName { Ok, Empty, BadCharacters };
TemplateName checkTemplateName(std::string_view trimmedName);
inline constexpr std::string_view kTemplateNameForbidden = "[ ] = and line breaks";

// Section names in file order (sections of one name count once). A missing
// file gives none; an unreadable one throws LoadError.
std::vector<std::string> listTemplates(const std::filesystem::path& file,
                                       std::uint64_t maxBytes = kDefaultMaxFileBytes);
// The same, sorted alphabetically with A-Z case ignored.
std::vector<std::string> sortedTemplates(const std::filesystem::path& file,
                                         std::uint64_t maxBytes = kDefaultMaxFileBytes);
bool hasTemplate(const std::filesystem::path& file, std::string_view name,
                 std::uint64_t maxBytes = kDefaultMaxFileBytes);
// Removes every section of that name; the rest of the file keeps its bytes.
// False (and the file untouched) when there is none. Throws SaveError.
bool deleteTemplate(const std::filesystem::path& file, std::string_view name,
                    std::uint64_t maxBytes = kDefaultMaxFileBytes);

} // namespace sl
