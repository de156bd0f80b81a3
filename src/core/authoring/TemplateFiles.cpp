/*
 * Locates the template library files under the program directory and offers the section-level
 * operations that route and ship templates share: naming rules, listing, lookup and deletion.
 * Read-only queries load the whole file through IniDocument; deletion edits it through IniEditor
 * and saves only when something was removed.
 */
#include "core/authoring/TemplateFiles.h"

#include "core/ini/IniDocument.h"
#include "core/ini/IniEditor.h"
#include "core/util/Paths.h"
#include "core/util/Text.h"

#include <algorithm>

namespace sl {

namespace fs = std::filesystem;

namespace {

fs::path templatesFile(const fs::path& programDir, std::string_view name) {
    // The relative path uses backslashes and goes through resolvePath against the program
    // directory.
    return resolvePath(programDir, "Data\\Templates\\" + std::string(name));
}

} // namespace

fs::path routeTemplateFile(const fs::path& programDir, GameFamily family) {
    return templatesFile(programDir, family == GameFamily::Sl2 ? "Route_sl2.ini" : "Route_sl1.ini");
}

fs::path shipTemplateFile(const fs::path& programDir, GameFamily family) {
    return templatesFile(programDir, family == GameFamily::Sl2 ? "Ships_sl2.ini" : "Ships_sl1.ini");
}

fs::path randomShipTemplateFile(const fs::path& programDir) {
    return templatesFile(programDir, "RandomShips_sl1.ini");
}

TemplateName checkTemplateName(std::string_view name) {
    if (name.empty())
        return TemplateName::Empty;
    // No trimming happens here; the caller passes the name already trimmed, and only the
    // characters that would break a section header or key line are refused.
    if (name.find_first_of("[]=\r\n") != std::string_view::npos)
        return TemplateName::BadCharacters;
    return TemplateName::Ok;
}

std::vector<std::string> listTemplates(const fs::path& file, std::uint64_t maxBytes) {
    return IniDocument::load(file, maxBytes).sectionNames();
}

std::vector<std::string> sortedTemplates(const fs::path& file, std::uint64_t maxBytes) {
    std::vector<std::string> names = listTemplates(file, maxBytes);
    // stable_sort keeps file order among names that differ only in case: "beta", "Alpha", "alpha"
    // sorts to "Alpha", "alpha", "beta". toLowerAscii builds a lowered copy for each comparison.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return toLowerAscii(a) < toLowerAscii(b);
    });
    return names;
}

bool hasTemplate(const fs::path& file, std::string_view name, std::uint64_t maxBytes) {
    return IniDocument::load(file, maxBytes).hasSection(name);
}

bool deleteTemplate(const fs::path& file, std::string_view name, std::uint64_t maxBytes) {
    IniEditor editor(file, maxBytes);
    // Returning before save() means a missing section leaves the file's bytes and timestamp as
    // they were.
    if (!editor.hasSection(name))
        return false;
    editor.eraseSection(name);
    editor.save();
    return true;
}

} // namespace sl
