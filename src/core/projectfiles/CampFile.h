#pragma once

#include "core/ini/IniDocument.h"
#include "core/model/Campaign.h"
#include "core/model/Limits.h"

#include <filesystem>
#include <string>

namespace sl {

class LineWriter;

// Reads the camp sections "S0".."S<MaxSystem>" of any INI document (a camp
// file, a first-family project file, the campaign template). missionConvert
// also accepts the labelled form. On success `out` holds the reset campaign
// with the sections read; on a LoadError (naming fileName, section and key)
// `out` is left exactly as it was.
void LoadCampaignFile(const IniDocument& doc, const std::string& fileName, const Limits& limits,
                      bool missionConvert, Campaign& out);
void LoadCampaignFile(const std::filesystem::path& path, const Limits& limits, bool missionConvert,
                      Campaign& out, std::uint64_t maxBytes = kDefaultMaxFileBytes);

// The camp sections of systems 1..MaxSystem, CR LF line ends. System 0 is not written.
std::string CampaignText(const Campaign& campaign, const Limits& limits);
// The same text into a writer, which may stream it to a file.
void WriteCampaignText(LineWriter& w, const Campaign& campaign, const Limits& limits);

// Replaces the file atomically, or appends the sections to it (after the
// module and briefing part of a first-family project). Throws SaveError.
void SaveCampaignFile(const std::filesystem::path& path, const Campaign& campaign, const Limits& limits,
                      bool append);

} // namespace sl
