/*
 * Tests CheckProject, which walks a Project and returns Problem records, and the functions that
 * turn those records into text. problemLine gives short places, problemWhere and problemReport
 * give window-style names, and problemsJson gives JSON. cleanProject builds a small project that
 * must pass; each rule case breaks it once and compares the exact list of lines, so order and
 * severity words matter. The command-line tests run check on sample projects and on a broken copy,
 * then read back exit codes and the output file. A small JSON reader in this file parses the
 * --json output.
 */
#include "core/check/Check.h"
#include "core/project/Project.h"
#include "core/util/FileIO.h"
#include "core/util/Text.h"

#include "CliRun.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <sys/wait.h>

using namespace sl;
namespace fs = std::filesystem;

namespace {

// A small first-family mission without faults: the player and a wingman at the
// carrier's nav point, two enemies in wave 1 at nav point 1.
std::unique_ptr<Project> cleanProject(GameFamily family = GameFamily::Sl1) {
    auto p = std::make_unique<Project>();
    // GameType is the family in text; limits come from the family, with MaxSystem cut to 2, so the
    // campaign cases only route through systems 1 and 2.
    p->profile.GameType = family == GameFamily::Sl2 ? "sl2" : "sl1";
    p->profile.limits = Limits::forFamily(family);
    p->profile.limits.MaxSystem = 2;
    // Four trigger actions (0..3) and five objectives (0..4): the cases use 4 and 30 as values
    // past these lists.
    p->profile.lists.Triggers = {"Activate nav", "Deactivate nav", "Hide nav", "Show nav"};
    p->profile.lists.Objective = {"Fly to nav", "Return to carrier", "Defend target", "Rendezvous",
                                  "Destroy target"};
    // Each type index below kShipTypeCount gets a name, which the type-box warning quotes as "Type
    // 7".
    for (int t = 0; t < kShipTypeCount; ++t)
        p->profile.ShipTypeNames[static_cast<size_t>(t)] = "Type " + std::to_string(t);
    Mission& mi = p->module->mission(1, 0);
    // Every slot starts at ShipIndex -1, so only the slots set below count as used.
    for (auto& ship : mi.Ships)
        ship.ShipIndex = -1;
    // Base lists slots 0 and 1 and type 1 in its type box; Nav 1, in wave 1, lists the enemy slots
    // 2 and 3 and type 5.
    mi.Spheres[0].Name = "Base";
    mi.Spheres[0].Radius = 5000;
    mi.Spheres[0].Ships = {0, 1, -1, -1, -1, -1, -1, -1, -1, -1};
    mi.Spheres[0].ShipIndexes = {1, -1, -1};
    mi.Spheres[1].Name = "Nav 1";
    mi.Spheres[1].Wave = 1;
    mi.Spheres[1].Radius = 4000;
    mi.Spheres[1].Ships = {2, 3, -1, -1, -1, -1, -1, -1, -1, -1};
    mi.Spheres[1].ShipIndexes = {5, -1, -1};
    // Sets a slot's type, side and nav point with no orders (MissionType -1), and returns it so
    // the caller can add a leader or a target.
    auto ship = [&](int k, int type, int side, int sphere) -> MissionShipItem& {
        MissionShipItem& s = mi.Ships[static_cast<size_t>(k)];
        s.ShipIndex = type;
        s.Side = side;
        s.Sphere = sphere;
        s.MissionType = -1;
        return s;
    };
    // Slot 1 follows the player in slot 0; slot 2 attacks slot 0 and leads slot 3.
    ship(0, 1, 0, 0);
    ship(1, 1, 0, 0).WingLeader = 0;
    MissionShipItem& enemy = ship(2, 5, 1, 1);
    enemy.MissionType = 2; // attack: the target is a slot
    enemy.Target = 0;
    ship(3, 5, 1, 1).WingLeader = 2;
    mi.Info.InitialSphere = 0;
    mi.Info.YourShip = 0;
    // Slot 1 is the one convoy entry; -1 fills the rest.
    mi.Info.Convoy = {1, -1, -1, -1, -1, -1, -1, -1};
    // Entries are {name, objective, target}: objective 0 aims at nav point 1, and objective 4 at
    // slot 2, as the cases breaking these targets show.
    mi.FlightPath[0] = {"Go to Nav 1", 0, 1};
    mi.FlightPath[1] = {"Destroy the leader", 4, 2};
    // Each system has one active mission, matching the one mission with content in each.
    for (int s = 1; s <= 2; ++s)
        p->campaign->system(s).Branch.MissionsActive = 1;
    // Winning system 1 leads to system 2, whose cutscene wins the game.
    p->campaign->system(1).Branch.SuccessSeries = 2;
    p->campaign->system(2).Branch.Cutscene = 64;
    p->module->mission(2, 0) = mi; // a second system to branch to
    ConversionBlock& conv = p->briefing->conversation(1, 0, 0);
    conv.Active = true;
    conv.Lines[0].Active = true;
    conv.Lines[0].Commands = "[4]:2,1;[1]:0;";
    conv.Lines[1].Active = true;
    conv.Lines[1].Foreground = 4;
    conv.Lines[1].Background = 1;
    return p;
}

// problemLine gives the place-and-message form compared in the rule cases.
std::vector<std::string> places(const std::vector<Problem>& problems) {
    std::vector<std::string> out;
    for (const Problem& p : problems)
        out.push_back(problemLine(p));
    return out;
}

} // namespace

TEST(Check, TheCleanProjectHasNoProblem) {
    auto p = cleanProject();
    // Both families must report nothing for the same built project.
    EXPECT_EQ(places(CheckProject(*p, p->profile)), std::vector<std::string>{});
    auto p2 = cleanProject(GameFamily::Sl2);
    EXPECT_EQ(places(CheckProject(*p2, p2->profile)), std::vector<std::string>{});
}

// Each case breaks the clean project in one way and lists every line the check
// must then report, in order.
TEST(Check, EachRuleReportsItsPlaceAndSeverity) {
    struct Case {
        const char* name;
        std::function<void(Project&, Mission&)> breakIt;
        std::vector<std::string> expected;
    };
    // Cases with an empty expected list show things the check must accept. Breaking the route to
    // system 2 also yields, in order, its unreachable warning and the lost winning ending, since
    // cutscene 64 was the only one.
    const std::vector<Case> cases = {
        {"nav ship list names an empty slot",
         [](Project&, Mission& m) { m.Spheres[1].Ships[2] = 7; },
         {"S1M0 Sphere1 Ships[2]: points at empty slot 7"}},
        {"nav ship list past the last slot",
         [](Project&, Mission& m) { m.Spheres[1].Ships[2] = 40; },
         {"S1M0 Sphere1 Ships[2]: points past the last slot (40)"}},
        {"a ship listed at one nav point may start at another (placed by its list)",
         [](Project&, Mission& m) { m.Spheres[0].Ships[2] = 2; },
         {"S1M0 Sphere0 Wave: warning: ships of another side are listed but Wave is 0: they will not "
          "appear"}},
        {"trigger aimed at an unused nav point",
         [](Project&, Mission& m) {
             // Action 3 is within the list, so only the unused nav point 9 is reported.
             m.Spheres[1].Triggers[0] = {3, 9};
         },
         {"S1M0 Sphere1 TriggerSphere[0]: points at unused nav point 9"}},
        {"trigger action not in the list",
         [](Project&, Mission& m) {
             // Nav point 0 is in use, so only action 4, one past the list's last index 3, is
             // reported.
             m.Spheres[1].Triggers[3] = {4, 0};
         },
         {"S1M0 Sphere1 TriggerAction[3]: trigger action 4 is not in the profile's list"}},
        {"enemies in wave 0",
         [](Project&, Mission& m) { m.Spheres[1].Wave = 0; },
         {"S1M0 Sphere1 Wave: warning: ships of another side are listed but Wave is 0: they will not "
          "appear"}},
        {"type box that no listed ship has",
         [](Project&, Mission& m) { m.Spheres[1].ShipIndexes[1] = 7; },
         {"S1M0 Sphere1 ShipIndexes[1]: warning: ship type 7 (Type 7) is listed but no ship listed here has "
          "it"}},
        {"an escorted type stays listed at later nav points",
         [](Project&, Mission& m) {
             // Nav 2's type box repeats types 1 and 5 from earlier nav points; the empty expected
             // list shows this draws no warning.
             m.Spheres[2].Name = "Nav 2";
             m.Spheres[2].ShipIndexes = {1, 5, -1};
         },
         {}},
        {"a convoy ship's type may stand at any nav point",
         [](Project&, Mission& m) {
             // Slot 4 becomes a type-9 convoy member at Base, so type 9 in Nav 1's box draws no
             // warning, though no slot listed at Nav 1 has it.
             m.Ships[4].ShipIndex = 9;
             m.Ships[4].Sphere = 0;
             m.Info.Convoy[1] = 4;
             m.Spheres[1].ShipIndexes[1] = 9;
         },
         {}},
        {"ship placed at an unused nav point",
         [](Project&, Mission& m) { m.Ships[3].Sphere = 6; },
         {"S1M0 Ship3 Sphere: points at unused nav point 6"}},
        {"attack target is an empty slot",
         [](Project&, Mission& m) { m.Ships[2].Target = 9; },
         {"S1M0 Ship2 Target: points at empty slot 9"}},
        {"fly-to-nav target is an unused nav point",
         [](Project&, Mission& m) {
             // Order type 6 takes a nav point as target, unlike type 2, whose target is a slot, so
             // 8 is checked as a nav point.
             m.Ships[2].MissionType = 6;
             m.Ships[2].Target = 8;
         },
         {"S1M0 Ship2 Target: points at unused nav point 8"}},
        {"a numbered order takes any target",
         [](Project&, Mission& m) {
             // Order type 7's target is not checked at all, even at 999.
             m.Ships[2].MissionType = 7;
             m.Ships[2].Target = 999;
         },
         {}},
        {"wing leader is an empty slot",
         [](Project&, Mission& m) { m.Ships[3].WingLeader = 12; },
         {"S1M0 Ship3 WingLeader: points at empty slot 12"}},
        {"wing leaders loop",
         [](Project&, Mission& m) { m.Ships[2].WingLeader = 3; },
         {"S1M0 Ship2 WingLeader: wing leaders go round in a loop: 2 > 3 > 2"}},
        {"a longer flight leader loop is reported once",
         [](Project&, Mission& m) {
             // Three links close one loop, reported once at slot 1 rather than once per member.
             m.Ships[1].FlightLeader = 3;
             m.Ships[3].FlightLeader = 2;
             m.Ships[2].FlightLeader = 1;
         },
         {"S1M0 Ship1 FlightLeader: flight leaders go round in a loop: 1 > 3 > 2 > 1"}},
        {"a ship leading itself",
         [](Project&, Mission& m) { m.Ships[2].FlightLeader = 2; },
         {"S1M0 Ship2 FlightLeader: warning: is its own flight leader"}},
        {"player ship is an empty slot",
         [](Project&, Mission& m) { m.Info.YourShip = 9; },
         {"S1M0 YourShip: points at empty slot 9"}},
        {"no player ship",
         [](Project&, Mission& m) { m.Info.YourShip = -1; },
         {"S1M0 YourShip: warning: no player ship chosen"}},
        {"convoy past the last slot",
         [](Project&, Mission& m) { m.Info.Convoy[3] = 70; },
         {"S1M0 Convoy[3]: points past the last slot (70)"}},
        {"start at an unused nav point",
         [](Project&, Mission& m) { m.Info.InitialSphere = 4; },
         {"S1M0 InitialSphere: points at unused nav point 4"}},
        {"flight plan to an unused nav point",
         [](Project&, Mission& m) { m.FlightPath[0].Target = 6; },
         {"S1M0 FlightPlan0 Target: points at unused nav point 6"}},
        {"flight plan objective on an empty slot",
         [](Project&, Mission& m) { m.FlightPath[1].Target = 9; },
         {"S1M0 FlightPlan1 Target: points at empty slot 9"}},
        {"the return after the last nav point has no nav point of its own",
         [](Project&, Mission& m) {
             // An objective-1 entry aimed at nav point 0 in a later flight-plan place raises
             // nothing.
             m.FlightPath[5] = {"Return", 1, 0};
         },
         {}},
        {"objective not in the list",
         [](Project&, Mission& m) { m.FlightPath[0].Objective = 30; },
         {"S1M0 FlightPlan0 Objective: objective 30 is not in the profile's list"}},
        {"branch to system 0",
         [](Project& p, Mission&) { p.campaign->system(1).Branch.SuccessSeries = 0; },
         {"S1 SuccessSeries: branches to system 0, which is not played",
          "S2: warning: no route from system 1 reaches this system",
          "S2: no route from system 1 reaches a winning ending (cutscene 64)"}},
        {"branch past the last system",
         [](Project& p, Mission&) { p.campaign->system(2).Branch.FailureSeries = 3; },
         {"S2 FailureSeries: branches to system 3, past the last system (2)"}},
        {"branch to a system without missions",
         [](Project& p, Mission&) {
             // SuccessSeries already is 2; overwriting system 2's only mission with the untouched
             // mission(0, 0) leaves it without content, which is only a warning.
             p.campaign->system(1).Branch.SuccessSeries = 2;
             p.module->mission(2, 0) = p.module->mission(0, 0);
         },
         {"S1 SuccessSeries: warning: branches to system 2, which has no missions"}},
        {"more missions active than have content",
         [](Project& p, Mission&) { p.campaign->system(1).Branch.MissionsActive = 3; },
         {"S1 MissionsActive: warning: 3 missions active but only 1 has content"}},
        {"jumps count the active lines, not line numbers",
         [](Project& p, Mission&) {
             ConversionBlock& conv = p.briefing->conversation(1, 0, 0);
             conv.Lines[5] = conv.Lines[1];
             conv.Lines[1].Active = false;
             conv.Lines[0].Commands = "[1]:1;";
         },
         {}},
        {"command jumps past the active lines",
         [](Project& p, Mission&) {
             // Only the second command jumps too far; the report quotes it without a separator,
             // and the missing final ';' is not itself reported.
             p.briefing->conversation(1, 0, 0).Lines[0].Commands = "[4]:2,1;[12]:-5,7";
         },
         {"S1M0 Conversation0 Line0 Commands: command \"[12]:-5,7\" jumps to text 7, past the 2 active "
          "lines"}},
        {"command that does not read",
         [](Project& p, Mission&) { p.briefing->conversation(1, 0, 0).Lines[0].Commands = "[1]:x;"; },
         {"S1M0 Conversation0 Line0 Commands: command \"[1]:x\" does not read: \"x\" is an invalid integer"}},
        {"conversation without line 0",
         [](Project& p, Mission&) { p.briefing->conversation(1, 0, 0).Lines[0].Active = false; },
         {"S1M0 Conversation0 Line0 Text: warning: the conversation is active but its line 0 is not"}},
        {"navigation map of an unused nav point",
         [](Project& p, Mission&) { p.briefing->conversation(1, 0, 0).Lines[1].Background = 9; },
         {"S1M0 Conversation0 Line1 Background: warning: the navigation map shows unused nav point 9"}},
        {"navigation map past the nav points",
         [](Project& p, Mission&) { p.briefing->conversation(1, 0, 0).Lines[1].Background = 16; },
         {"S1M0 Conversation0 Line1 Background: the navigation map shows nav point 16, past the last one "
          "(15)"}},
        {"the preview picture instead of a nav point",
         [](Project& p, Mission&) { p.briefing->conversation(1, 0, 0).Lines[1].Background = -1; },
         {}},
    };
    // Each case gets a new clean project and breaks its S1M0, so faults never add up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = cleanProject();
        c.breakIt(*p, p->module->mission(1, 0));
        EXPECT_EQ(places(CheckProject(*p, p->profile)), c.expected);
    }
}

TEST(Check, SecondFamilyChecksItsOwnFieldsAndSkipsDefaultSlots) {
    auto p = cleanProject(GameFamily::Sl2);
    Mission& mi = p->module->mission(1, 0);
    // A slot as read from a missing key: type 0, no orders, nowhere.
    MissionShipItem missing;
    missing.ShipIndex = 0;
    missing.MissionType = -1;
    mi.Ships[9] = missing;
    // Takeoff at that slot is an error; landing at slot 2, which is used, is not reported.
    mi.Info.TakeoffShip = 9;
    mi.Info.LandingShip = 2;
    // Type 70 is reported as a type that does not exist.
    mi.Spheres[1].ShipIndexes[2] = 70;
    // The campaign and briefing are the first family's: not checked.
    p->campaign->system(1).Branch.SuccessSeries = 0;
    // SuccessSeries 0 would be an error for the first family; here it is absent from the expected
    // list.
    EXPECT_EQ(places(CheckProject(*p, p->profile)),
              (std::vector<std::string>{"S1M0 TakeoffShip: points at empty slot 9",
                                        "S1M0 Sphere1 ShipIndexes[2]: ship type 70 does not exist"}));
    EXPECT_FALSE(slotUsed(mi, 9, GameFamily::Sl2));
    EXPECT_TRUE(slotUsed(mi, 9, GameFamily::Sl1));
}

// ---------------------------------------------------------------------------
// slmed-cli check

namespace {

// Just enough JSON for the check's output: an array of flat objects of
// strings and integers.
std::vector<std::map<std::string, std::string>> parseProblemsJson(const std::string& text) {
    // Objects come back as maps of key to raw text; numbers keep their digits as strings, so tests
    // compare "1", not 1.
    std::vector<std::map<std::string, std::string>> out;
    size_t i = 0;
    // isspace gets the char cast to unsigned char, since a negative value is undefined for it.
    auto ws = [&] {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
    };
    // Throws runtime_error with the position when the next non-space character is not c, and also
    // at the end of the text.
    auto expect = [&](char c) {
        ws();
        if (i >= text.size() || text[i] != c)
            throw std::runtime_error(std::string("expected ") + c + " at " + std::to_string(i));
        ++i;
    };
    // Reads a quoted string: backslash n, r and t give control characters, and any other escaped
    // character is kept as is, so an escaped quote or backslash gives itself.
    auto str = [&] {
        expect('"');
        std::string s;
        while (i < text.size() && text[i] != '"') {
            if (text[i] == '\\') {
                ++i;
                const char e = text.at(i);
                s += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
                // For backslash-u, the pushed 'u' is removed and the four hex digits become one
                // char, so 0001 gives byte 1; i moves to the last digit, and the loop's ++i steps
                // past it.
                if (e == 'u') {
                    s.pop_back();
                    s += static_cast<char>(std::stoi(text.substr(i + 1, 4), nullptr, 16));
                    i += 4;
                }
            } else {
                s += text[i];
            }
            ++i;
        }
        expect('"');
        return s;
    };
    expect('[');
    ws();
    // An empty array returns at once; text.at throws out_of_range if the text ends early.
    if (text.at(i) == ']')
        return out;
    for (;;) {
        expect('{');
        std::map<std::string, std::string> obj;
        for (;;) {
            const std::string key = str();
            expect(':');
            ws();
            // A value is either a string or a run of '-' and digits; anything else gives an empty
            // value and then fails at the next expect.
            if (text.at(i) == '"') {
                obj[key] = str();
            } else {
                const size_t start = i;
                while (i < text.size() &&
                       (text[i] == '-' || std::isdigit(static_cast<unsigned char>(text[i]))))
                    ++i;
                obj[key] = text.substr(start, i - start);
            }
            ws();
            if (text.at(i) == ',') {
                ++i;
                continue;
            }
            expect('}');
            break;
        }
        out.push_back(obj);
        ws();
        // A comma after an object starts the next one; otherwise the array must close.
        if (text.at(i) == ',') {
            ++i;
            continue;
        }
        expect(']');
        return out;
    }
}

using testtext::quoted;

int runCli(const std::string& args, const fs::path& outFile) {
    return testtext::runCli(args, outFile, "/dev/null");
}

} // namespace

TEST(Check, CliExitCodesAndJsonReadBack) {
    testtext::TempDir dir("check_cli");
    const fs::path data = SLMED_DATA_DIR;
    const std::string pd = "--program-dir " + quoted(data) + " ";
    const fs::path out = dir.path() / "out";
    // Each sample string holds the --game value and the project path; both samples must check
    // without problems.
    for (const char* sample : {"0 " SLMED_DATA_DIR "/Data/Projects/sl1_module.ini",
                               "3 " SLMED_DATA_DIR "/Data/Projects/sl2_module.ini"}) {
        SCOPED_TRACE(sample);
        // Exit code 0 with an empty output file means no problems; the file's text is shown if the
        // code differs.
        EXPECT_EQ(runCli(pd + "check --game " + sample, out), 0) << readFile(out).value_or("");
        EXPECT_EQ(readFile(out).value_or("?"), "");
        EXPECT_EQ(runCli(pd + "check --json --game " + sample, out), 0);
        // A clean result in JSON form is an empty array.
        EXPECT_EQ(parseProblemsJson(readFile(out).value_or("")).size(), 0u);
    }

    // Nav point 1 of S1M0 lists slot 20, which is empty, and a double quote in
    // a name reaches the JSON escaped.
    std::string text = readFile(data / "Data/Projects/sl1_module.ini").value();
    // The first "[ 3,4,-1," becomes "[ 3,4,20,", which puts empty slot 20 third in a nav point's
    // ship list; ASSERT stops the test if the text is not found.
    const std::string from = "[ 3,4,-1,", to = "[ 3,4,20,";
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), to);
    const fs::path broken = dir.path() / "broken.ini";
    writeFileAtomic(broken, text);
    // Exit code 3 marks a project that loaded but has problems.
    EXPECT_EQ(runCli(pd + "check --game 0 " + quoted(broken), out), 3);
    // The report names places as the windows do; the JSON keeps the codes too.
    EXPECT_EQ(readFile(out).value_or(""),
              "Cessaly, mission 1, nav point 1 (Nav 1), Nav point ship 3: points at empty slot 20\n");
    EXPECT_EQ(runCli(pd + "check --game 0 --json " + quoted(broken), out), 3);
    const auto problems = parseProblemsJson(readFile(out).value_or(""));
    ASSERT_EQ(problems.size(), 1u);
    // The JSON keeps the raw codes, with field Ships and sub 2, while "where" counts the ship from
    // 1 as "Nav point ship 3".
    EXPECT_EQ(problems[0].at("severity"), "error");
    EXPECT_EQ(problems[0].at("system"), "1");
    EXPECT_EQ(problems[0].at("mission"), "0");
    EXPECT_EQ(problems[0].at("kind"), "navpoint");
    EXPECT_EQ(problems[0].at("index"), "1");
    EXPECT_EQ(problems[0].at("field"), "Ships");
    EXPECT_EQ(problems[0].at("sub"), "2");
    EXPECT_EQ(problems[0].at("place"), "S1M0 Sphere1 Ships[2]");
    EXPECT_EQ(problems[0].at("where"), "Cessaly, mission 1, nav point 1 (Nav 1), Nav point ship 3");

    // A load error, then usage errors.
    const fs::path bad = dir.path() / "bad.ini";
    // "x|y" is not a readable ship line, so loading fails with exit code 1.
    writeFileAtomic(bad, "[Config]\r\nGame = sl1\r\n[S1M0]\r\nShip0=x|y\r\n");
    EXPECT_EQ(runCli(pd + "check --game 0 " + quoted(bad), out), 1);
    // Exit code 2 marks usage errors: a missing project path, and an option the command rejects.
    EXPECT_EQ(runCli(pd + "check --game 0", out), 2);
    EXPECT_EQ(runCli(pd + "check --game 0 --navpoints 3 " + quoted(broken), out), 2);
}

TEST(Check, JsonEscapesWhatANameCanHold) {
    Problem p{Severity::Warning,
              ItemRef{Scope::DialogLine, 1, 0, 2 * kDialogLineCapacity + 3},
              FieldKey{Field::LineCommands, 0},
              "say \"hi\"\\\n\x01",
              ProblemKind::Plain,
              {}};
    // The quote, backslash, newline and control byte must come back unchanged through problemsJson
    // and the reader.
    const auto back = parseProblemsJson(problemsJson({p}));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].at("message"), p.message);
    EXPECT_EQ(back[0].at("conversation"), "2");
    EXPECT_EQ(back[0].at("index"), "3");
    EXPECT_EQ(back[0].at("place"), "S1M0 Conversation2 Line3 Commands");
}

// Names are carried as the file holds them; JSON readers get UTF-8 all the same.
TEST(Check, JsonReadsTextsThatAreNotUtf8AsWindows1250) {
    Problem p{Severity::Warning,
              ItemRef{Scope::DialogLine, 1, 0, 3},
              FieldKey{Field::LineCommands, 0},
              "Za\xB3\xF3\xBF \"x\"",
              ProblemKind::Plain,
              {}};
    // The bytes are not valid UTF-8, so problemsJson reads them as Windows-1250 and writes the
    // UTF-8 text the search expects, still escaping the quotes.
    const std::string json = problemsJson({p});
    EXPECT_NE(json.find("\"message\": \"Załóż \\\"x\\\"\""), std::string::npos) << json;
    EXPECT_TRUE(isValidUtf8(json));
}

// Reports name places as the windows do: the system by its name, missions from
// 1, system 0's blocks by name, nav points, slots and lines as their lists show them.
TEST(Check, ReportsNameThePlaceAsTheWindowsDo) {
    auto p = cleanProject();
    // System 2's empty name makes its campaign place fall back to "system 2".
    p->module->Systems[1].Header.Name = "Cessaly";
    p->module->Systems[2].Header.Name = "";
    ConversionBlock& talk = p->briefing->conversation(1, 2, 2);
    talk.Active = true;
    talk.Lines[0].Active = talk.Lines[3].Active = true;
    // Missions count from 1 (index 3 gives "mission 4"), and nav point ships count from 1 (sub 2
    // gives "ship 3"). Slot, nav point and flight-plan numbers stay as stored.
    struct Case {
        ItemRef ref;
        FieldKey key;
        std::string where;
    } cases[] = {
        {{Scope::NavPoint, 1, 0, 1},
         {Field::NavShip, 2},
         "Cessaly, mission 1, nav point 1 (Nav 1), Nav point ship 3"},
        {{Scope::ShipSlot, 1, 3, 5}, {Field::WingLeader, 0}, "Cessaly, mission 4, slot 5, Wing leader"},
        {{Scope::FlightPlan, 1, 0, 2},
         {Field::FlightTarget, 0},
         "Cessaly, mission 1, flight plan 2, Objective target"},
        {{Scope::DialogLine, 1, 2, 2 * kDialogLineCapacity + 3},
         {Field::LineCommands, 0},
         "Cessaly, mission 3, Talk to Tumbler, TEXT 1, Commands"},
        {{Scope::CampaignSystem, 2, 0, 0}, {Field::SuccessSeries, 0}, "system 2, Success system"},
        {{Scope::CampaignMission, 0, 1, 0}, {Field::Medal, 0}, "Training, Office conversation, Medal"},
    };
    // Set after the cases are built but before the loop; problemWhere reads the project when
    // called, which gives "Training" for system 0's campaign block.
    p->module->Systems[0].Header.Name = "Training";
    for (const Case& c : cases) {
        const Problem problem{Severity::Warning, c.ref, c.key, "look", ProblemKind::Plain, {}};
        EXPECT_EQ(problemWhere(problem, *p), c.where);
        // problemReport must be the where text followed by the severity word and the message.
        EXPECT_EQ(problemReport(problem, *p), c.where + ": warning: look");
    }
}
