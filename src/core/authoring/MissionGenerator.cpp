/*
 * Fills a mission with a random sortie: the carrier at nav point 0, the player and first wingman
 * in slots 1 and 2, a chain of nav points with enemy groups, and at the last point the target,
 * defended ship or meeting the mission type asks for. GenerateMission clears the mission and hands
 * it to a Generator. Its run does each step in a fixed order, because every step draws from one
 * shared Random and later steps read state that earlier ones set, such as the target and friendly
 * slots. Ships take the lowest free slots, so the order of placement also decides slot numbers.
 */
#include "core/authoring/MissionGenerator.h"

#include "core/authoring/ShipTemplates.h"
#include "core/editing/MissionOps.h"
#include "core/ini/IniDocument.h"
#include "core/profile/GameProfile.h"
#include "core/util/Random.h"
#include "core/util/Text.h"

namespace sl {

namespace {

// Ship type numbers the generator writes into nav points.
constexpr int32_t kCarrierType = 8;
constexpr int32_t kAsteroidFieldType = 22;
constexpr int32_t kMineFieldType = 23;

// The mission type list's positions.
enum MissionKind : int { Patrol = 0, Escort = 1, Attack = 2, Defend = 3, Rendezvous = 4 };

constexpr std::string_view kRandomEntry = "(-1)|Random";

// Compared whole, with A-Z case ignored.
bool isRandomEntry(std::string_view entry) {
    return equalsIgnoreCase(entry, kRandomEntry);
}

// A ship list entry: "(N)|template"; the template is the first part when
// there is no second. "(-1)None" places nothing.
struct ShipEntry {
    int32_t type = -1;
    std::string templateName;
    bool none = false;
    bool hasName = false;
};

// Traces: "(12)|X" gives type 12 and template "X"; "(5)" gives type 5 and template "5", which is
// the first part with its parentheses removed; "X" has no number and throws.
ShipEntry parseEntry(const std::string& text) {
    if (equalsIgnoreCase(text, "(-1)None"))
        return {-1, {}, true, false};
    const std::vector<std::string> parts = splitPlain(text, '|');
    const std::string first = parts.empty() ? std::string() : removeChars(parts[0], "()");
    const std::optional<int32_t> type = parseInt(first);
    if (!type)
        throw GeneratorError("The ship entry \"" + text + "\" does not begin with a ship type number.");
    ShipEntry e;
    e.type = *type;
    e.hasName = parts.size() > 1;
    e.templateName = e.hasName ? parts[1] : first;
    return e;
}

// Holds references to everything it reads and writes, so all of them must outlive run(); members
// such as targetSlot_ and asteroidUsed_ are set during run and never reset.
class Generator {
public:
    Generator(Mission& mission, const GameProfile& profile, const GeneratorChoices& choices,
              const GeneratorNames& names, const IniDocument& templates, const std::string& templatesName,
              Random& random)
        : m_(mission), profile_(profile), l_(profile.limits), c_(choices), names_(names),
          templates_(templates), templatesName_(templatesName), random_(random) {}

    void run();

private:
    // Every call consumes a value of the shared sequence, so even a draw whose result is ignored
    // shifts every later choice.
    int draw(int k) { return random_.next(k); }
    // Both the game limit and the array capacity bound the index, so a large limit cannot reach
    // past the arrays.
    bool navOk(int n) const { return n >= 0 && n <= l_.MaxWeypoint && n < kNavPointCapacity; }
    bool planOk(int e) const { return e >= 0 && e <= l_.MaxFlightPlan && e < kFlightPlanCapacity; }
    MissionSphereItem& nav(int n) { return m_.Spheres[static_cast<size_t>(n)]; }
    MissionShipItem& ship(int k) { return m_.Ships[static_cast<size_t>(k)]; }

    void setPlan(int e, const std::string& text, int32_t objective, int32_t target) {
        if (!planOk(e))
            return;
        m_.FlightPath[static_cast<size_t>(e)] = {text, objective, target};
    }

    std::string className(int32_t type) const {
        return type >= 0 && type < kShipTypeCount ? profile_.ShipTypeNames[static_cast<size_t>(type)]
                                                  : std::string();
    }

    // A slot is free while its ShipIndex is -1; the lowest free one is returned, so the order of
    // placements decides slot numbers.
    int freeSlot() {
        for (int k = 0; k <= l_.MaxShipSlot && k < kShipSlotCapacity; ++k)
            if (ship(k).ShipIndex == -1)
                return k;
        return -1;
    }

    // A missing template leaves the slot as it is.
    void apply(const std::string& name, int slot) {
        applyShipTemplate(templates_, templatesName_, name, ship(slot));
    }

    // A nav point records at most two ship types; it can take another while either place is -1.
    static bool typeFree(const MissionSphereItem& n) {
        return n.ShipIndexes[0] == -1 || n.ShipIndexes[1] == -1;
    }

    static int freeReference(const MissionSphereItem& n) {
        for (size_t i = 0; i < n.Ships.size(); ++i)
            if (n.Ships[i] == -1)
                return static_cast<int>(i);
        return -1;
    }

    // Keeps the two types distinct and fills the first empty place. Traces: {8, 8} with 22 becomes
    // {8, -1} and then {8, 22}; {8, -1} with 8 becomes {8, 8} and then {8, -1}; {3, 5} with 7
    // stays {3, 5}.
    static void updateTypes(MissionSphereItem& n, int32_t type) {
        auto& t = n.ShipIndexes;
        if (t[0] == t[1])
            t[1] = -1;
        if (t[0] == -1)
            t[0] = type;
        else if (t[1] == -1)
            t[1] = type;
        if (t[0] == t[1])
            t[1] = -1;
    }

    // A random entry of a list: never the placeholder at the top, never the last.
    std::string pick(const GeneratorList& list, const char* what) {
        // A draw of 0 is moved to 1, so position 1 comes up twice as often as the others; with
        // three entries, draws 0 and 1 both give position 1.
        const int count = static_cast<int>(list.entries.size());
        if (count < 2)
            throw GeneratorError(std::string("The list of ") + what + " has no entry to choose from.");
        const int r = draw(count - 1);
        return list.entries[static_cast<size_t>(r == 0 ? 1 : r)];
    }

    // The selected entry, or a random one for the placeholder position (also without a selection).
    std::string chosen(const GeneratorList& list, const char* what) {
        // Position 0 (the placeholder), a negative selection and an out-of-range selection all
        // fall through to a random pick.
        if (list.selected > 0 && list.selected < static_cast<int>(list.entries.size()))
            return list.entries[static_cast<size_t>(list.selected)];
        return pick(list, what);
    }

    int placeGroup(int v, const std::string& entry, int size, int32_t leaderOrders, int32_t leaderTarget,
                   bool checked);
    // A draw of 5 or less takes the second fighter list, and a higher draw takes the first; the
    // third list is never used here.
    std::string randomListsEntry() { return draw(10) <= 5 ? enemy_[1] : enemy_[0]; }
    void waveNavPoint(int from, int to, int wave, std::string name, const std::string& text,
                      int32_t objective, int32_t planTarget, int32_t leaderOrders, int32_t leaderTarget);
    void addWingman(int formationSlot);
    // The friendly ship of an escort or rendezvous, in the first free slot.
    bool placeFriendly();
    void navPointPosition(int n);
    void chooseEnemy(int n, bool last);
    void navPointShips(int n, bool last);
    void missionTexts(int n);
    void fields(int n);
    std::string returnText() const { return "  Return to " + names_.CarrierName; }

    Mission& m_;
    const GameProfile& profile_;
    const Limits& l_;
    const GeneratorChoices& c_;
    const GeneratorNames& names_;
    const IniDocument& templates_;
    const std::string& templatesName_;
    Random& random_;

    int navPointCount_ = 0, waveCount_ = 0, type_ = 0;
    int32_t playerType_ = 0;
    std::string playerName_;
    std::array<std::string, 3> enemy_;
    // Starts as the random entry, for which navPointShips places nothing, until chooseEnemy picks
    // a list.
    std::string currentEnemy_ = std::string(kRandomEntry);
    int friendlySlot_ = -1;
    int32_t friendlyType_ = -1;
    bool friendlyPlaced_ = false;
    // targetSlot_ stays -1 unless an attack target was placed; ordinary groups get it as their
    // leader's target.
    int targetNav_ = -1, targetSlot_ = -1;
    int32_t targetType_ = -1;
    int defendedSlot_ = -1;
    bool attackDue_ = false, defenceDue_ = false;
    std::vector<int> asteroids_, mines_;
    std::array<bool, 3> asteroidUsed_{}, mineUsed_{};
};

// Fills up to size free slots from the entry's template and references each one at nav point v;
// the first becomes the leader with the given orders and target, and the rest follow it. Returns
// the leader's slot, or -1 when the point is out of range, has no free type place while checked,
// the entry is "(-1)None", or no slot was filled.
int Generator::placeGroup(int v, const std::string& entryText, int size, int32_t leaderOrders,
                          int32_t leaderTarget, bool checked) {
    // A size below 1 is drawn: 4 for a draw of 5 or less, else 3.
    if (size < 1)
        size = draw(10) <= 5 ? 4 : 3;
    if (!navOk(v) || (checked && !typeFree(nav(v))))
        return -1;
    const ShipEntry e = parseEntry(entryText);
    if (e.none)
        return -1;
    MissionSphereItem& point = nav(v);
    int counted = 0, leader = -1;
    for (int k = 0; k <= l_.MaxShipSlot && k < kShipSlotCapacity && counted < size; ++k) {
        if (ship(k).ShipIndex != -1)
            continue;
        apply(e.templateName, k);
        const int ref = freeReference(point);
        if (ref < 0)
            continue;
        point.Ships[static_cast<size_t>(ref)] = k;
        updateTypes(point, e.type);
        MissionShipItem& s = ship(k);
        s.WingLeader = -1;
        s.FlightLeader = -1;
        s.Formation = 0;
        s.FormationSlot = 0;
        s.Target = 0;
        s.MissionType = 0;
        s.PilotLevel = 2;
        // Trace with size 3 and free slots 5, 6 and 7: slot 5 leads with leaderOrders and
        // leaderTarget at pilot level 2; slots 6 and 7 get WingLeader and FlightLeader 5,
        // formation slots 1 and 2, target 5, orders 4 and pilot level 0.
        if (counted == 0) {
            leader = k;
            s.MissionType = leaderOrders;
            s.Target = leaderTarget;
        } else {
            s.WingLeader = leader;
            s.FlightLeader = leader;
            s.FormationSlot = counted;
            s.Target = leader;
            s.MissionType = 4;
            s.PilotLevel = 0;
        }
        ++counted;
    }
    return leader;
}

void Generator::waveNavPoint(int from, int to, int wave, std::string name, const std::string& text,
                             int32_t objective, int32_t planTarget, int32_t leaderOrders,
                             int32_t leaderTarget) {
    // A wave past the last nav point is left out, draws and all.
    if (!navOk(to))
        return;
    setPlan(to, "  " + text, objective, planTarget);
    if (name.empty())
        name = names_.CarrierInitials + " wave " + std::to_string(wave);
    MissionSphereItem& point = nav(to);
    point.Name = "." + name;
    point.Wave = wave;
    // Only the position, radius and first type come from the source point; the wave's own group
    // type is added by placeGroup.
    point.Center = nav(from).Center;
    point.Radius = nav(from).Radius;
    point.ShipIndexes[0] = nav(from).ShipIndexes[0];
    const std::string entry = randomListsEntry();
    const int size = draw(10) <= 5 ? 4 : 3;
    // checked is false, so the group is placed even when both type places are taken; the list
    // choice and the size are drawn before any slot is filled.
    placeGroup(to, entry, size, leaderOrders, leaderTarget, false);
}

void Generator::addWingman(int formationSlot) {
    const int k = freeSlot();
    if (k < 0)
        return;
    // Types 1, 2, 3 and 10 keep their own class name for the wingman template; any other type uses
    // class 0's name.
    const int32_t base =
        (playerType_ == 1 || playerType_ == 2 || playerType_ == 3 || playerType_ == 10) ? playerType_ : 0;
    apply(className(base) + "_Wingman", k);
    MissionShipItem& s = ship(k);
    s.Target = 1;
    s.MissionType = 4;
    s.PilotLevel = 3;
    s.FormationSlot = formationSlot;
    for (int32_t& c : m_.Info.Convoy)
        if (c == -1) {
            c = k;
            break;
        }
}

bool Generator::placeFriendly() {
    const int j = freeSlot();
    if (j < 0)
        return false;
    const ShipEntry e = parseEntry(chosen(c_.friendlyShip, "friendly ships"));
    if (e.none)
        return false;
    apply(e.templateName, j);
    friendlySlot_ = j;
    friendlyType_ = e.type;
    // The friendly's type takes the carrier's second type place, and its slot goes to Convoy[1].
    nav(0).ShipIndexes[1] = e.type;
    m_.Info.Convoy[1] = j;
    return true;
}

void Generator::navPointPosition(int n) {
    const Vec3 previous = nav(n - 1).Center;
    // The spread depends on the nav point's number: points 1–3 use up to 6 steps of 5000, points
    // 4–5 up to 10, points 6–8 up to 12, and later points up to 14, each in a random direction.
    const int t = n <= 3 ? 6 : n <= 5 ? 10 : n <= 8 ? 12 : 14;
    auto planar = [&] {
        const bool positive = draw(10) >= 6;
        return (draw(t) + 1) * (positive ? 5000 : -5000);
    };
    int32_t x = planar();
    int32_t y = planar();
    // Offsets from the previous point only when that point lies beyond both draws; otherwise the
    // draws are negated and used as absolute values. Trace: a previous point at (0, 0) with draws
    // 10000 and -5000 gives (-10000, 5000).
    if (previous.X > x && previous.Y > y) {
        x = previous.X + x;
        y = previous.Y + y;
    } else {
        x = -x;
        y = -y;
    }
    // The height spread follows the mission's nav point count, not this point's number.
    const int h = navPointCount_ <= 3 ? 6 : navPointCount_ <= 5 ? 12 : navPointCount_ <= 8 ? 15 : 17;
    const bool below = draw(10) >= 6;
    int32_t z = (draw(h) + 1) * (below ? -5000 : 5000);
    // With one nav point, the height is 15000, 20000 or 30000, since a draw giving 10000 is raised
    // to 15000; the direction and height drawn above are still consumed.
    if (navPointCount_ == 1) {
        z = (draw(3) + 1) * 10000;
        if (z == 10000)
            z = 15000;
    }
    // The four outcomes are mapped up, 5000 to 10000 and 10000 to 15000, so 15000 is twice as
    // likely as 10000 or 20000.
    int32_t radius = (draw(4) + 1) * 5000;
    if (radius == 5000)
        radius = 10000;
    else if (radius == 10000)
        radius = 15000;
    MissionSphereItem& point = nav(n);
    point.Center = {x, y, z};
    point.Radius = radius;
}

void Generator::chooseEnemy(int n, bool last) {
    (void)n;
    int list = -1;
    // Each comparison draws anew, so one condition tests two different values: a first draw of 3
    // and a second of 2 pick list 0, while a first draw of 0 moves on to a fresh pair for list 1.
    // When no list is picked, the previous enemy stays.
    if (draw(12) > 0 && draw(12) < 5)
        list = 0;
    else if (draw(12) > 4 && draw(12) < 8)
        list = 1;
    else if (draw(12) > 8 && draw(12) < 11)
        list = 2;
    if (list < 0 && navPointCount_ == 1)
        list = 0;
    if (last && (type_ == Attack || type_ == Defend)) {
        draw(10); // compared with 0: always passes
        // At the last point of an attack or defend mission, the list is 0 or 1 regardless of the
        // draws above.
        list = draw(10) < 5 ? 0 : 1;
    }
    if (list >= 0)
        currentEnemy_ = enemy_[static_cast<size_t>(list)];
}

void Generator::navPointShips(int n, bool last) {
    // Nothing is placed while the enemy is still random or the point has no free type place; this
    // also skips the attack target and the defended ship.
    if (isRandomEntry(currentEnemy_) || !typeFree(nav(n)))
        return;
    const int g = draw(10) > 5 ? 2 : 3;
    bool ordinary = true;
    // Only one branch runs, and only the last nav point of a defend or attack mission can reach
    // the first two, since the due flags are set just before this call.
    if (type_ == Defend && defenceDue_) {
        defenceDue_ = false;
        std::string entry, text;
        if (c_.friendlyShip.selected > 0 &&
            c_.friendlyShip.selected < static_cast<int>(c_.friendlyShip.entries.size())) {
            entry = c_.friendlyShip.entries[static_cast<size_t>(c_.friendlyShip.selected)];
            const ShipEntry e = parseEntry(entry);
            text = "   Join Defense of " + names_.FriendlyFaction + " " + e.templateName + "-class";
        } else {
            const std::string& game = profile_.Game;
            const bool vr1 = equalsIgnoreCase(game, "sl1vr1") || equalsIgnoreCase(game, "sl1vr");
            // Without a selected friendly, type 6 is most likely and type 7 next; VR1 games may
            // get 4 or 5 instead.
            int32_t type = 6;
            draw(10); // compared so that it always passes
            if (draw(10) <= 5) {
                type = 6;
            } else if (draw(10) >= 6 && draw(10) <= 8) {
                type = 7;
            } else if (draw(10) >= 9) {
                if (vr1) {
                    draw(10);
                    draw(10);
                    type = draw(10) < 5 ? 4 : 5;
                } else {
                    type = 7;
                }
            }
            // Trace: type 7 gives "(7)|" followed by class 7's name; types 4 and 5 append " (VR1)"
            // to the template name.
            entry = "(" + std::to_string(type) + ")|" + className(type) +
                    (type == 4 || type == 5 ? " (VR1)" : "");
            text = "   Join Defense of " + names_.FriendlyFaction + " " + className(type) +
                   (type == 7 ? "-class Destroyer" : "-class");
        }
        // The defended ship is placed alone and checked; placeGroup returns -1 when it could not
        // be placed, and that -1 then becomes the player's target and the plan's target.
        defendedSlot_ = placeGroup(n, entry, 1, 0, 0, true);
        if (planOk(n))
            m_.FlightPath[static_cast<size_t>(n)].Text = text;
        ship(1).Target = defendedSlot_;
        ship(1).MissionType = 3;
        if (planOk(n)) {
            m_.FlightPath[static_cast<size_t>(n)].Objective = 2;
            m_.FlightPath[static_cast<size_t>(n)].Target = defendedSlot_;
        }
        placeGroup(n, currentEnemy_, g, 2, defendedSlot_, false);
        // Waves take the following nav points, and the return comes after them. Trace: n 3 with 2
        // waves puts waves 2 and 3 at nav points 4 and 5, and the return at 6.
        for (int w = 1; w <= waveCount_; ++w)
            waveNavPoint(n, n + w, w + 1, "Wave " + std::to_string(w), "  ." + text, 2, defendedSlot_, 2,
                         defendedSlot_);
        const int back = n + waveCount_ + 1;
        setPlan(back, returnText(), 1, 0);
        if (navOk(back))
            nav(back).Name = ".return";
        ordinary = false;
    } else if (type_ == Attack && attackDue_) {
        attackDue_ = false;
        const int size = draw(10) > 5 ? 2 : 4;
        if (typeFree(nav(n))) {
            if (const int j = freeSlot(); j >= 0) {
                const ShipEntry e = parseEntry(chosen(c_.enemyShip, "enemy ships"));
                if (!e.none) {
                    apply(e.templateName, j);
                    MissionSphereItem& point = nav(n);
                    if (const int ref = freeReference(point); ref >= 0)
                        point.Ships[static_cast<size_t>(ref)] = j;
                    updateTypes(point, e.type);
                    targetNav_ = n;
                    targetSlot_ = j;
                    targetType_ = e.type;
                }
            }
        }
        placeGroup(n, currentEnemy_, size, 3, targetSlot_, false);
        ship(1).Target = targetSlot_;
        ship(1).MissionType = 2;
        ordinary = false;
    } else if (type_ == Rendezvous) {
        if (friendlyPlaced_) {
            if (last && nav(n).Ships[0] == -1)
                nav(n).Ships[0] = friendlySlot_;
            updateTypes(nav(n), friendlyType_);
        }
    } else if (type_ == Escort && friendlyPlaced_) {
        placeGroup(n, currentEnemy_, g, 2, friendlySlot_, false);
        ship(1).Target = friendlySlot_;
        ship(1).MissionType = 1;
        ordinary = false;
    }
    if (ordinary)
        placeGroup(n, currentEnemy_, g, 0, targetSlot_, false);
}

void Generator::missionTexts(int n) {
    const std::string carrier = names_.CarrierName;
    if (type_ == Attack) {
        // A target that could not be placed counts as standing at the last nav point.
        const int t = targetNav_ >= 0 ? targetNav_ : n;
        const std::string convoy =
            "  Intercept " + names_.EnemyFaction + " Convoy at or near Nav " + std::to_string(t);
        if (n == 1) {
            std::string first = convoy;
            // For a type-15 target each check draws anew; when neither check passes, the convoy
            // text stays.
            if (targetType_ == 15) {
                if (draw(10) >= 0 && draw(10) < 4)
                    first = convoy;
                else if (draw(10) > 4 && draw(10) < 8)
                    first = "  Intercept and Destroy " + names_.EnemyFaction + " Transport";
            } else if (targetType_ == 17) {
                first = "  Intercept and Destroy " + className(17) + "-class Destroyer ";
            }
            setPlan(0, first, 0, t);
        }
        std::string target;
        // A discarded draw comes first; a following draw below 4 gives the tanker text, otherwise
        // two more draws choose between transport and tanker.
        if (targetType_ == 15 || targetType_ == 16) {
            draw(10);
            if (draw(10) < 4) {
                target = "Destroy Enemy Tanker";
            } else {
                const int a = draw(10), b = draw(10);
                target = a > 4 && b < 8 ? "Engage and Destroy " + className(targetType_) + "-class Transport"
                                        : "Destroy Enemy Tanker";
            }
        } else if (targetType_ == 17 || targetType_ == 18) {
            target = "Engage and Destroy " + className(targetType_);
        } else {
            target = "Destroy Enemy Ship";
        }
        // The target plan goes at t, the waves at t+1 to t+waveCount_, and the return after them.
        setPlan(t, "  " + target, 4, targetSlot_);
        for (int w = 1; w <= waveCount_; ++w) {
            waveNavPoint(t, t + w, w + 1, "enemy " + std::to_string(w), "  ." + target, 4, targetSlot_, 3,
                         targetSlot_);
            // waveNavPoint wrote the text with two more leading spaces; this rewrites it as "  ."
            // followed by the target text.
            if (navOk(t + w) && planOk(t + w))
                m_.FlightPath[static_cast<size_t>(t + w)].Text = "  ." + target;
        }
        setPlan(t + waveCount_ + 1, returnText(), 1, 0);
    } else if (type_ == Escort) {
        // Overwrites the return plan that run set at this nav point, so the return moves one point
        // on.
        setPlan(n, "  Defend ship as it prepares for jump", 2, friendlySlot_);
        setPlan(n + 1, returnText(), 1, 0);
    } else if (type_ == Rendezvous) {
        ship(1).Target = friendlySlot_;
        ship(1).MissionType = 9;
        const std::string meet = "Rendezvous with " + className(friendlyType_) + "-class Transport";
        setPlan(n, "  " + meet, 3, friendlySlot_);
        for (int w = 1; w <= waveCount_; ++w)
            waveNavPoint(n, n + w, w + 1, "Wave " + std::to_string(w), "  ." + meet, 3, friendlySlot_, 2,
                         friendlySlot_);
        setPlan(n + waveCount_ + 1, "  Escort Tanker to " + carrier, 1, 0);
    }
}

// Fields appear at random only in missions with more than one nav point; with exactly one,
// asteroids are always added when chosen and a free type place allows.
void Generator::fields(int n) {
    MissionSphereItem& point = nav(n);
    auto reference = [&point](int slot) {
        if (const int ref = freeReference(point); ref >= 0)
            point.Ships[static_cast<size_t>(ref)] = slot;
    };
    // Only the first two field ships are handed out, each at most once across all nav points.
    auto firstUnused = [](const std::vector<int>& slots, std::array<bool, 3>& used) -> int {
        for (size_t i = 0; i < 2 && i < slots.size(); ++i)
            if (!used[i]) {
                used[i] = true;
                return slots[i];
            }
        return -1;
    };
    if (draw(10) > 5 && c_.asteroids && navPointCount_ > 1 && typeFree(point)) {
        if (const int slot = firstUnused(asteroids_, asteroidUsed_); slot >= 0)
            reference(slot);
        (point.ShipIndexes[0] == -1 ? point.ShipIndexes[0] : point.ShipIndexes[1]) = kAsteroidFieldType;
    }
    if (draw(10) > 5 && c_.mines && navPointCount_ > 1 && point.ShipIndexes[0] == -1) {
        if (const int slot = firstUnused(mines_, mineUsed_); slot >= 0)
            reference(slot);
        point.ShipIndexes[0] = kMineFieldType;
    }
    if (navPointCount_ == 1 && c_.asteroids && typeFree(point)) {
        for (int i = 0; i < 2; ++i)
            if (const int slot = firstUnused(asteroids_, asteroidUsed_); slot >= 0)
                reference(slot);
        for (size_t i = 0; i < 2; ++i)
            if (point.ShipIndexes[i] == -1)
                point.ShipIndexes[i] = kAsteroidFieldType;
    }
}

void Generator::run() {
    type_ = c_.missionType;
    navPointCount_ = c_.navPoints;
    waveCount_ = c_.waves;
    // Checked before anything is written by the generator, although clearMission has already
    // emptied the mission.
    if (type_ < 0 || type_ > 4)
        throw GeneratorError("The mission type at position " + std::to_string(type_) +
                             " is not one the generator knows (0 to 4).");
    // The carrier, the player and the wingman have fixed slots, the carrier a fixed nav point.
    if (l_.MaxShipSlot < 2 || l_.MaxWeypoint < 0)
        throw GeneratorError("The game's limits leave no room for the carrier, the player and the wingman.");

    // The player's ship.
    const ShipEntry player = parseEntry(c_.playerShip);
    playerType_ = player.type;
    playerName_ = player.hasName ? player.templateName : className(0);

    // The carrier at nav point 0.
    MissionSphereItem& home = nav(0);
    home.Name = names_.CarrierName;
    home.Wave = 1;
    home.Center = {0, 0, 0};
    home.Radius = 15000;
    apply(names_.CarrierName, 0);
    home.ShipIndexes[0] = kCarrierType;
    home.Ships[0] = 0;
    m_.Info.InitialSphere = 0;
    m_.Info.Carrier = 0;

    // The first order.
    const std::string toNav1 = "  Proceed to Nav Point 1";
    // A rendezvous with one nav point gets this first plan rewritten below, with target 1.
    if (type_ == Attack)
        setPlan(0, "  Intercept " + names_.EnemyFaction + " Convoy at or near Nav 1", 0, 1);
    else if (type_ == Defend && navPointCount_ == 0)
        setPlan(0, "    Defend " + names_.CarrierName, 2, 0);
    else if (type_ == Rendezvous && navPointCount_ == 1)
        setPlan(0, "  Proceed to jump point at Rendezvous", 0, 0);
    else
        setPlan(0, toNav1, 0, 1);

    // The player and the wingman.
    const int32_t base =
        (playerType_ == 1 || playerType_ == 2 || playerType_ == 3 || playerType_ == 10) ? playerType_ : 0;
    apply(className(base) + " (" + names_.PlayerName + ")", 1);
    apply(className(base) + "_Wingman", 2);
    m_.Info.YourShip = 1;
    m_.Info.Convoy[0] = 2;
    MissionShipItem& wingman = ship(2);
    wingman.Target = 1;
    wingman.MissionType = 4;
    // The wingman choice is offset by 5, so choice 0 gives pilot level 5.
    wingman.PilotLevel = c_.wingman + 5;
    wingman.FormationSlot = 1;
    // Indexed by mission type, which is held to 0..4 above: patrol 0, escort 1, attack 2, defend
    // 3, rendezvous 9.
    static constexpr int32_t kPlayerOrders[] = {0, 1, 2, 3, 9};
    ship(1).Target = 0;
    ship(1).MissionType = kPlayerOrders[type_];

    // Extra wingmen.
    for (int k = 0; k < c_.extraWingmen; ++k)
        addWingman(k + 2);

    // The ship to escort or meet.
    if (type_ == Escort && placeFriendly()) {
        // The escorted ship is sent to the last nav point with orders 6 and is referenced at the
        // carrier.
        ship(friendlySlot_).Target = navPointCount_;
        ship(friendlySlot_).MissionType = 6;
        friendlyPlaced_ = true;
        if (const int ref = freeReference(nav(0)); ref >= 0)
            nav(0).Ships[static_cast<size_t>(ref)] = friendlySlot_;
    }
    if (type_ == Rendezvous) {
        if (placeFriendly()) {
            // A draw above 5 gives the friendly target 1 and orders 10; otherwise it gets target 0
            // and orders 7.
            if (draw(10) > 5) {
                ship(friendlySlot_).Target = 1;
                ship(friendlySlot_).MissionType = 10;
            } else {
                ship(friendlySlot_).Target = 0;
                ship(friendlySlot_).MissionType = 7;
            }
            friendlyPlaced_ = true;
        }
        if (navPointCount_ == 1)
            setPlan(0, "  Proceed to jump point at Rendezvous", 0, 1);
    }

    // Asteroid and mine fields.
    auto makeFields = [this](const char* templateName, std::vector<int>& slots) {
        for (int k = 0; k <= l_.MaxShipSlot && k < kShipSlotCapacity && slots.size() < 3; ++k) {
            if (ship(k).ShipIndex != -1)
                continue;
            apply(templateName, k);
            slots.push_back(k);
            const int32_t a = (draw(7) + 1) * 1000, b = (draw(7) + 1) * 1000;
            Vec3& p = ship(k).Position;
            if (p.X < a && p.X < b) {
                p.X = a;
                p.Y = b;
            } else {
                p.X = -a;
                p.Y = -b;
            }
            p.Z = (draw(7) + 1) * -1000;
        }
    };
    // Made after the player, wingmen and friendly, so field ships get higher slot numbers than
    // those.
    if (c_.asteroids)
        makeFields("Asteroids", asteroids_);
    if (c_.mines)
        makeFields("Mines", mines_);

    // The enemy fighter lists; no selection counts as a random pick.
    static const char* kLists[] = {"enemy fighters 1", "enemy fighters 2", "enemy fighters 3"};
    // A valid selection is kept unless it is the random entry; in that case pick chooses one at
    // random, and it throws for a list with fewer than two entries.
    for (size_t i = 0; i < 3; ++i) {
        const GeneratorList& list = c_.enemyFighters[i];
        const bool valid = list.selected >= 0 && list.selected < static_cast<int>(list.entries.size());
        enemy_[i] = valid ? list.entries[static_cast<size_t>(list.selected)] : std::string(kRandomEntry);
        if (isRandomEntry(enemy_[i]))
            enemy_[i] = pick(list, kLists[i]);
    }

    // The nav points.
    for (int n = 1; n <= navPointCount_ && navOk(n); ++n) {
        const bool last = n == navPointCount_ || n == l_.MaxWeypoint;
        MissionSphereItem& point = nav(n);
        if ((type_ == Escort || type_ == Rendezvous) && friendlyPlaced_)
            point.ShipIndexes[1] = friendlyType_;
        point.Name = "Nav " + std::to_string(n);
        point.Wave = 1;
        navPointPosition(n);
        // Rendezvous is excluded: its last point keeps "Proceed to Nav Point n+1" until
        // missionTexts replaces it.
        if (last && type_ <= 3)
            setPlan(n, returnText(), 1, 0);
        else
            setPlan(n, "  Proceed to Nav Point " + std::to_string(n + 1), 0, n + 1);
        chooseEnemy(n, last);
        // The due flags are set just before navPointShips, so only the last point gets the target
        // or the defended ship.
        if (last && type_ == Attack)
            attackDue_ = true;
        if (last && type_ == Defend)
            defenceDue_ = true;
        navPointShips(n, last);
        if (last)
            missionTexts(n);
        fields(n);
    }

    // Defending the carrier.
    if (type_ == Defend && navPointCount_ == 0) {
        const std::string entry = randomListsEntry();
        placeGroup(0, entry, 2, 2, 0, true);
        for (int w = 1; w <= waveCount_; ++w) {
            const bool lastWave = w == waveCount_;
            waveNavPoint(0, w, w + 1, names_.CarrierInitials + " wave " + std::to_string(w),
                         lastWave ? "  Land when carrier defended" : "  Defend " + names_.CarrierName,
                         lastWave ? 1 : 2, 0, 2, 0);
        }
        if (waveCount_ == 0)
            setPlan(1, "  Land when carrier defended", 1, 0);
        // Trace: player type 2 named "X" gives "(2)|X"; type 10 uses class 10's wingman template
        // instead.
        const std::string fighters = playerType_ == 10
                                         ? "(10)|" + className(10) + "_Wingman"
                                         : "(" + std::to_string(playerType_) + ")|" + playerName_;
        placeGroup(0, fighters, 2, 3, 0, false);
    }
}

} // namespace

// The wingman choice is returned with the result; the mission and campaign entry are cleared with
// the game's limits before the generator fills them.
GeneratedMission GenerateMission(const Mission& mission, const CampaignMission& campaign,
                                 const GameProfile& profile, const GeneratorChoices& choices,
                                 const GeneratorNames& names, const IniDocument& templates,
                                 const std::string& templatesName, Random& random) {
    GeneratedMission out{mission, campaign, choices.wingman};
    clearMission(out.mission, out.campaign, profile.limits);
    Generator(out.mission, profile, choices, names, templates, templatesName, random).run();
    return out;
}

} // namespace sl
