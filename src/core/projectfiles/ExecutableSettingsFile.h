#pragma once

#include "core/model/ExecutableSettings.h"

#include <string>
#include <vector>

namespace sl {

class IniDocument;

// Fills the tables from the sections named by the viewer's lists: texts by the
// profile's "Text" entries, positions by its viewer "Formation" entries. On an
// error (LoadError naming file, section and key) out is left as it was.
void LoadExecutableSettings(const IniDocument& doc, const std::string& fileName,
                            const std::vector<std::string>& textTables,
                            const std::vector<std::string>& positionTables, bool missionConvert,
                            ExecutableSettings& out);

} // namespace sl
