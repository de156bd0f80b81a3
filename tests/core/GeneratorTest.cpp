// The simple mission generator and the presets its window offers.
#include "CliRun.h"
#include "TempDir.h"
#include "core/authoring/EditorPresets.h"
#include "core/authoring/MissionGenerator.h"
#include "core/authoring/TemplateFiles.h"
#include "core/check/Check.h"
#include "core/export/ModuleXml.h"
#include "core/ini/IniDocument.h"
#include "core/project/ProjectLoader.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"
#include "core/util/Random.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#ifdef SLMED_HAVE_EXPAT
#include <expat.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace fs = std::filesystem;
using namespace sl;

namespace {

// SetUp must run in this order: the games config is loaded before the context points at it, the
// new game-0 project is built from that context, and the presets are read for that project's game.
// The random ship templates are loaded last.
class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        games_ = LoadGamesConfig(prog_);
        ctx_.programDir = prog_;
        // The context keeps only a pointer, so games_ has to live as long as ctx_ does; both are
        // members of the same fixture.
        ctx_.games = &games_;
        project_ = NewProject(ctx_, 0);
        presets_ = loadEditorPresets(editorPresetsFile(prog_), project_->profile.Game);
        templatesFile_ = randomShipTemplateFile(prog_);
        templates_ = IniDocument::load(templatesFile_);
    }

    // The window's choices as the presets fill it: every list at its placeholder.
    GeneratorChoices choices(int type, int navPoints) const {
        GeneratorChoices c;
        c.missionType = type;
        // The player ship is always the first entry of the preset list.
        c.playerShip = presets_.playerShips.at(0);
        c.navPoints = navPoints;
        // All enemy fighter lists get the same entries, each with the placeholder selected, which
        // is what the window shows before the user picks anything.
        for (GeneratorList& l : c.enemyFighters)
            l = {presets_.enemyFighters, placeholderPosition(presets_.enemyFighters)};
        c.friendlyShip = {presets_.friendlyShips, placeholderPosition(presets_.friendlyShips)};
        c.enemyShip = {presets_.enemyShips, placeholderPosition(presets_.enemyShips)};
        return c;
    }

    // A new Random is seeded on each call, so two calls with the same choices and seed give the
    // same mission. The defaults s=1, m=0 target system 1, mission 0 of both the module and the
    // campaign.
    GeneratedMission generate(const GeneratorChoices& c, uint32_t seed, int s = 1, int m = 0) {
        Random random(seed);
        return GenerateMission(project_->module->mission(s, m), project_->campaign->mission(s, m),
                               project_->profile, c, presets_.names, templates_, templatesFile_.string(),
                               random);
    }

    // Set when the member is initialised, so it is ready before SetUp uses it.
    fs::path prog_ = SLMED_DATA_DIR;
    GamesConfig games_;
    LoadContext ctx_;
    std::unique_ptr<Project> project_;
    EditorPresets presets_;
    fs::path templatesFile_;
    IniDocument templates_;
};

#ifdef SLMED_HAVE_EXPAT
bool wellFormed(const std::string& text) {
    XML_Parser parser = XML_ParserCreate("UTF-8");
    // The whole text goes to expat as one final chunk, and the result is true only if that single
    // parse succeeds. The parser is freed on either result.
    const bool ok = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return ok;
}
#endif

} // namespace

TEST_F(GeneratorTest, PresetsOfTheBundledFile) {
    EXPECT_EQ(presets_.missionTypes,
              (std::vector<std::string>{"Patrol", "Escort", "Attack", "Defend", "Rendezvous"}));
    EXPECT_EQ(presets_.names.CarrierName, "Stonehaven");
    for (const auto* list : {&presets_.enemyFighters, &presets_.friendlyShips, &presets_.enemyShips})
        EXPECT_EQ(placeholderPosition(*list), 0);
    EXPECT_FALSE(presets_.playerShips.empty());
    // Second-family games have no ship lists.
    const EditorPresets sl2 = loadEditorPresets(editorPresetsFile(prog_), "sl2");
    EXPECT_TRUE(sl2.enemyFighters.empty() && sl2.playerShips.empty());
    EXPECT_EQ(sl2.missionTypes, presets_.missionTypes);
}

// Every ship the generator can ask for has its template, for each first-family game.
TEST_F(GeneratorTest, BundledTemplatesCoverEveryGame) {
    // For each first-family game, this builds every template section name the generator can ask
    // for: carrier, hazards, player and wingman ships, fixed classes, VR1 variants and each
    // non-placeholder list entry. It then requires that a section of that name exists.
    for (const char* game : {"sl1", "sl1vr1", "sl1vr2"}) {
        SCOPED_TRACE(game);
        const EditorPresets p = loadEditorPresets(editorPresetsFile(prog_), game);
        ASSERT_FALSE(p.playerShips.empty() || p.friendlyShips.empty() || p.enemyShips.empty() ||
                     p.enemyFighters.empty());
        std::vector<std::string> names = {p.names.CarrierName, "Asteroids", "Mines"};
        // Class names always come from the project's game-0 profile, whichever game the presets
        // were loaded for.
        auto cls = [this](int type) { return project_->profile.ShipTypeNames[static_cast<size_t>(type)]; };
        for (int type : {0, 1, 2, 3, 10}) {
            names.push_back(cls(type) + " (" + p.names.PlayerName + ")");
            names.push_back(cls(type) + "_Wingman");
        }
        for (int type : {6, 7, 15})
            names.push_back(cls(type));
        for (int type : {4, 5})
            names.push_back(cls(type) + " (VR1)");
        for (const auto* list : {&p.playerShips, &p.friendlyShips, &p.enemyShips, &p.enemyFighters})
            for (const std::string& entry : *list)
                if (placeholderPosition({entry}) < 0)
                    names.push_back(entry.substr(entry.find('|') + 1));
        for (const std::string& name : names)
            EXPECT_TRUE(templates_.hasSection(name)) << name;
    }
}

TEST_F(GeneratorTest, PresetKeysAndPlaceholders) {
    const testtext::TempDir dir(testtext::currentTestName());
    const fs::path file = dir / "editor.ini";
    writeFileAtomic(
        file,
        "[SL1_EditorRandomEnemyFighterShipVR1]\r\n0=(-1)NONE\r\n2=\r\n1=(5)|A\r\n30=(6)|B\r\n31=(7)|C\r\n"
        "[SL1_EditorRandomEnemyShipVR1]\r\n0=(3)|X\r\n1=\r\n3=(-1)|rAnDoM\r\n50=(4)|Y\r\n51=(5)|Z\r\n"
        "[SL1_EditorWingman]\r\n5=Five\r\n[Generator]\r\nCarrierName=Ark\r\n");
    // Read as game "SL1VR", the file's VR1 sections are taken, while "sl1" takes none of them, as
    // the last checks show.
    const EditorPresets p = loadEditorPresets(file, "SL1VR");
    // Fighters: keys to 30 in order, empty values kept; other lists to 50, empty values dropped.
    EXPECT_EQ(p.enemyFighters, (std::vector<std::string>{"(-1)NONE", "(5)|A", "", "(6)|B"}));
    EXPECT_EQ(p.enemyShips, (std::vector<std::string>{"(3)|X", "(-1)|rAnDoM", "(4)|Y"}));
    EXPECT_EQ(p.wingmen, (std::vector<std::string>{"Five"}));
    // "(-1)NONE" counts as a placeholder without a '|', and "(-1)|rAnDoM" counts at list position
    // 1 despite its odd case.
    EXPECT_EQ(placeholderPosition(p.enemyFighters), 0);
    EXPECT_EQ(placeholderPosition(p.enemyShips), 1);
    EXPECT_EQ(placeholderPosition(p.wingmen), -1);
    EXPECT_EQ(p.names.CarrierName, "Ark");
    EXPECT_EQ(p.names.PlayerName, "");
    EXPECT_TRUE(loadEditorPresets(file, "sl1").enemyFighters.empty());
    // A missing presets file gives empty presets rather than an error.
    EXPECT_TRUE(loadEditorPresets(dir / "missing.ini", "sl1").missionTypes.empty());
}

TEST_F(GeneratorTest, PatrolOfThreeNavPoints) {
    const GeneratedMission g = generate(choices(0, 3), 7);
    const Mission& m = g.mission;
    EXPECT_EQ(m.Spheres[0].Name, "Stonehaven");
    // Sphere 0 is the carrier: its first ship index is 8 and its first ship is slot 0.
    EXPECT_EQ(m.Spheres[0].ShipIndexes[0], 8);
    EXPECT_EQ(m.Spheres[0].Ships[0], 0);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(m.Spheres[static_cast<size_t>(n)].Name, "Nav " + std::to_string(n));
    EXPECT_EQ(m.Spheres[4].Name, "");
    // Flight path entries 0 to 2 send the player to nav points 1 to 3 in order, and entry 3
    // returns to the carrier.
    for (int e = 0; e < 3; ++e) {
        EXPECT_EQ(m.FlightPath[static_cast<size_t>(e)],
                  (MissionFlightPathItem{"  Proceed to Nav Point " + std::to_string(e + 1), 0, e + 1}));
    }
    EXPECT_EQ(m.FlightPath[3], (MissionFlightPathItem{"  Return to Stonehaven", 1, 0}));
    EXPECT_EQ(m.Info.YourShip, 1);
    // The player flies slot 1, and slot 2 heads the convoy.
    EXPECT_EQ(m.Info.Convoy[0], 2);
    EXPECT_EQ(m.Ships[1].ShipIndex, 0); // the first player ship of the list
    EXPECT_EQ(m.Ships[2].PilotLevel, 5);
}

// This sweeps every mission type over 60 seeds, deriving each option from the seed so that many
// combinations are covered.
TEST_F(GeneratorTest, InvariantsOverManySeeds) {
    const Limits& l = project_->limits();
    const std::set<int32_t> neverPicked = {41, 38, 51}; // the last entry of each ship list
    for (int type = 0; type <= 4; ++type) {
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            // Defend (type 3) gets 0 to 5 nav points and the others get 1 to 5; seed 7, for
            // example, gives 1 for defend and 3 for the rest.
            GeneratorChoices c =
                choices(type, type == 3 ? static_cast<int>(seed % 6) : 1 + static_cast<int>(seed % 5));
            // Waves are asked for only in types 2 to 4, with a count from 0 to 3.
            c.waves = type >= 2 ? static_cast<int>(seed % 4) : 0;
            c.asteroids = seed % 2 == 0;
            c.mines = seed % 3 == 0;
            c.extraWingmen = static_cast<int>(seed % 4);
            c.wingman = static_cast<int>(seed % 5);
            SCOPED_TRACE(testing::Message() << "type " << type << " seed " << seed << " N " << c.navPoints);
            const GeneratedMission g = generate(c, seed);
            const Mission& m = g.mission;
            EXPECT_EQ(g.seriesWingman, c.wingman);
            // -1 marks an empty reference; any other reference must be a slot from 0 to
            // MaxShipSlot.
            auto slotOrNone = [&](int32_t k) { return k == -1 || (k >= 0 && k <= l.MaxShipSlot); };
            for (int n = 0; n <= l.MaxWeypoint; ++n) {
                const MissionSphereItem& p = m.Spheres[static_cast<size_t>(n)];
                for (int32_t k : p.Ships)
                    ASSERT_TRUE(slotOrNone(k)) << "nav " << n;
                // A slot may appear at most once in the same sphere.
                for (int32_t k : p.Ships) {
                    if (k >= 0) {
                        EXPECT_EQ(std::count(p.Ships.begin(), p.Ships.end(), k), 1) << "nav " << n;
                    }
                }
            }
            for (int k = 0; k <= l.MaxShipSlot; ++k) {
                const MissionShipItem& s = m.Ships[static_cast<size_t>(k)];
                EXPECT_TRUE(slotOrNone(s.FlightLeader) && slotOrNone(s.WingLeader)) << "slot " << k;
                EXPECT_EQ(neverPicked.count(s.ShipIndex), 0u) << "slot " << k;
            }
            for (int32_t k : m.Info.Convoy)
                EXPECT_TRUE(slotOrNone(k));
            // Three fields are made, at most the first two are referenced.
            for (int32_t field : {22, 23}) {
                // Counts the slots carrying this field's ship index that appear in any sphere.
                int referenced = 0;
                for (int k = 0; k <= l.MaxShipSlot; ++k) {
                    if (m.Ships[static_cast<size_t>(k)].ShipIndex != field)
                        continue;
                    bool used = false;
                    for (int n = 0; n <= l.MaxWeypoint; ++n) {
                        const auto& refs = m.Spheres[static_cast<size_t>(n)].Ships;
                        used = used || std::find(refs.begin(), refs.end(), k) != refs.end();
                    }
                    referenced += used;
                }
                EXPECT_LE(referenced, 2) << field;
            }
            for (int e = 0; e <= l.MaxFlightPlan; ++e) {
                const MissionFlightPathItem& f = m.FlightPath[static_cast<size_t>(e)];
                if (!f.Text.empty()) {
                    // Every non-empty flight path line is indented by two spaces.
                    EXPECT_TRUE(f.Text.starts_with("  ")) << e << ": " << f.Text;
                }
            }
            for (int n = 1; n <= c.navPoints; ++n) {
                const MissionSphereItem& p = m.Spheres[static_cast<size_t>(n)];
                EXPECT_EQ(p.Name, "Nav " + std::to_string(n));
                // Each nav point made has one of three radii. With a single nav point its centre
                // lies at one of three distances along Z.
                EXPECT_TRUE(p.Radius == 10000 || p.Radius == 15000 || p.Radius == 20000) << p.Radius;
                if (c.navPoints == 1) {
                    EXPECT_TRUE(p.Center.Z == 15000 || p.Center.Z == 20000 || p.Center.Z == 30000)
                        << p.Center.Z;
                }
            }
            // With no nav points, defend names one sphere per wave, and the sphere after the last
            // wave stays unnamed.
            if (type == 3 && c.navPoints == 0) {
                for (int w = 1; w <= c.waves; ++w)
                    EXPECT_EQ(m.Spheres[static_cast<size_t>(w)].Name, ".SH wave " + std::to_string(w));
                EXPECT_EQ(m.Spheres[static_cast<size_t>(c.waves + 1)].Name, "");
            }
            // The same seed gives the same mission.
            EXPECT_EQ(generate(c, seed).mission, m);
            // Every generated mission passes the problem check (the template
            // briefing of a new project may show nav points it has not made,
            // and its campaign's routes and scores are not the generator's).
            {
                // The generated mission is checked in place of S1M0 and the saved copy is put back
                // afterwards, so the check leaves the generator's input as it was.
                const Mission before = project_->module->mission(1, 0);
                project_->module->mission(1, 0) = m;
                for (const Problem& problem : CheckProject(*project_, project_->profile))
                    if (problem.ref.system == 1 && problem.ref.mission == 0 &&
                        problem.ref.scope != Scope::DialogLine &&
                        problem.ref.scope != Scope::CampaignSystem &&
                        problem.ref.scope != Scope::CampaignMission)
                        ADD_FAILURE() << problemLine(problem);
                project_->module->mission(1, 0) = before;
            }
            // The project saves, opens again with the same bytes, and exports well-formed XML.
            if (seed % 12 == 0) {
                project_->module->mission(1, 0) = m;
                const std::string text = ProjectText(*project_);
                const testtext::TempDir dir(testtext::currentTestName());
                const fs::path file = dir / "p.ini";
                writeFileAtomic(file, text);
                EXPECT_EQ(ProjectText(*OpenProject(ctx_, 0, file)), text);
#ifdef SLMED_HAVE_EXPAT
                EXPECT_TRUE(wellFormed(ModuleXmlText(*project_, games_.settings)));
#endif
            }
        }
    }
}

// Escort with two nav points and three extra wingmen. Selecting entry 1 of the friendly list picks
// the first ship after its placeholder.
TEST_F(GeneratorTest, ExtraWingmenAndTheEscortedShip) {
    GeneratorChoices c = choices(1, 2);
    c.extraWingmen = 3;
    c.friendlyShip.selected = 1;
    const Mission m = generate(c, 3).mission;
    // Extra wingmen fill slots 3 to 5 with formation slots 2 to 4.
    EXPECT_EQ(m.Ships[3].FormationSlot, 2);
    EXPECT_EQ(m.Ships[4].FormationSlot, 3);
    EXPECT_EQ(m.Ships[5].FormationSlot, 4);
    // The friendly ship takes the second convoy entry over.
    EXPECT_EQ(m.Info.Convoy, (std::array<int32_t, 8>{2, 6, 4, 5, -1, -1, -1, -1}));
    // The escorted ship sits in slot 6 with ship index 6 and mission type 6, and it targets slot
    // 2. It is placed second in the carrier sphere.
    EXPECT_EQ(m.Ships[6].ShipIndex, 6);
    EXPECT_EQ(m.Ships[6].MissionType, 6);
    EXPECT_EQ(m.Ships[6].Target, 2);
    EXPECT_EQ(m.Spheres[0].ShipIndexes[1], 6);
    EXPECT_EQ(m.Spheres[0].Ships[1], 6);
    // Flight path entry 2 defends slot 6, which pushes the return to the carrier to entry 3.
    EXPECT_EQ(m.FlightPath[2], (MissionFlightPathItem{"  Defend ship as it prepares for jump", 2, 6}));
    EXPECT_EQ(m.FlightPath[3], (MissionFlightPathItem{"  Return to Stonehaven", 1, 0}));
}

TEST_F(GeneratorTest, RefusedGenerations) {
    GeneratorChoices c = choices(0, 2);
    // The second list's only entry is the placeholder, and it is selected.
    c.enemyFighters[1].entries = {"(-1)|Random"};
    c.enemyFighters[1].selected = 0;
    EXPECT_THROW(generate(c, 1), GeneratorError); // nothing to pick
    // Mission type 5 has no position in the type list.
    c = choices(5, 2);
    EXPECT_THROW(generate(c, 1), GeneratorError);
    c = choices(0, 1); // with one nav point the first list is used
    // Entry 1, "(x)|Bad", has no readable number in its brackets, and it is selected in all three
    // lists.
    c.enemyFighters[0] = {{"(-1)|Random", "(x)|Bad", "(3)|End"}, 1};
    c.enemyFighters[1] = c.enemyFighters[0];
    c.enemyFighters[2] = c.enemyFighters[0];
    EXPECT_THROW(generate(c, 1), GeneratorError);
    // A template line that does not read.
    templates_ = IniDocument::parse("[Stonehaven]\r\nShip=1|2\r\n");
    EXPECT_THROW(generate(choices(0, 2), 1), LoadError);
}

// ---------------------------------------------------------------------------
// slmed-cli generate

namespace {

using testtext::quoted;

// Always runs against the bundled data directory and discards standard output.
int runCli(const std::string& args, const fs::path& errFile) {
    return testtext::runCli("--program-dir " + quoted(SLMED_DATA_DIR) + " " + args, "/dev/null", errFile);
}

// The lines of one section, its header included, as the file holds them.
std::string sectionText(const std::string& file, const std::string& header) {
    // The header must be followed by CRLF. The section runs up to the next line opening with '[',
    // keeping its own final CRLF: "[S1M0]\r\na=1\r\n[X]" gives "[S1M0]\r\na=1\r\n". A missing
    // header gives an empty string, and a last section runs to the end of the file.
    const size_t begin = file.find(header + "\r\n");
    if (begin == std::string::npos)
        return {};
    const size_t end = file.find("\r\n[", begin);
    return file.substr(begin, end == std::string::npos ? std::string::npos : end + 2 - begin);
}

} // namespace

// One seeded golden mission per mission type: the CLI gives exactly it, and the core the same.
TEST_F(GeneratorTest, CliGivesTheGoldenMissionOfEachType) {
    const testtext::TempDir dir(testtext::currentTestName());
    const fs::path project = prog_ / "Data" / "Projects" / "sl1_module.ini";
    const fs::path err = dir / "stderr";
    const char* options[] = {"--navpoints 4 --asteroids --mines", "--navpoints 3 --extra-wingmen 2",
                             "--navpoints 2 --waves 2 --mines", "--navpoints 1 --waves 1 --friendly 2",
                             "--navpoints 2 --waves 1 --asteroids"};
    for (int t = 0; t <= 4; ++t) {
        SCOPED_TRACE(t);
        const fs::path out = dir / ("type" + std::to_string(t) + ".ini");
        // The type and player both follow t, and the seed is t*1000+17, so t=2 uses seed 2017.
        const std::string args = "generate --game 0 " + quoted(project) + " --system 1 --mission 0 --type " +
                                 std::to_string(t) + " --player " + std::to_string(t) + " --wingman 1 " +
                                 options[t] + " --seed " + std::to_string(t * 1000 + 17) + " " + quoted(out);
        ASSERT_EQ(runCli(args, err), 0) << readFile(err).value_or("");
        const std::string text = readFile(out).value_or("");
        const std::string golden =
            readFile(fs::path(SLMED_FIXTURES) / "generator" / ("type" + std::to_string(t) + ".ini"))
                .value_or("<no golden>");
        // Only the S1M0 section is compared with the fixture.
        EXPECT_EQ(sectionText(text, "[S1M0]"), golden);
        // Nothing else of the project changed but the series wingman of the system.
        auto opened = OpenProject(ctx_, 0, out);
        auto original = OpenProject(ctx_, 0, project);
        EXPECT_EQ(opened->campaign->system(1).Branch.Wingman, 1);
        opened->module->mission(1, 0) = original->module->mission(1, 0);
        EXPECT_EQ(*opened->module, *original->module);
    }
}

TEST_F(GeneratorTest, CliExitCodes) {
    const testtext::TempDir dir(testtext::currentTestName());
    const std::string p = quoted(prog_ / "Data" / "Projects" / "sl1_module.ini");
    const fs::path out = dir / "out.ini", err = dir / "stderr";
    const std::string base = "generate --game 0 " + p + " --system 1 --mission 0 --player 0 --wingman 0 ";
    struct Case {
        std::string args;
        int code;
    } cases[] = {
        {base + "--type 0 --navpoints 0 --seed 1", 2}, // no nav point outside defend
        {base + "--type 3 --navpoints 6 --seed 1", 2}, // at most five
        {base + "--type 5 --navpoints 1 --seed 1", 2}, // no such position
        {base + "--type 0 --navpoints 1 --waves 4 --seed 1", 2},
        {base + "--type 0 --navpoints 1 --enemy1 99 --seed 1", 2},
        {base + "--type 0 --navpoints 1", 2}, // the seed is required
        {base + "--type 0 --navpoints 1 --seed x", 2},
        {"generate --game 0 " + p +
             " --system 16 --mission 0 --player 0 --wingman 0 --type 0 --navpoints 1 --seed 1",
         2},
    };
    for (const Case& c : cases) {
        // Each refused call exits with 2 and must not create the output file.
        EXPECT_EQ(runCli(c.args + " " + quoted(out), err), c.code) << c.args;
        EXPECT_FALSE(fs::exists(out)) << c.args;
    }
    // A second-family project has no ship lists to choose from.
    const std::string sl2 = quoted(prog_ / "Data" / "Projects" / "sl2_module.ini");
    // Game 3 opens the second-family project, whose presets offer no ship lists, so generation is
    // refused with 2.
    EXPECT_EQ(runCli("generate --game 3 " + sl2 +
                         " --system 1 --mission 0 --player 0 --wingman 0 --type 0 --navpoints 1 --seed 1 " +
                         quoted(out),
                     err),
              2);
    EXPECT_FALSE(fs::exists(out));
}
