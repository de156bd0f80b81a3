// resave, new, export and games: whole projects in and out.
#include "cli/Cli.h"

#include "core/export/CampaignBriefingXml.h"
#include "core/export/ExportFiles.h"
#include "core/export/ModuleXml.h"
#include "core/project/GameLookup.h"

#include <cstdio>

namespace slcli {

namespace {

int runResave(const Args& a) {
    allowOnly(a, {}, {});
    Session s;
    auto project = loadProject(a, 2, "resave needs PROJECT and OUT", Start::Open, s);
    saveProject(a, a.positional[1], *project);
    return 0;
}

int runNew(const Args& a) {
    allowOnly(a, {}, {});
    Session s;
    auto project = loadProject(a, 1, "new needs OUT", Start::New, s);
    saveProject(a, a.positional[0], *project);
    return 0;
}

int runGames(const Args& a) {
    allowOnly(a, {}, {});
    const sl::GamesConfig games = loadGames(a);
    sl::LoadContext ctx;
    ctx.programDir = a.programDir;
    ctx.games = &games;
    // The third column is the game its profile names, which --game takes too.
    for (int i : games.offeredGames()) {
        const sl::GameEntry& entry = games.SlTypes[static_cast<size_t>(i)];
        std::printf("%d\t%s\t%s\n", i, entry.Game.c_str(), sl::profileGameOf(ctx, entry).c_str());
    }
    return 0;
}

int runExport(const Args& a) {
    allowOnly(a, {}, {});
    Session s;
    auto project = loadProject(a, 1, "export needs PROJECT", Start::Open, s);
    const fs::path dir = a.outDir.empty() ? sl::ExportDirectory(a.programDir) : a.outDir;
    const sl::EditorSettings& settings = s.games.settings;
    // A folder made here goes again when not one document reaches it.
    sl::CreatedDirectories created(dir);
    // Each document is listed once written, so that after a failure (which names
    // its document) the list says which ones are new.
    auto written = [](const fs::path& p) { std::printf("%s\n", p.string().c_str()); };
    written(sl::ExportModuleXml(*project, settings, dir));
    // Campaign and briefing exist in the first family only.
    if (project->family() == sl::GameFamily::Sl1) {
        written(sl::ExportCampaignXml(*project, settings, dir));
        written(sl::ExportBriefingXml(*project, settings, dir));
    }
    created.keep();
    return 0;
}

} // namespace

void addProjectCommands(Registry& r) {
    r.push_back({"resave",
                 "  resave --game G PROJECT OUT   open PROJECT as the Open dialog does and save it to OUT\n",
                 {},
                 runResave});
    r.push_back(
        {"new",
         "  new --game G OUT              start a project from the game's templates and save it to OUT\n",
         {},
         runNew});
    r.push_back(
        {"export",
         "  export --game G PROJECT [--out DIR]\n"
         "                                write the packing tool's XML documents (module; for the\n"
         "                                first family also campaign and briefing) into Export/ or DIR\n",
         {},
         runExport});
    r.push_back(
        {"games",
         "  games                         list the game table entries that New and Open offer: index,\n"
         "                                name and the game its profile names\n",
         {},
         runGames});
}

} // namespace slcli
