/*
 * Keeps recovery copies of an open project, each with a small "[Recovery]" note, and sorts them
 * when the editor starts. writeRecovery saves the project through SaveProject and writes a note
 * naming the designer's file, the game table index and, when known, that file's state.
 * scanRecoveries reads every note back and splits them into offers, notes whose copy is gone and
 * unreadable notes, which it moves aside with setRecoveryAside. A copy and its note share a stem
 * and differ only in ".ini" and ".note", and every function pairs them that way.
 */
#include "core/project/Recovery.h"

#include "core/ini/IniDocument.h"
#include "core/ini/LineWriter.h"
#include "core/project/ProjectLoader.h"
#include "core/util/FileIO.h"
#include "core/util/Text.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <system_error>

namespace sl {

namespace fs = std::filesystem;

// The original path and the session id are hashed together, so one project edited in two sessions
// gets two stems; the hash is printed as sixteen zero-padded hex digits.
std::string recoveryStem(const fs::path& original, long sessionId) {
    const size_t h = std::hash<std::string>{}(original.string() + "#" + std::to_string(sessionId));
    char buf[32];
    std::snprintf(buf, sizeof buf, "recovery-%016zx", h);
    return buf;
}

RecoveryEntry writeRecovery(const fs::path& dir, const std::string& stem, const Project& project,
                            const fs::path& original, const std::optional<FileIdentity>& base) {
    // A folder that cannot be made is not reported here; the writes below fail and report it.
    std::error_code ec;
    fs::create_directories(dir, ec);
    RecoveryEntry e;
    e.copy = dir / (stem + ".ini");
    e.note = dir / (stem + ".note");
    e.original = original;
    e.gameIndex = project.ProjectGameIndex;
    e.base = base;
    // The copy is written before the note, so a failed copy leaves no fresh note pointing at it.
    SaveProject(e.copy, project);
    LineWriter w;
    w.line("[Recovery]");
    w.line("Project=" + original.string());
    w.line("Game=" + std::to_string(project.ProjectGameIndex));
    // The four base keys are written only together; readBase drops them all when any one is
    // missing or damaged.
    if (base) {
        w.line(std::string("BaseExists=") + (base->exists ? "1" : "0"));
        w.line("BaseSize=" + std::to_string(base->size));
        w.line("BaseModified=" + std::to_string(base->modified));
        w.line("BaseHash=" + std::to_string(base->hash));
    }
    writeFileAtomic(e.note, w.take());
    return e;
}

void removeRecovery(const RecoveryEntry& entry) {
    // Errors are ignored, so removing files that are already gone does not fail.
    std::error_code ec;
    fs::remove(entry.copy, ec);
    fs::remove(entry.note, ec);
}

fs::path unreadableRecoveryDir(const fs::path& dir) {
    return dir / "unreadable";
}

fs::path setRecoveryAside(const RecoveryEntry& entry) {
    const fs::path aside = unreadableRecoveryDir(entry.note.parent_path());
    std::error_code ec;
    fs::create_directories(aside, ec);
    if (ec)
        throw cannotWrite(aside, ec.message());
    // A stem free for both files, so a note and its copy stay a pair.
    const std::string stem = entry.note.stem().string();
    fs::path note, copy;
    // Tries stem, then stem-1, stem-2 and so on until neither file name is taken; with
    // recovery-ab.note already there, the pair becomes recovery-ab-1.note and recovery-ab-1.ini.
    for (int n = 0;; ++n) {
        const std::string name = n == 0 ? stem : stem + "-" + std::to_string(n);
        note = aside / (name + ".note");
        copy = aside / (name + ".ini");
        if (!fs::exists(fs::symlink_status(note, ec)) && !fs::exists(fs::symlink_status(copy, ec)))
            break;
    }
    // The copy moves first and only when present; if that move fails, the note stays where it was.
    if (fs::exists(fs::symlink_status(entry.copy, ec))) {
        fs::rename(entry.copy, copy, ec);
        if (ec)
            throw cannotWrite(copy, ec.message());
    }
    fs::rename(entry.note, note, ec);
    if (ec)
        throw cannotWrite(note, ec.message());
    return note;
}

namespace {

template <typename T> std::optional<T> readNumber(const IniDocument& ini, const char* key) {
    const std::string text = ini.readString("Recovery", key);
    T value{};
    // Only a whole number is accepted: "", "12x", a value out of range, or "-5" for an unsigned
    // type all give none.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A note without the file's state (or with a damaged one) knows nothing of it.
std::optional<FileIdentity> readBase(const IniDocument& ini) {
    const auto size = readNumber<std::uint64_t>(ini, "BaseSize");
    const auto modified = readNumber<std::int64_t>(ini, "BaseModified");
    const auto hash = readNumber<std::uint64_t>(ini, "BaseHash");
    if (!ini.hasKey("Recovery", "BaseExists") || !size || !modified || !hash)
        return std::nullopt;
    FileIdentity id;
    // BaseExists counts as true only when it is exactly "1".
    id.exists = ini.readString("Recovery", "BaseExists") == "1";
    id.size = *size;
    id.modified = *modified;
    id.hash = *hash;
    return id;
}

} // namespace

RecoveryScan scanRecoveries(const fs::path& dir) {
    RecoveryScan out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return out;
    std::vector<RecoveryEntry> unreadable;
    for (const fs::directory_entry& d : fs::directory_iterator(dir, ec)) {
        if (d.path().extension() != ".note" || !isRegularFile(d.path()))
            continue;
        RecoveryEntry e;
        e.note = d.path();
        e.copy = fs::path(d.path()).replace_extension(".ini");
        std::error_code t0;
        e.written = fs::last_write_time(e.note, t0);
        // A note is a few lines; anything large is not one.
        const auto text = readFile(e.note, 1 << 16);
        const IniDocument ini = IniDocument::parse(text.value_or(std::string()));
        const int index = ini.readInt("Recovery", "Game", -1);
        if (!text || !ini.hasKey("Recovery", "Project") || index < 0) {
            unreadable.push_back(e);
            continue;
        }
        e.original = ini.readString("Recovery", "Project");
        e.gameIndex = index;
        e.base = readBase(ini);
        if (!isRegularFile(e.copy)) {
            out.copyMissing.push_back(e);
            continue;
        }
        std::error_code t1, t2;
        const auto copyTime = fs::last_write_time(e.copy, t1);
        // A never-saved project is always offered; otherwise the copy is offered when the
        // original's time cannot be read, as when it is gone, or when the copy is newer.
        const auto originalTime = e.original.empty() ? copyTime : fs::last_write_time(e.original, t2);
        if (e.original.empty() || t2 || (!t1 && copyTime > originalTime))
            out.offers.push_back(e);
    }
    // Unreadable notes are moved only after the directory walk, so the walk never meets a folder
    // that is changing under it.
    for (const RecoveryEntry& e : unreadable) {
        try {
            out.unreadable.push_back(setRecoveryAside(e));
        } catch (const std::exception& x) {
            out.notMoved.push_back(e.note.string() + ": " + x.what());
        }
    }
    // Newest note first; notes with equal times keep the order the directory gave them.
    std::stable_sort(out.offers.begin(), out.offers.end(),
                     [](const RecoveryEntry& a, const RecoveryEntry& b) { return a.written > b.written; });
    return out;
}

} // namespace sl
