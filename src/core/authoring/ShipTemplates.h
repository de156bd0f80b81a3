#pragma once

#include "core/model/GameFamily.h"
#include "core/model/Module.h"
#include "core/util/FileIO.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace sl {

class IniDocument;
class Random;

// A ship template: one slot's settings as the 18 numbers of a first-family
// ship line, for both families (a second-family slot's name, alternate ship,
// ship type and character are not part of it).
std::string shipTemplateLine(const MissionShipItem& slot, GameFamily family);

// The random part of a template name used when the name is taken: 10 to 12
// letters with one blank inside, the first letter and the one after the blank
// in upper case ("Qwerty Uiopa").
std::string randomTemplateSuffix(Random& random);

// Adds the slot as a new template and returns its section name: `name`, or
// when a template of that name exists, `name` + "_" + a random suffix (drawn
// again while that is taken too). Throws SaveError; the file is then as it was.
std::string saveShipTemplate(const std::filesystem::path& file, std::string_view name,
                             const MissionShipItem& slot, GameFamily family, Random& random,
                             std::uint64_t maxBytes = kDefaultMaxFileBytes);

// Writes the slot over the template of that name (found as a load finds it;
// its section keeps its header, place and other keys), or adds the template
// at the end of the file when there is none. Throws SaveError; the file is
// then as it was.
void replaceShipTemplate(const std::filesystem::path& file, std::string_view name,
                         const MissionShipItem& slot, GameFamily family,
                         std::uint64_t maxBytes = kDefaultMaxFileBytes);

// Stores the template's 18 fields into the slot; its name, alternate ship,
// ship type and character stay. False, and the slot unchanged, when the file
// has no such template. A line that does not read throws LoadError naming the
// file and template, and the slot is unchanged.
bool applyShipTemplate(const std::filesystem::path& file, std::string_view name, MissionShipItem& slot,
                       std::uint64_t maxBytes = kDefaultMaxFileBytes);
// The same over a template file read once (named `fileName` in errors).
bool applyShipTemplate(const IniDocument& doc, const std::string& fileName, std::string_view name,
                       MissionShipItem& slot);

} // namespace sl
