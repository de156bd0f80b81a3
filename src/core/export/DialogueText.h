#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

struct Briefing;
struct ConversionBlock;
struct Limits;
struct Project;

// The spoken texts of the briefings as plain text files: one text per line,
// every line ended by CR LF, texts written as held, no byte-order mark.

struct TextFile {
    std::string name;
    std::string content;
};

// The names of the three files of system 0's blocks when no translation names them.
inline const std::array<std::string, 3> kDefaultBlockNames = {"Funeral Conversation", "Office Conversation",
                                                              "Ceremony Conversation"};

// A name usable as one file name: each of / \ : * ? " < > | and every byte
// below 32 becomes "_", so a system name never writes outside the directory.
std::string safeFileNamePart(std::string_view name);

// System 0, block b: per conversation an empty line, "CONVERSATION" + c and
// the texts of its active lines.
std::string blockTextFile(const Briefing& briefing, const Limits& limits, int block);
// System s, mission m: per conversation an empty line, a heading for 0 to 4,
// then the texts.
std::string missionTextFile(const Briefing& briefing, const Limits& limits, int system, int mission);

// Every file of a first-family project: the three block files, then for
// systems 1..MaxSystem and missions 0..MaxMission
// "s_<name of system s-1>_mission_<m+1>.txt".
std::vector<TextFile> projectTextFiles(const Project& project, const std::array<std::string, 3>& blockNames);

// The program directory's "Export/Text" (existing entries in any letter case).
std::filesystem::path textExportDirectory(const std::filesystem::path& programDir);

// Creates the directory when missing and writes the files; each is written
// whole to a temporary file first and all are renamed only after every one
// was written, so a failure leaves the directory as it was. Throws SaveError.
std::vector<std::filesystem::path> writeTextFiles(const std::filesystem::path& dir,
                                                  const std::vector<TextFile>& files);

// "mission_dialog_text.txt": per conversation an empty line, the briefing
// tab's list entry for it in capitals when it has one, then the texts.
std::string missionDialogTextFile(const Briefing& briefing, const Limits& limits, int system, int mission);

// The given texts, each followed by CR LF.
std::string textLinesFile(const std::vector<std::string>& texts);

// The lines of a text file: a UTF-8 byte-order mark is skipped, lines end at
// CR LF, LF or CR, and nothing after the last line break is no line.
std::vector<std::string> readTextLines(std::string_view content);

// Text import into a conversation. File line i goes to the i-th active line;
// with All further lines activate the next inactive lines (and the
// conversation) in line order, with Cut they are dropped. Active lines beyond
// the file keep their texts. Returns whether anything changed.
enum class TextImport { All, Cut };
bool importTexts(ConversionBlock& block, const Limits& limits, const std::vector<std::string>& lines,
                 TextImport mode);

} // namespace sl
