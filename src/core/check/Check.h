#pragma once

#include "core/editing/Fields.h"
#include "core/model/GameFamily.h"

#include <string>
#include <vector>

namespace sl {

struct Project;
struct GameProfile;

// Missions that load but break in the game: references to nothing, loops,
// waves that never come, campaign branches and briefing jumps that go nowhere.
enum class Severity { Error, Warning };

// What a problem is, with its arguments, so that a window can say it in its own
// language; `Problem::message` is the English text the command line prints.
enum class ProblemKind {
    Plain,              // {text}
    NoShipChosen,       // {}
    SlotPastLast,       // {slot}
    SlotEmpty,          // {slot}
    NavPastLast,        // {nav point}
    NavUnused,          // {nav point}
    NoPlayerShip,       // {}
    WaveZero,           // {}
    NoSuchShipType,     // {type}
    ShipTypeNotListed,  // {type, type's label}
    TriggerNotInList,   // {action}
    OwnWingLeader,      // {}
    OwnFlightLeader,    // {}
    WingLeaderLoop,     // {path "3 > 5 > 3"}
    FlightLeaderLoop,   // {path}
    ObjectiveNotInList, // {objective}
    BranchToSystem0,    // {}
    BranchPastLast,     // {system, last system}
    BranchToEmpty,      // {system}
    TooManyActive,      // {active, with content}
    CommandUnreadable,  // {entry, the bad number}
    CommandJumpPast,    // {entry, jump, active lines}
    LineZeroInactive,   // {}
    MapNavPastLast,     // {nav point, last nav point}
    MapNavUnused,       // {nav point}
    // The campaign's routes, from system 1 over the success and failure branches.
    RouteUnreachable,       // {systems that branch here "4, 7", or ""}
    RouteNeverEnds,         // {cycle "3 → 5 → 3"}
    RouteNoWin,             // {}
    RouteNoWinningCutscene, // {}
    ScoreOutOfReach,        // {success score, the most the active missions award}
    MedalOutOfReach,        // {medal score, the most the mission awards}
    ShipNeverGiven          // {ship}
};

std::string problemText(ProblemKind kind, const std::vector<std::string>& args);

struct Problem {
    Severity severity = Severity::Error;
    ItemRef ref; // the record; for a conversation, its line 0
    FieldKey key;
    std::string message;
    ProblemKind kind = ProblemKind::Plain;
    std::vector<std::string> args; // the kind's arguments
    bool operator==(const Problem&) const = default;
};

// Every problem of the project, mission by mission in index order, then the
// campaign, then the briefing. The profile gives the limits and value lists.
std::vector<Problem> CheckProject(const Project& project, const GameProfile& profile);

// Where a problem is, in the names of the project file: "S1M2 Ship5 WingLeader",
// "S1M0 Sphere3 Ships[2]", "S4 SuccessSeries", "S1M0 Conversation0 Line3 Commands".
std::string problemPlace(const Problem& problem);
// One line for a report: place, ": ", message; warnings are marked.
std::string problemLine(const Problem& problem);

// Where a problem is, as the windows show it: the system by its name, the
// mission (system 0: the conversation block), the nav point, slot or
// dialogue line as their lists number them, and the field by its name.
struct ProblemLocation {
    enum class Item { None, NavPoint, FlightPlan, Slot, Line, MapEntry };
    int system = 0;
    std::string systemName; // the project's name for it; may be empty
    int mission = -1;       // -1: the field belongs to the whole system
    Item item = Item::None;
    int number = 0;           // nav point, slot, flight plan or map entry index; a line's "TEXT n" position
    std::string itemName;     // a nav point's name
    std::string conversation; // a line's conversation as the briefing tab lists it
    std::string field;        // the field's name ("Wing leader", "Nav point ship 3")
};
ProblemLocation locateProblem(const Problem& problem, const Project& project);
// The location in English words: "Cessaly, mission 2, slot 5, Wing leader".
std::string problemWhere(const Problem& problem, const Project& project);
// A report line in those words: where, ": ", message; warnings are marked.
std::string problemReport(const Problem& problem, const Project& project);
// A JSON array of objects (severity, system, mission, kind, index, field, sub,
// place, where, message); `where` is given when a project is.
std::string problemsJson(const std::vector<Problem>& problems, const Project* project = nullptr);

int errorCount(const std::vector<Problem>& problems);

// Whether a nav point or a ship slot is there at all: the checks and the map
// only look at items that are. A second-family slot read from a missing key
// holds ship type 0 with no orders and counts as empty too.
struct Mission;
bool navPointUsed(const Mission& mission, int navPoint);
bool slotUsed(const Mission& mission, int slot, GameFamily family);
bool missionHasContent(const Mission& mission, const Limits& limits, GameFamily family);

} // namespace sl
