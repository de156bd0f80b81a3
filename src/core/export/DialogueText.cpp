/*
 * Turns the spoken texts of a project's briefings into plain text files and reads such files back
 * into conversations. The file builders share line(), which ends every text with CR LF, and
 * activeTexts(), which lists a conversation's active lines. projectTextFiles collects the block
 * and mission files by name, and writeTextFiles stores them all in two phases. readTextLines
 * splits a file's bytes into lines, and importTexts puts them into a conversation in the same
 * active-line order the export used, so an exported file that is edited and imported lands on the
 * same lines.
 */
#include "core/export/DialogueText.h"

#include "core/editing/BriefingRules.h"
#include "core/export/ExportFiles.h"
#include "core/project/Project.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"
#include "core/util/Paths.h"
#include "core/util/Text.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

namespace sl {

namespace fs = std::filesystem;

namespace {

void line(std::string& out, std::string_view text) {
    out += text;
    out += "\r\n";
}

// Checks against the project's limits, not the storage; negative indices are out of range.
bool inRange(const Limits& l, int s, int m) {
    return s >= 0 && m >= 0 && s <= l.MaxSystem && m <= l.MaxMission;
}

// The last conversation index to list: MaxBriefing, clamped into the storage.
int lastConversation(const Limits& l) {
    return std::min(l.MaxBriefing, kConversationCapacity - 1);
}

// An inactive conversation adds nothing; otherwise its texts are added, one per line, in the order
// activeLines returns.
void activeTexts(std::string& out, const ConversionBlock& block, const Limits& l) {
    if (!block.Active)
        return;
    for (int k : activeLines(block, l))
        line(out, block.Lines[static_cast<size_t>(k)].Text);
}

} // namespace

std::string safeFileNamePart(std::string_view name) {
    std::string out(name);
    // The result has the same length as the name, since each byte is checked alone. The cast keeps
    // bytes of 128 and above, the parts of multi-byte characters, from counting as control bytes.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32 ||
            std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    return out;
}

std::string blockTextFile(const Briefing& briefing, const Limits& limits, int block) {
    std::string out;
    // A block outside the storage gives an empty file.
    if (block < 0 || block >= kMissionCapacity)
        return out;
    // A block past the project's missions still lists its conversations, without texts.
    const bool held = inRange(limits, 0, block);
    // Every conversation index gets its empty line and heading, active or not, so the headings
    // keep following the conversation numbers even where texts are missing.
    for (int c = 0; c <= lastConversation(limits); ++c) {
        line(out, "");
        line(out, "CONVERSATION" + std::to_string(c));
        if (held)
            activeTexts(out, briefing.conversation(0, block, c), limits);
    }
    return out;
}

std::string missionTextFile(const Briefing& briefing, const Limits& limits, int system, int mission) {
    static const char* headings[] = {"MISSION BRIEFING", "MISSION DEBRIEFING", "TALK TO TUMBLER",
                                     "TALK TO CHARACTER 1 (RIGHT SEAT)", "TALK TO CHARACTER 2 (LEFT SEAT)"};
    std::string out;
    if (!inRange(limits, system, mission))
        return out;
    for (int c = 0; c <= lastConversation(limits); ++c) {
        line(out, "");
        // Conversations past 4 get only the empty line before their texts.
        if (c <= 4)
            line(out, headings[c]);
        activeTexts(out, briefing.conversation(system, mission, c), limits);
    }
    return out;
}

std::vector<TextFile> projectTextFiles(const Project& project, const std::array<std::string, 3>& blockNames) {
    const Limits& l = project.limits();
    std::vector<TextFile> files;
    for (int b = 0; b < 3; ++b)
        files.push_back({safeFileNamePart(blockNames[static_cast<size_t>(b)]) + ".txt",
                         blockTextFile(*project.briefing, l, b)});
    // Systems start at 1 because system 0's conversations go into the three block files. The
    // leading system number keeps file names apart when two systems share a name, and missions are
    // numbered from 1 in the name. Example: mission 0 of system 2 named "Alpha" gives
    // "2_Alpha_mission_1.txt".
    for (int s = 1; s <= l.MaxSystem; ++s) {
        const std::string name =
            safeFileNamePart(project.module->Systems[static_cast<size_t>(s)].Header.Name);
        for (int m = 0; m <= l.MaxMission; ++m)
            files.push_back({std::to_string(s) + "_" + name + "_mission_" + std::to_string(m + 1) + ".txt",
                             missionTextFile(*project.briefing, l, s, m)});
    }
    return files;
}

fs::path textExportDirectory(const fs::path& programDir) {
    return resolvePath(ExportDirectory(programDir), "Text");
}

namespace {

// For the tests of an interrupted export: SLMED_TEST_KILL_TEXT_EXPORT=N kills
// the process after the N-th file is written or renamed, as a kill would.
void interruptedAt(size_t step) {
    // Read once, on the first call. An unset variable, zero, or a value that does not parse as a
    // number turns the hook off.
    static const long at = [] {
        const char* v = std::getenv("SLMED_TEST_KILL_TEXT_EXPORT");
        return v ? std::strtol(v, nullptr, 10) : 0L;
    }();
    if (at > 0 && step == static_cast<size_t>(at))
        std::raise(SIGKILL);
}

} // namespace

std::vector<fs::path> writeTextFiles(const fs::path& dir, const std::vector<TextFile>& files) {
    CreatedDirectories created(dir);
    // One export of a folder at a time; what a killed one left is removed first.
    DirectoryWriter writer(dir);
    // Counts the writes and then the renames in one sequence: with three files, steps 1 to 3
    // follow the writes and steps 4 to 6 the renames.
    size_t step = 0;
    // All are written before any replaces its old file; each is closed once
    // written, so a project of hundreds of files needs one descriptor at a time.
    std::vector<std::unique_ptr<AtomicFile>> pending;
    std::vector<fs::path> paths;
    for (const TextFile& f : files) {
        paths.push_back(dir / f.name);
        pending.push_back(std::make_unique<AtomicFile>(paths.back()));
        std::FILE* out = pending.back()->file();
        // Cleared so that an errno seen after the write belongs to this fwrite; a short write
        // counts as a failure.
        errno = 0;
        const bool ok = std::fwrite(f.content.data(), 1, f.content.size(), out) == f.content.size();
        pending.back()->closeTemporary(ok); // throws with the cause; the others are discarded
        interruptedAt(++step);
    }
    // No file replaces its old one until every temporary file was written, so a throw in the first
    // loop leaves every existing file untouched.
    for (auto& p : pending) {
        p->renameOverTarget();
        interruptedAt(++step);
    }
    // Reached only after every rename succeeded; a throw before it skips the keep.
    created.keep();
    return paths;
}

std::string missionDialogTextFile(const Briefing& briefing, const Limits& limits, int system, int mission) {
    std::string out;
    if (!inRange(limits, system, mission))
        return out;
    const std::vector<ListedConversation> listed = listedConversations(briefing, limits, system, mission);
    for (int c = 0; c <= lastConversation(limits); ++c) {
        line(out, "");
        // A conversation with several list entries gets each of them as a line, in list order; one
        // with none gets only the empty line.
        for (const ListedConversation& entry : listed)
            if (entry.conversation == c)
                line(out, toUpperAscii(entry.label));
        activeTexts(out, briefing.conversation(system, mission, c), limits);
    }
    return out;
}

std::string textLinesFile(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts)
        line(out, t);
    return out;
}

std::vector<std::string> readTextLines(std::string_view content) {
    // Every leading mark is removed, not just the first.
    while (content.substr(0, 3) == "\xEF\xBB\xBF")
        content.remove_prefix(3);
    std::vector<std::string> lines;
    size_t start = 0;
    // A CR LF pair is one break, while a lone CR or a lone LF each ends a line. Example:
    // "a\r\nb\rc\n\nd" gives "a", "b", "c", "" and "d"; a break at the very end adds no empty
    // line.
    for (size_t i = 0; i < content.size(); ++i) {
        if (content[i] != '\r' && content[i] != '\n')
            continue;
        lines.emplace_back(content.substr(start, i - start));
        if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < content.size())
        lines.emplace_back(content.substr(start));
    return lines;
}

bool importTexts(ConversionBlock& block, const Limits& limits, const std::vector<std::string>& lines,
                 TextImport mode) {
    // Kept for the comparison at the end, so the result tells whether any text or active flag
    // actually changed.
    const ConversionBlock before = block;
    const int last = std::min(limits.MaxBriefingConversation, kDialogLineCapacity - 1);
    // The lines the file was written from, in list order.
    const std::vector<int> active = activeLines(block, limits);
    size_t i = 0;
    // File lines pair with active lines by position, and the loop stops when either runs out.
    for (; i < lines.size() && i < active.size(); ++i)
        block.Lines[static_cast<size_t>(active[i])].Text = lines[i];
    if (mode == TextImport::All) {
        for (int k = 0; k <= last && i < lines.size(); ++k) {
            DialogLine& l = block.Lines[static_cast<size_t>(k)];
            if (l.Active)
                continue;
            block.Active = true;
            l.Active = true;
            l.Text = lines[i++];
        }
    }
    return !(block == before);
}

} // namespace sl
