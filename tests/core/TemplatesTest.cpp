// Route and ship template libraries, the editor's random generator and the
// byte-keeping INI editor they are written with.
#include "TempDir.h"
#include "TestText.h"
#include "core/authoring/RouteTemplates.h"
#include "core/authoring/ShipTemplates.h"
#include "core/authoring/TemplateFiles.h"
#include "core/editing/MissionOps.h"
#include "core/ini/IniEditor.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"
#include "core/util/Random.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace sl;
using testtext::crlf;

namespace {

// write stores a file in the test's folder and returns its path. read gives "<missing>" for an
// absent file, so an absent file is told apart from an empty one.
class TemplatesTest : public ::testing::Test {
protected:
    fs::path write(const std::string& name, const std::string& text) {
        const fs::path p = dir_ / name;
        writeFileAtomic(p, text);
        return p;
    }
    std::string read(const fs::path& p) { return readFile(p).value_or("<missing>"); }

    testtext::TempDir dir_{testtext::currentTestName()};
    fs::path file_ = dir_ / "Route_sl1.ini";
};

// This is the line a default nav point gets in a first-family template, as the patrol test shows
// for nav points 2 to 15. It also serves below as a line that reads.
const std::string kEmptySl1Sphere =
    "empty|0|0,0,0|0|[-1, 0|-1, 0|-1, 0|-1, 0]|[ -1,-1]|[ -1,-1,-1,-1,-1,-1,-1,-1,-1,-1]";

// Two nav points and a flight plan entry, as a designer sets up a patrol.
Mission patrol() {
    Mission m;
    m.Spheres[0].Name = "Nav 1";
    m.Spheres[0].Radius = 1000;
    // Nav point 1 carries triggers, three ship indexes and two ships, so the tests can see which
    // of these a save or load keeps.
    MissionSphereItem& n = m.Spheres[1];
    n.Name = "Nav 2";
    n.Wave = 1;
    n.Center = {20000, 0, 5000};
    n.Radius = 4000;
    n.Triggers[0] = {1, 2};
    n.ShipIndexes = {4, 7, 9};
    n.Ships[0] = 3;
    n.Ships[1] = 5;
    m.FlightPath[0] = {"Fly to Nav 2", 0, 1};
    // Slot 3 has ship index 6 and side 1, and YourShip points at it.
    m.Ships[3].ShipIndex = 6;
    m.Ships[3].Side = 1;
    m.Info.YourShip = 3;
    m.Info.WingName = "Alpha";
    return m;
}

// A target mission whose ship data differs from the template everywhere.
Mission target(GameFamily family) {
    Mission m;
    // Every nav point gets values no template sets, so a check can tell whether a load changed or
    // reset them.
    for (auto& n : m.Spheres) {
        n.Name = "Old";
        n.ShipIndexes = {11, 12, 13};
        n.Ships.fill(20);
        n.ShipClasses = {1, 2, 3};
    }
    for (int k = 0; k < kShipSlotCapacity; ++k) {
        // SlotId is set to k so that an emptied slot can be compared with emptyShipSlot(k).
        m.Ships[static_cast<size_t>(k)].SlotId = k;
        m.Ships[static_cast<size_t>(k)].ShipIndex = 9;
        // Slot names are set only for the second family.
        m.Ships[static_cast<size_t>(k)].Name = family == GameFamily::Sl2 ? "Kept" : "";
    }
    m.Info.Carrier = 5;
    m.Info.YourShip = 7;
    // Entry 5 is filled so the tests can see that a load resets it.
    m.FlightPath[5] = {"Old text", 2, 2};
    return m;
}

} // namespace

TEST(RandomTest, DrawsTheLinearCongruentialSequence) {
    Random r(0);
    // These exact values and the state after four draws pin the sequence. Any change to the
    // generator's constants or to how a draw is scaled changes them.
    EXPECT_EQ(r.next(10), 0);
    EXPECT_EQ(r.next(10), 0);
    EXPECT_EQ(r.next(10), 8);
    EXPECT_EQ(r.next(1000), 202);
    EXPECT_EQ(r.state(), 870078620u);
    // A draw of k <= 0 gives 0 and still moves the sequence on.
    Random a(77), b(77);
    EXPECT_EQ(a.next(0), 0);
    EXPECT_EQ(a.next(-5), 0);
    b.next(1);
    b.next(1);
    EXPECT_EQ(a.state(), b.state());
    // The full range of k: the 64-bit product never overflows.
    Random big(0xFFFFFFFFu);
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = big.next(INT32_MAX);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, INT32_MAX);
    }
}

TEST_F(TemplatesTest, IniEditorKeepsLineEndsMarkAndEditsTheFirstSectionOfAName) {
    // The file has a byte order mark, then LF, lone-CR and CRLF line ends, a second section [A]
    // that differs from [a] only by case, and a last line with no line end.
    const fs::path f = write("t.ini", "\xEF\xBB\xBF[a]\nx=1\r; c\r\n[b]\nk=1\n[A]\ny=2\nlast=3");
    IniEditor ed(f);
    ed.setValue("A", "y", "9");   // only the first [a] counts: y is new there
    ed.setValue("a", "x", "5");   // replaced in place, its LF kept
    // The expected text shows x=5 keeping its lone CR. The new key y lands after "; c", the last
    // line of the first section, with CRLF. The appended [new] section follows a blank line.
    ed.setValue("new", "k", "v"); // the last line gets a line end first
    EXPECT_EQ(ed.text(),
              "\xEF\xBB\xBF[a]\nx=5\r; c\r\ny=9\r\n[b]\nk=1\n[A]\ny=2\nlast=3\r\n\r\n[new]\r\nk=v\r\n");
    // Nothing appended: the last line stays as it was.
    const fs::path g = write("g.ini", "[s]\nk=1");
    IniEditor keep(g);
    keep.setValue("S", "k", "2");
    EXPECT_EQ(keep.text(), "[s]\nk=2");
    // A file that does not exist starts empty, so the first section has no blank line before it.
    IniEditor empty(dir_ / "none.ini");
    empty.setValue("T", "k", "v");
    EXPECT_EQ(empty.text(), "[T]\r\nk=v\r\n");
}

TEST_F(TemplatesTest, TemplateNames) {
    // Blanks and apostrophes are allowed. Brackets, '=', LF and CR are rejected, and an empty name
    // gives Empty.
    EXPECT_EQ(checkTemplateName("Patrol 2"), TemplateName::Ok);
    EXPECT_EQ(checkTemplateName("O'Neil"), TemplateName::Ok);
    EXPECT_EQ(checkTemplateName(""), TemplateName::Empty);
    for (const char* bad : {"a[b", "a]", "k=v", "two\nlines", "cr\r"})
        EXPECT_EQ(checkTemplateName(bad), TemplateName::BadCharacters) << bad;
}

TEST_F(TemplatesTest, PatrolSavedWithoutTheBoxByteForByte) {
    const Limits l = Limits::forFamily(GameFamily::Sl1);
    // The existing contents are kept, and the new section follows one blank line.
    write("Route_sl1.ini", "; routes\r\n[Other]\r\nSphere0=x\r\n");
    saveRouteTemplate(file_, "Patrol", patrol(), GameFamily::Sl1, l, false);
    // Without the box, nav point 1's ship indexes and ships are written as -1. There are no ship
    // lines or info keys, only nav points 0 to 15 and flight plans 0 to 15.
    std::vector<std::string> lines = {"; routes",
                                      "[Other]",
                                      "Sphere0=x",
                                      "",
                                      "[Patrol]",
                                      "Sphere0=Nav 1|0|0,0,0|1000|[-1, 0|-1, 0|-1, 0|-1, 0]|[ -1,-1]|[ "
                                      "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]",
                                      "Sphere1=Nav 2|1|20000,0,5000|4000|[1, 2|-1, 0|-1, 0|-1, 0]|[ -1,-1]|[ "
                                      "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]"};
    for (int n = 2; n <= 15; ++n)
        lines.push_back("Sphere" + std::to_string(n) + "=" + kEmptySl1Sphere);
    // A flight plan line puts its two numbers first and its text last. Empty entries use the
    // "empty" word.
    lines.push_back("FlightPlan0=0|1|Fly to Nav 2");
    for (int e = 1; e <= 15; ++e)
        lines.push_back("FlightPlan" + std::to_string(e) + "=-1|0|empty");
    EXPECT_EQ(read(file_), crlf(lines));
    // Templates are listed in file order.
    EXPECT_EQ(listTemplates(file_), (std::vector<std::string>{"Other", "Patrol"}));
    // The flag lookup ignores case. Both flags are false because the save without the box wrote
    // neither key.
    const RouteTemplateFlags flags = routeTemplateFlags(file_, "patrol");
    EXPECT_FALSE(flags.shipInfo);
    EXPECT_FALSE(flags.missionInfo);
}

TEST_F(TemplatesTest, SavingOverATemplateWithTheBoxKeepsItsOtherKeys) {
    const Limits l = Limits::forFamily(GameFamily::Sl1);
    Mission m = patrol();
    saveRouteTemplate(file_, "Patrol", m, GameFamily::Sl1, l, true);
    const std::string withBox = read(file_);
    // With the box on, the info keys come first in a fixed order and MissionInfo=1 leads them.
    EXPECT_NE(withBox.find("[Patrol]\r\nMissionInfo=1\r\nInitialSphere=0\r\nCarrier=-1\r\nYourShip=3\r\n"
                           "Unknown=0\r\nConvoy=-1,-1,-1,-1,-1,-1,-1,-1\r\nWingName=Alpha\r\nSphere0="),
              std::string::npos)
        << withBox;
    // ShipInfo=1 sits between the last nav point and the first ship line. The first family writes
    // slots 0 to 31, after which the flight plans follow.
    EXPECT_NE(withBox.find("Sphere15=" + kEmptySl1Sphere + "\r\nShipInfo=1\r\nShip0="), std::string::npos);
    // With the box on, the nav point line keeps the first two ship indexes, 4 and 7, and the ships
    // 3 and 5.
    EXPECT_NE(withBox.find("[ 4,7]|[ 3,5,-1"), std::string::npos);
    EXPECT_NE(withBox.find("Ship31=-1|0|-1|0|0|0|0,0,0|0,0,0|0|0|0|0|0|0|0|-1|0|0\r\nFlightPlan0="),
              std::string::npos);

    m.Spheres[0].Name = "Renamed";
    m.Info.YourShip = 9;
    // Saving under a name that differs only by case rewrites the same section and keeps its header
    // spelling. The info keys and ship lines left by the earlier save stay as they were, which is
    // why YourShip still reads 3.
    saveRouteTemplate(file_, "PATROL", m, GameFamily::Sl1, l, false);
    const std::string without = read(file_);
    EXPECT_NE(without.find("YourShip=3\r\n"), std::string::npos);
    EXPECT_NE(without.find("Sphere0=Renamed|"), std::string::npos);
    EXPECT_NE(without.find("[ -1,-1]|[ -1,-1,-1"), std::string::npos); // the box is off now
    EXPECT_EQ(without.find("[PATROL]"), std::string::npos);
    // That is 2 + 2 + 2 bytes: "Renamed" is two longer than "Nav 1", and each "-1,-1" is two
    // longer than "4,7" or "3,5".
    EXPECT_EQ(without.size(), withBox.size() + 6); // "Renamed" for "Nav 1", "-1,-1" for "4,7" and "3,5"
    const RouteTemplateFlags flags = routeTemplateFlags(file_, "Patrol");
    EXPECT_TRUE(flags.shipInfo);
    EXPECT_TRUE(flags.missionInfo);
}

TEST_F(TemplatesTest, ModesDecideTheShipDataOfEachFamily) {
    struct Case {
        GameFamily family;
        RouteLoadMode mode;
        bool shipsFromLine; // nav point ship indexes and ships from the template
        bool shipsCleared;  // ... or -1
        bool slotsReplaced; // ship slots from the template (or emptied when absent)
        bool slotsEmptied;  // ship slots emptied, mission info reset
        bool infoFromLine;
    } cases[] = {
        {GameFamily::Sl1, RouteLoadMode::RouteOnly, false, false, false, false, false},
        {GameFamily::Sl1, RouteLoadMode::RouteAndShips, true, false, true, false, false},
        {GameFamily::Sl1, RouteLoadMode::ClearShips, false, true, false, true, false},
        {GameFamily::Sl1, RouteLoadMode::RouteShipsAndInfo, true, false, true, false, true},
        {GameFamily::Sl2, RouteLoadMode::RouteOnly, true, false, false, false, false},
        {GameFamily::Sl2, RouteLoadMode::ClearShips, true, false, false, true, false},
        {GameFamily::Sl2, RouteLoadMode::RouteShipsAndInfo, true, false, true, false, true},
    };
    // Each case saves the patrol with the box on and with ship classes 7, 8, 9, plus a slot name
    // for the second family. It then loads that into a fresh target.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "family " << int(c.family) << " mode " << int(c.mode));
        const Limits l = Limits::forFamily(c.family);
        const fs::path f = dir_ / (c.family == GameFamily::Sl2 ? "Route_sl2.ini" : "Route_sl1.ini");
        Mission source = patrol();
        // Ship classes are given values, so the check below can tell whether the family's line
        // carries them.
        source.Spheres[1].ShipClasses = {7, 8, 9};
        if (c.family == GameFamily::Sl2)
            source.Ships[3].Name = "Hawk";
        saveRouteTemplate(f, "P", source, c.family, l, true);
        Mission m = target(c.family);
        ASSERT_TRUE(loadRouteTemplate(f, "P", c.mode, c.family, l, false, m));
        const MissionSphereItem& nav = m.Spheres[1];
        EXPECT_EQ(nav.Name, "Nav 2");
        EXPECT_EQ(nav.Triggers[0], (TriggerPair{1, 2}));
        if (c.shipsFromLine) {
            EXPECT_EQ(nav.Ships[0], 3);
            EXPECT_EQ(nav.ShipIndexes[0], 4);
            // The first family's line holds two types: the third stays.
            EXPECT_EQ(nav.ShipIndexes[2], c.family == GameFamily::Sl2 ? 9 : 13);
        } else if (c.shipsCleared) {
            EXPECT_EQ(nav.ShipIndexes, (std::array<int32_t, 3>{-1, -1, -1}));
            EXPECT_EQ(nav.Ships[0], -1);
        } else {
            EXPECT_EQ(nav.ShipIndexes, (std::array<int32_t, 3>{11, 12, 13}));
            EXPECT_EQ(nav.Ships[0], 20);
        }
        // Ship classes come from the template only for the second family, in every mode listed.
        // The first family keeps the target's 1, 2, 3.
        EXPECT_EQ(nav.ShipClasses, (c.family == GameFamily::Sl2 ? std::array<int32_t, 3>{7, 8, 9}
                                                                : std::array<int32_t, 3>{1, 2, 3}));
        if (c.slotsReplaced) {
            EXPECT_EQ(m.Ships[3].ShipIndex, 6);
            EXPECT_EQ(m.Ships[3].Name, c.family == GameFamily::Sl2 ? "Hawk" : "");
            // Slot 0 is empty in the patrol, so replacing the slots turns the target's 9 into -1.
            EXPECT_EQ(m.Ships[0].ShipIndex, -1);
        } else if (c.slotsEmptied) {
            EXPECT_EQ(m.Ships[3], emptyShipSlot(3));
            // Emptying the slots also resets Carrier to 0 and YourShip to -1.
            EXPECT_EQ(m.Info.Carrier, 0);
            EXPECT_EQ(m.Info.YourShip, -1);
        } else {
            EXPECT_EQ(m.Ships[3].ShipIndex, 9);
        }
        EXPECT_EQ(m.Ships[l.MaxShipSlot + 1].ShipIndex, 9); // beyond the limits nothing is touched
        if (c.infoFromLine) {
            EXPECT_EQ(m.Info.YourShip, 3);
            EXPECT_EQ(m.Info.WingName, "Alpha");
        } else if (!c.slotsEmptied) {
            EXPECT_EQ(m.Info.YourShip, 7);
        }
        // Entry 5 of the template is empty and loads as a default item, replacing "Old text".
        EXPECT_EQ(m.FlightPath[5], MissionFlightPathItem{});
        EXPECT_EQ(m.FlightPath[0].Text, "Fly to Nav 2");
    }
}

TEST_F(TemplatesTest, TemplateWithoutShipsLoadedWithShipsEmptiesEverySlot) {
    const Limits l = Limits::forFamily(GameFamily::Sl1);
    // Saved without the box, the template has no ship lines. Loading it in RouteAndShips mode then
    // empties slots 0 to MaxShipSlot.
    saveRouteTemplate(file_, "P", patrol(), GameFamily::Sl1, l, false);
    Mission m = target(GameFamily::Sl1);
    ASSERT_TRUE(loadRouteTemplate(file_, "P", RouteLoadMode::RouteAndShips, GameFamily::Sl1, l, false, m));
    for (int k = 0; k <= l.MaxShipSlot; ++k)
        EXPECT_EQ(m.Ships[static_cast<size_t>(k)], emptyShipSlot(k)) << k;
}

TEST_F(TemplatesTest, ShorterTemplateResetsTheNavPointsAboveIt) {
    Limits small = Limits::forFamily(GameFamily::Sl1);
    // Capping the limits at 3 saves only nav points 0 to 3 and flight plans 0 to 3.
    small.MaxWeypoint = 3;
    small.MaxFlightPlan = 3;
    saveRouteTemplate(file_, "Short", patrol(), GameFamily::Sl1, small, false);
    const Limits l = Limits::forFamily(GameFamily::Sl1);
    Mission m = target(GameFamily::Sl1);
    ASSERT_TRUE(loadRouteTemplate(file_, "Short", RouteLoadMode::RouteOnly, GameFamily::Sl1, l, false, m));
    // The expected nav point is the target's own value after resetCommon, so fields that
    // resetCommon leaves alone keep their target values.
    MissionSphereItem reset = target(GameFamily::Sl1).Spheres[4];
    reset.resetCommon();
    // With the full limits, nav points 4 to 15 are above the template and are reset, and so are
    // their flight plans.
    for (int n = 4; n <= 15; ++n) {
        EXPECT_EQ(m.Spheres[static_cast<size_t>(n)], reset) << n;
        EXPECT_EQ(m.FlightPath[static_cast<size_t>(n)], MissionFlightPathItem{}) << n;
    }
    EXPECT_EQ(m.Spheres[16].Name, "Old"); // beyond the limits
    // The template's nav point 3 had a blank name, which replaces "Old".
    EXPECT_EQ(m.Spheres[3].Name, "");
    EXPECT_EQ(m.Spheres[3].Ships[0], 20); // mode 0 keeps the ships of the nav points the template has
}

TEST_F(TemplatesTest, TextsReadBackAsSaved) {
    const Limits l = Limits::forFamily(GameFamily::Sl2);
    const fs::path f = dir_ / "Route_sl2.ini";
    Mission m;
    // This name mixes a quote character and '|', both of which the saved line cannot hold as they
    // are.
    m.Spheres[0].Name = "Kate's \"nav\"|x";
    m.Spheres[1].Name = "   ";
    m.Ships[0].Name = " ";
    m.FlightPath[0].Text = "Go to DELTAG empty Nav";
    saveRouteTemplate(f, "T", m, GameFamily::Sl2, l, true);
    // The file shows '"' saved as an apostrophe and '|' saved as "&#124;". Reading back does not
    // turn "&#124;" into '|'.
    EXPECT_NE(read(f).find("Sphere0=Kate's 'nav'&#124;x|"), std::string::npos);
    Mission back = target(GameFamily::Sl2);
    // The name is matched as given; callers trim it.
    EXPECT_FALSE(
        loadRouteTemplate(f, " t", RouteLoadMode::RouteShipsAndInfo, GameFamily::Sl2, l, false, back));
    ASSERT_TRUE(loadRouteTemplate(f, "t", RouteLoadMode::RouteShipsAndInfo, GameFamily::Sl2, l, false, back));
    EXPECT_EQ(back.Spheres[0].Name, "Kate's 'nav'&#124;x");
    // A nav point name of blanks only reads back empty, while a slot name of one blank stays as it
    // is.
    EXPECT_EQ(back.Spheres[1].Name, "");
    EXPECT_EQ(back.Ships[0].Name, " ");
    // The tag word and the "empty" word inside a flight plan text are dropped on reading, which
    // leaves the three blanks.
    EXPECT_EQ(back.FlightPath[0].Text, "Go to   Nav");

    // The placeholders of hand-written templates.
    write(
        "Route_sl2.ini",
        "[H]\r\nShipInfo=1\r\nSphere0=ADELTAGB|0|0,0,0|0|1|2|[-1,-1|-1,-1|-1,-1|-1,-1]|[0,0,0,0,0,0,0,0]|"
        "[-1,-1,-1]|[0,0,0]|[0,0,0]|[ -1,-1,-1,-1,-1,-1,-1,-1,-1,-1]\r\n"
        "Ship0=DELTAGempty|1|2|3|4|5|6|7|8|0,0,0|0,0,0|1|2|3|4|5|6|7|8|9\r\nFlightPlan0=1|2|emDELTAGpty\r\n");
    // Mode 1 is used so the ShipInfo ship line is read as well. The file is the same one as f.
    ASSERT_TRUE(loadRouteTemplate(f, "H", RouteLoadMode::RouteAndShips, GameFamily::Sl2, l, false, back));
    // The tag inside a nav point name is removed with nothing put in its place.
    EXPECT_EQ(back.Spheres[0].Name, "AB");
    EXPECT_EQ(back.Ships[0].Name, "  ");
    EXPECT_EQ(back.FlightPath[0].Text, "empty"); // "empty" goes first, then the tag
}

TEST_F(TemplatesTest, MissionInfoKeysOfModeThree) {
    const Limits l = Limits::forFamily(GameFamily::Sl1);
    // The Convoy value is bracketed and Carrier is not a number. The flight plan line has too few
    // fields.
    write("Route_sl1.ini", crlf({"[I]", "Convoy=[1,2,3,4,5,6,7,8]", "Carrier=x", "InitialSphere=4",
                                 "WingName=Red | Five", "FlightPlan0=bad|line"}));
    Mission m = target(GameFamily::Sl1);
    const Mission before = m;
    // The flight plan line does not read: nothing at all is stored.
    EXPECT_THROW(
        loadRouteTemplate(file_, "I", RouteLoadMode::RouteShipsAndInfo, GameFamily::Sl1, l, false, m),
        LoadError);
    // The load checks every line before storing anything, so a failing line leaves the whole
    // mission as it was.
    EXPECT_EQ(m, before);
    write("Route_sl1.ini", crlf({"[I]", "Convoy=[1,2,3,4,5,6,7,8]", "Carrier=x", "InitialSphere=4",
                                 "WingName=Red | Five", "Ship0=1|2"}));
    // Mode 0 reads neither ship lines nor info keys, so the short Ship0 line does no harm here.
    ASSERT_TRUE(loadRouteTemplate(file_, "I", RouteLoadMode::RouteOnly, GameFamily::Sl1, l, false, m));
    EXPECT_EQ(m.Info, before.Info); // mission info only in mode 3; ship lines only in modes 1 and 3
    // Mode 3 reads the ship lines, and "1|2" is too short, so the load throws.
    ASSERT_THROW(
        loadRouteTemplate(file_, "I", RouteLoadMode::RouteShipsAndInfo, GameFamily::Sl1, l, false, m),
        LoadError);
    write("Route_sl1.ini",
          crlf({"[I]", "Convoy=[1,2,3,4,5,6,7,8]", "Carrier=x", "InitialSphere=4", "WingName=Red | Five"}));
    ASSERT_TRUE(
        loadRouteTemplate(file_, "I", RouteLoadMode::RouteShipsAndInfo, GameFamily::Sl1, l, false, m));
    EXPECT_EQ(m.Info.Convoy, (std::array<int32_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    // A non-numeric Carrier does not throw: it is stored as -1.
    EXPECT_EQ(m.Info.Carrier, -1);
    EXPECT_EQ(m.Info.InitialSphere, 4);
    EXPECT_EQ(m.Info.YourShip, 7); // absent: unchanged
    // The '|' and blanks inside the wing name are kept as written.
    EXPECT_EQ(m.Info.WingName, "Red | Five");
}

TEST_F(TemplatesTest, ABadLineNamesItsPlaceAndChangesNothing) {
    const Limits l = Limits::forFamily(GameFamily::Sl1);
    // [Good] sits ahead of [Bad] so the reported line number counts from the top of the file. Both
    // lines of [Bad] are faulty.
    write("Route_sl1.ini", crlf({"[Good]", "Sphere0=" + kEmptySl1Sphere, "[Bad]", "Sphere0=A|1|2,3,4|5",
                                 "Sphere1=B|x|0,0,0|0|[-1, 0|-1, 0|-1, 0|-1, 0]|[ -1,-1]|[ -1]"}));
    Mission m = target(GameFamily::Sl1);
    const Mission before = m;
    try {
        loadRouteTemplate(file_, "Bad", RouteLoadMode::RouteOnly, GameFamily::Sl1, l, false, m);
        FAIL() << "no error";
    } catch (const LoadError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find(file_.string() + ":4: [Bad] Sphere0: "), std::string::npos) << text;
    }
    EXPECT_EQ(m, before);
    // A missing section or a missing file gives false instead of throwing, and the mission is
    // still untouched.
    EXPECT_FALSE(loadRouteTemplate(file_, "Missing", RouteLoadMode::RouteOnly, GameFamily::Sl1, l, false, m));
    EXPECT_FALSE(
        loadRouteTemplate(dir_ / "none.ini", "Good", RouteLoadMode::RouteOnly, GameFamily::Sl1, l, false, m));
    EXPECT_EQ(m, before);
}

TEST_F(TemplatesTest, DeleteRemovesOnlyItsSection) {
    // Mixed line ends and a last line with no line end show which bytes a deletion takes.
    const std::string text = "[A]\nk=1\n\n[B]\r\nk=2\r\n\r\n[C]\nk=3";
    const fs::path f = write("Route_sl1.ini", text);
    // An unknown name leaves the file byte for byte as it was.
    EXPECT_FALSE(deleteTemplate(f, "Z"));
    EXPECT_EQ(read(f), text);
    // The lowercase name removes [B] with its key and the blank line after it. [A] and [C] keep
    // their bytes, including C's missing final line end.
    EXPECT_TRUE(deleteTemplate(f, "b"));
    EXPECT_EQ(read(f), "[A]\nk=1\n\n[C]\nk=3");
    // Sorting ignores case, so a, b, C come out in that order.
    EXPECT_EQ(sortedTemplates(write("s.ini", "[b]\n[C]\n[a]\n")), (std::vector<std::string>{"a", "b", "C"}));
    EXPECT_TRUE(listTemplates(dir_ / "none.ini").empty());
}

TEST_F(TemplatesTest, ShipTemplateLineAndSuffixedNames) {
    MissionShipItem k;
    k.ShipIndex = 3;
    k.Side = 1;
    k.MissionType = 4;
    k.Sphere = 1;
    k.Position = {1000, -500, 0};
    k.PilotLevel = 2;
    k.Unknown4 = 7;
    k.Name = "Leader";
    // Unknown4 (7) is written in the thirteenth field only for the first family. The second family
    // writes 0 there, and the slot name is in neither line.
    EXPECT_EQ(shipTemplateLine(k, GameFamily::Sl1), "3|1|-1|0|4|1|1000,-500,0|0,0,0|0|0|0|2|7|0|0|-1|0|0");
    EXPECT_EQ(shipTemplateLine(k, GameFamily::Sl2), "3|1|-1|0|4|1|1000,-500,0|0,0,0|0|0|0|2|0|0|0|-1|0|0");

    const fs::path f = dir_ / "Templates" / "Ships_sl1.ini"; // the folder is made when missing
    Random random(12345);
    // The name is free, so it is kept as given, leading blank included, and no draw is made.
    EXPECT_EQ(saveShipTemplate(f, " Escort", k, GameFamily::Sl1, random), " Escort");
    EXPECT_EQ(random.state(), 12345u); // no draw for a free name
    // "escort" matches the header " Escort" because headers are compared without their blanks and
    // regardless of case. A suffix is drawn and joined with '_'.
    EXPECT_EQ(saveShipTemplate(f, "escort", k, GameFamily::Sl1, random), "escort_Ieg Oseqnmo");
    // The same draw again is taken as well: drawn once more.
    Random again(12345);
    // The same seed draws the same first suffix again. That name is taken now, so a second suffix
    // is drawn.
    EXPECT_EQ(saveShipTemplate(f, "ESCORT", k, GameFamily::Sl1, again), "ESCORT_Fscx Btwlstl");
    // The list shows headers without their blanks.
    EXPECT_EQ(listTemplates(f),
              (std::vector<std::string>{"Escort", "escort_Ieg Oseqnmo", "ESCORT_Fscx Btwlstl"}));
    const std::string line = "Ship=3|1|-1|0|4|1|1000,-500,0|0,0,0|0|0|0|2|7|0|0|-1|0|0";
    EXPECT_EQ(read(f),
              crlf({"[ Escort]", line, "", "[escort_Ieg Oseqnmo]", line, "", "[ESCORT_Fscx Btwlstl]", line}));
    // A suffix is 10 to 12 characters: a word of at least two letters, a blank, then at least four
    // more characters. Both words start with a capital letter.
    for (int i = 0; i < 200; ++i) {
        const std::string s = randomTemplateSuffix(random);
        ASSERT_GE(s.size(), 10u);
        ASSERT_LE(s.size(), 12u);
        const size_t blank = s.find(' ');
        ASSERT_GE(blank, 2u);
        ASSERT_LE(blank, s.size() - 5);
        ASSERT_TRUE(std::isupper(static_cast<unsigned char>(s[0])) &&
                    std::isupper(static_cast<unsigned char>(s[blank + 1])))
            << s;
    }
}

// Replacing edits the template's own line in place: header, place, other keys,
// comments and line ends stay byte for byte; a missing one is added at the end.
TEST_F(TemplatesTest, ReplacingAShipTemplateRewritesOnlyItsLine) {
    MissionShipItem k;
    k.ShipIndex = 9;
    k.Side = 2;
    k.Unknown4 = 7;
    // The [ Escort ] section has a comment, keys on both sides of Ship and LF line ends. [Last]
    // ends without a line end.
    const fs::path f = write(
        "Ships_sl1.ini", "\xEF\xBB\xBF[Raider]\r\nShip=1|1|-1|0|0|0|0,0,0|0,0,0|0|0|0|0|0|0|0|-1|0|0\r\n\r\n"
                         "[ Escort ]\n; kept\nNote=x\nShip=2|1\nMore=y\n\n[Last]\nShip=5");
    const std::string line = "Ship=9|2|-1|0|0|0|0,0,0|0,0,0|0|0|0|0|7|0|0|-1|0|0";
    // The match ignores case and the header's blanks. Only the Ship line is rewritten, keeping its
    // LF.
    replaceShipTemplate(f, "escort", k, GameFamily::Sl1);
    EXPECT_EQ(read(f), "\xEF\xBB\xBF[Raider]\r\nShip=1|1|-1|0|0|0|0,0,0|0,0,0|0|0|0|0|0|0|0|-1|0|0\r\n\r\n"
                       "[ Escort ]\n; kept\nNote=x\n" +
                           line + "\nMore=y\n\n[Last]\nShip=5");
    // The second family's own fields are not part of a template, as when saved.
    replaceShipTemplate(f, "New one", k, GameFamily::Sl2);
    // A template that does not exist is appended. [Last] first gets a CRLF ending and a blank
    // line, and the second family writes 0 in place of Unknown4.
    EXPECT_EQ(read(f).substr(read(f).find("[Last]")),
              "[Last]\nShip=5\r\n\r\n[New one]\r\nShip=9|2|-1|0|0|0|0,0,0|0,0,0|0|0|0|0|0|0|0|-1|0|0\r\n");
    EXPECT_EQ(listTemplates(f), (std::vector<std::string>{"Raider", "Escort", "Last", "New one"}));
}

TEST_F(TemplatesTest, ApplyingAShipTemplateKeepsTheSecondFamilyFields) {
    // [Wing] brackets its ship index. [Short] has too few fields, [NoKey] has no Ship key, and
    // [Label] puts text before its ship index.
    const fs::path f =
        write("Ships_sl2.ini", crlf({"[Wing]",
                                     "Ship=[5]|1|2|3|4|5|6,7,8|9,10,11|12|13|14|15|16|17|18|"
                                     "19|20|21",
                                     "[Short]", "Ship=1|2|3", "[NoKey]", "Other=1", "[Label]",
                                     "Ship=Type: 5|1|2|3|4|5|6,7,8|9,10,11|12|13|14|15|16|17|18|19|"
                                     "20|21"}));
    // The slot's name and second-family fields are set so the test can see that applying keeps
    // them.
    MissionShipItem slot;
    slot.SlotId = 4;
    slot.Name = "Viper";
    slot.AlternateShip = 2;
    slot.ShipType = 33;
    slot.Character = 5;
    slot.Spare = 8;
    // "wing" finds [Wing] regardless of case. The bracketed index 5 is read as a number.
    ASSERT_TRUE(applyShipTemplate(f, "wing", slot));
    EXPECT_EQ(slot.ShipIndex, 5);
    EXPECT_EQ(slot.Position, (Vec3{6, 7, 8}));
    EXPECT_EQ(slot.Orientation, (Vec3{9, 10, 11}));
    EXPECT_EQ(slot.Unknown5, 17);
    EXPECT_EQ(slot.Target, 21);
    EXPECT_EQ(slot.SlotId, 4);
    EXPECT_EQ(slot.Name, "Viper");
    EXPECT_EQ(slot.AlternateShip, 2);
    EXPECT_EQ(slot.ShipType, 33);
    EXPECT_EQ(slot.Character, 5);
    EXPECT_EQ(shipTemplateLine(slot, GameFamily::Sl1),
              "5|1|2|3|4|5|6,7,8|9,10,11|12|13|14|15|16|17|18|19|20|21");

    const MissionShipItem before = slot;
    EXPECT_THROW(applyShipTemplate(f, "Short", slot), LoadError);
    // Both failed applies throw and leave the slot exactly as before.
    EXPECT_THROW(applyShipTemplate(f, "Label", slot), LoadError); // labels are not removed here
    EXPECT_EQ(slot, before);
    EXPECT_FALSE(applyShipTemplate(f, "Missing", slot));
    EXPECT_EQ(slot, before);
    // A section without a Ship key applies the empty ship: ship index and wing leader become -1,
    // and the name is kept.
    ASSERT_TRUE(applyShipTemplate(f, "NoKey", slot)); // the empty ship
    EXPECT_EQ(slot.ShipIndex, -1);
    EXPECT_EQ(slot.WingLeader, -1);
    EXPECT_EQ(slot.Name, "Viper");
}

// Every bundled template loads in every mode it offers, and every ship template applies.
TEST_F(TemplatesTest, BundledTemplatesLoad) {
    const fs::path prog = SLMED_DATA_DIR;
    for (GameFamily family : {GameFamily::Sl1, GameFamily::Sl2}) {
        const Limits l = Limits::forFamily(family);
        const fs::path routes = routeTemplateFile(prog, family);
        ASSERT_FALSE(listTemplates(routes).empty()) << routes;
        for (const std::string& name : listTemplates(routes))
            for (int mode = 0; mode < 4; ++mode) {
                Mission m;
                // EXPECT_TRUE sits inside EXPECT_NO_THROW, so a template that throws and one that
                // is not found each fail the test on their own.
                EXPECT_NO_THROW(EXPECT_TRUE(
                    loadRouteTemplate(routes, name, static_cast<RouteLoadMode>(mode), family, l, false, m)))
                    << routes << " " << name;
            }
        // Ship templates are checked for both families as well, each applied to a default slot.
        const fs::path ships = shipTemplateFile(prog, family);
        ASSERT_FALSE(listTemplates(ships).empty()) << ships;
        for (const std::string& name : listTemplates(ships)) {
            MissionShipItem slot;
            EXPECT_NO_THROW(EXPECT_TRUE(applyShipTemplate(ships, name, slot))) << ships << " " << name;
        }
    }
}
