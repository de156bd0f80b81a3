// check: the problems a mission will meet in the game, before a test run.
#include "cli/Cli.h"

#include "core/check/Check.h"

#include <cstdio>

namespace slcli {

namespace {

// Accepts only the --json flag and exactly one PROJECT. Prints either the JSON document or one
// report line per problem.
int runCheck(const Args& a) {
    allowOnly(a, {}, {"json"});
    Session s;
    auto project = loadProject(a, 1, "check needs PROJECT", Start::Open, s);
    const std::vector<sl::Problem> problems = sl::CheckProject(*project, project->profile);
    if (a.flag("json")) {
        std::fputs(sl::problemsJson(problems, project.get()).c_str(), stdout);
    } else {
        for (const sl::Problem& p : problems)
            std::printf("%s\n", sl::problemReport(p, *project).c_str());
    }
    // Exit status 3 when any problem is found and 0 when none is, so a script can test the result
    // without reading the output.
    return problems.empty() ? 0 : 3;
}

} // namespace

void addCheckCommands(Registry& r) {
    r.push_back(
        {"check",
         "  check --game G PROJECT [--json]\n"
         "                                list the problems the game will meet: references to empty\n"
         "                                slots or unused nav points, leader loops, waves that never\n"
         "                                come, campaign branches and briefing jumps that go nowhere;\n"
         "                                exit 3 when there are any\n",
         {"json"},
         runCheck});
}

} // namespace slcli
