// The bundled program directory: every game's templates open, and showing them
// changes nothing. The mission tab writes back what its spin boxes show, clamped
// to their ranges, and its lists complain about values past their entries, so
// every value the templates hold must lie within the control that shows it.
#include "core/profile/GamesConfig.h"
#include "core/project/ProjectLoader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace sl;

namespace {

// Ranges of the mission and campaign tabs' spin boxes.
constexpr int64_t kCoordinate = 999999999; // positions, orientations, centres
constexpr int64_t kPlain = 99999999;       // the plain numbers of a slot
constexpr int64_t kWide = 900000000;       // the second game's AltShip and Type

// Walks every mission within the limits, then the campaign and briefing when they are loaded, and
// collects each value the control showing it could not hold. It keeps the project by reference, so
// it must not outlive it.
class ViewRanges {
public:
    explicit ViewRanges(const Project& p) : p_(p) {}

    // Every value outside its control, as "where field value (range)".
    std::vector<std::string> outside() {
        // All loops run up to the Max values inclusive.
        const Limits& l = p_.limits();
        for (int s = 0; s <= l.MaxSystem; ++s)
            for (int m = 0; m <= l.MaxMission; ++m)
                mission(s, m);
        // Only a campaign loaded for the first game family is checked.
        if (p_.family() == GameFamily::Sl1 && p_.campaignLoaded)
            campaign();
        if (p_.briefingLoaded)
            briefing();
        // found_ is moved out, so the collected entries are not kept in the object after the call.
        return std::move(found_);
    }

private:
    // Bounds are inclusive; an entry reads like "S0M0 Carrier 300 (-1..255)".
    void check(const std::string& where, const char* field, int64_t value, int64_t lo, int64_t hi) {
        if (value < lo || value > hi)
            found_.push_back(where + " " + field + " " + std::to_string(value) + " (" + std::to_string(lo) +
                             ".." + std::to_string(hi) + ")");
    }
    // Each of X, Y and Z must lie within plus or minus range.
    void vec(const std::string& where, const char* field, const Vec3& v, int64_t range) {
        for (int32_t c : {v.X, v.Y, v.Z})
            check(where, field, c, -range, range);
    }

    // A list selects -1 as its "None" entry (or nothing) and complains past its last entry.
    void list(const std::string& where, const char* field, int32_t value, int64_t entries) {
        // A list with n entries accepts -1 to n-1, so 5 entries allow -1 to 4.
        check(where, field, value, -1, entries - 1);
    }

    // With MaxShipSlot 3 the list holds slots 0 to 3 plus "None", 5 entries.
    int64_t shipSlotEntries() const { return p_.limits().MaxShipSlot + 2; } // the slots, then "None"
    int64_t navPointEntries() const { return p_.limits().MaxWeypoint + 1; }
    // The ship type lists hold the profile's named types, then "None".
    int64_t shipTypeEntries() const {
        // Starts at 1 for the trailing "None", and names equal to "None" are not counted, so {"A",
        // "None", "B"} gives 3 entries, not 4.
        int64_t n = 1;
        for (const std::string& name : p_.profile.ShipTypeNames)
            n += name != "None";
        return n;
    }
    int64_t entries(const std::vector<std::string>& values, bool none) const {
        return static_cast<int64_t>(values.size()) + (none ? 1 : 0);
    }

    void mission(int s, int m) {
        const Mission& mis = p_.module->mission(s, m);
        const ValueLists& v = p_.profile.lists;
        const Limits& l = p_.limits();
        const std::string at = "S" + std::to_string(s) + "M" + std::to_string(m);

        const MissionInfoItem& info = mis.Info;
        // The initial sphere must name a nav point; -1 is not allowed here.
        check(at, "InitialSphere", info.InitialSphere, 0, navPointEntries() - 1);
        check(at, "Carrier", info.Carrier, -1, 255);
        check(at, "Unknown", info.Unknown, -1, 255);
        list(at, "YourShip", info.YourShip, shipSlotEntries());
        for (int32_t c : info.Convoy)
            list(at, "Convoy", c, shipSlotEntries());
        list(at, "TakeoffShip", info.TakeoffShip, shipSlotEntries());
        list(at, "LandingShip", info.LandingShip, shipSlotEntries());

        for (int n = 0; n <= l.MaxWeypoint; ++n) {
            const MissionSphereItem& nav = mis.Spheres[static_cast<size_t>(n)];
            const std::string where = at + " Sphere" + std::to_string(n);
            check(where, "Wave", nav.Wave, 0, 100);
            vec(where, "Center", nav.Center, kCoordinate);
            check(where, "Radius", nav.Radius, 0, p_.profile.RadiusSphere);
            for (int32_t type : nav.ShipIndexes)
                list(where, "ShipIndexes", type, shipTypeEntries());
            for (int32_t ship : nav.Ships)
                list(where, "Ships", ship, shipSlotEntries());
            for (const TriggerPair& t : nav.Triggers) {
                list(where, "trigger Action", t.Action, entries(v.Triggers, true));
                // The trigger sphere list has one entry more than the nav point list.
                list(where, "trigger Sphere", t.Sphere, navPointEntries() + 1);
            }
        }

        for (int e = 0; e <= l.MaxFlightPlan; ++e) {
            const MissionFlightPathItem& f = mis.FlightPath[static_cast<size_t>(e)];
            const std::string where = at + " FlightPlan" + std::to_string(e);
            const int64_t objectives = entries(v.Objective, true);
            list(where, "Objective", f.Objective, objectives);
            // Objectives 0 and 5 target a nav point, the others (and "None") a ship slot.
            const int64_t shown = f.Objective == -1 ? objectives - 1 : f.Objective;
            if (shown == 0 || shown == 5)
                list(where, "Target", f.Target, navPointEntries());
            else
                list(where, "Target", f.Target, shipSlotEntries());
        }

        for (int k = 0; k <= l.MaxShipSlot; ++k)
            ship(mis.Ships[static_cast<size_t>(k)], at + " Ship" + std::to_string(k));
    }

    void ship(const MissionShipItem& k, const std::string& where) {
        const ValueLists& v = p_.profile.lists;
        list(where, "ShipIndex", k.ShipIndex, shipTypeEntries());
        list(where, "MissionType", k.MissionType, entries(v.Orders, true));
        list(where, "Side", k.Side, entries(v.Sides, false));
        list(where, "PilotLevel", k.PilotLevel, entries(v.Pilot, false));
        list(where, "Formation", k.Formation, entries(v.Formation, true));
        list(where, "FlightLeader", k.FlightLeader, shipSlotEntries());
        list(where, "WingLeader", k.WingLeader, shipSlotEntries());
        list(where, "Character", k.Character, entries(v.Character, false));
        // Shown by a list and by a spin box from 0.
        check(where, "FormationSlot", k.FormationSlot, 0, entries(v.FormationSlot, false) - 1);

        check(where, "Unknown1", k.Unknown1, 0, kPlain);
        check(where, "Sphere", k.Sphere, 0, kPlain);
        vec(where, "Position", k.Position, kCoordinate);
        vec(where, "Orientation", k.Orientation, kCoordinate);
        check(where, "Unknown3", k.Unknown3, 0, kPlain);
        check(where, "Unknown4", k.Unknown4, 0, kPlain);
        check(where, "Unknown5", k.Unknown5, 0, kPlain);
        check(where, "Status", k.Status, -kPlain, kPlain);
        check(where, "Formation", k.Formation, -1, kPlain);
        check(where, "AlternateShip", k.AlternateShip, -kWide, kWide);
        check(where, "ShipType", k.ShipType, -kWide, kWide);

        // The speed box shows the tenfold, up to the limit of the type the type list
        // selects ("None" is the entry past the named types); 0 is no limit.
        const int64_t typeEntry = k.ShipIndex == -1 ? shipTypeEntries() - 1 : k.ShipIndex;
        int64_t limit = 0;
        // Entries at or past kSpeedLimitCount, and a limit of 0, leave the bound at the int32
        // maximum.
        if (typeEntry >= 0 && typeEntry < kSpeedLimitCount)
            limit = p_.profile.ShipSpeedLimits[static_cast<size_t>(typeEntry)];
        // The tenfold is taken in 64 bits, so a large SpeedSize cannot overflow.
        check(where, "SpeedSize x 10", int64_t(k.SpeedSize) * 10, 0,
              limit > 0 ? limit : std::numeric_limits<int32_t>::max());

        // The order type picks the target's control: a plain spin box, the ship slot list or the
        // nav point list; other types are not checked.
        switch (k.MissionType) {
        case -1:
        case 0:
        case 5:
        case 7:
        case 8:
            check(where, "Target", k.Target, 0, kPlain);
            break;
        case 1:
        case 2:
        case 3:
        case 4:
        case 9:
        case 10:
            list(where, "Target", k.Target, shipSlotEntries());
            break;
        case 6:
            list(where, "Target", k.Target, navPointEntries());
            break;
        default:
            break;
        }
    }

    void campaign() {
        const Limits& l = p_.limits();
        // System 0 is neither saved nor exported.
        for (int s = 1; s <= l.MaxSystem; ++s) {
            const SeriesBranch& b = p_.campaign->system(s).Branch;
            const std::string at = "campaign S" + std::to_string(s);
            check(at, "Cutscene", b.Cutscene, -1, 255);
            // MissionsActive counts missions, so it runs from 1 to MaxMission + 1.
            check(at, "MissionsActive", b.MissionsActive, 1, l.MaxMission + 1);
            check(at, "SuccessScore", b.SuccessScore, -kCoordinate, kCoordinate);
            for (int m = 0; m <= l.MaxMission; ++m) {
                const CampaignMission& c = p_.campaign->mission(s, m);
                const std::string where = at + "M" + std::to_string(m);
                check(where, "Image", c.Image, -1, 500);
                vec(where, "Rotation", c.Rotation, kCoordinate);
                check(where, "MedalScore", c.MedalScore, -kCoordinate, kCoordinate);
                for (int32_t score : c.FlightPathScoring)
                    check(where, "FlightPathScoring", score, -kCoordinate, kCoordinate);
            }
        }
    }

    void briefing() {
        const Limits& l = p_.limits();
        // Every line of every conversation is checked, active or not, on all four numeric
        // settings.
        for (int s = 0; s <= l.MaxSystem; ++s)
            for (int m = 0; m <= l.MaxMission; ++m)
                for (int c = 0; c <= l.MaxBriefing; ++c)
                    for (const DialogLine& d : p_.briefing->conversation(s, m, c).Lines)
                        for (int32_t value : {d.Background, d.Foreground, d.TextColor, d.Delay})
                            check("briefing S" + std::to_string(s) + "M" + std::to_string(m) +
                                      " conversation " + std::to_string(c),
                                  "setting", value, -kCoordinate, kCoordinate);
    }

    const Project& p_;
    std::vector<std::string> found_;
};

// At most `most` entries are shown, followed by a count of the rest: 35 lines with most 30 end
// with "... 5 more".
std::string joined(const std::vector<std::string>& lines, size_t most) {
    std::string out;
    for (size_t i = 0; i < lines.size() && i < most; ++i)
        out += "\n  " + lines[i];
    if (lines.size() > most)
        out += "\n  ... " + std::to_string(lines.size() - most) + " more";
    return out;
}

} // namespace

TEST(BundledData, EveryGameOpensWithValuesItsViewShowsUnchanged) {
    const fs::path data = SLMED_DATA_DIR;
    const GamesConfig games = LoadGamesConfig(data);
    // At least one game must be offered, or the loop would check nothing.
    ASSERT_FALSE(games.offeredGames().empty());
    LoadContext ctx;
    ctx.programDir = data;
    ctx.games = &games;
    for (int game : games.offeredGames()) {
        // The offered game number is used directly as the index into SlTypes.
        const GameEntry& entry = games.SlTypes[static_cast<size_t>(game)];
        // Each failure below carries the game's name.
        SCOPED_TRACE(entry.Game);
        std::unique_ptr<Project> fresh, opened;
        try {
            fresh = NewProject(ctx, game);
            // The template is a project file of its own too.
            opened = OpenProject(ctx, game, dataPath(data, entry.Template));
        } catch (const std::exception& e) {
            // FAIL ends the whole test, so games after one that fails to open are not checked.
            FAIL() << e.what();
        }
        // Only the new project's values are checked against the view ranges.
        const std::vector<std::string> outside = ViewRanges(*fresh).outside();
        EXPECT_TRUE(outside.empty()) << outside.size()
                                     << " values outside their controls:" << joined(outside, 30);
        // Opening the template as a project file must read the same module a new project gets.
        EXPECT_TRUE(*opened->module == *fresh->module);
    }
}
