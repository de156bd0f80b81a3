// text export: the dialogue texts of a project as plain text files.
#include "cli/Cli.h"

#include "core/export/DialogueText.h"

#include <cstdio>

namespace slcli {

namespace {

int runText(const Args& a) {
    allowOnly(a, {}, {});
    const char* usage = "text export needs PROJECT";
    if (a.positional.empty() || a.positional[0] != "export")
        throw UsageError(a.positional.empty() ? "text needs a verb: export"
                                              : "unknown text verb " + a.positional[0]);
    Args project = a;
    project.positional.erase(project.positional.begin());
    Session s;
    auto p = loadProject(project, 1, usage, Start::Open, s);
    // Only the first family has a briefing; nothing is created for the second.
    if (p->family() == sl::GameFamily::Sl2) {
        std::fprintf(stderr, "Tylko Starlance 1!\n");
        return 1;
    }
    const fs::path dir = a.outDir.empty() ? sl::textExportDirectory(a.programDir) : a.outDir;
    for (const fs::path& written : sl::writeTextFiles(dir, sl::projectTextFiles(*p, sl::kDefaultBlockNames)))
        std::printf("%s\n", written.string().c_str());
    return 0;
}

} // namespace

void addTextCommands(Registry& r) {
    r.push_back({"text",
                 "  text export --game G PROJECT [--out DIR]\n"
                 "                                write the dialogue texts of the briefing as text files\n"
                 "                                (first family) into Export/Text/ or DIR\n",
                 {},
                 runText});
}

} // namespace slcli
