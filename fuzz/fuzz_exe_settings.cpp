#include "core/ini/IniDocument.h"
#include "core/model/ExecutableSettings.h"
#include "core/projectfiles/ExecutableSettingsFile.h"
#include "core/util/LoadError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// The first byte picks the labelled-form switch; the rest is the settings file,
// read with a few fixed table names. A failed load leaves the tables as they
// were; a load that succeeds replaces all of them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const bool missionConvert = (data[0] & 1) != 0;
    const sl::IniDocument doc =
        sl::IniDocument::parse(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    static const std::vector<std::string> texts = {"RankNames", "CallSigns", "Text 3"};
    static const std::vector<std::string> positions = {"Line abreast", "Vic", "Wall"};

    static auto tables = std::make_unique<sl::ExecutableSettings>();
    // A slot no name reaches: kept by a failed load, cleared by one that succeeds.
    std::string& marker = tables->TextTables[sl::ExecutableSettings::kTables - 1].Texts[0];
    marker = "marker";
    try {
        sl::LoadExecutableSettings(doc, "fuzz.ini", texts, positions, missionConvert, *tables);
    } catch (const sl::LoadError&) {
        if (marker != "marker")
            std::abort();
        return 0;
    }
    if (!marker.empty())
        std::abort();
    return 0;
}
