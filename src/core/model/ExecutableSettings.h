#pragma once

#include "core/model/Module.h"

#include <array>
#include <string>

namespace sl {

// Settings taken from the game's executable: named text tables and position
// tables, read for the viewer only.
struct ExecutableSettings {
    static constexpr int kTables = 31;
    static constexpr int kTextSlots = 256;
    static constexpr int kPositionSlots = 8;

    struct TextTable {
        std::array<std::string, kTextSlots> Texts;
        std::array<bool, kTextSlots> Present{};
    };
    struct PositionTable {
        std::array<Vec3, kPositionSlots> Positions{};
        bool Present = false;
    };

    std::array<TextTable, kTables> TextTables;
    std::array<PositionTable, kTables> PositionTables;

    void clear() { *this = ExecutableSettings{}; }
};

} // namespace sl
