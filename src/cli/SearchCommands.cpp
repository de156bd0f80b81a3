// find, replace, diff and dump: the texts of a whole project, and what
// differs between two.
#include "cli/Cli.h"

#include "core/search/Compare.h"
#include "core/search/Dump.h"
#include "core/search/Search.h"

#include <cstdio>
#include <cstdlib>

namespace slcli {

namespace {

// --time-limit SECONDS and --match-limit N: one budget for the whole search.
sl::SearchLimits limitsOption(const Args& a) {
    // Starts from the default-constructed budget; each option given replaces only its own field.
    sl::SearchLimits limits;
    if (const std::optional<std::string> text = a.value("time-limit")) {
        char* end = nullptr;
        // strtod must consume the whole text: "5" and "2.5" pass, while "5s" leaves end on "s" and
        // is refused; an empty text is refused without calling strtod.
        const double seconds = text->empty() ? 0 : std::strtod(text->c_str(), &end);
        // Written as !(seconds > 0) so that NaN, which fails every comparison, is refused too,
        // along with 0, negatives and anything above a day.
        if (text->empty() || end != text->c_str() + text->size() || !(seconds > 0) || seconds > 86400)
            throw UsageError("--time-limit needs a number of seconds above 0 and up to 86400, not \"" +
                             *text + "\"");
        limits.seconds = seconds;
    }
    if (a.value("match-limit"))
        limits.matches = static_cast<size_t>(intOption(a, "match-limit", 1, 100000000));
    return limits;
}

// A search that ran out of its budget is not a result: say so, and fail.
int stopped(sl::SearchStop stop, const sl::SearchLimits& limits, const char* consequence) {
    // Goes to stderr, so stdout holds only the matches or JSON already printed.
    std::fprintf(stderr, "slmed-cli: %s (%s); %s\n", sl::searchStoppedText(stop, limits).c_str(),
                 stop == sl::SearchStop::Time ? "--time-limit" : "--match-limit", consequence);
    return 1;
}

// The search text as a pattern; a bad expression is a usage error.
sl::Pattern patternOption(const Args& a, const std::string& text) {
    sl::SearchOptions options;
    options.regex = a.flag("regex");
    options.matchCase = a.flag("case");
    options.wholeWord = a.flag("word");
    try {
        return sl::Pattern(text, options);
    } catch (const sl::PatternError& e) {
        // Turned into a UsageError so that run reports the bad expression with exit status 2
        // rather than as a general failure.
        throw UsageError(e.what());
    }
}

// Exit status: 0 with matches, 3 with none, and 1 when the budget ran out, even if matches were
// printed before that.
int runFind(const Args& a) {
    allowOnly(a, {"time-limit", "match-limit"}, {"regex", "case", "word", "json"});
    if (a.positional.size() != 2)
        throw UsageError("find needs PROJECT and TEXT");
    const sl::SearchLimits limits = limitsOption(a);
    sl::Pattern pattern = patternOption(a, a.positional[1]);
    Session s;
    // The copy keeps only PROJECT as its positional, so loading sees a one-argument command while
    // TEXT stays in a.
    Args open = a;
    open.positional.resize(1);
    auto project = loadProject(open, 1, "find needs PROJECT and TEXT", Start::Open, s);
    sl::ProjectSearch search(*project, std::move(pattern), limits);
    // An expression can still fail while matching, so errors during the run get the same
    // conversion as errors at construction.
    try {
        search.run();
    } catch (const sl::PatternError& e) {
        throw UsageError(e.what());
    }
    const std::vector<sl::TextMatch>& matches = search.matches();
    if (a.flag("json")) {
        std::fputs(sl::matchesJson(*project, matches).c_str(), stdout);
    } else {
        for (const sl::TextMatch& m : matches)
            std::printf("%s\n", sl::matchLine(*project, m).c_str());
    }
    // Checked after printing, so matches found before the stop still reach the output.
    if (search.stopped() != sl::SearchStop::None)
        return stopped(search.stopped(), limits, "the matches listed are those found until then");
    return matches.empty() ? 3 : 0;
}

// Everything is computed before anything is written: a stopped search or any refused field ends
// with exit 1, and OUT is neither created nor changed.
int runReplace(const Args& a) {
    allowOnly(a, {"time-limit"}, {"regex", "case", "word"});
    if (a.positional.size() != 4)
        throw UsageError("replace needs PROJECT, OLD, NEW and OUT");
    const sl::SearchLimits limits = limitsOption(a);
    const sl::Pattern pattern = patternOption(a, a.positional[1]);
    Session s;
    Args open = a;
    open.positional.resize(1);
    auto project = loadProject(open, 1, "replace needs PROJECT, OLD, NEW and OUT", Start::Open, s);
    sl::Replacement r;
    try {
        // Only OLD is a pattern; NEW is passed as given, and its group references are resolved by
        // the replacement.
        r = sl::ReplaceInProject(*project, pattern, a.positional[2], s.games.settings.MissionConvert, limits);
    } catch (const sl::PatternError& e) {
        throw UsageError(e.what());
    }
    if (r.stopped != sl::SearchStop::None)
        return stopped(r.stopped, limits, "nothing written");
    // All or nothing: a project with half of its replacements would be a surprise.
    if (!r.refused.empty()) {
        for (const sl::Refusal& refusal : r.refused)
            std::fprintf(stderr, "slmed-cli: cannot replace in %s\n",
                         sl::printableText(sl::validUtf8(sl::refusalLine(*project, refusal))).c_str());
        std::fprintf(stderr, "slmed-cli: nothing written\n");
        return 1;
    }
    // Applied only after the refusal check above, so either every change lands or none does.
    for (const sl::FieldChange& c : r.changes)
        sl::writeField(*project, c.ref, c.key, c.after);
    saveProject(a, a.positional[3], *project);
    std::printf("%zu field(s) changed\n", r.changes.size());
    return 0;
}

// Each project is opened with its own Session, from a copy of a that holds just that project's
// positional.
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
    // A is the before and B the after; lines and JSON name the fields through B.
    const std::vector<sl::Difference> differences = sl::CompareProjects(*before, *after);
    if (a.flag("json")) {
        std::fputs(sl::differencesJson(*after, differences).c_str(), stdout);
    } else {
        for (const sl::Difference& d : differences)
            std::printf("%s\n", sl::differenceLine(*after, d).c_str());
    }
    // As with a diff tool, equal projects give 0 and any differing field gives 4.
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
    // The flag list names the valueless options; --time-limit and --match-limit are absent from
    // it, so the parser takes the following argument as their value.
    r.push_back({"find",
                 "  find --game G PROJECT TEXT [--regex] [--case] [--word] [--json]\n"
                 "       [--time-limit SECONDS] [--match-limit N]\n"
                 "                                list every match of TEXT in the names and texts of the\n"
                 "                                module, campaign and briefing, one line each (the match\n"
                 "                                in brackets); exit 3 when nothing is found; a search\n"
                 "                                stops after 10 s or 100000 matches (exit 1)\n",
                 {"regex", "case", "word", "json"},
                 runFind});
    r.push_back(
        {"replace",
         "  replace --game G PROJECT OLD NEW [--regex] [--case] [--word] [--time-limit SECONDS] OUT\n"
         "                                replace every match of OLD by NEW ($1, ${1}: groups of a\n"
         "                                --regex) and save to OUT; a field that cannot take its new\n"
         "                                text is named and nothing is written, nor when the search\n"
         "                                takes more than 10 s\n",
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
