#pragma once

#include "core/ini/IniDocument.h"
#include "core/model/Briefing.h"
#include "core/model/Limits.h"

#include <filesystem>
#include <string>

namespace sl {

class LineWriter;

// Reads the conversation sections "S<s>M<m> CONVERSATION <c>" of any INI
// document (a briefing file, a first-family project file, the briefing
// template) within the limits, kept raw or not. missionConvert also accepts the labelled form
// of "Setting" values. On success `out` holds the reset briefing with the
// conversations read; on a LoadError (naming fileName, section and key) `out`
// is left exactly as it was.
// Whether a section name has the form of a conversation's ("S<s>M<m> CONVERSATION <c>",
// letters in any case): a parse can keep such sections raw for LoadBriefingFile.
bool isConversationSection(std::string_view name);

void LoadBriefingFile(const IniDocument& doc, const std::string& fileName, const Limits& limits,
                      bool missionConvert, Briefing& out);
void LoadBriefingFile(const std::filesystem::path& path, const Limits& limits, bool missionConvert,
                      Briefing& out, std::uint64_t maxBytes = kDefaultMaxFileBytes);

// The briefing sections of every system and mission within the limits, each
// line ended by CR LF.
std::string BriefingText(const Briefing& briefing, const Limits& limits);
// The same text into a writer, which may stream it to a file.
void WriteBriefingText(LineWriter& w, const Briefing& briefing, const Limits& limits);

// Replaces the file atomically with BriefingText. Throws SaveError.
void SaveBriefingFile(const std::filesystem::path& path, const Briefing& briefing, const Limits& limits);

} // namespace sl
