#include "core/ini/IniDocument.h"
#include "core/model/Campaign.h"
#include "core/projectfiles/CampFile.h"
#include "core/util/LoadError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

// The first byte picks the switch and small limits; the rest is the camp file.
// A campaign that loads must be written and read back to the same values
// (system 0 is not written and comes back reset).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t selector = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool missionConvert = (selector & 1) != 0;
    sl::Limits limits;
    limits.MaxSystem = (selector >> 1) % 4;
    limits.MaxMission = (selector >> 3) % 3;

    static auto campaign = sl::makeCampaign();
    try {
        sl::LoadCampaignFile(sl::IniDocument::parse(text), "fuzz.ini", limits, missionConvert, *campaign);
    } catch (const sl::LoadError&) {
        return 0;
    }

    auto expected = std::make_unique<sl::Campaign>(*campaign);
    expected->system(0).Branch = {};
    for (int m = 0; m <= limits.MaxMission; ++m)
        expected->mission(0, m) = {};
    auto reread = std::make_unique<sl::Campaign>(*campaign);
    sl::LoadCampaignFile(sl::IniDocument::parse(sl::CampaignText(*campaign, limits)), "written", limits,
                         missionConvert, *reread);
    if (!(*reread == *expected))
        std::abort();
    return 0;
}
