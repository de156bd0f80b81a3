/*
 * Checks how campaign sections [S1]..[Sn] are written and read. CampaignText renders a campaign as
 * CRLF text, and SaveCampaignFile writes that text or appends it to a file. LoadCampaignFile reads
 * either a path or an already parsed IniDocument into a campaign passed by reference. The
 * missionConvert switch decides whether the labelled "Name: value;" form is accepted beside the
 * bar-separated form. The tests round-trip campaigns filled with varied values, then check
 * defaults, limits and case-insensitive names. They also check that a failed load throws a
 * LoadError naming file, section and key and leaves the target campaign as it was.
 */
#include "core/projectfiles/CampFile.h"
#include "TempDir.h"
#include "TestText.h"
#include "core/ini/IniDocument.h"
#include "core/model/Campaign.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using testtext::crlf;
using testtext::limits;

// Parses the text and loads it under the name camp.ini, the file name that load errors carry; a
// LoadError from the loader reaches the caller unchanged.
std::unique_ptr<sl::Campaign> loadText(const std::string& text, const sl::Limits& l, bool missionConvert) {
    auto c = sl::makeCampaign();
    sl::LoadCampaignFile(sl::IniDocument::parse(text), "camp.ini", l, missionConvert, *c);
    return c;
}

// Every field of systems 1..maxSystem differs from the others and from its reset value.
std::unique_ptr<sl::Campaign> filledCampaign(const sl::Limits& l) {
    auto c = sl::makeCampaign();
    // v is a running counter: each field takes the next value, and some are negated so that
    // negative numbers are exercised too.
    int32_t v = 1;
    // Only systems 1..MaxSystem and missions 0..MaxMission are filled; system 0 and later missions
    // keep their reset values.
    for (int s = 1; s <= l.MaxSystem; ++s) {
        sl::SeriesBranch& b = c->system(s).Branch;
        b = {v, v + 1, v + 2, v + 3, -(v + 4), v + 5, -(v + 6), v + 7};
        v += 8;
        for (int m = 0; m <= l.MaxMission; ++m) {
            sl::CampaignMission& mi = c->mission(s, m);
            mi.LeftSeat = v++;
            mi.RightSeat = -(v++);
            mi.Image = v++;
            mi.Rotation = {-(v++), -(v++), v++};
            mi.Medal = v++;
            mi.MedalScore = v++;
            // The condition's v++ completes before either branch reads v, so an odd old value
            // stores the new even value and an even one its negation: with v at 5 the score is 6,
            // and the next is -7.
            for (auto& score : mi.FlightPathScoring)
                score = (v++ % 2) ? v : -v;
        }
    }
    return c;
}

} // namespace

TEST(CampFileTest, WritesTheCampLayoutWithoutSystemZero) {
    // limits(2, 1) gives the two systems and the missions 0 and 1 that the expected text lists.
    const sl::Limits l = limits(2, 1);
    auto c = sl::makeCampaign();
    c->system(0).Branch.Wingman = 99;
    c->system(1).Branch = {3, 7, 4, 250, 2, 12, -1, 5};
    sl::CampaignMission& m0 = c->mission(1, 0);
    // Fields in declaration order: LeftSeat and RightSeat go to M0, Image and Rotation to MImage0,
    // and Medal, MedalScore and the scoring list to MM0; iota then fills the sixteen scores with
    // 1..16.
    m0 = {4, 9, 120, {-90, 0, 45}, 1, 300, {}};
    std::iota(m0.FlightPathScoring.begin(), m0.FlightPathScoring.end(), 1);
    c->mission(2, 2).Image = 77; // beyond MaxMission

    // Each section holds Setting first, then every mission's MImage line, then every M line, then
    // every MM line; S2 shows how untouched values are written.
    const std::string expected = crlf({
        "[S1]",
        "Setting = 3|7|4|250|2|12|-1|5",
        "MImage0 = 120|-90,0,45",
        "MImage1 = -1|0,0,0",
        "M0 = 4|9",
        "M1 = -1|-1",
        "MM0 = 1|300|1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16",
        "MM1 = 0|0|0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
        "[S2]",
        "Setting = 0|-1|2|0|-1|-1|-1|-1",
        "MImage0 = -1|0,0,0",
        "MImage1 = -1|0,0,0",
        "M0 = -1|-1",
        "M1 = -1|-1",
        "MM0 = 0|0|0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
        "MM1 = 0|0|0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
    });
    // The comparison is of one whole string, so key order, the spaces around '=' and the CRLF
    // endings all count.
    EXPECT_EQ(sl::CampaignText(*c, l), expected);
}

TEST(CampFileTest, SaveAndLoadReproduceEveryValueInBothForms) {
    // Two sizes of limits, so the number of sections and lines varies.
    for (const sl::Limits& l : {limits(30, 11), limits(15, 3)}) {
        auto original = filledCampaign(l);
        const testtext::TempDir dir(testtext::currentTestName());
        const fs::path file = dir / "camp.ini";
        // A stale file is written first; its equality with CampaignText afterwards shows that
        // saving without append replaces the old content.
        sl::writeFileAtomic(file, "[S1]\r\nSetting = stale\r\n");
        sl::SaveCampaignFile(file, *original, l, false);
        EXPECT_EQ(*sl::readFile(file), sl::CampaignText(*original, l));

        // The written form must load to an equal campaign with the switch both off and on.
        for (bool missionConvert : {false, true}) {
            auto loaded = sl::makeCampaign();
            sl::LoadCampaignFile(file, l, missionConvert, *loaded);
            EXPECT_TRUE(*loaded == *original) << "MaxSystem " << l.MaxSystem << " switch " << missionConvert;
        }
    }
}

TEST(CampFileTest, AppendKeepsTheExistingContent) {
    const sl::Limits l = limits(2, 0);
    auto c = filledCampaign(l);
    const testtext::TempDir dir(testtext::currentTestName());
    const fs::path file = dir / "project.ini";
    const std::string head = "[S1M0]\r\nInitialSphere =0\r\n";
    sl::writeFileAtomic(file, head);
    // With append set to true, the campaign text follows the existing bytes, here a mission
    // section such as a project file holds.
    sl::SaveCampaignFile(file, *c, l, true);
    EXPECT_EQ(*sl::readFile(file), head + sl::CampaignText(*c, l));
}

TEST(CampFileTest, ReadsLabelledFormOnlyWithTheSwitch) {
    const sl::Limits l = limits(3, 1);
    // The labelled form of the default Setting values, including the extra padding after some
    // colons.
    const std::string labelledDefault =
        "Wingman: 0; Cutscene:  -1; Missions Active: 2; Success Score:   0; Success Series:  -1; "
        "Success Ship:  -1; Failure Series:  -1; Failure Ship:  -1;";

    // Over a non-default value, so that reading is told apart from leaving the field alone.
    auto c = loadText("[S1]\r\nSetting = 5|5|5|5|5|5|5|5\r\n[S2]\r\nSetting = " + labelledDefault + "\r\n", l,
                      true);
    // With the switch, S2's labelled line is read, and S1's bar form is still accepted.
    EXPECT_EQ(c->system(2).Branch, (sl::SeriesBranch{0, -1, 2, 0, -1, -1, -1, -1}));
    EXPECT_EQ(c->system(1).Branch, (sl::SeriesBranch{5, 5, 5, 5, 5, 5, 5, 5}));

    try {
        // Without the switch, the whole labelled value is taken as one field, and the error quotes
        // it in full.
        loadText("[S2]\r\nSetting = " + labelledDefault + "\r\n", l, false);
        FAIL() << "labelled value read without the switch";
    } catch (const sl::LoadError& e) {
        EXPECT_EQ(e.message(), "\"" + labelledDefault + "\" is an invalid integer");
    }

    auto f = sl::makeCampaign();
    // The fixture gives each mission key in labelled form: both seats, the image with its
    // rotation, the medal, its score, and the scores 1..16.
    sl::LoadCampaignFile(fs::path(SLMED_FIXTURES) / "campbrief" / "camp_labelled.ini", l, true, *f);
    EXPECT_EQ(f->system(1).Branch, (sl::SeriesBranch{3, 12, 4, 150, 2, -1, 5, 7}));
    const sl::CampaignMission& m0 = f->mission(1, 0);
    EXPECT_EQ(m0.LeftSeat, 6);
    EXPECT_EQ(m0.RightSeat, -1);
    EXPECT_EQ(m0.Image, 40);
    EXPECT_EQ(m0.Rotation, (sl::Vec3{-15, 0, 270}));
    EXPECT_EQ(m0.Medal, 2);
    EXPECT_EQ(m0.MedalScore, 500);
    for (size_t i = 0; i < m0.FlightPathScoring.size(); ++i)
        EXPECT_EQ(m0.FlightPathScoring[i], static_cast<int32_t>(i + 1));
    EXPECT_EQ(f->mission(1, 1).LeftSeat, 2); // short lines in the same file
    EXPECT_EQ(f->mission(1, 1).RightSeat, 3);
}

TEST(CampFileTest, MissingKeysTakeTheDefaultsOfTheForm) {
    const sl::Limits l = limits(2, 1);
    for (bool missionConvert : {false, true}) {
        auto c = filledCampaign(l);
        // Only [S1] is present, yet system 2 is reset as well, so no value from filledCampaign may
        // survive.
        sl::LoadCampaignFile(sl::IniDocument::parse("[S1]\r\n"), "camp.ini", l, missionConvert, *c);
        for (int s : {1, 2}) {
            EXPECT_EQ(c->system(s).Branch, sl::SeriesBranch{});
            for (int m = 0; m <= l.MaxMission; ++m) {
                sl::CampaignMission expected;
                // Only a present section reads the keys; the short default has one rotation value.
                if (s == 1 && !missionConvert)
                    expected.Rotation = {-1, 0, 0};
                EXPECT_EQ(c->mission(s, m), expected) << s << "/" << m << " switch " << missionConvert;
            }
        }
    }
}

TEST(CampFileTest, ReadsSystemZeroAndIgnoresWhatIsBeyondTheLimits) {
    const sl::Limits l = limits(2, 1);
    // The text holds a system-0 section, a mission past MaxMission, a system past MaxSystem,
    // lower-case names, a surplus field and bracketed values.
    auto c = loadText(crlf({"[S0]", "Setting = 4|0|1|0|-1|-1|-1|-1", "M1 = 8|9", "M2 = 5|5", "[S3]",
                            "Setting = 1|1|1|1|1|1|1|1", "[s1]", "m0 = 1|2|3",
                            "MM1 = [1]|2|[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7]"}),
                      l, false);
    EXPECT_EQ(c->system(0).Branch.Wingman, 4);
    EXPECT_EQ(c->mission(0, 1).LeftSeat, 8);
    // mission(0, 2) exists in the model, but M2 lies past MaxMission, so it keeps its default.
    EXPECT_EQ(c->mission(0, 2), sl::CampaignMission{});
    EXPECT_EQ(c->system(3).Branch, sl::SeriesBranch{});
    EXPECT_EQ(c->mission(1, 0).LeftSeat, 1); // extra field ignored, names in any case
    EXPECT_EQ(c->mission(1, 0).RightSeat, 2);
    // Square brackets around a field or a comma list are dropped: [1] reads as Medal 1 and the
    // list's last entry as 7.
    EXPECT_EQ(c->mission(1, 1).Medal, 1);
    EXPECT_EQ(c->mission(1, 1).FlightPathScoring[15], 7);
}

TEST(CampFileTest, ReadsTheCampSectionsOfAProjectFile) {
    const sl::Limits l = limits(15, 3);
    auto c = sl::makeCampaign();
    // Campaign values are read directly from a project fixture, with the switch off.
    sl::LoadCampaignFile(fs::path(SLMED_FIXTURES) / "campbrief" / "project_sl1.ini", l, false, *c);
    EXPECT_EQ(c->system(1).Branch, (sl::SeriesBranch{1, -1, 2, 100, 2, -1, 3, -1}));
    EXPECT_EQ(c->mission(1, 0).Rotation, (sl::Vec3{-30, 0, 90}));
    EXPECT_EQ(c->mission(1, 0).FlightPathScoring[15], 5);
}

TEST(CampFileTest, FailedLoadNamesThePlaceAndKeepsTheCampaign) {
    struct Case {
        std::string text;
        bool missionConvert;
        std::string message, section, key;
    };
    // S1 is valid and differs from the open campaign: nothing of it may be taken over.
    const std::string good = "[S1]\r\nSetting = 9|9|9|9|9|9|9|9\r\nM0 = 7|7\r\n";
    // The number in "List index out of bounds" is the index asked for: M1 with one field fails at
    // 1, MImage0 with two rotation values at 2, and a three-value scoring list at 3. With the
    // switch, ';' also splits, and the space before it stays, giving "1 ". 99999999999 does not
    // fit a 32-bit field and is refused.
    const std::vector<Case> cases = {
        {good + "[S2]\r\nM1 = 5\r\n", false, "List index out of bounds (1)", "S2", "M1"},
        {good + "[S2]\r\nMImage0 = 4|1,2\r\n", false, "List index out of bounds (2)", "S2", "MImage0"},
        {good + "[S2]\r\nMImage1 = Image: 4\r\n", true, "List index out of bounds (1)", "S2", "MImage1"},
        {good + "[S2]\r\nMM0 = 1|2|1,2,3\r\n", false, "List index out of bounds (3)", "S2", "MM0"},
        {good + "[S2]\r\nSetting = 1|2|x|4|5|6|7|8\r\n", false, "\"x\" is an invalid integer", "S2",
         "Setting"},
        // Apostrophes do not quote: the value splits at every bar.
        {good + "[S2]\r\nM0 = '1|2'\r\n", false, "\"'1\" is an invalid integer", "S2", "M0"},
        {good + "[S2]\r\nMM1 = 1|2|3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,1 8\r\n", false,
         "\"1 8\" is an invalid integer", "S2", "MM1"},
        {good + "[S2]\r\nM0 = 1 ;2\r\n", true, "\"1 \" is an invalid integer", "S2", "M0"},
        {good + "[S2]\r\nM0 = 99999999999|2\r\n", false, "\"99999999999\" is an invalid integer", "S2", "M0"},
    };
    const sl::Limits l = limits(2, 1);
    // Each case starts from a fresh filled campaign.
    for (const Case& tc : cases) {
        auto open = filledCampaign(l);
        // A full copy taken before the load; equality afterwards shows that not even the valid S1
        // reached the campaign.
        const auto before = std::make_unique<sl::Campaign>(*open);
        try {
            sl::LoadCampaignFile(sl::IniDocument::parse(tc.text), "camp.ini", l, tc.missionConvert, *open);
            ADD_FAILURE() << "no error for " << tc.text;
        } catch (const sl::LoadError& e) {
            EXPECT_EQ(e.message(), tc.message) << tc.text;
            EXPECT_EQ(e.file(), "camp.ini");
            EXPECT_EQ(e.section(), tc.section);
            EXPECT_EQ(e.key(), tc.key);
            // what() must also mention the file name, not only the separate accessors.
            EXPECT_NE(std::string(e.what()).find("camp.ini"), std::string::npos);
        }
        EXPECT_TRUE(*open == *before) << tc.text;
    }
}
