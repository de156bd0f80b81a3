#include "core/ini/IniDocument.h"
#include "core/model/Module.h"
#include "core/profile/GameProfile.h"
#include "core/projectfiles/ModuleProject.h"
#include "core/util/LoadError.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

sl::GameProfile smallProfile(const char* gameType) {
    return sl::LoadGameProfile(sl::IniDocument::parse(std::string("[Configure]\nGameType=") + gameType +
                                                      "\nMaxSystem=2\nMaxMission=1\nMaxShipSlot=3\n"
                                                      "MaxFlightPlan=2\n"),
                               "/nonexistent", "sl1");
}

bool withinModel(const sl::Limits& l) {
    return l.MaxSystem >= 0 && l.MaxSystem < sl::kSystemCapacity && l.MaxMission >= 0 &&
           l.MaxMission < sl::kMissionCapacity && (l.MaxWeypoint == 15 || l.MaxWeypoint == 9) &&
           l.MaxShipSlot >= 0 && l.MaxShipSlot < sl::kShipSlotCapacity && l.MaxFlightPlan >= 0 &&
           l.MaxFlightPlan < sl::kFlightPlanCapacity && l.MaxBriefing >= 0 &&
           l.MaxBriefing < sl::kConversationCapacity && l.MaxBriefingConversation >= 0 &&
           l.MaxBriefingConversation < sl::kDialogLineCapacity;
}

} // namespace

// The first byte picks the family (bit 0) and the labelled-form switch (bit 1);
// the rest is the project file, read with a small fixed profile. A module that
// loads must be written in a form that loads again. The input is also read as
// a profile: whatever its limits say, they must fit the model, since the
// readers index it by them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t selector = data[0];
    const bool missionConvert = (selector & 2) != 0;
    const sl::IniDocument doc =
        sl::IniDocument::parse(std::string(reinterpret_cast<const char*>(data + 1), size - 1));

    if (!withinModel(sl::LoadGameProfile(doc, "/nonexistent", "??").limits))
        std::abort();

    static const sl::GameProfile fixed[2] = {smallProfile("sl1"), smallProfile("sl2")};
    const sl::GameProfile& profile = fixed[selector & 1];
    // Modules are a few MB: two for the whole run, reused as a load reuses the open one.
    static auto module = sl::makeModule();
    static auto reread = sl::makeModule();
    module->resetForProfile(profile.limits);
    try {
        sl::ReadModuleProject(doc, "fuzz.ini", profile, missionConvert, *module);
    } catch (const sl::LoadError&) {
        return 0;
    }

    // Read back in the pipe form only: the labelled form has no escape for ";" in texts.
    const std::string text = sl::ModuleText(*module, profile);
    reread->resetForProfile(profile.limits);
    try {
        sl::ReadModuleProject(sl::IniDocument::parse(text), "written", profile, false, *reread);
    } catch (const sl::LoadError& e) {
        std::fprintf(stderr, "a written module does not load: %s\n", e.what());
        std::abort();
    }
    return 0;
}
