/*
 * Builds the runs and files needed to test a project in the game. It plans packing-tool launches
 * for exported documents and builds DOSBox configuration text and test command lines. It finds the
 * emulator and game executable, and copies packed files into the game's GAMEDAT folder. Most
 * functions only compute paths or text; findEmulator and runCopyPlan touch the filesystem.
 */
#include "core/export/TestRun.h"

#include "core/export/ExportFiles.h"
#include "core/ini/LineWriter.h"
#include "core/util/FileIO.h"
#include "core/util/Paths.h"
#include "core/util/Text.h"

#include <cstdlib>
#include <system_error>

namespace sl {

namespace fs = std::filesystem;

fs::path packingToolFor(const fs::path& programDir, const EditorSettings& settings, GameFamily family) {
    // Sl2 profiles take SL2Command; every other family takes SL1Command.
    const std::string& name = family == GameFamily::Sl2 ? settings.SL2Command : settings.SL1Command;
    return resolvePath(resolvePath(programDir, "Tools"), name);
}

LaunchPlan packingPlan(const fs::path& programDir, const fs::path& toolPath, const EditorSettings& settings,
                       const GameProfile& profile, PackedDocument document) {
    const bool generation6 = settings.SLxToolsVer == "6";
    std::string word = "xmlpack";
    // Only a module for an Sl2 profile gets "SL2:PC:XmlPack"; briefings and campaigns get
    // "SL1:PC:XmlPack" for either family. For example, a version "6" tool packing an Sl2 briefing
    // is passed "SL1:PC:XmlPack".
    if (generation6)
        word = document == PackedDocument::Module && profile.family() == GameFamily::Sl2 ? "SL2:PC:XmlPack"
                                                                                         : "SL1:PC:XmlPack";
    // Module maps to File1, Briefing to File2, and anything else to File3.
    const std::string& file = document == PackedDocument::Module     ? profile.File1
                              : document == PackedDocument::Briefing ? profile.File2
                                                                     : profile.File3;
    const fs::path exportDir = ExportDirectory(programDir);
    LaunchPlan plan;
    plan.program = toolPath;
    plan.arguments = {word, ExportDocumentPath(exportDir, file).string()};
    // The switch follows the document path. For example, Encoding "utf-8" gives
    // "-TextEncoding:utf-8" with tool version "6" and "/encoding:utf-8" otherwise.
    if (!settings.Encoding.empty())
        plan.arguments.push_back((generation6 ? "-TextEncoding:" : "/encoding:") + settings.Encoding);
    // One folder for every document: the tool's own, where it finds what it
    // brings along; the documents are named by their full paths.
    plan.workingDir = toolPath.parent_path();
    return plan;
}

std::string missionTestCommand(const GameProfile& profile, int system, int mission) {
    // For example, DefaultSlExe "sl.exe" with system 2 and mission 5 gives "sl.exe Polaris s2 m5
    // l".
    return profile.DefaultSlExe + " Polaris s" + std::to_string(system) + " m" + std::to_string(mission) +
           " l";
}

std::string sceneTestCommand(const GameProfile& profile, int system, int mission, int scene) {
    return profile.DefaultSlExe + " Polaris s" + std::to_string(system) + " m" + std::to_string(mission) +
           " w" + std::to_string(scene);
}

std::string testConfText(const fs::path& gameDir, const std::string& commandLine) {
    std::string dir = gameDir.string();
    // A trailing separator is added once, so both "C:\game" and "C:\game\" mount as "C:\game\". An
    // empty directory stays empty.
    if (!dir.empty() && dir.back() != '/' && dir.back() != '\\')
        dir += fs::path::preferred_separator;
    LineWriter w;
    w.line("[sdl]");
    w.line("fullscreen=false");
    w.empty();
    w.line("[autoexec]");
    w.line("mount c \"" + dir + "\"");
    w.line("C:");
    w.line(commandLine);
    // The session ends with the game instead of idling at the prompt.
    w.line("exit");
    return w.take();
}

fs::path dosBoxDir(const fs::path& programDir) {
    return resolvePath(programDir, "Games/DosBox");
}

fs::path findEmulator(const fs::path& programDir) {
    // The bundled copy wins over PATH, and "dosbox.exe" is tried before the bare name.
    for (const char* name : {"dosbox.exe", "dosbox"}) {
        const fs::path p = resolvePath(dosBoxDir(programDir), name);
        if (isRegularFile(p))
            return p;
    }
    const char* path = std::getenv("PATH");
    // Without PATH the empty path is returned, the same result as finding nothing.
    if (!path)
        return {};
#ifdef _WIN32
    const char listSep = ';';
#else
    const char listSep = ':';
#endif
    // On PATH only the bare name "dosbox" is looked for, in entry order; the first regular file
    // wins.
    for (const std::string& dir : splitPlain(path, listSep)) {
        const fs::path p = fs::path(dir) / "dosbox";
        if (isRegularFile(p))
            return p;
    }
    return {};
}

fs::path gameExecutable(const fs::path& programDir, const GameProfile& profile) {
    const char* dir = profile.family() == GameFamily::Sl2 ? "Games/sl2" : "Games/Sl1";
    return resolvePath(resolvePath(programDir, dir), profile.DefaultSlExe);
}

std::string gameExecutableDisplayName(const GameProfile& profile) {
    return std::string(profile.family() == GameFamily::Sl2 ? "Games\\sl2\\" : "Games\\sl1\\") +
           profile.DefaultSlExe;
}

std::vector<CopyPlan> copyPlan(const fs::path& programDir, const GameProfile& profile, bool briefing,
                               bool campaign) {
    const fs::path gamedat = resolvePath(profile.GameDir, "GAMEDAT");
    auto one = [&](const std::string& file, const char* standard) {
        // Sources resolve against programDir. The target keeps the source name unless
        // DefaultSl1Test asks for the standard name, for example "MODULE.000".
        return CopyPlan{resolvePath(programDir, file), gamedat / (profile.DefaultSl1Test ? standard : file)};
    };
    std::vector<CopyPlan> plan{one(profile.File1, "MODULE.000")};
    if (briefing)
        plan.push_back(one(profile.File2, "BRIEFING.000"));
    if (campaign)
        plan.push_back(one(profile.File3, "CAMP.000"));
    return plan;
}

int runCopyPlan(const std::vector<CopyPlan>& plan) {
    int copied = 0;
    for (const CopyPlan& c : plan) {
        std::error_code ec;
        // Errors go into ec instead of throwing, so a missing or failed file does not stop the
        // remaining copies.
        if (!isRegularFile(c.from))
            continue;
        fs::copy_file(c.from, resolvePath(c.to.parent_path(), c.to.filename().string()),
                      fs::copy_options::overwrite_existing, ec);
        if (!ec)
            ++copied;
    }
    return copied;
}

std::string substituteConfigExe(const std::string& templateText, const std::string& commandLine) {
    LineWriter w;
    size_t pos = 0;
    while (pos < templateText.size()) {
        // CR LF, a lone CR and a lone LF each end one line. For example, "a\r\nb\nc" yields three
        // lines, each re-ended by LineWriter.
        size_t end = templateText.find_first_of("\r\n", pos);
        if (end == std::string::npos)
            end = templateText.size();
        // Replacement is per line, so a placeholder is only found within one line.
        w.line(replaceAllIgnoreCase(std::string_view(templateText).substr(pos, end - pos), "[CONFIG_EXE]",
                                    commandLine));
        pos = end;
        // A final line ending adds no empty line after it.
        if (pos < templateText.size() && templateText[pos] == '\r')
            ++pos;
        if (pos < templateText.size() && templateText[pos] == '\n')
            ++pos;
    }
    return w.take();
}

} // namespace sl
