/*
 * Saves, replaces and applies single ship-slot templates, each stored as the "Ship" key of one INI
 * section. A slot is always written as a first-family ship line, whatever its game family, and
 * read back the same way, so one template format serves both families. saveShipTemplate and
 * replaceShipTemplate edit the file through IniEditor and save it once at the end.
 * applyShipTemplate reads the section through IniDocument; the file overload loads the document
 * and hands it to the document overload.
 */
#include "core/authoring/ShipTemplates.h"

#include "core/ini/IniDocument.h"
#include "core/ini/IniEditor.h"
#include "core/projectfiles/RecordForms.h"
#include "core/util/LoadError.h"
#include "core/util/Random.h"

#include <system_error>

namespace sl {

namespace fs = std::filesystem;

std::string shipTemplateLine(const MissionShipItem& slot, GameFamily family) {
    // The slot is copied so that clearing the second family's unused fields leaves the caller's
    // slot untouched.
    MissionShipItem k = slot;
    // The second family has no such fields; whatever the slot holds there is not its own.
    if (family == GameFamily::Sl2) {
        k.Unknown4 = 0;
        k.Unknown5 = 0;
    }
    // Always the first-family layout: a template holds the same fields whichever family wrote it.
    return writeShipLine(k, GameFamily::Sl1);
}

std::string randomTemplateSuffix(Random& random) {
    static constexpr std::string_view kLetters = "qwertyuiopasdfghjklzxcvbnm";
    // With the 10-to-12 count the header gives, next(3) must yield 0 to 2.
    const int length = 10 + random.next(3);
    std::string s;
    for (int i = 0; i < length; ++i)
        s += kLetters[static_cast<size_t>(random.next(26))];
    // Keeps the blank away from the ends. For length 10 it lands at index 2 + next(4), so at 2 to
    // 5, which leaves at least four letters after it; blank + 1 is therefore always a letter to
    // upper-case.
    const size_t blank = static_cast<size_t>(3 + random.next(length - 6)) - 1;
    s[blank] = ' ';
    auto upper = [](char& c) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    };
    upper(s[0]);
    upper(s[blank + 1]);
    return s;
}

std::string saveShipTemplate(const fs::path& file, std::string_view name, const MissionShipItem& slot,
                             GameFamily family, Random& random, std::uint64_t maxBytes) {
    IniEditor editor(file, maxBytes);
    std::string section(name);
    // Each clash draws a fresh suffix from the plain name rather than stacking suffixes, so the
    // result is always `name` + "_" + one suffix.
    while (editor.hasSection(section))
        section = std::string(name) + "_" + randomTemplateSuffix(random);
    editor.setValue(section, "Ship", shipTemplateLine(slot, family));
    std::error_code ec;
    // The error_code overload keeps a directory that cannot be made from throwing here; the write
    // itself happens in save().
    fs::create_directories(file.parent_path(), ec);
    editor.save();
    return section;
}

void replaceShipTemplate(const fs::path& file, std::string_view name, const MissionShipItem& slot,
                         GameFamily family, std::uint64_t maxBytes) {
    IniEditor editor(file, maxBytes);
    editor.setValue(std::string(name), "Ship", shipTemplateLine(slot, family));
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    editor.save();
}

bool applyShipTemplate(const fs::path& file, std::string_view name, MissionShipItem& slot,
                       std::uint64_t maxBytes) {
    return applyShipTemplate(IniDocument::load(file, maxBytes), file.string(), name, slot);
}

bool applyShipTemplate(const IniDocument& doc, const std::string& fileName, std::string_view name,
                       MissionShipItem& slot) {
    const IniDocument::Section* sec = doc.findSection(name);
    if (!sec)
        return false;
    const std::string_view* v = sec->find("Ship");
    // Labels play no part here, whatever the project's switch says.
    try {
        // A section without a "Ship" key applies the default first-family line, so the slot still
        // takes every template field.
        readShipLine(v ? *v : defaultShipLine(GameFamily::Sl1, false), GameFamily::Sl1, false, slot);
    } catch (LoadError& err) {
        // Adds the file, section, key and line to the error before rethrowing the same object.
        err.at(fileName, sec->name, "Ship", sec->lineOf("Ship"));
        throw;
    }
    return true;
}

} // namespace sl
