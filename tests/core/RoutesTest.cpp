/*
 * Tests the campaign route analysis on small first-family projects. `campaign()` builds a project
 * from a one-line layout, and `analyzeRoutes` returns a `RouteAnalysis`. `summary` and
 * `routeTexts` flatten that analysis into strings, which are compared with the expected text. Each
 * table case also checks the campaign-scope problems that `CheckProject` reports for the same
 * project, and that `hasError()` agrees with them. Further tests cover how much score a system can
 * award, ships on branches that end the game, second-family projects where the analysis does not
 * apply, the bound on route counting, and the `routes` command line with its exit codes and JSON
 * output.
 */
#include "core/check/Routes.h"
#include "core/check/Check.h"
#include "core/project/Project.h"
#include "core/util/FileIO.h"

#include "CliRun.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace sl;
namespace fs = std::filesystem;

namespace {

// A first-family project of 8 systems from a line such as "1>2/3 2>-1/-1@64 4":
// each word is a system with content, its success and failure branch (default
// -1) and its cutscene after "@". Every system plays one mission with nav
// points 0 and 1.
std::unique_ptr<Project> campaign(const std::string& layout, GameFamily family = GameFamily::Sl1) {
    auto p = std::make_unique<Project>();
    p->profile.GameType = family == GameFamily::Sl2 ? "sl2" : "sl1";
    p->profile.limits = Limits::forFamily(family);
    // Layout system numbers must stay within this limit of 8; `CountStopsAtTheBound` raises it to
    // 30 before wiring 30 systems.
    p->profile.limits.MaxSystem = 8;
    std::istringstream words(layout);
    std::string word;
    while (words >> word) {
        // A branch of -1 ends the game, which the "→f end" routes show. A word such as "3" keeps
        // both branches at -1, and a word with no '@' keeps the cutscene at -1.
        int s = 0, success = -1, failure = -1, cutscene = -1;
        // `sscanf` reads only the leading digits, so "2>3/1@64" gives s = 2; a word with no
        // leading number leaves s at 0.
        std::sscanf(word.c_str(), "%d", &s);
        if (const size_t at = word.find('>'); at != std::string::npos)
            std::sscanf(word.c_str() + at + 1, "%d/%d", &success, &failure);
        if (const size_t at = word.find('@'); at != std::string::npos)
            cutscene = std::stoi(word.substr(at + 1));
        SeriesBranch& b = p->campaign->system(s).Branch;
        b.SuccessSeries = success;
        b.FailureSeries = failure;
        b.Cutscene = cutscene;
        // Only mission 0 is active; the score test adds a second mission and relies on it being
        // inactive.
        b.MissionsActive = 1;
        // Naming nav points 0 and 1 makes them exist, so a score on nav point 2 or later has no
        // point to come from.
        Mission& mi = p->module->mission(s, 0);
        mi.Spheres[0].Name = "Base";
        mi.Spheres[1].Name = "Nav 1";
    }
    return p;
}

// Keeps the analysis order, which the cases expect to be shortest first.
std::vector<std::string> routeTexts(const RouteAnalysis& r) {
    std::vector<std::string> out;
    for (const Route& route : r.routes)
        out.push_back(routeText(route));
    return out;
}

// Produces e.g. "unreachable 5; unreachable 6<5; 1:end 2:won count 2 1..2", where "<5" lists each
// system the unreachable one is branched to from.
std::string summary(const RouteAnalysis& r) {
    std::string out;
    for (const UnreachableSystem& u : r.unreachable) {
        out += "unreachable " + std::to_string(u.system);
        for (int s : u.ledFrom)
            out += "<" + std::to_string(s);
        out += "; ";
    }
    for (const NeverEndingSet& n : r.neverEnding)
        out += "never " + cycleText(n.cycle) + "; ";
    for (const RouteEnding& e : r.endings)
        out += std::to_string(e.system) + ":" + endingName(e.kind) + " ";
    return out + "count " + std::to_string(r.routeCount) + " " + std::to_string(r.shortest) + ".." +
           std::to_string(r.longest);
}

// The campaign's problems (the missions of these campaigns have no player ship).
std::vector<Problem> campaignProblems(const Project& p) {
    std::vector<Problem> out;
    // `CheckProject` checks the whole project; only system and mission problems of the campaign
    // are kept, so problems from other scopes do not disturb the expected lines.
    for (const Problem& problem : CheckProject(p, p.profile))
        if (problem.ref.scope == Scope::CampaignSystem || problem.ref.scope == Scope::CampaignMission)
            out.push_back(problem);
    return out;
}

std::vector<std::string> problemLines(const Project& p) {
    std::vector<std::string> out;
    for (const Problem& problem : campaignProblems(p))
        out.push_back(problemLine(problem));
    return out;
}

bool routeError(const Project& p) {
    for (const Problem& problem : campaignProblems(p))
        if (problem.severity == Severity::Error && problem.kind >= ProblemKind::RouteUnreachable)
            return true;
    return false;
}

} // namespace

TEST(Routes, SmallCampaigns) {
    struct Case {
        const char* name;
        const char* layout;
        std::string summary;
        std::vector<std::string> routes; // shortest first
        std::vector<std::string> problems;
    };
    // In "closed loop", success from 1 enters 2 ↔ 3 and never leaves, so only 1's failure route
    // ends and the winning system 4 stays unreachable. In "every branch -1", systems 2 and 3 have
    // content but nothing branches to them.
    const std::vector<Case> cases = {
        {"straight line",
         "1>2 2>3 3@64",
         "1:end 2:end 3:won count 3 1..3",
         {"1 →f end", "1 →s 2 →f end", "1 →s 2 →s 3 → end(won)"},
         {}},
        {"diamond",
         "1>2/3 2>4 3>4 4@64",
         "2:end 3:end 4:won count 4 2..3",
         {"1 →s 2 →f end", "1 →f 3 →f end", "1 →s 2 →s 4 → end(won)", "1 →f 3 →s 4 → end(won)"},
         {}},
        {"retry loop: failure plays the system again",
         "1>2/1 2@64",
         "2:won count 1 2..2",
         {"1 →s 2 → end(won)"},
         {}},
        {"closed loop without an exit",
         "1>2 2>3/3 3>2/2 4@64",
         "unreachable 4; never 2 → 3 → 2; 1:end 4:won count 1 1..1",
         {"1 →f end"},
         {"S4: warning: no route from system 1 reaches this system",
          "S2 SuccessSeries: a route that enters 2 → 3 → 2 never ends: no ending and no branch to -1 can be "
          "reached",
          "S4: no route from system 1 reaches a winning ending (cutscene 64)"}},
        {"a system that only leads back to itself",
         "1>5/2 2@64 5>5/5",
         "never 5 → 5; 2:won count 1 2..2",
         {"1 →f 2 → end(won)"},
         {"S5 SuccessSeries: a route that enters 5 → 5 never ends: no ending and no branch to -1 can be "
          "reached"}},
        {"unreachable island",
         "1>2 2@64 5>6 6",
         "unreachable 5; unreachable 6<5; 1:end 2:won 5:end 6:end count 2 1..2",
         {"1 →f end", "1 →s 2 → end(won)"},
         {"S5: warning: no route from system 1 reaches this system",
          "S6: warning: no route from system 1 reaches this system; it is branched to from 5"}},
        {"a branch to an empty system brings it into the campaign",
         "1>7 ",
         "1:end 7:end count 2 1..2",
         {"1 →f end", "1 →s 7 → end"},
         {"S1 SuccessSeries: warning: branches to system 7, which has no missions",
          "S1: warning: no system has the winning cutscene 64: no route ends in a win"}},
        {"every branch -1",
         "1 2 3",
         "unreachable 2; unreachable 3; 1:end 2:end 3:end count 1 1..1",
         {"1 → end"},
         {}},
        {"a lost ending and a broken branch",
         "1>0/2 2@65",
         "2:lost count 1 2..2",
         {"1 →f 2 → end(lost)"},
         {"S1 SuccessSeries: branches to system 0, which is not played",
          "S1: warning: no system has the winning cutscene 64: no route ends in a win"}},
    };
    // Each case builds a fresh project, so no branch or name carries over between cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = campaign(c.layout);
        const RouteAnalysis r = analyzeRoutes(*p);
        EXPECT_TRUE(r.applies);
        EXPECT_EQ(summary(r), c.summary);
        EXPECT_EQ(routeTexts(r), c.routes);
        EXPECT_EQ(problemLines(*p), c.problems);
        // The analysis and the checker must agree on whether any route error exists, even in cases
        // with only warnings.
        EXPECT_EQ(r.hasError(), routeError(*p));
    }
}

// The most a system can award counts the positive scores of the nav points its
// active missions have; a nav point that is not there gives nothing.
TEST(Routes, ScoresWithinReach) {
    struct Case {
        int successScore, medalScore;
        std::vector<std::string> problems;
    };
    const std::vector<Case> cases = {
        {150, 150, {}},
        {151,
         150,
         {"S1: warning: success score 151 is more than the active missions can award (150): the system "
          "can never be won"}},
        {0, 151, {"S1M0: warning: medal score 151 is more than the mission can award (150)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.successScore);
        // Unreachable system 2 always adds its own warning, which is placed ahead of each case's
        // expected problems.
        auto p = campaign("1@64 2");
        // Gives mission 1 a nav point, so it exists, but `MissionsActive` of 1 leaves it out of
        // the score.
        p->module->mission(1, 1).Spheres[0].Name = "Inactive";
        CampaignMission& m0 = p->campaign->mission(1, 0);
        // The most is 100 + 50 = 150: index 2 has no nav point and index 3 is negative, so neither
        // adds anything.
        m0.FlightPathScoring[0] = 100;
        m0.FlightPathScoring[1] = 50;
        m0.FlightPathScoring[2] = 1000; // nav point 2 is not there
        m0.FlightPathScoring[3] = -30;
        m0.MedalScore = c.medalScore;
        // Ignored while only one mission is active, so a success score of 151 stays unreachable.
        p->campaign->mission(1, 1).FlightPathScoring[0] = 500; // mission 2 is not active
        p->campaign->system(1).Branch.SuccessScore = c.successScore;
        std::vector<std::string> expected = {"S2: warning: no route from system 1 reaches this system"};
        expected.insert(expected.end(), c.problems.begin(), c.problems.end());
        EXPECT_EQ(problemLines(*p), expected);
    }
    // With both missions active the inactive mission's score counts.
    auto p = campaign("1@64");
    p->module->mission(1, 1).Spheres[0].Name = "Second";
    p->campaign->system(1).Branch.MissionsActive = 2;
    p->campaign->mission(1, 1).FlightPathScoring[0] = 500;
    p->campaign->system(1).Branch.SuccessScore = 501;
    const RouteAnalysis r = analyzeRoutes(*p);
    ASSERT_EQ(r.unwinnable.size(), 1u);
    EXPECT_EQ(r.unwinnable[0].most, 500);
    // A route's `missions` adds up the active missions of its systems: one system with two
    // missions gives 2.
    EXPECT_EQ(r.routes.at(0).missions, 2);
}

TEST(Routes, ShipsOfEndingBranchesAndSecondFamily) {
    auto p = campaign("1>2 2@64");
    p->campaign->system(1).Branch.SuccessShip = 3; // success goes on: given
    p->campaign->system(1).Branch.FailureShip = 4; // failure ends the game: never given
    // Only the failure ship is reported, because the success branch leads on to system 2.
    EXPECT_EQ(problemLines(*p),
              std::vector<std::string>{"S1: warning: ship 4 is never given: the branch ends the game"});

    // A 1 ↔ 2 loop that would never end in the first family gives no analysis, no routes and no
    // campaign problems here.
    auto sl2 = campaign("1>2/2 2>1/1", GameFamily::Sl2);
    const RouteAnalysis r = analyzeRoutes(*sl2);
    EXPECT_FALSE(r.applies);
    EXPECT_TRUE(r.neverEnding.empty());
    EXPECT_EQ(r.routeCount, 0u);
    EXPECT_EQ(problemLines(*sl2), std::vector<std::string>{});
}

// Each system goes on to the next two: the routes grow like Fibonacci numbers,
// so counting stops at the bound and keeps only the shortest routes asked for.
TEST(Routes, CountStopsAtTheBound) {
    // An empty layout adds no systems; all 30 are wired below after the limit is raised.
    auto p = campaign("");
    p->profile.limits.MaxSystem = 30;
    for (int s = 1; s <= 30; ++s) {
        p->module->mission(s, 0).Spheres[0].Name = "Nav";
        SeriesBranch& b = p->campaign->system(s).Branch;
        // Success goes to s + 1 and failure to s + 2, and any branch past 30 ends the game.
        b.SuccessSeries = s + 1 <= 30 ? s + 1 : -1;
        b.FailureSeries = s + 2 <= 30 ? s + 2 : -1;
    }
    // Counting is bounded at 1000 routes and only the 3 shortest are kept; the count must stop
    // exactly at the bound, flagged as a lower limit.
    const RouteAnalysis r = analyzeRoutes(*p, 1000, 3);
    EXPECT_EQ(r.routeCount, 1000u);
    EXPECT_TRUE(r.routeCountAtLeast);
    ASSERT_EQ(r.routes.size(), 3u);
    EXPECT_LE(r.routes[0].steps.size(), r.routes[2].steps.size());
    EXPECT_EQ(r.routes[0].steps.size(), static_cast<size_t>(r.shortest));
    // The bound is well above the total and no routes are kept. Counting from system 1 gives F(31)
    // = 1346269, which must be exact and not flagged.
    const RouteAnalysis all = analyzeRoutes(*p, 5000000, 0);
    // From system s there are F(32 - s) routes (F(1) = F(2) = 1): system 30 ends
    // whatever happens, 29 ends or goes to 30.
    EXPECT_EQ(all.routeCount, 1346269u);
    EXPECT_FALSE(all.routeCountAtLeast);
}

TEST(Routes, CommandLine) {
    testtext::TempDir dir("routes_cli");
    const std::string pd = "--program-dir " + testtext::quoted(SLMED_DATA_DIR) + " ";
    // The sample module with a campaign: 1 wins to 2 or loses to 3; 2 goes
    // round to 3 and back, and 3 wins the game.
    std::string text = readFile(fs::path(SLMED_DATA_DIR) / "Data/Projects/sl1_module.ini").value();
    const fs::path good = dir / "good.ini", loop = dir / "loop.ini", out = dir / "out";
    // The `[S1]`–`[S3]` sections are appended after the sample module text, so they are read as
    // part of that module.
    writeFileAtomic(good,
                    text + "[S1]\r\nSetting = 0|-1|2|0|2|-1|3|-1\r\n[S2]\r\nSetting = 0|-1|2|0|3|-1|-1|-1\r\n"
                           "[S3]\r\nSetting = 0|64|2|0|-1|-1|-1|-1\r\n");
    writeFileAtomic(loop,
                    text + "[S1]\r\nSetting = 0|-1|2|0|2|-1|-1|-1\r\n[S2]\r\nSetting = 0|-1|2|0|3|-1|3|-1\r\n"
                           "[S3]\r\nSetting = 0|-1|2|0|2|-1|2|-1\r\n");
    // Standard output goes to `out` and errors are discarded; exit 0 means no route error.
    EXPECT_EQ(testtext::runCli(pd + "routes --game 0 " + testtext::quoted(good), out, "/dev/null"), 0);
    // Each route's mission count is two per system here: the two-system routes show 4 and the
    // three-system route shows 6.
    EXPECT_EQ(readFile(out).value_or(""), "Systems reached: 3 of 3 in use\n"
                                          "Endings: 2 end, 3 won\n"
                                          "Routes: 3\n"
                                          "Shortest: 2 systems\n"
                                          "Longest: 3 systems\n"
                                          "1 →s 2 →f end (4 missions)\n"
                                          "1 →f 3 → end(won) (4 missions)\n"
                                          "1 →s 2 →s 3 → end(won) (6 missions)\n");
    // `--limit 1` keeps one route in `routes`, while `routeCount` still reports all 3.
    EXPECT_EQ(
        testtext::runCli(pd + "routes --game 0 --limit 1 --json " + testtext::quoted(good), out, "/dev/null"),
        0);
    EXPECT_EQ(readFile(out).value_or(""),
              "{\n"
              "  \"unreachable\": [],\n"
              "  \"neverEnding\": [],\n"
              "  \"unwinnable\": [],\n"
              "  \"endings\": [{\"system\": 2, \"kind\": \"end\"}, {\"system\": 3, "
              "\"kind\": \"won\"}],\n"
              "  \"routeCount\": 3,\n"
              "  \"routeCountAtLeast\": false,\n"
              "  \"shortest\": 2,\n"
              "  \"longest\": 3,\n"
              "  \"routes\": [\n"
              "    [{\"system\": 1, \"via\": null}, {\"system\": 2, \"via\": "
              "\"success\"}]\n"
              "  ]\n"
              "}\n");
    // A route that never ends makes the command exit 1, and the cycle is printed.
    EXPECT_EQ(testtext::runCli(pd + "routes --game 0 " + testtext::quoted(loop), out, "/dev/null"), 1);
    EXPECT_NE(readFile(out).value_or("").find("Never ends: 2 → 3 → 2\n"), std::string::npos);
    // A negative `--limit` and a missing project argument are usage errors with exit 2.
    EXPECT_EQ(testtext::runCli(pd + "routes --game 0 --limit -1 " + testtext::quoted(good), out, "/dev/null"),
              2);
    EXPECT_EQ(testtext::runCli(pd + "routes --game 0", out, "/dev/null"), 2);
}
