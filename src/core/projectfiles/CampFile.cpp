/*
 * Converts a campaign between the model and the INI text of its camp sections. Loading walks
 * systems S0 up to the clamped last system and hands each present section to a SystemReader. The
 * reader reads the Setting key and, for each mission, the M, MImage and MM keys, filling any
 * missing key from a short or labelled default and tagging any LoadError with file, section, key
 * and line. Loading works on a copy, so the caller's campaign changes only after every section has
 * been read. Writing goes through a LineWriter in the short form only, from system 1 upward, and
 * saving either replaces or appends the file.
 */
#include "core/projectfiles/CampFile.h"

#include "core/ini/LineWriter.h"
#include "core/projectfiles/PlainValue.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"
#include "core/util/Text.h"

#include <algorithm>
#include <memory>

namespace sl {

namespace {

// Labels of the labelled form, in field order; splitPlainValue gets them when missionConvert is
// set, and each list has as many entries as the targets its reader fills, eight for Setting.
constexpr std::string_view kSettingLabels[] = {
    "Wingman:",        "Cutscene:",     "Missions Active:", "Success Score:",
    "Success Series:", "Success Ship:", "Failure Series:",  "Failure Ship:"};
constexpr std::string_view kSeatLabels[] = {"Left Seat:", "Right Seat:"};
constexpr std::string_view kImageLabels[] = {"Image:", "Rotation:"};
constexpr std::string_view kScoringLabels[] = {"Medal:", "Medal Score:", "Flight Path Scoring:"};

// Values used for a missing key, in the short and in the labelled form.
struct KeyDefaults {
    std::string_view shortForm;
    std::string_view labelledForm;
};
// Both forms carry the same values, so a missing Setting reads the same in either mode: Wingman 0,
// Cutscene -1, Missions Active 2, Success Score 0, and -1 for the four series and ship fields.
constexpr KeyDefaults kSettingDefault = {"0|-1|2|0|-1|-1|-1|-1",
                                         "Wingman: 0; Cutscene:  -1; Missions Active: 2; Success Score:   0; "
                                         "Success Series:  -1; Success Ship:  -1; "
                                         "Failure Series:  -1; Failure Ship:  -1;"};
constexpr KeyDefaults kSeatDefault = {"-1|-1", "Left Seat:  -1; Right Seat:  -1"};
constexpr KeyDefaults kImageDefault = {"-1|-1", "Image:  -1; Rotation:  0, 0, 0"};
constexpr KeyDefaults kScoringDefault = {
    "0|0|0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0",
    "Medal: 0; Medal Score:    0; Flight Path Scoring: [ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]"};

// Integers of a comma list, as many as the targets; too few is a list-index error.
template <size_t N> void readList(const std::string& text, const std::array<int32_t*, N>& targets) {
    const auto pieces = splitPlain(text, ',');
    for (size_t i = 0; i < N; ++i)
        *targets[i] = plainInt(plainField(pieces, i));
}

class SystemReader {
public:
    SystemReader(const IniDocument::Section& section, const std::string& fileName, bool missionConvert)
        : section_(section), fileName_(fileName), missionConvert_(missionConvert) {}

    // lastMission is already clamped by the caller; missions past it keep the values already in
    // system.
    void read(CampaignSystem& system, int lastMission) {
        readKey("Setting", kSettingDefault, kSettingLabels, [&](const std::vector<std::string>& f) {
            SeriesBranch& b = system.Branch;
            int32_t* targets[] = {&b.Wingman,       &b.Cutscene,    &b.MissionsActive, &b.SuccessScore,
                                  &b.SuccessSeries, &b.SuccessShip, &b.FailureSeries,  &b.FailureShip};
            // Field i lands in the member named by label i, so this order must match
            // kSettingLabels.
            for (size_t i = 0; i < std::size(targets); ++i)
                *targets[i] = plainInt(plainField(f, i));
        });
        for (int m = 0; m <= lastMission; ++m) {
            CampaignMission& mission = system.Missions[static_cast<size_t>(m)];
            const std::string index = std::to_string(m);
            readKey("M" + index, kSeatDefault, kSeatLabels, [&](const std::vector<std::string>& f) {
                mission.LeftSeat = plainInt(plainField(f, 0));
                mission.RightSeat = plainInt(plainField(f, 1));
            });
            const std::string imageKey = "MImage" + index;
            // Only the labelled image default is ever parsed: the short one has a single rotation
            // value, which readList<3> would reject, so without missionConvert a missing key is
            // set here instead.
            if (!missionConvert_ && !section_.contains(imageKey)) {
                // The short default has a single rotation value; Y and Z stay 0.
                mission.Image = -1;
                mission.Rotation = {-1, 0, 0};
            } else {
                readKey(imageKey, kImageDefault, kImageLabels, [&](const std::vector<std::string>& f) {
                    mission.Image = plainInt(plainField(f, 0));
                    Vec3& r = mission.Rotation;
                    readList<3>(plainField(f, 1), {&r.X, &r.Y, &r.Z});
                });
            }
            readKey("MM" + index, kScoringDefault, kScoringLabels, [&](const std::vector<std::string>& f) {
                mission.Medal = plainInt(plainField(f, 0));
                mission.MedalScore = plainInt(plainField(f, 1));
                // Pointers to all kFlightPathScores scores, so readList fills them in place; extra
                // values in the list are ignored.
                std::array<int32_t*, kFlightPathScores> targets{};
                for (size_t i = 0; i < targets.size(); ++i)
                    targets[i] = &mission.FlightPathScoring[i];
                readList(plainField(f, 2), targets);
            });
        }
    }

private:
    template <typename Apply>
    void readKey(const std::string& key, const KeyDefaults& defaults,
                 std::span<const std::string_view> labels, Apply apply) {
        // A present key is used as given, even when empty; only a missing key takes the default of
        // the current mode.
        const std::string_view* found = section_.find(key);
        std::string_view value = found             ? *found
                                 : missionConvert_ ? defaults.labelledForm
                                                   : defaults.shortForm;
        try {
            apply(splitPlainValue(value, missionConvert_, labels));
        } catch (LoadError& e) {
            e.at(fileName_, section_.name, key, section_.lineOf(key));
            throw;
        }
    }

    // Both references point into objects the caller owns, so a SystemReader must not outlive them;
    // LoadCampaignFile uses it only as a temporary.
    const IniDocument::Section& section_;
    const std::string& fileName_;
    bool missionConvert_;
};

// Joins without spaces, e.g. {-1, 0, 0} becomes "-1,0,0", the three-value list readList<3> reads
// back.
std::string vec(const Vec3& v) {
    return std::to_string(v.X) + "," + std::to_string(v.Y) + "," + std::to_string(v.Z);
}

} // namespace

void LoadCampaignFile(const IniDocument& doc, const std::string& fileName, const Limits& limits,
                      bool missionConvert, Campaign& out) {
    // Work on a copy so that a failed load leaves the caller's campaign as it was;
    // storage beyond the limits is not reset and keeps the caller's values.
    auto work = std::make_unique<Campaign>(out);
    ResetCampaignData(*work, limits);
    // Indices are clamped to storage; e.g. a MaxSystem of 30 with a capacity of 20 reads S0..S19
    // and ignores any S20..S30 in the document.
    const int lastSystem = std::min(limits.MaxSystem, kSystemCapacity - 1);
    const int lastMission = std::min(limits.MaxMission, kMissionCapacity - 1);
    for (int s = 0; s <= lastSystem; ++s) {
        const IniDocument::Section* section = doc.findSection("S" + std::to_string(s));
        // A missing section leaves that system as ResetCampaignData set it.
        if (section)
            SystemReader(*section, fileName, missionConvert).read(work->system(s), lastMission);
    }
    // Copied back only here, once every section has been read without throwing.
    out = *work;
}

void LoadCampaignFile(const std::filesystem::path& path, const Limits& limits, bool missionConvert,
                      Campaign& out, std::uint64_t maxBytes) {
    LoadCampaignFile(IniDocument::load(path, maxBytes), path.string(), limits, missionConvert, out);
}

std::string CampaignText(const Campaign& campaign, const Limits& limits) {
    LineWriter w;
    WriteCampaignText(w, campaign, limits);
    return w.take();
}

void WriteCampaignText(LineWriter& w, const Campaign& campaign, const Limits& limits) {
    const int lastSystem = std::min(limits.MaxSystem, kSystemCapacity - 1);
    const int lastMission = std::min(limits.MaxMission, kMissionCapacity - 1);
    // Starts at 1, so system 0 is loaded but never saved; reloading a saved file leaves it at its
    // reset values.
    for (int s = 1; s <= lastSystem; ++s) {
        const CampaignSystem& system = campaign.system(s);
        const SeriesBranch& b = system.Branch;
        w.line("[S" + std::to_string(s) + "]");
        const int32_t branch[] = {b.Wingman,       b.Cutscene,    b.MissionsActive, b.SuccessScore,
                                  b.SuccessSeries, b.SuccessShip, b.FailureSeries,  b.FailureShip};
        // Always the short form with '|' between fields, whatever mode the data was loaded in, so
        // the text reloads with missionConvert off.
        w.line("Setting = " + join(branch, "|"));
        // Keys are grouped by kind: all MImage, then all M, then all MM. The reader looks keys up
        // by name, so this order does not affect loading.
        for (int m = 0; m <= lastMission; ++m) {
            const CampaignMission& mission = campaign.mission(s, m);
            w.line("MImage" + std::to_string(m) + " = " + std::to_string(mission.Image) + "|" +
                   vec(mission.Rotation));
        }
        for (int m = 0; m <= lastMission; ++m) {
            const CampaignMission& mission = campaign.mission(s, m);
            w.line("M" + std::to_string(m) + " = " + std::to_string(mission.LeftSeat) + "|" +
                   std::to_string(mission.RightSeat));
        }
        for (int m = 0; m <= lastMission; ++m) {
            const CampaignMission& mission = campaign.mission(s, m);
            w.line("MM" + std::to_string(m) + " = " + std::to_string(mission.Medal) + "|" +
                   std::to_string(mission.MedalScore) + "|" + join(mission.FlightPathScoring, ","));
        }
    }
}

void SaveCampaignFile(const std::filesystem::path& path, const Campaign& campaign, const Limits& limits,
                      bool append) {
    const std::string text = CampaignText(campaign, limits);
    // Appending adds the sections after what the file already holds; otherwise the whole file is
    // replaced.
    if (append)
        appendFile(path, text);
    else
        writeFileAtomic(path, text);
}

} // namespace sl
