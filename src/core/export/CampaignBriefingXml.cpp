/*
 * Builds the campaign and briefing XML documents of the first game's schema from a project, either
 * as strings or streamed into the export directory through WriteExportDocument. writeCampaign and
 * writeBriefing do all the writing into an XmlLines, so the text functions and the export
 * functions produce the same bytes; the text functions only reserve an estimated size first. Every
 * loop bound comes from the project's limits, clamped into the storage by upTo. Dialog texts take
 * their own escaping path, which turns the "$NEW_LINE" macro into a line-feed reference before the
 * usual attribute escaping.
 */
#include "core/export/CampaignBriefingXml.h"

#include "core/export/ExportFiles.h"
#include "core/export/XmlLines.h"
#include "core/util/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace sl {

namespace {

// The highest index to write is the project's limit, but never past the last slot of the storage:
// a limit of 20 with a capacity of 16 gives 15, and a limit of 5 gives 5.
int upTo(int limit, int capacity) {
    return std::min(limit, capacity - 1);
}

// Writes the XML declaration and opens the root element with the first game's namespace, escaped
// as an attribute value; the caller writes the closing tag.
void rootLine(XmlLines& w, std::string_view element, const EditorSettings& settings) {
    w.line(kXmlDeclaration);
    w.raw('<').raw(element).raw(" xmlns=\"").escaped(settings.Sl1Namespace).line("\">");
}

// A block is two nested elements: the block at two blanks and its ".Items" list at four, so items
// go in at six. endBlock closes them in reverse order.
void beginBlock(XmlLines& w, std::string_view name) {
    w.tag("  ", "<", "", name, ">");
    w.tag("    ", "<", "", name, ".Items>");
}

void endBlock(XmlLines& w, std::string_view name) {
    w.tag("    ", "</", "", name, ".Items>");
    w.tag("  ", "</", "", name, ">");
}

constexpr std::string_view kNewLineMacro = "$NEW_LINE";

// "$NEW_LINE" in any letter case at s (which holds at least its length).
bool isNewLineMacro(const char* s) {
    // Starts at 1 because the caller has already matched the "$". Only ASCII lower-case letters
    // are folded, so "$new_Line" matches, while any other byte must equal the macro's byte
    // exactly.
    for (size_t i = 1; i < kNewLineMacro.size(); ++i) {
        char c = s[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != kNewLineMacro[i])
            return false;
    }
    return true;
}

// "$NEW_LINE" grows the least and a double quote the most.
size_t maxDialogTextXml(std::string_view text) {
    // Each input byte may grow by at most kXmlEscapeGrowth, so this is an upper bound, not the
    // written size; the macro itself shrinks from nine bytes to five.
    return text.size() * kXmlEscapeGrowth;
}

// Writes the escaped text at out (room for maxDialogTextXml) and returns its end.
// One pass: the macro becomes the line feed reference, which then stays as any
// reference does, and the other bytes are escaped as in every attribute value
// (a reference cannot reach into the macro, whose "$" ends it as the "&" of its
// replacement would). Runs of eight plain bytes are copied whole; texts are
// mostly plain.
char* escapeDialogText(char* out, std::string_view text) {
    const char* s = text.data();
    const char* const end = s + text.size();
    while (s < end) {
        // Eight bytes are tested as one word. A word that may hold a special byte falls through to
        // the byte-by-byte path below for its first byte only, and the word test resumes at the
        // next byte.
        if (end - s >= 8) {
            uint64_t x;
            std::memcpy(&x, s, 8);
            if (!wordMayHoldXmlSpecial(x)) { // "$" included
                std::memcpy(out, s, 8);
                out += 8;
                s += 8;
                continue;
            }
        }
        // The size check keeps isNewLineMacro inside the text. A "$" closer to the end than the
        // macro's length, or one not followed by the macro, goes on to the checks below.
        if (*s == '$' && static_cast<size_t>(end - s) >= kNewLineMacro.size() && isNewLineMacro(s)) {
            std::memcpy(out, "&#xA;", 5);
            out += 5;
            s += kNewLineMacro.size();
        } else if (isXmlSpecial(*s)) {
            out = escapeXmlSpecial(out, s, end);
        } else {
            *out++ = *s++;
        }
    }
    return out;
}

void appendDialogText(XmlLines& w, std::string_view text) {
    // Reserves the worst-case room in the writer and escapes straight into it. It then advances
    // only by the bytes actually written, so no temporary string is built.
    char* const start = w.room(maxDialogTextXml(text));
    w.advance(static_cast<size_t>(escapeDialogText(start, text) - start));
}

} // namespace

std::string DialogTextXml(std::string_view text) {
    // The same two steps on a string: sized for the worst case, then cut back to the written
    // length.
    std::string out(maxDialogTextXml(text), '\0');
    out.resize(static_cast<size_t>(escapeDialogText(out.data(), text) - out.data()));
    return out;
}

namespace {

// Only systems 1 to the clamped MaxSystem are written, each with missions 0 to the clamped
// MaxMission. The three blocks walk the same system-major order, so the n-th item of each block
// belongs to the same mission.
void writeCampaign(XmlLines& w, const Project& project, const EditorSettings& settings) {
    const Campaign& camp = *project.campaign;
    const Limits& l = project.limits();
    const int systems = upTo(l.MaxSystem, kSystemCapacity);
    const int missions = upTo(l.MaxMission, kMissionCapacity);

    rootLine(w, "CampFile", settings);

    beginBlock(w, "StellarBackgroundBlock");
    for (int s = 1; s <= systems; ++s)
        for (int m = 0; m <= missions; ++m) {
            const CampaignMission& cm = camp.mission(s, m);
            w.raw("      <StellarBackgroundItem")
                .num(" Image=\"", cm.Image)
                .vec3(" Rotation=\"", cm.Rotation)
                .closeEmpty();
        }
    endBlock(w, "StellarBackgroundBlock");

    beginBlock(w, "SeriesBranchBlock");
    for (int s = 1; s <= systems; ++s) {
        const SeriesBranch& b = camp.system(s).Branch;
        // closeOpen leaves the series item open so its missions' scoring items nest inside it; the
        // closing tag follows the mission loop.
        w.raw("      <SeriesBranchItem")
            .num(" Cutscene=\"", b.Cutscene)
            .num(" FailureSeries=\"", b.FailureSeries)
            .num(" FailureShip=\"", b.FailureShip)
            .num(" MissionsActive=\"", b.MissionsActive)
            .num(" SuccessScore=\"", b.SuccessScore)
            .num(" SuccessSeries=\"", b.SuccessSeries)
            .num(" SuccessShip=\"", b.SuccessShip)
            .num(" Wingman=\"", b.Wingman)
            .closeOpen();
        for (int m = 0; m <= missions; ++m) {
            const CampaignMission& cm = camp.mission(s, m);
            w.raw("        <MissionScoringItem")
                .list(" FlightPathScoring=\"", cm.FlightPathScoring)
                .num(" Medal=\"", cm.Medal)
                .num(" MedalScore=\"", cm.MedalScore)
                .closeEmpty();
        }
        w.line("      </SeriesBranchItem>");
    }
    endBlock(w, "SeriesBranchBlock");

    beginBlock(w, "BarSeatingBlock");
    for (int s = 1; s <= systems; ++s)
        for (int m = 0; m <= missions; ++m) {
            const CampaignMission& cm = camp.mission(s, m);
            w.raw("      <BarSeatingItem")
                .num(" LeftSeat=\"", cm.LeftSeat)
                .num(" RightSeat=\"", cm.RightSeat)
                .closeEmpty();
        }
    endBlock(w, "BarSeatingBlock");

    w.line("</CampFile>");
}

// The last index of each loop over a briefing, each clamped by upTo.
struct BriefingBounds {
    int systems, missions, conversations, lines;
};

BriefingBounds briefingBounds(const Limits& l) {
    return {upTo(l.MaxSystem, kSystemCapacity), upTo(l.MaxMission, kMissionCapacity),
            upTo(l.MaxBriefing, kConversationCapacity), upTo(l.MaxBriefingConversation, kDialogLineCapacity)};
}

// Sized from the active lines, so the biggest briefings are built in memory without reallocating.
size_t estimatedBriefingSize(const Briefing& brief, const BriefingBounds& b) {
    // Counts only active conversations and lines. Text counts twice because escaping can grow it,
    // and the fixed amounts cover tags and numbers. Example: bounds of one system and one mission,
    // with one active conversation of two active lines whose only content is a 40-byte Text each,
    // give 1024 + 200 + 300 + 2 × (200 + 80) = 2084.
    const auto [systems, missions, conversations, lines] = b;
    size_t estimate = 1024;
    for (int s = 0; s <= systems; ++s)
        for (int m = 0; m <= missions; ++m) {
            estimate += 200;
            for (int c = 0; c <= conversations; ++c) {
                const ConversionBlock& conv = brief.conversation(s, m, c);
                if (!conv.Active)
                    continue;
                estimate += 300;
                for (int k = 0; k <= lines; ++k) {
                    const DialogLine& d = conv.Lines[static_cast<size_t>(k)];
                    if (d.Active)
                        estimate += 200 + d.Commands.size() + d.Text.size() * 2 + d.LipSyncText.size() +
                                    d.FacialExpressions.size();
                }
            }
        }
    return estimate;
}

void writeBriefing(XmlLines& w, const Briefing& brief, const Limits& limits, const EditorSettings& settings) {
    // Unlike the campaign, the briefing starts at system 0. Every system and mission gets a block,
    // empty or not, so each block's position tells its mission.
    const auto [systems, missions, conversations, lines] = briefingBounds(limits);
    rootLine(w, "BriefingFile", settings);
    for (int s = 0; s <= systems; ++s)
        for (int m = 0; m <= missions; ++m) {
            bool any = false;
            // Stops at the first active conversation; a mission with none becomes a self-closing
            // block.
            for (int c = 0; c <= conversations && !any; ++c)
                any = brief.conversation(s, m, c).Active;
            // A mission whose conversation 0 is missing still gets a whole block for the others.
            if (!any) {
                w.line("  <ConversationBlock />");
                continue;
            }
            w.line("  <ConversationBlock>");
            w.line("    <ConversationBlock.Items>");
            for (int c = 0; c <= conversations; ++c) {
                const ConversionBlock& conv = brief.conversation(s, m, c);
                if (!conv.Active)
                    continue;
                w.line("      <ConversationItem>");
                w.line("        <ConversationItem.DialogSettings>");
                // last ends as the index of the last active line, or -1 when no line is active.
                int last = -1;
                for (int k = 0; k <= lines; ++k) {
                    const DialogLine& d = conv.Lines[static_cast<size_t>(k)];
                    if (!d.Active)
                        continue;
                    last = k;
                    // Every active line, the last one included, gives a settings item.
                    w.raw("          <DialogSettingItem")
                        .num(" Background=\"", d.Background)
                        .num(" Delay=\"", d.Delay)
                        .num(" Foreground=\"", d.Foreground)
                        .num(" TextColor=\"", d.TextColor)
                        .closeEmpty();
                }
                w.line("        </ConversationItem.DialogSettings>");
                // The last active line contributes its settings only.
                if (last > 0) {
                    w.line("        <ConversationItem.Dialogs>");
                    for (int k = 0; k < last; ++k) {
                        const DialogLine& d = conv.Lines[static_cast<size_t>(k)];
                        if (!d.Active)
                            continue;
                        // The other three attributes are trimmed at both ends; Text is written
                        // untrimmed through the dialog escaping.
                        w.raw("          <DialogItem")
                            .text(" Commands=\"", trimView(d.Commands))
                            .text(" FacialExpressions=\"", trimView(d.FacialExpressions))
                            .text(" LipSyncText=\"", trimView(d.LipSyncText))
                            .raw(" Text=\"");
                        // The packing tool wants a text in every dialog item: an empty one goes out
                        // as one blank, and the project keeps it empty.
                        appendDialogText(w,
                                         d.Text.empty() ? std::string_view(" ") : std::string_view(d.Text));
                        w.raw('"').closeEmpty();
                    }
                    w.line("        </ConversationItem.Dialogs>");
                }
                w.line("      </ConversationItem>");
            }
            w.line("    </ConversationBlock.Items>");
            w.line("  </ConversationBlock>");
        }
    w.line("</BriefingFile>");
}

} // namespace

std::string CampaignXmlText(const Project& project, const EditorSettings& settings) {
    const Limits& l = project.limits();
    XmlLines w;
    // Reserves about 300 bytes per system and mission pair above a fixed 1024, from the same
    // clamped bounds that writeCampaign uses.
    w.reserve(1024 + static_cast<size_t>(upTo(l.MaxSystem, kSystemCapacity) + 1) *
                         static_cast<size_t>(upTo(l.MaxMission, kMissionCapacity) + 1) * 300);
    writeCampaign(w, project, settings);
    return w.take();
}

std::string BriefingXmlText(const Project& project, const EditorSettings& settings) {
    XmlLines w;
    // estimatedBriefingSize and writeBriefing both read briefingBounds, so the reserve follows the
    // loops that are actually written.
    w.reserve(estimatedBriefingSize(*project.briefing, briefingBounds(project.limits())));
    writeBriefing(w, *project.briefing, project.limits(), settings);
    return w.take();
}

std::filesystem::path ExportCampaignXml(const Project& project, const EditorSettings& settings,
                                        const std::filesystem::path& exportDir) {
    // Streams writeCampaign straight into File3's document. WriteExportDocument commits only with
    // the writer's finish result, and throws SaveError otherwise.
    return WriteExportDocument(exportDir, project.profile.File3,
                               [&](XmlLines& w) { writeCampaign(w, project, settings); });
}

std::filesystem::path ExportBriefingXml(const Project& project, const EditorSettings& settings,
                                        const std::filesystem::path& exportDir) {
    // The same for the briefing, into File2's document.
    return WriteExportDocument(exportDir, project.profile.File2, [&](XmlLines& w) {
        writeBriefing(w, *project.briefing, project.limits(), settings);
    });
}

} // namespace sl
