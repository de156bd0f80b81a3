/*
 * Checks shownValue, which turns a compared field value into the text its page shows, using a
 * small first-family project with two orders, two sides, named ship types, a renamed system 2 and
 * a named nav point. Each case gives an item, a field and a value, and expects either the text or
 * nothing where the page shows the number itself.
 */
#include "core/project/Project.h"
#include "core/search/Compare.h"

#include <gtest/gtest.h>

using namespace sl;

// A compared value as its page shows it: list entries by their text ("None"
// for the list's no value), the speed tenfold; nothing where the page shows
// the number itself or no entry stands for it.
TEST(ShownValue, ListEntriesAndTheSpeedAsThePagesShowThem) {
    Project p;
    p.profile.GameType = "sl1";
    p.profile.limits = Limits::forFamily(GameFamily::Sl1);
    p.profile.limits.MaxSystem = 3;
    p.profile.lists.Orders = {"Patrol", "Escort"};
    p.profile.lists.Sides = {"Allied", "Enemy"};
    p.profile.ShipTypeNames.fill("None");
    p.profile.ShipTypeNames[0] = "Hornet";
    p.profile.ShipTypeNames[1] = "Bastion";
    p.module->Systems[2].Header.Name = "Renamed Varnholm";
    Mission& mi = p.module->mission(1, 0);
    // Slot 4 has ship type 1, so a wing leader of 4 reads "Slot 4 (Bastion)".
    mi.Ships[4].ShipIndex = 1;
    mi.Spheres[2].Name = "Gate";

    struct Case {
        const char* what;
        ItemRef ref;
        Field field;
        FieldValue value;
        std::optional<std::string> shown;
    };
    const ItemRef slot{Scope::ShipSlot, 1, 0, 3}, nav{Scope::NavPoint, 1, 0, 0};
    // A value of -1 reads "None" for orders, whose list has that entry, but gives nothing for
    // sides, and 7 lies past the two orders.
    const std::vector<Case> cases = {
        {"speed tenfold", slot, Field::SpeedSize, 45, "450"},
        {"an order", slot, Field::MissionType, 1, "Escort"},
        {"the order list's None", slot, Field::MissionType, -1, "None"},
        {"past the list", slot, Field::MissionType, 7, std::nullopt},
        {"a side: no None entry", slot, Field::Side, -1, std::nullopt},
        {"a ship type", slot, Field::ShipIndex, 1, "Bastion"},
        {"a slot by its type", slot, Field::WingLeader, 4, "Slot 4 (Bastion)"},
        {"a nav point by its name", nav, Field::TriggerSphere, 2, "Gate"},
        {"an unnamed nav point by its number", nav, Field::TriggerSphere, 3, std::nullopt},
        {"a branch by the project's name",
         {Scope::CampaignSystem, 1, 0, 0},
         Field::SuccessSeries,
         2,
         "Renamed Varnholm"},
        {"a number box", slot, Field::Status, 3, std::nullopt},
        {"a text", nav, Field::NavName, std::string("Gate"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shownValue(p, c.ref, FieldId{{c.field, 0}, ExtraField::None}, c.value), c.shown) << c.what;
    // An absent value shows nothing, whatever the field.
    EXPECT_EQ(shownValue(p, slot, FieldId{{Field::SpeedSize, 0}, ExtraField::None}, std::nullopt),
              std::nullopt)
        << "an absent value";
}
