#pragma once

#include "core/profile/GamesConfig.h"
#include "core/project/Project.h"

#include <filesystem>
#include <string>

namespace sl {

// Both documents belong to the first game's schema, whatever the project's game type.

// The campaign document: stellar backgrounds, series branches with their
// mission scoring, and bar seating of systems 1..MaxSystem (system 0 is never
// part of a campaign). Reads the project only.
std::string CampaignXmlText(const Project& project, const EditorSettings& settings);

// The briefing document: one conversation block per system and mission. An
// empty Text of a line that becomes a DialogItem is written as a single blank.
// Reads the project only.
std::string BriefingXmlText(const Project& project, const EditorSettings& settings);

// Write the documents to exportDir / (File3 or File2 + ".xml"), creating
// exportDir. Return the path; throw SaveError and then leave any earlier
// document as it was.
std::filesystem::path ExportCampaignXml(const Project& project, const EditorSettings& settings,
                                        const std::filesystem::path& exportDir);
std::filesystem::path ExportBriefingXml(const Project& project, const EditorSettings& settings,
                                        const std::filesystem::path& exportDir);

// A dialog text as the packing tool reads it: the "$NEW_LINE" macro (any letter
// case) as a line-feed reference, then escaped like every attribute value.
std::string DialogTextXml(std::string_view text);

} // namespace sl
