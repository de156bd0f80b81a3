/*
 * Turns each input into a seed, a choice byte, a preset file and a ship template file, then
 * generates one mission from them. The presets go through a scratch file because they are loaded
 * from a path. Load, save and generator errors end a run quietly; any other exception or crash is
 * reported by the fuzzer.
 */
#include "core/authoring/EditorPresets.h"
#include "core/authoring/MissionGenerator.h"
#include "core/ini/IniDocument.h"
#include "core/profile/GameProfile.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"
#include "core/util/Random.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// Four bytes of seed, one of choices, then the preset file and, after a NUL,
// the ship template file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5)
        return 0;
    // One scratch file per process, named by its id; the destructor removes it at exit and ignores
    // a failed removal.
    static const struct Scratch {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("slmed_fuzz_generator_" + std::to_string(::getpid()) + ".ini");
        ~Scratch() {
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
    } scratch;
    static const sl::GameProfile profile = [] {
        sl::GameProfile p;
        p.Game = "sl1vr1";
        for (size_t i = 0; i < p.ShipTypeNames.size(); ++i)
            p.ShipTypeNames[i] = "Class" + std::to_string(i);
        return p;
    }();
    // Little-endian: bytes 01 02 03 04 give seed 0x04030201.
    const uint32_t seed =
        uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24;
    const uint8_t pick = data[4];
    const std::string_view rest(reinterpret_cast<const char*>(data + 5), size - 5);
    // Without a NUL the whole rest is presets and the templates stay empty.
    const size_t nul = rest.find('\0');
    const std::string_view presetsText = rest.substr(0, nul);
    const std::string_view templatesText =
        nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
    try {
        sl::writeFileAtomic(scratch.path, presetsText);
        const sl::EditorPresets presets = sl::loadEditorPresets(scratch.path, profile.Game);
        (void)sl::placeholderPosition(presets.enemyFighters);
        sl::GeneratorChoices c;
        // Fields read overlapping bits of one byte: pick 43 gives mission type 1, nav points 5,
        // waves 1, extra wingmen 2, asteroids and mines on.
        c.missionType = pick % 6;
        c.playerShip = presets.playerShips.empty() ? std::string("(0)|P") : presets.playerShips.front();
        c.navPoints = (pick >> 3) % 6;
        c.waves = (pick >> 5) % 4;
        c.asteroids = pick & 1;
        c.mines = pick & 2;
        c.extraWingmen = (pick >> 2) % 4;
        for (sl::GeneratorList& l : c.enemyFighters)
            l = {presets.enemyFighters, sl::placeholderPosition(presets.enemyFighters)};
        // Indexes run from -1 to 1 for friendly ships and -1 to 2 for enemy ships.
        c.friendlyShip = {presets.friendlyShips, static_cast<int>(pick % 3) - 1};
        c.enemyShip = {presets.enemyShips, static_cast<int>(pick % 4) - 1};
        sl::Random random(seed);
        (void)sl::GenerateMission(sl::Mission{}, sl::CampaignMission{}, profile, c, presets.names,
                                  sl::IniDocument::parse(templatesText), "templates", random);
    } catch (const sl::LoadError&) {
    } catch (const sl::SaveError&) {
    } catch (const sl::GeneratorError&) {
    }
    return 0;
}
