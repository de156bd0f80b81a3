#include "core/project/Recovery.h"

#include "core/ini/IniDocument.h"
#include "core/ini/LineWriter.h"
#include "core/project/ProjectLoader.h"
#include "core/util/FileIO.h"
#include "core/util/Text.h"

#include <functional>
#include <system_error>

namespace sl {

namespace fs = std::filesystem;

std::string recoveryStem(const fs::path& original, long sessionId) {
    const size_t h = std::hash<std::string>{}(original.string() + "#" + std::to_string(sessionId));
    char buf[32];
    std::snprintf(buf, sizeof buf, "recovery-%016zx", h);
    return buf;
}

RecoveryEntry writeRecovery(const fs::path& dir, const std::string& stem, const Project& project,
                            const fs::path& original) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    RecoveryEntry e;
    e.copy = dir / (stem + ".ini");
    e.note = dir / (stem + ".note");
    e.original = original;
    e.gameIndex = project.ProjectGameIndex;
    SaveProject(e.copy, project);
    LineWriter w;
    w.line("[Recovery]");
    w.line("Project=" + original.string());
    w.line("Game=" + std::to_string(project.ProjectGameIndex));
    writeFileAtomic(e.note, w.take());
    return e;
}

void removeRecovery(const RecoveryEntry& entry) {
    std::error_code ec;
    fs::remove(entry.copy, ec);
    fs::remove(entry.note, ec);
}

std::vector<RecoveryEntry> findRecoveries(const fs::path& dir, std::vector<std::string>& unreadable) {
    std::vector<RecoveryEntry> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return out;
    for (const fs::directory_entry& d : fs::directory_iterator(dir, ec)) {
        if (d.path().extension() != ".note")
            continue;
        RecoveryEntry e;
        e.note = d.path();
        e.copy = fs::path(d.path()).replace_extension(".ini");
        const auto text = readFile(e.note);
        if (!text || !isRegularFile(e.copy)) {
            unreadable.push_back(e.note.string());
            continue;
        }
        const IniDocument ini = IniDocument::parse(*text);
        const int index = ini.readInt("Recovery", "Game", -1);
        if (!ini.hasKey("Recovery", "Project") || index < 0) {
            unreadable.push_back(e.note.string());
            continue;
        }
        e.original = ini.readString("Recovery", "Project");
        e.gameIndex = index;
        std::error_code t1, t2;
        const auto copyTime = fs::last_write_time(e.copy, t1);
        const auto originalTime = e.original.empty() ? copyTime : fs::last_write_time(e.original, t2);
        if (e.original.empty() || t2 || (!t1 && copyTime > originalTime))
            out.push_back(e);
    }
    return out;
}

} // namespace sl
