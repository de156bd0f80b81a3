#pragma once

#include "core/util/FileIO.h"

#include <filesystem>
#include <string>

namespace bench {

// A scratch directory for the generated benchmark inputs, made once per run.
inline std::filesystem::path scratchDir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / "slmed_bench";
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// A program directory under the scratch directory whose one game has the
// editor's full capacity.
inline std::filesystem::path fullCapacityProgramDir(const std::string& name) {
    const std::filesystem::path dir = scratchDir() / name;
    std::filesystem::create_directories(dir / "Data" / "Profiles");
    sl::writeFileAtomic(dir / "Data" / "games.ini",
                        "[Games]\r\nGame0=Full\r\nCfgIni0=Profiles\\full.ini\r\n");
    sl::writeFileAtomic(
        dir / "Data" / "Profiles" / "full.ini",
        "[Configure]\r\nGameType=sl1\r\nGameSL=sl1\r\nMaxSystem=30\r\nMaxMission=11\r\n"
        "MaxShipSlot=61\r\nMaxFlightPlan=25\r\nMaxBriefing=6\r\nMaxBriefingConversation=100\r\n"
        "[Text]\r\n0=RankNames\r\n[Formation]\r\n0=Vic\r\n");
    return dir;
}

} // namespace bench
