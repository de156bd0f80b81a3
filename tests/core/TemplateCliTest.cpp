// slmed-cli route and ship: the template verbs give what the core gives, with
// the exit codes of the other verbs.
#include "CliRun.h"
#include "TempDir.h"
#include "core/authoring/RouteTemplates.h"
#include "core/authoring/ShipTemplates.h"
#include "core/authoring/TemplateFiles.h"
#include "core/profile/GamesConfig.h"
#include "core/project/ProjectLoader.h"
#include "core/util/FileIO.h"
#include "core/util/Random.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace sl;

namespace {

using testtext::quoted;

// Each test copies the bundled data folder into its own program folder, so the CLI's writes to the
// template libraries stay inside the test. The fixture also saves a project for the CLI to read.
class TemplateCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy is recursive, so Data/Templates is included. The last check in ExitCodes
        // compares the copy's route list with this source.
        fs::copy(SLMED_DATA_DIR, prog_, fs::copy_options::recursive);
        games_ = LoadGamesConfig(prog_);
        ctx_.programDir = prog_;
        ctx_.games = &games_;
        // A project of the first game with a route worth saving in system 1, mission 0.
        auto p = NewProject(ctx_, 0);
        // System 1, mission 0 is the mission the save verbs are pointed at.
        Mission& m = p->module->mission(1, 0);
        m.Spheres[0].Name = "Start";
        m.Spheres[1] = m.Spheres[0];
        m.Spheres[1].Name = "Nav 2";
        m.Spheres[1].Center = {100, 200, 300};
        // Slot 4 is listed among nav point 1's ships and given ship index 7, which the ship test
        // checks as the "7|" opening its template line. The convoy also refers to slot 4.
        m.Spheres[1].Ships[0] = 4;
        m.Ships[4].ShipIndex = 7;
        m.Ships[4].Position = {5, 6, 7};
        m.Info.Convoy[0] = 4;
        m.FlightPath[1] = {"Go", 0, 1};
        // The project is written to project_, which every CLI call below passes as its input.
        SaveProject(project_, *p);
    }

    // The exit status; standard output and error go to files of the test.
    int run(const std::string& args) {
        // args are appended unquoted, so callers quote paths themselves. Both output streams are
        // redirected so stdoutText and stderrText can read them after the call.
        const std::string cmd = quoted(SLMED_CLI) + " --program-dir " + quoted(prog_) + " " + args + " >" +
                                quoted(out_) + " 2>" + quoted(err_);
        const int status = std::system(cmd.c_str());
        // A process killed by a signal gives -1, which matches no expected exit code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A missing file reads as an empty string.
    std::string stdoutText() const { return readFile(out_).value_or(""); }
    std::string stderrText() const { return readFile(err_).value_or(""); }
    std::unique_ptr<Project> open(const fs::path& file) { return OpenProject(ctx_, 0, file); }

    // dir_ is declared before the paths built from it, so it is initialized first.
    testtext::TempDir dir_{testtext::currentTestName()};
    fs::path prog_ = dir_ / "prog";
    fs::path project_ = dir_ / "project.ini";
    fs::path result_ = dir_ / "result.ini";
    fs::path out_ = dir_ / "stdout", err_ = dir_ / "stderr";
    GamesConfig games_;
    LoadContext ctx_;
};

} // namespace

TEST_F(TemplateCliTest, RouteSaveAndLoadGiveWhatTheCoreGives) {
    // This is the route library of the first family inside the copied program folder, the file the
    // CLI writes to.
    const fs::path routes = prog_ / "Data" / "Templates" / "Route_sl1.ini";
    // The current contents are kept so the check below can look only at the bytes the save
    // appends.
    const std::string before = readFile(routes).value_or("");
    // The name is given with blanks around it, and the header written is [Trip], so the CLI trims
    // the name.
    ASSERT_EQ(run("route save --game 0 " + quoted(project_) +
                  " --system 1 --mission 0 --name \" Trip \" --with-info"),
              0)
        << stderrText();
    const std::string after = readFile(routes).value_or("");
    ASSERT_TRUE(after.starts_with(before + "\r\n[Trip]\r\nMissionInfo=1\r\n")) << after.substr(before.size());
    auto p = open(project_);
    std::string expected;
    for (const auto& [key, value] :
         routeTemplateKeys(p->module->mission(1, 0), GameFamily::Sl1, p->limits(), true))
        expected += key + "=" + value + "\r\n";
    // The offset is 10 because "\r\n[Trip]\r\n" is 2 + 6 + 2 bytes. What follows must be exactly
    // the keys the core produces, including its MissionInfo line.
    EXPECT_EQ(after.substr(before.size() + 10), expected);

    // "TRIP" finds [Trip] regardless of case. Mode 3 is the mode the core call below names
    // RouteShipsAndInfo.
    ASSERT_EQ(run("route load --game 0 " + quoted(project_) +
                  " --system 2 --mission 1 --name TRIP --mode 3 " + quoted(result_)),
              0)
        << stderrText();
    // The expected mission is built by running the core loader on a copy of the untouched target
    // mission.
    Mission want = p->module->mission(2, 1);
    ASSERT_TRUE(loadRouteTemplate(routes, "Trip", RouteLoadMode::RouteShipsAndInfo, GameFamily::Sl1,
                                  p->limits(), false, want));
    EXPECT_EQ(want.Ships[4].Position, (Vec3{5, 6, 7}));
    auto loaded = open(result_);
    EXPECT_EQ(loaded->module->mission(2, 1), want);
    // Once the loaded mission is overwritten with the original, whole-module equality shows that
    // no other mission changed.
    loaded->module->mission(2, 1) = p->module->mission(2, 1);
    EXPECT_EQ(*loaded->module, *p->module); // nothing else changed

    // No such template: the project is written unchanged.
    ASSERT_EQ(run("route load --game 0 " + quoted(project_) +
                  " --system 2 --mission 1 --name Nowhere --mode 1 " + quoted(result_)),
              0);
    // A missing template still exits with 0. The name is reported on standard error.
    EXPECT_NE(stderrText().find("Nowhere"), std::string::npos);
    EXPECT_EQ(readFile(result_), std::optional<std::string>(ProjectText(*p)));
}

TEST_F(TemplateCliTest, ShipSaveDrawsItsSuffixFromTheSeedAndApplyKeepsTheRest) {
    const std::string save = "ship save --game 0 " + quoted(project_) +
                             " --system 1 --mission 0 --slot 4 --name Raider --seed 12345";
    // The first save finds the name free and prints it unchanged on standard output.
    ASSERT_EQ(run(save), 0) << stderrText();
    EXPECT_EQ(stdoutText(), "Raider\n");
    // The second save finds "Raider" taken and appends a suffix drawn from seed 12345.
    ASSERT_EQ(run(save), 0) << stderrText();
    EXPECT_EQ(stdoutText(), "Raider_Ieg Oseqnmo\n");
    const fs::path ships = prog_ / "Data" / "Templates" / "Ships_sl1.ini";
    auto p = open(project_);
    const std::string line = shipTemplateLine(p->module->mission(1, 0).Ships[4], GameFamily::Sl1);
    EXPECT_TRUE(line.starts_with("7|"));
    // Both sections are appended with CRLF line ends, each after a blank line, and both carry the
    // same ship line.
    EXPECT_TRUE(readFile(ships).value_or("").ends_with(
        "\r\n\r\n[Raider]\r\nShip=" + line + "\r\n\r\n[Raider_Ieg Oseqnmo]\r\nShip=" + line + "\r\n"));

    // The lowercase name finds [Raider]. It is applied to system 3, mission 2, slot 9, and the
    // result is written to result_.
    ASSERT_EQ(run("ship apply --game 0 " + quoted(project_) +
                  " --system 3 --mission 2 --slot 9 --name raider " + quoted(result_)),
              0)
        << stderrText();
    MissionShipItem want = p->module->mission(3, 2).Ships[9];
    // The expected slot is the core applying the same template to the original slot.
    ASSERT_TRUE(applyShipTemplate(ships, "Raider", want));
    EXPECT_EQ(open(result_)->module->mission(3, 2).Ships[9], want);
    EXPECT_EQ(want.ShipIndex, 7);
}

// Exit code 1 is for a template file whose lines do not read, and 2 is for bad or missing
// arguments.
TEST_F(TemplateCliTest, ExitCodes) {
    const fs::path bad = dir_ / "bad.ini";
    // The file holds one route section and one ship section, each with a line the readers reject.
    writeFileAtomic(bad, "[Bad]\r\nSphere0=x|1\r\n[BadShip]\r\nShip=1|2|x\r\n");
    const std::string p = quoted(project_), out = quoted(result_);
    const std::string file = " --file " + quoted(bad);
    struct Case {
        std::string args;
        int code;
    } cases[] = {
        {"route load --game 0 " + p + " --system 1 --mission 0 --name Bad --mode 0" + file + " " + out, 1},
        {"ship apply --game 0 " + p + " --system 1 --mission 0 --slot 0 --name BadShip" + file + " " + out,
         1},
        {"route load --game 0 " + p + " --system 16 --mission 0 --name Bad --mode 0 " + out, 2},
        {"route load --game 0 " + p + " --system 1 --mission 4 --name Bad --mode 0 " + out, 2},
        {"route load --game 0 " + p + " --system 1 --mission 0 --name Bad --mode 4 " + out, 2},
        {"route load --game 0 " + p + " --system 1 --mission 0 --name Bad " + out, 2},
        {"route save --game 0 " + p + " --system 1 --mission 0 --name \"a=b\"", 2},
        {"route save --game 0 " + p + " --system 1 --mission 0 --name \"  \"", 2},
        {"route save --game 0 " + p + " --system 1 --mission 0 --name X --mode 1", 2},
        {"route copy --game 0 " + p, 2},
        {"ship save --game 0 " + p + " --system 1 --mission 0 --slot 32 --name X", 2},
        {"ship save --game 0 " + p + " --system 1 --mission 0 --slot 1 --name X --seed -1", 2},
        {"ship apply --game 0 " + p + " --system 1 --mission 0 --slot 1 --name X", 2},
    };
    // No case may write the output project.
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), c.code) << c.args << "\n" << stderrText();
        EXPECT_FALSE(fs::exists(result_)) << c.args;
    }
    // A bad line is named with its place.
    run(cases[0].args);
    // The message gives the file, its line number (2, the Sphere0 of [Bad]), the section and the
    // key.
    EXPECT_NE(stderrText().find(bad.string() + ":2: [Bad] Sphere0: "), std::string::npos) << stderrText();
    // The copied route library still lists the same templates as the source, so no failing verb
    // added a section.
    EXPECT_EQ(listTemplates(prog_ / "Data" / "Templates" / "Route_sl1.ini"),
              listTemplates(fs::path(SLMED_DATA_DIR) / "Data" / "Templates" / "Route_sl1.ini"));
}
