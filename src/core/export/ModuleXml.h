#pragma once

#include "core/profile/GamesConfig.h"
#include "core/project/Project.h"

#include <filesystem>
#include <string>

namespace sl {

// The module document in the packing tool's schema for the project's game
// type: every system, mission, nav point, ship slot, flight plan entry and (second
// family) map entry within the limits, used or not. Reads the project only.
std::string ModuleXmlText(const Project& project, const EditorSettings& settings);

// Writes ModuleXmlText to exportDir / (File1 + ".xml"), creating exportDir.
// Returns the path; throws SaveError and then leaves any earlier document as it was.
std::filesystem::path ExportModuleXml(const Project& project, const EditorSettings& settings,
                                      const std::filesystem::path& exportDir);

} // namespace sl
