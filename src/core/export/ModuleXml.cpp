/*
 * Builds the module document: the missions' info, nav points, flight plans, ship slots, wing names
 * and system names, in the schema of the project's game family. boundsOf clamps every loop bound
 * into the storage. writeModule then writes the blocks in a fixed order, each walking every system
 * from 0 and every mission within it in the same order. The second family adds a map block and a
 * second namespace, whose prefix marks the types it shares with the first game. ModuleXmlText
 * builds the document in memory after an estimated reserve, and ExportModuleXml streams the same
 * output into File1's document.
 */
#include "core/export/ModuleXml.h"

#include "core/export/ExportFiles.h"
#include "core/export/XmlLines.h"
#include "core/util/Text.h"

#include <algorithm>
#include <string_view>

namespace sl {

namespace {

// Highest index to export: the limit, kept inside the storage.
int upTo(int limit, int capacity) {
    return std::min(limit, capacity - 1);
}

constexpr std::string_view kItemIndent = "      ";

// Opens a block: block element two blanks in, its ".Items" element four.
void beginBlock(XmlLines& w, std::string_view prefix, std::string_view name) {
    w.tag("  ", "<", prefix, name, ">");
    w.tag("    ", "<", prefix, name, ".Items>");
}

void endBlock(XmlLines& w, std::string_view prefix, std::string_view name) {
    w.tag("    ", "</", prefix, name, ".Items>");
    w.tag("  ", "</", prefix, name, ">");
}

// The placeholder is dropped wherever it stands (lower case only), then the ends are trimmed.
std::string_view navPointName(const std::string& name, std::string& scratch) {
    // A name without the placeholder is only trimmed and needs no copy. Example: " emptyAlpha "
    // gives "Alpha", and "Alphaempty" gives "Alpha".
    if (name.find("empty") == std::string::npos)
        return trimView(name);
    // The returned view points into scratch, so it stays valid only until the next use of the same
    // scratch; each view is written out before the next entry is built.
    scratch = removeAll(name, "empty");
    return trimView(scratch);
}

// The placeholder becomes one blank before the trimming.
std::string_view flightPathText(const std::string& text, std::string& scratch) {
    if (text.find("empty") == std::string::npos)
        return trimView(text);
    // Example: "Hold emptyhere" gives "Hold  here", while a text of only "empty" becomes one blank
    // and trims to nothing.
    scratch = replaceAll(text, "empty", " ");
    return trimView(scratch);
}

struct Bounds {
    int systems, missions, navPoints, ships, flightPath;
};

void missionInfo(XmlLines& w, const MissionInfoItem& info, bool sl2) {
    w.raw(kItemIndent).raw("<MissionInfoItem");
    // The two families write different attribute sets. Within every element written here, the
    // attributes go out in alphabetical order of their names.
    if (sl2) {
        w.list(" Convoy=\"", info.Convoy)
            .num(" InitialSphere=\"", info.InitialSphere)
            .num(" LandingShip=\"", info.LandingShip)
            .num(" TakeoffShip=\"", info.TakeoffShip)
            .num(" YourShip=\"", info.YourShip);
    } else {
        w.num(" Carrier=\"", info.Carrier)
            .list(" Convoy=\"", info.Convoy)
            .num(" InitialSphere=\"", info.InitialSphere)
            .num(" Unknown=\"", info.Unknown)
            .num(" YourShip=\"", info.YourShip);
    }
    w.closeEmpty();
}

void navPoint(XmlLines& w, const MissionSphereItem& n, bool sl2, std::string_view prefix,
              std::string& scratch) {
    w.raw(kItemIndent).raw("<MissionSphereItem");
    w.vec3(" Center=\"", n.Center)
        .text(" Name=\"", navPointName(n.Name, scratch))
        .num(" Radius=\"", n.Radius);
    if (sl2) {
        w.list(" ShipClasses=\"", n.ShipClasses)
            .list(" ShipIndexes=\"", n.ShipIndexes)
            .list(" ShipTypes=\"", n.ShipTypes)
            .list(" Ships=\"", n.Ships)
            .num(" Unknown1=\"", n.Unknown1)
            .num(" Unknown2=\"", n.Unknown2)
            .list(" Unknowns=\"", n.Unknowns);
    } else {
        // The first game knows two ship types per nav point, held in ShipIndexes.
        w.list(" ShipTypes=\"", n.ShipIndexes, 2).list(" Ships=\"", n.Ships);
    }
    // closeOpen keeps the nav point open so its triggers nest inside it. Every trigger it holds is
    // written, with no limit applied.
    w.num(" Wave=\"", n.Wave).closeOpen();
    w.line("        <MissionSphereItem.Triggers>");
    for (const TriggerPair& t : n.Triggers) {
        // Trigger items carry the prefix, as types shared with the first game's namespace in the
        // second game's document.
        w.raw("          <").raw(prefix).raw("MissionSphereTriggerItem");
        w.num(" Action=\"", t.Action).num(" Sphere=\"", t.Sphere).closeEmpty();
    }
    w.line("        </MissionSphereItem.Triggers>");
    w.line("      </MissionSphereItem>");
}

void flightPathEntry(XmlLines& w, const MissionFlightPathItem& e, std::string_view prefix,
                     std::string& scratch) {
    // Flight plan items carry the prefix in both families; for the first family it is empty.
    w.raw(kItemIndent).raw('<').raw(prefix).raw("MissionFlightPathItem");
    w.num(" Objective=\"", e.Objective)
        .num(" Target=\"", e.Target)
        .text(" Text=\"", flightPathText(e.Text, scratch))
        .closeEmpty();
}

void shipSlot(XmlLines& w, const MissionShipItem& k, bool sl2) {
    w.raw(kItemIndent).raw("<MissionShipItem");
    // The second family adds AlternateShip, Character, Name and its own ShipType, while the first
    // family writes Unknown4 and Unknown5; the other attributes are common to both.
    if (sl2)
        w.num(" AlternateShip=\"", k.AlternateShip).num(" Character=\"", k.Character);
    w.num(" FlightLeader=\"", k.FlightLeader)
        .num(" Formation=\"", k.Formation)
        .num(" FormationSlot=\"", k.FormationSlot)
        .num(" MissionType=\"", k.MissionType);
    if (sl2)
        w.text(" Name=\"", k.Name);
    w.vec3(" Orientation=\"", k.Orientation)
        .num(" PilotLevel=\"", k.PilotLevel)
        .vec3(" Position=\"", k.Position);
    if (sl2)
        w.num(" ShipIndex=\"", k.ShipIndex).num(" ShipType=\"", k.ShipType);
    else
        w.num(" ShipType=\"", k.ShipIndex); // the first game's ship type is the slot's ShipIndex
    w.num(" Side=\"", k.Side)
        .num(" SpeedSize=\"", k.SpeedSize)
        .num(" Sphere=\"", k.Sphere)
        .num(" Status=\"", k.Status)
        .num(" Target=\"", k.Target)
        .num(" Unknown1=\"", k.Unknown1)
        .num(" Unknown3=\"", k.Unknown3);
    if (!sl2)
        w.num(" Unknown4=\"", k.Unknown4).num(" Unknown5=\"", k.Unknown5);
    w.num(" WingLeader=\"", k.WingLeader).closeEmpty();
}

void mapEntry(XmlLines& w, const MissionMapItem& q) {
    w.raw("\t\t<MissionMapItem");
    // Enabled goes out as "True" or "False", and only the label is trimmed. Map items are indented
    // with two tabs rather than blanks.
    w.text(" Enabled=\"", q.Enabled ? "True" : "False")
        .text(" Label=\"", trimView(q.Label))
        .vec3(" Position=\"", q.Position)
        .num(" Unknown1=\"", q.Unknown1)
        .list(" Unknowns=\"", q.Unknowns)
        .closeEmpty();
}

size_t estimatedSize(const Bounds& b, bool sl2) {
    // A size guess per mission from the clamped counts of nav points, ship slots and flight plan
    // entries, with larger per-item figures for the second family; it only sizes the reserve.
    const size_t missions = static_cast<size_t>(b.systems + 1) * static_cast<size_t>(b.missions + 1);
    const size_t perMission = 200 + static_cast<size_t>(b.navPoints + 1) * (sl2 ? 720 : 560) +
                              static_cast<size_t>(b.ships + 1) * (sl2 ? 440 : 360) +
                              static_cast<size_t>(b.flightPath + 1) * 120 + 100 + (sl2 ? 6 * 120 : 0);
    return 4096 + missions * perMission + static_cast<size_t>(b.systems + 1) * 80;
}

Bounds boundsOf(const Project& project) {
    const Limits& l = project.limits();
    const bool sl2 = project.family() == GameFamily::Sl2;
    // Every bound is an inclusive last index. The second family's flight plan stops two entries
    // below MaxFlightPlan. Example: a MaxFlightPlan of 10 within capacity gives entries 0 to 8 for
    // the second family and 0 to 10 for the first.
    return {upTo(l.MaxSystem, kSystemCapacity), upTo(l.MaxMission, kMissionCapacity),
            upTo(l.MaxWeypoint, kNavPointCapacity), upTo(l.MaxShipSlot, kShipSlotCapacity),
            upTo(sl2 ? l.MaxFlightPlan - 2 : l.MaxFlightPlan, kFlightPlanCapacity)};
}

void writeModule(XmlLines& w, const Project& project, const EditorSettings& settings) {
    const Module& mod = *project.module;
    const bool sl2 = project.family() == GameFamily::Sl2;
    // The second game's schema takes the types it shares with the first from the first game's namespace.
    const std::string_view prefix = sl2 ? "SL1:" : "";
    const Bounds b = boundsOf(project);

    w.line(kXmlDeclaration);
    if (sl2)
        w.raw("<ModuleFile xmlns=\"")
            .escaped(settings.Sl2Namespace)
            .raw("\" xmlns:SL1=\"")
            .escaped(settings.Sl1Namespace)
            .line("\">");
    else
        w.raw("<ModuleFile xmlns=\"").escaped(settings.Sl1Namespace).line("\">");

    // Every per-mission block goes through this, so all of them share the system-then-mission
    // order, starting at system 0.
    auto eachMission = [&](auto&& body) {
        for (int s = 0; s <= b.systems; ++s)
            for (int m = 0; m <= b.missions; ++m)
                body(mod.mission(s, m));
    };
    // One scratch string serves every name and text clean-up; see navPointName for how long its
    // views stay valid.
    std::string scratch;

    beginBlock(w, "", "MissionInfoBlock");
    eachMission([&](const Mission& mi) { missionInfo(w, mi.Info, sl2); });
    endBlock(w, "", "MissionInfoBlock");

    beginBlock(w, "", "MissionSphereBlock");
    eachMission([&](const Mission& mi) {
        for (int n = 0; n <= b.navPoints; ++n)
            navPoint(w, mi.Spheres[static_cast<size_t>(n)], sl2, prefix, scratch);
    });
    endBlock(w, "", "MissionSphereBlock");

    beginBlock(w, prefix, "MissionFlightPathBlock");
    eachMission([&](const Mission& mi) {
        for (int e = 0; e <= b.flightPath; ++e)
            flightPathEntry(w, mi.FlightPath[static_cast<size_t>(e)], prefix, scratch);
    });
    endBlock(w, prefix, "MissionFlightPathBlock");

    beginBlock(w, "", "MissionShipBlock");
    eachMission([&](const Mission& mi) {
        for (int k = 0; k <= b.ships; ++k)
            shipSlot(w, mi.Ships[static_cast<size_t>(k)], sl2);
    });
    endBlock(w, "", "MissionShipBlock");

    beginBlock(w, prefix, "WingNameBlock");
    eachMission([&](const Mission& mi) {
        // A blank wing name becomes an empty element rather than a Name made of blanks.
        if (isAllBlank(mi.Info.WingName))
            w.tag(kItemIndent, "<", prefix, "WingNameItem", " />");
        else
            w.raw(kItemIndent)
                .raw('<')
                .raw(prefix)
                .raw("WingNameItem")
                .text(" Name=\"", mi.Info.WingName)
                .closeEmpty();
    });
    endBlock(w, prefix, "WingNameBlock");

    beginBlock(w, prefix, "SystemNameBlock");
    for (int s = 0; s <= b.systems; ++s) {
        const std::string& name = mod.Systems[static_cast<size_t>(s)].Header.Name;
        // The placeholder in any letter case, or a blank name, becomes an empty element; other
        // names are written untrimmed.
        if (equalsIgnoreCase(name, "empty") || isAllBlank(name))
            w.tag(kItemIndent, "<", prefix, "SystemNameItem", " />");
        else
            w.raw(kItemIndent).raw('<').raw(prefix).raw("SystemNameItem").text(" Name=\"", name).closeEmpty();
    }
    endBlock(w, prefix, "SystemNameBlock");

    // Only the second family has a map block. Every map entry of each mission is written, with no
    // limit applied.
    if (sl2) {
        beginBlock(w, "", "MissionMapBlock");
        eachMission([&](const Mission& mi) {
            for (const MissionMapItem& q : mi.Map)
                mapEntry(w, q);
        });
        endBlock(w, "", "MissionMapBlock");
    }

    w.line("</ModuleFile>");
}

} // namespace

std::string ModuleXmlText(const Project& project, const EditorSettings& settings) {
    XmlLines w;
    // The reserve comes from the same bounds that writeModule uses.
    w.reserve(estimatedSize(boundsOf(project), project.family() == GameFamily::Sl2));
    writeModule(w, project, settings);
    return w.take();
}

std::filesystem::path ExportModuleXml(const Project& project, const EditorSettings& settings,
                                      const std::filesystem::path& exportDir) {
    // Streams writeModule into File1's document. The commit and failure handling are those of
    // WriteExportDocument.
    return WriteExportDocument(exportDir, project.profile.File1,
                               [&](XmlLines& w) { writeModule(w, project, settings); });
}

} // namespace sl
