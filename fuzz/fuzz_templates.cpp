#include "core/authoring/RouteTemplates.h"
#include "core/authoring/ShipTemplates.h"
#include "core/authoring/TemplateFiles.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// The first byte picks the family, the load mode and the switch state; the rest
// is a template file holding the templates "T" and "Ship".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The loaders read files: one scratch file per process, removed at exit.
    static const struct Scratch {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("slmed_fuzz_templates_" + std::to_string(::getpid()) + ".ini");
        ~Scratch() {
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
    } scratch;
    const std::filesystem::path& file = scratch.path;
    const uint8_t selector = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const sl::GameFamily family = (selector & 1) ? sl::GameFamily::Sl2 : sl::GameFamily::Sl1;
    const bool labelled = (selector & 2) != 0;
    const auto mode = static_cast<sl::RouteLoadMode>((selector >> 2) % 4);
    const sl::Limits limits = sl::Limits::forFamily(family);
    try {
        sl::writeFileAtomic(file, text);
        (void)sl::listTemplates(file);
        (void)sl::routeTemplateFlags(file, "T");
        sl::Mission mission;
        if (sl::loadRouteTemplate(file, "T", mode, family, limits, labelled, mission))
            sl::saveRouteTemplate(file, "Again", mission, family, limits, (selector & 16) != 0);
        (void)sl::applyShipTemplate(file, "Ship", mission.Ships[0]);
        sl::deleteTemplate(file, "T");
    } catch (const sl::LoadError&) {
    } catch (const sl::SaveError&) {
    }
    return 0;
}
