// find, replace, diff and dump: the texts of a whole project, and what
// differs between two.
#include "cli/Cli.h"

#include "core/search/Compare.h"
#include "core/search/Dump.h"
#include "core/search/Search.h"

#include <cstdio>

namespace slcli {

namespace {

// The search text as a pattern; a bad expression is a usage error.
sl::Pattern patternOption(const Args& a, const std::string& text) {
    sl::SearchOptions options;
    options.regex = a.flag("regex");
    options.matchCase = a.flag("case");
    options.wholeWord = a.flag("word");
    try {
        return sl::Pattern(text, options);
    } catch (const sl::PatternError& e) {
        throw UsageError(e.what());
    }
}

int runFind(const Args& a) {
    allowOnly(a, {}, {"regex", "case", "word", "json"});
    if (a.positional.size() != 2)
        throw UsageError("find needs PROJECT and TEXT");
    const sl::Pattern pattern = patternOption(a, a.positional[1]);
    Session s;
    Args open = a;
    open.positional.resize(1);
    auto project = loadProject(open, 1, "find needs PROJECT and TEXT", Start::Open, s);
    std::vector<sl::TextMatch> matches;
    try {
        matches = sl::FindInProject(*project, pattern);
    } catch (const sl::PatternError& e) {
        throw UsageError(e.what());
    }
    if (a.flag("json")) {
        std::fputs(sl::matchesJson(*project, matches).c_str(), stdout);
    } else {
        for (const sl::TextMatch& m : matches)
            std::printf("%s\n", sl::matchLine(*project, m).c_str());
    }
    return matches.empty() ? 3 : 0;
}

int runReplace(const Args& a) {
    allowOnly(a, {}, {"regex", "case", "word"});
    if (a.positional.size() != 4)
        throw UsageError("replace needs PROJECT, OLD, NEW and OUT");
    const sl::Pattern pattern = patternOption(a, a.positional[1]);
    Session s;
    Args open = a;
    open.positional.resize(1);
    auto project = loadProject(open, 1, "replace needs PROJECT, OLD, NEW and OUT", Start::Open, s);
    sl::Replacement r;
    try {
        r = sl::ReplaceInProject(*project, pattern, a.positional[2], s.games.settings.MissionConvert);
    } catch (const sl::PatternError& e) {
        throw UsageError(e.what());
    }
    // All or nothing: a project with half of its replacements would be a surprise.
    if (!r.refused.empty()) {
        for (const sl::Refusal& refusal : r.refused)
            std::fprintf(stderr, "slmed-cli: cannot replace in %s\n",
                         sl::printableText(sl::refusalLine(*project, refusal)).c_str());
        std::fprintf(stderr, "slmed-cli: nothing written\n");
        return 1;
    }
    for (const sl::FieldChange& c : r.changes)
        sl::writeField(*project, c.ref, c.key, c.after);
    saveProject(a, a.positional[3], *project);
    std::printf("%zu field(s) changed\n", r.changes.size());
    return 0;
}

int runDiff(const Args& a) {
    allowOnly(a, {}, {"json"});
    if (a.positional.size() != 2)
        throw UsageError("diff needs A and B");
    Session s;
    Args first = a;
    first.positional = {a.positional[0]};
    auto before = loadProject(first, 1, "diff needs A and B", Start::Open, s);
    Session t;
    Args second = a;
    second.positional = {a.positional[1]};
    auto after = loadProject(second, 1, "diff needs A and B", Start::Open, t);
    const std::vector<sl::Difference> differences = sl::CompareProjects(*before, *after);
    if (a.flag("json")) {
        std::fputs(sl::differencesJson(*after, differences).c_str(), stdout);
    } else {
        for (const sl::Difference& d : differences)
            std::printf("%s\n", sl::differenceLine(*after, d).c_str());
    }
    return differences.empty() ? 0 : 4;
}

int runDump(const Args& a) {
    allowOnly(a, {}, {});
    Session s;
    auto project = loadProject(a, 1, "dump needs PROJECT", Start::Open, s);
    std::fputs(sl::DumpProject(*project).c_str(), stdout);
    return 0;
}

} // namespace

void addSearchCommands(Registry& r) {
    r.push_back({"find",
                 "  find --game G PROJECT TEXT [--regex] [--case] [--word] [--json]\n"
                 "                                list every match of TEXT in the names and texts of the\n"
                 "                                module, campaign and briefing, one line each (the match\n"
                 "                                in brackets); exit 3 when nothing is found\n",
                 {"regex", "case", "word", "json"},
                 runFind});
    r.push_back(
        {"replace",
         "  replace --game G PROJECT OLD NEW [--regex] [--case] [--word] OUT\n"
         "                                replace every match of OLD by NEW ($1, ${1}: groups of a\n"
         "                                --regex) and save to OUT; a field that cannot take its new\n"
         "                                text is named and nothing is written\n",
         {"regex", "case", "word"},
         runReplace});
    r.push_back({"diff",
                 "  diff --game G A B [--json]    list the fields that differ from project A to B; exit 4\n"
                 "                                when they differ\n",
                 {"json"},
                 runDiff});
    r.push_back({"dump",
                 "  dump --game G PROJECT         every saved value, one a line in a fixed order (for a\n"
                 "                                git textconv driver)\n",
                 {},
                 runDump});
}

} // namespace slcli
