/*
 * Resets the module to a profile's extent and creates it on the heap. resetForProfile walks
 * systems and missions up to the limits. It renames each system and resets mission info while
 * keeping its wing name. It also resets the nav points' common fields and numbers the ship slots.
 */
#include "core/model/Module.h"

#include "core/util/Text.h"

namespace sl {

void MissionSphereItem::resetCommon() {
    Name.clear();
    Wave = 0;
    Center = {};
    Radius = 0;
    Triggers = {};
    ShipIndexes = {-1, -1, -1};
    Ships.fill(-1);
}

bool MissionSphereItem::inUse() const {
    // A name of only whitespace does not count.
    return !trimView(Name).empty() || Radius != 0;
}

void Module::resetForProfile(const Limits& limits) {
    // The limits are used unclamped, so each must stay below its capacity or the index runs past
    // the array.
    for (int s = 0; s <= limits.MaxSystem; ++s) {
        StarSystem& sys = Systems[static_cast<size_t>(s)];
        sys.Header.Id = s;
        sys.Header.Name = "New System" + std::to_string(s);
        for (int m = 0; m <= limits.MaxMission; ++m) {
            Mission& mis = sys.Missions[static_cast<size_t>(m)];
            std::string wing = std::move(mis.Info.WingName);
            mis.Info = MissionInfoItem{};
            mis.Info.WingName = std::move(wing);
            // Only nav points up to the weypoint limit are reset; those beyond keep their values.
            for (int n = 0; n <= limits.MaxWeypoint; ++n)
                mis.Spheres[static_cast<size_t>(n)].resetCommon();
            for (int k = 0; k <= limits.MaxShipSlot; ++k)
                mis.Ships[static_cast<size_t>(k)].SlotId = k;
        }
    }
}

// Default-initialised for the same reason as the briefing: no zero fill first.
std::unique_ptr<Module> makeModule() {
    return std::unique_ptr<Module>(new Module);
}

} // namespace sl
