/*
 * Reads and writes a module's system names and its per-mission sections S<s>M<m> in the INI form
 * of a game profile. Reading fills module in place from the System section and from each mission
 * section, where a missing section or key takes a default. Plain integers go through intIn, record
 * lines through the record readers with defaults chosen by family and mode, and Map entries are
 * read only for the Sl2 family, in a second pass. Writing emits an optional Config section, then
 * the System names, then every mission section through a LineWriter, adding record lines piece by
 * piece.
 */
#include "core/projectfiles/ModuleProject.h"

#include "core/ini/IniDocument.h"
#include "core/ini/LineWriter.h"
#include "core/projectfiles/RecordForms.h"
#include "core/util/LoadError.h"
#include "core/util/Text.h"

namespace sl {

namespace {

// A null section behaves like one without the key, so a missing mission section reads as all
// defaults.
const std::string_view* findIn(const IniDocument::Section* s, const std::string& key) {
    return s ? s->find(key) : nullptr;
}

// Missing, empty and unparseable values all give def, so these keys never raise an error.
int32_t intIn(const IniDocument::Section* s, const std::string& key, int32_t def) {
    const std::string_view* v = findIn(s, key);
    if (!v || v->empty())
        return def;
    return parseInt(*v).value_or(def);
}

std::string_view valueOr(const IniDocument::Section* s, const std::string& key, std::string_view def) {
    const std::string_view* v = findIn(s, key);
    return v ? *v : def;
}

// A name written as a plain INI value: a line break would start a new line of
// the file and blanks at the ends are trimmed by the reader, so neither is kept.
std::string plainValue(std::string_view text) {
    return lineBreaksToBlanks(trimView(text));
}

} // namespace

// Unlike the camp loader, this writes into module directly, so a LoadError leaves the names and
// missions read before it already changed.
void ReadModuleProject(const IniDocument& doc, const std::string& fileName, const GameProfile& profile,
                       bool missionConvert, Module& module) {
    const Limits& l = profile.limits;
    const GameFamily family = profile.family();

    const IniDocument::Section* systemSection = doc.findSection("System");
    for (int n = 0; n <= l.MaxSystem; ++n) {
        std::string& name = module.Systems[static_cast<size_t>(n)].Header.Name;
        // Every "empty" inside a name is removed, and a name the file lacks for systems 0..15
        // becomes the empty string.
        const std::string_view* given = findIn(systemSection, std::to_string(n));
        // Every name the file holds counts, up to MaxSystem; past the sixteen systems
        // every profile has, a name the file lacks is the one New gives it.
        if (!given && n > 15)
            name = "New System" + std::to_string(n);
        else
            name = removeAll(given ? *given : std::string_view(), "empty");
    }

    for (int s = 0; s <= l.MaxSystem; ++s) {
        for (int m = 0; m <= l.MaxMission; ++m) {
            const std::string sectionName = "S" + std::to_string(s) + "M" + std::to_string(m);
            const IniDocument::Section* sec = doc.findSection(sectionName);
            Mission& mission = module.mission(s, m);
            MissionInfoItem& info = mission.Info;
            // key names the key being read, so the catch can report it; the six integer reads
            // before Convoy cannot throw, so it is first set there.
            std::string key;
            try {
                info.InitialSphere = intIn(sec, "InitialSphere", 0);
                info.Carrier = intIn(sec, "Carrier", -1);
                info.YourShip = intIn(sec, "YourShip", -1);
                info.Unknown = intIn(sec, "Unknown", 0);
                info.TakeoffShip = intIn(sec, "TakeoffShip", -1);
                info.LandingShip = intIn(sec, "LandingShip", -1);

                key = "Convoy";
                // Brackets are removed before splitting, and the default holds eight -1 values.
                // Fewer numbers than Convoy holds is an error giving both counts; extra numbers
                // are ignored.
                const auto pieces =
                    splitRecord(removeChars(valueOr(sec, key, "-1,-1,-1,-1,-1,-1,-1,-1"), "[]"), ',');
                for (size_t i = 0; i < info.Convoy.size(); ++i) {
                    if (i >= pieces.size())
                        throw tooFewNumbers(key, pieces.size(), info.Convoy.size());
                    auto v = parseInt(pieces[i]);
                    if (!v)
                        throw LoadError::invalidInteger(pieces[i]);
                    info.Convoy[i] = *v;
                }
                key = "WingName";
                info.WingName = std::string(valueOr(sec, key, ""));

                for (int n = 0; n <= l.MaxWeypoint; ++n) {
                    key = "Sphere" + std::to_string(n);
                    readSphereLine(valueOr(sec, key, defaultSphereLine(family)), family, missionConvert,
                                   mission.Spheres[static_cast<size_t>(n)]);
                }
                // Sphere defaults depend on the family only; ship defaults also depend on
                // missionConvert. Both are fixed once per mission.
                const std::string_view shipDefault = defaultShipLine(family, missionConvert);
                for (int k = 0; k <= l.MaxShipSlot; ++k) {
                    key = "Ship" + std::to_string(k);
                    readShipLine(valueOr(sec, key, shipDefault), family, missionConvert,
                                 mission.Ships[static_cast<size_t>(k)]);
                }
                const std::string_view planDefault = defaultFlightPlanLine(missionConvert);
                for (int e = 0; e <= l.MaxFlightPlan; ++e) {
                    key = "FlightPlan" + std::to_string(e);
                    readFlightPlanLine(valueOr(sec, key, planDefault), missionConvert,
                                       mission.FlightPath[static_cast<size_t>(e)]);
                }
            } catch (LoadError& err) {
                err.at(fileName, sectionName, key, IniDocument::lineOf(sec, key));
                throw;
            }
        }
    }

    // Maps exist only for Sl2; they are read in a second pass over the same sections, and each
    // error is tagged with its Map key.
    if (family != GameFamily::Sl2)
        return;
    const std::string_view mapDefault = defaultMapLine(missionConvert);
    for (int s = 0; s <= l.MaxSystem; ++s) {
        for (int m = 0; m <= l.MaxMission; ++m) {
            const std::string sectionName = "S" + std::to_string(s) + "M" + std::to_string(m);
            const IniDocument::Section* sec = doc.findSection(sectionName);
            for (int q = 0; q < kMapEntryCount; ++q) {
                const std::string key = "Map" + std::to_string(q);
                try {
                    readMapLine(valueOr(sec, key, mapDefault), missionConvert,
                                module.mission(s, m).Map[static_cast<size_t>(q)]);
                } catch (LoadError& err) {
                    err.at(fileName, sectionName, key, IniDocument::lineOf(sec, key));
                    throw;
                }
            }
        }
    }
}

// Known game names pass through and "sl1vr" maps to "sl1vr1"; anything else gives an empty string,
// which makes WriteModuleText omit the Config section.
std::string configGameName(const std::string& game) {
    if (game == "sl1" || game == "sl1vr2" || game == "sl2" || game == "sl2iw1" || game == "sl2iw2")
        return game;
    if (game == "sl1vr1" || game == "sl1vr")
        return "sl1vr1";
    return {};
}

std::string ModuleText(const Module& module, const GameProfile& profile) {
    const Limits& l = profile.limits;
    LineWriter w;
    // Estimates bytes per mission times the mission count; e.g. 16 systems of 10 missions, with 10
    // spheres, 20 ships and 40 plan entries, reserve 160 × (200 + 1200 + 1800 + 1200) = 704000
    // bytes.
    w.reserve(static_cast<size_t>((l.MaxSystem + 1) * (l.MaxMission + 1)) *
              static_cast<size_t>(200 + 120 * (l.MaxWeypoint + 1) + 90 * (l.MaxShipSlot + 1) +
                                  30 * (l.MaxFlightPlan + 1)));
    WriteModuleText(w, module, profile);
    return w.take();
}

void WriteModuleText(LineWriter& w, const Module& module, const GameProfile& profile) {
    const Limits& l = profile.limits;
    const GameFamily family = profile.family();

    const std::string game = configGameName(profile.Game);
    if (!game.empty()) {
        w.line("[Config]");
        w.line("Game = " + game);
    }
    w.line("[System]");
    for (int n = 0; n <= l.MaxSystem; ++n)
        w.add(int32_t(n))
            .add('=')
            .add(plainValue(module.Systems[static_cast<size_t>(n)].Header.Name))
            .endLine();

    // Keys and values go into the writer piece by piece: these are most of a
    // module's lines, and joining each in a string first would double the work.
    auto key = [&w](std::string_view name, int32_t value) { w.add(name).add(value).endLine(); };
    for (int s = 0; s <= l.MaxSystem; ++s) {
        for (int m = 0; m <= l.MaxMission; ++m) {
            const Mission& mission = module.mission(s, m);
            const MissionInfoItem& info = mission.Info;
            // Every mission within the limits gets a section, whether or not one was read, so a
            // saved file holds (MaxSystem+1) × (MaxMission+1) mission sections.
            w.add("[S").add(int32_t(s)).add('M').add(int32_t(m)).add(']').endLine();
            key("InitialSphere =", info.InitialSphere);
            key("Carrier =", info.Carrier);
            key("YourShip =", info.YourShip);
            key("Unknown =", info.Unknown);
            w.add("Convoy =");
            for (size_t i = 0; i < info.Convoy.size(); ++i) {
                if (i)
                    w.add(',');
                w.add(info.Convoy[i]);
            }
            w.endLine();
            const std::string wing = plainValue(info.WingName);
            w.add("WingName =").add(wing).endLine();
            w.add("WingName =").add(EscapeBar(wing)).endLine();
            // These two keys are read for every family, with -1 as default, but written only for
            // Sl2.
            if (family == GameFamily::Sl2) {
                key("TakeoffShip =", info.TakeoffShip);
                key("LandingShip =", info.LandingShip);
            }
            // Record lines go straight into the writer, without a string of their own.
            for (int n = 0; n <= l.MaxWeypoint; ++n) {
                w.add("Sphere").add(int32_t(n)).add('=');
                addSphereLine(w, mission.Spheres[static_cast<size_t>(n)], family);
                w.endLine();
            }
            for (int k = 0; k <= l.MaxShipSlot; ++k) {
                w.add("Ship").add(int32_t(k)).add('=');
                addShipLine(w, mission.Ships[static_cast<size_t>(k)], family);
                w.endLine();
            }
            for (int e = 0; e <= l.MaxFlightPlan; ++e) {
                w.add("FlightPlan").add(int32_t(e)).add('=');
                addFlightPlanLine(w, mission.FlightPath[static_cast<size_t>(e)]);
                w.endLine();
            }
            // Written under the same Sl2 condition that ReadModuleProject reads them under.
            if (family == GameFamily::Sl2)
                for (int q = 0; q < kMapEntryCount; ++q) {
                    w.add("Map").add(int32_t(q)).add('=');
                    addMapLine(w, mission.Map[static_cast<size_t>(q)]);
                    w.endLine();
                }
        }
    }
}

} // namespace sl
