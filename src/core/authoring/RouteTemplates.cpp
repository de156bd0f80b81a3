/*
 * Copies a mission's route between a Mission and a named section of an INI template file, as
 * key/value pairs. routeTemplateKeys builds the pairs, and saveRouteTemplate writes them with
 * IniEditor. routeTemplateFlags reports which optional groups a section holds, and
 * loadRouteTemplate applies a section as its RouteLoadMode asks. Each loop runs from index 0 to
 * the profile limit clamped to the fixed array capacity. Loading edits a copy and assigns it to
 * the target only after every line has read.
 */
#include "core/authoring/RouteTemplates.h"

#include "core/editing/MissionOps.h"
#include "core/ini/IniDocument.h"
#include "core/ini/IniEditor.h"
#include "core/projectfiles/RecordForms.h"
#include "core/util/LoadError.h"
#include "core/util/Text.h"

#include <system_error>

namespace sl {

namespace fs = std::filesystem;

namespace {

size_t at(int i) {
    return static_cast<size_t>(i);
}

// Inclusive last index to visit: the limit when it fits, else capacity - 1. For example, limit 40
// with capacity 32 gives 31, and limit 10 gives 10.
int lastIndex(int limit, int capacity) {
    return limit < capacity ? limit : capacity - 1;
}

// A placeholder the template lines may carry besides "empty".
constexpr std::string_view kDeleteTag = "DELTAG";

} // namespace

// The pairs come out in a fixed order: the info block (only with withInfo), Sphere0.., ShipInfo
// and Ship0.. (only with withInfo), then FlightPlan0...
std::vector<std::pair<std::string, std::string>> routeTemplateKeys(const Mission& mission, GameFamily family,
                                                                   const Limits& limits, bool withInfo) {
    std::vector<std::pair<std::string, std::string>> keys;
    auto add = [&keys](std::string key, std::string value) {
        keys.emplace_back(std::move(key), std::move(value));
    };
    const MissionInfoItem& info = mission.Info;
    if (withInfo) {
        add("MissionInfo", "1");
        add("InitialSphere", std::to_string(info.InitialSphere));
        add("Carrier", std::to_string(info.Carrier));
        add("YourShip", std::to_string(info.YourShip));
        add("Unknown", std::to_string(info.Unknown));
        add("Convoy", join(info.Convoy, ","));
        add("WingName", info.WingName);
        // Only the second family writes the takeoff and landing ships, but the loader reads them
        // whenever the keys exist.
        if (family == GameFamily::Sl2) {
            add("TakeoffShip", std::to_string(info.TakeoffShip));
            add("LandingShip", std::to_string(info.LandingShip));
        }
    }
    for (int n = 0; n <= lastIndex(limits.MaxWeypoint, kNavPointCapacity); ++n) {
        MissionSphereItem item = mission.Spheres[at(n)];
        // Without the ship slots, a sphere's ship references would point at nothing, so they are
        // written as -1.
        if (!withInfo) {
            item.ShipIndexes.fill(-1);
            item.Ships.fill(-1);
        }
        add("Sphere" + std::to_string(n), writeSphereLine(item, family));
    }
    if (withInfo) {
        add("ShipInfo", "1");
        for (int k = 0; k <= lastIndex(limits.MaxShipSlot, kShipSlotCapacity); ++k)
            add("Ship" + std::to_string(k), writeShipLine(mission.Ships[at(k)], family));
    }
    for (int e = 0; e <= lastIndex(limits.MaxFlightPlan, kFlightPlanCapacity); ++e)
        add("FlightPlan" + std::to_string(e), writeFlightPlanLine(mission.FlightPath[at(e)]));
    return keys;
}

void saveRouteTemplate(const fs::path& file, std::string_view name, const Mission& mission, GameFamily family,
                       const Limits& limits, bool withInfo, std::uint64_t maxBytes) {
    IniEditor editor(file, maxBytes);
    for (const auto& [key, value] : routeTemplateKeys(mission, family, limits, withInfo))
        editor.setValue(name, key, value);
    // A fresh program directory may lack the templates folder.
    std::error_code ec;
    // The error_code overload keeps a failed directory creation from throwing, and editor.save()
    // runs anyway.
    fs::create_directories(file.parent_path(), ec);
    editor.save();
}

RouteTemplateFlags routeTemplateFlags(const fs::path& file, std::string_view name, std::uint64_t maxBytes) {
    const IniDocument doc = IniDocument::load(file, maxBytes);
    const std::string section(name);
    // An absent key reads as false, so a route-only section reports neither group.
    return {doc.readBool(section, "ShipInfo", false), doc.readBool(section, "MissionInfo", false)};
}

bool loadRouteTemplate(const fs::path& file, std::string_view name, RouteLoadMode mode, GameFamily family,
                       const Limits& limits, bool labelled, Mission& target, std::uint64_t maxBytes) {
    const IniDocument doc = IniDocument::load(file, maxBytes);
    const IniDocument::Section* sec = doc.findSection(name);
    // A missing section returns false and leaves the target untouched.
    if (!sec)
        return false;
    Mission m = target;
    // Holds the key being read, so a LoadError can name it and its line. It is cleared between
    // groups.
    std::string key;
    try {
        MissionInfoItem& info = m.Info;
        if (mode == RouteLoadMode::RouteShipsAndInfo) {
            // A key present but not a number takes its default.
            auto number = [&](const char* k, int32_t def, int32_t& out) {
                // An absent key keeps the mission's current value.
                if (const std::string_view* v = sec->find(k))
                    out = parseInt(*v).value_or(def);
            };
            number("InitialSphere", 0, info.InitialSphere);
            number("Carrier", -1, info.Carrier);
            number("YourShip", -1, info.YourShip);
            number("Unknown", 0, info.Unknown);
            number("TakeoffShip", -1, info.TakeoffShip);
            number("LandingShip", -1, info.LandingShip);
            key = "Convoy";
            if (const std::string_view* v = sec->find(key)) {
                // The brackets are stripped, then the rest is split on commas. Pieces beyond the
                // Convoy size are ignored, and too few throw. For example, "[4,5]" against three
                // slots throws after reading two.
                const auto pieces = splitRecord(removeChars(*v, "[]"), ',');
                for (size_t i = 0; i < info.Convoy.size(); ++i) {
                    if (i >= pieces.size())
                        throw tooFewNumbers(key, pieces.size(), info.Convoy.size());
                    const auto value = parseInt(pieces[i]);
                    if (!value)
                        throw LoadError::invalidInteger(pieces[i]);
                    info.Convoy[i] = *value;
                }
            }
            if (const std::string_view* v = sec->find("WingName"))
                info.WingName = std::string(*v);
        }

        for (int n = 0; n <= lastIndex(limits.MaxWeypoint, kNavPointCapacity); ++n) {
            key = "Sphere" + std::to_string(n);
            MissionSphereItem& nav = m.Spheres[at(n)];
            const std::string_view* v = sec->find(key);
            // A missing sphere is reset, and so is the flight plan with the same index when that
            // index is in flight-plan range.
            if (!v) {
                nav.resetCommon();
                if (n <= limits.MaxFlightPlan && n < kFlightPlanCapacity)
                    m.FlightPath[at(n)] = MissionFlightPathItem{};
                continue;
            }
            // Reading into a copy of the current sphere keeps any field the line does not set.
            MissionSphereItem read = nav;
            readSphereLine(*v, family, labelled, read);
            read.Name = removeAll(read.Name, kDeleteTag);
            // For the first family, the mode decides a sphere's ship references: RouteOnly keeps
            // the existing ones, ClearShips sets them to -1, and other modes take them from the
            // line.
            if (family == GameFamily::Sl1) {
                if (mode == RouteLoadMode::RouteOnly) {
                    read.ShipIndexes = nav.ShipIndexes;
                    read.Ships = nav.Ships;
                } else if (mode == RouteLoadMode::ClearShips) {
                    read.ShipIndexes.fill(-1);
                    read.Ships.fill(-1);
                }
            }
            nav = std::move(read);
        }
        key.clear();

        // This runs after the spheres so their cleared references agree with the emptied slots.
        if (mode == RouteLoadMode::ClearShips)
            clearShipsAndInfo(m, limits);

        if (mode == RouteLoadMode::RouteAndShips || mode == RouteLoadMode::RouteShipsAndInfo) {
            for (int k = 0; k <= lastIndex(limits.MaxShipSlot, kShipSlotCapacity); ++k) {
                key = "Ship" + std::to_string(k);
                const std::string_view* v = sec->find(key);
                if (!v) {
                    // A slot absent from the template is deleted rather than left over from the
                    // old mission.
                    deleteShipSlot(m, k);
                    continue;
                }
                MissionShipItem& slot = m.Ships[at(k)];
                readShipLine(*v, family, labelled, slot);
                // Second-family ship names turn the tag into a space instead of dropping it.
                if (family == GameFamily::Sl2)
                    slot.Name = replaceAll(slot.Name, kDeleteTag, " ");
            }
            key.clear();
        }

        for (int e = 0; e <= lastIndex(limits.MaxFlightPlan, kFlightPlanCapacity); ++e) {
            key = "FlightPlan" + std::to_string(e);
            MissionFlightPathItem& entry = m.FlightPath[at(e)];
            const std::string_view* v = sec->find(key);
            if (!v) {
                entry = MissionFlightPathItem{};
                continue;
            }
            readFlightPlanLine(*v, labelled, entry);
            entry.Text = removeAll(entry.Text, kDeleteTag);
        }
    } catch (LoadError& err) {
        // The error gains the file, section, key and line, then is rethrown. The copy m is
        // dropped, so the target stays unchanged.
        err.at(file.string(), sec->name, key, sec->lineOf(key));
        throw;
    }
    // The only write to the caller's mission comes after every key has read.
    target = std::move(m);
    return true;
}

} // namespace sl
