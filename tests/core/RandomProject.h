/*
 * Generates random profile texts, project texts and models for round-trip tests, all drawn from
 * one engine seeded by the caller, so a seed and the same call sequence give the same output.
 * projectText builds sections in memory, splits some in two and shuffles mission keys before
 * joining everything into lines. fillModel writes values into a loaded Project's module, campaign
 * and briefing, within its limits. keptText and afterSave predict how texts change through a save,
 * and moduleDifference names the first place two modules differ.
 */
#pragma once

// Random projects for the round-trip tests: profiles, project texts and
// models; a seed makes every failure reproducible.
#include "ProjectTestSupport.h"

namespace projecttest {

// Random projects; a seed makes every failure reproducible.
class RandomProject {
public:
    explicit RandomProject(uint32_t seed) : rng_(seed) {}

    // Both bounds are inclusive: pick(0, 2) yields 0, 1 or 2. Each call builds a fresh
    // distribution over the shared engine, so every call advances rng_.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    // pick(0, 99) has 100 outcomes, so chance(10) is true for 10 of them.
    bool chance(int percent) { return pick(0, 99) < percent; }

    // One draw in eight gives INT32_MIN, one gives INT32_MAX and one gives a value within a
    // million of zero. The other five give -5 to 60, so the range edges reach every field.
    int32_t number() {
        switch (pick(0, 7)) {
        case 0:
            return std::numeric_limits<int32_t>::min();
        case 1:
            return std::numeric_limits<int32_t>::max();
        case 2:
            return pick(-1000000, 1000000);
        default:
            return pick(-5, 60);
        }
    }

    // Words joined by one or two blanks or by nothing. No word ends in the start
    // of "empty" or starts with its end, so removing the placeholder never makes
    // a new one (that would take one more save to settle).
    std::string words(const std::vector<std::string>& pool, int most, bool glue) {
        std::string out;
        // n may be 0, which gives an empty string; fileText and dialogField replace that empty
        // result with a word of their own.
        const int n = pick(0, most);
        for (int i = 0; i < n; ++i) {
            if (i)
                out += glue ? std::string(pick(0, 2), ' ') : " ";
            // Each word is drawn independently, so repeats occur; the pool must not be empty.
            out += pool[static_cast<size_t>(pick(0, static_cast<int>(pool.size()) - 1))];
        }
        return out;
    }

    // ---- project file text as a writer might have left it

    std::string profileText(bool sl2) {
        // Small maxima keep the project short. The first family always gets MaxShipSlot, the
        // second only 70 times in 100, and MaxFlightPlan appears half the time, so some profiles
        // lack those keys.
        std::vector<std::string> lines = {"[Configure]", std::string("GameType=") + (sl2 ? "sl2" : "sl1"),
                                          "MaxSystem=" + std::to_string(pick(0, 17)),
                                          "MaxMission=" + std::to_string(pick(0, 2))};
        if (!sl2 || chance(70))
            lines.push_back("MaxShipSlot=" + std::to_string(pick(0, 6)));
        if (chance(50))
            lines.push_back("MaxFlightPlan=" + std::to_string(pick(0, 5)));
        lines.push_back("MaxBriefing=" + std::to_string(pick(0, 2)));
        lines.push_back("MaxBriefingConversation=" + std::to_string(pick(0, 4)));
        return crlf(lines);
    }

    std::string projectText(const Limits& l, bool sl2) {
        std::vector<std::string> lines;
        // The last name is outside the listed games, and the whole Config section is left out 15
        // times in 100.
        const std::string games[] = {"sl1", "sl1vr", "sl1vr1", "sl1vr2", "sl2", "sl2iw1", "sl2iw2", "??"};
        if (chance(85)) {
            lines.push_back("[Config]");
            lines.push_back("Game = " + games[pick(0, 7)]);
        }
        std::vector<Section> sections;
        Section& system = sections.emplace_back(Section{"System", {}, {}});
        // System names run one past MaxSystem, so the file also holds a key beyond the limit.
        for (int n = 0; n <= l.MaxSystem + 1; ++n)
            add(system, std::to_string(n) + "=", plainText());
        // Missions also run to MaxSystem + 1, one system past what fillModel fills.
        for (int s = 0; s <= l.MaxSystem + 1; ++s)
            for (int m = 0; m <= l.MaxMission; ++m)
                sections.push_back(mission(s, m, l, sl2));
        // Briefing and campaign sections; the second family ignores them.
        for (int s = 0; s <= l.MaxSystem; ++s)
            for (int m = 0; m <= l.MaxMission; ++m)
                for (int c = 0; c <= l.MaxBriefing; ++c)
                    if (chance(15))
                        sections.push_back(conversation(s, m, c, l));
        // Campaign sections start at system 1, as the campaign loop in fillModel does.
        for (int s = 1; s <= l.MaxSystem; ++s)
            if (chance(50))
                sections.push_back(campaignSystem(s, l));

        // A section split in two: the reader merges them. The ignored duplicates
        // go after the keys they repeat.
        std::vector<Section> tails;
        for (Section& sec : sections) {
            // Only a section with more than two lines can split, one time in ten. Its second half
            // moves to a tail with the name in lower case, so merging has to match names
            // regardless of case; 5 lines leave 2 here and move 3.
            if (sec.lines.size() > 2 && chance(10)) {
                const auto half = sec.lines.begin() + static_cast<long>(sec.lines.size() / 2);
                tails.push_back(
                    Section{toLowerAscii(sec.name), {half, sec.lines.end()}, std::move(sec.duplicates)});
                // The moved lines and duplicates leave the original, so each key line appears once
                // in the output.
                sec.lines.erase(half, sec.lines.end());
                sec.duplicates.clear();
            }
        }
        // Every tail is written after all original sections, so the two halves of a split section
        // stand apart in the file.
        for (const auto* list : {&sections, &tails})
            for (const Section& sec : *list) {
                lines.push_back("[" + sec.name + "]");
                // A comment line sometimes follows the section header, before any key.
                if (chance(5))
                    lines.push_back("; a comment");
                lines.insert(lines.end(), sec.lines.begin(), sec.lines.end());
                lines.insert(lines.end(), sec.duplicates.begin(), sec.duplicates.end());
            }
        return crlf(lines);
    }

    // ---- models whose every value survives a save

    void fillModel(Project& p) {
        // Only indices within the project's limits are set; everything else keeps what the load
        // gave it.
        const Limits& l = p.limits();
        const bool sl2 = p.family() == GameFamily::Sl2;
        Module& module = *p.module;
        // Names are set only for systems 0 to 15, even when MaxSystem is larger; later names stay
        // as loaded.
        for (int s = 0; s <= std::min(l.MaxSystem, 15); ++s)
            module.Systems[static_cast<size_t>(s)].Header.Name = paddedText();
        for (int s = 0; s <= l.MaxSystem; ++s)
            for (int m = 0; m <= l.MaxMission; ++m)
                fillMission(module.mission(s, m), l, sl2);
        // A second-family project stops here, leaving its campaign and briefing as loaded.
        if (sl2)
            return;
        for (int s = 1; s <= l.MaxSystem; ++s) {
            SeriesBranch& b = p.campaign->system(s).Branch;
            // Each branch field gets its own draw through an address list, so a new field needs
            // its address added here to be covered.
            for (int32_t* v : {&b.Wingman, &b.Cutscene, &b.MissionsActive, &b.SuccessScore, &b.SuccessSeries,
                               &b.SuccessShip, &b.FailureSeries, &b.FailureShip})
                *v = number();
            for (int m = 0; m <= l.MaxMission; ++m) {
                CampaignMission& c = p.campaign->mission(s, m);
                c.LeftSeat = number();
                c.RightSeat = number();
                c.Image = number();
                c.Rotation = vec();
                c.Medal = number();
                c.MedalScore = number();
                for (int32_t& score : c.FlightPathScoring)
                    score = number();
            }
        }
        for (int s = 0; s <= l.MaxSystem; ++s)
            for (int m = 0; m <= l.MaxMission; ++m)
                for (int c = 0; c <= l.MaxBriefing; ++c) {
                    ConversionBlock& block = p.briefing->conversation(s, m, c);
                    // A block is active 40 times in 100, and its lines are filled only while it is
                    // active; an inactive line keeps its earlier values.
                    block.Active = chance(40);
                    for (int k = 0; block.Active && k <= l.MaxBriefingConversation; ++k) {
                        DialogLine& d = block.Lines[static_cast<size_t>(k)];
                        d.Active = chance(60);
                        if (!d.Active)
                            continue;
                        d.Background = number();
                        d.Foreground = number();
                        d.TextColor = number();
                        d.Delay = number();
                        // Dialog texts use single blanks and may come out empty, because words can
                        // draw zero words.
                        d.Commands = words(kDialogWords, 2, false);
                        d.Text = words(kDialogWords, 5, false);
                        d.LipSyncText = words(kDialogWords, 3, false);
                        d.FacialExpressions = words(kDialogWords, 1, false);
                    }
                }
    }

private:
    // One section held before it is written: its name, its key lines in order, and duplicate lines
    // that go after them.
    struct Section {
        std::string name;
        std::vector<std::string> lines;
        std::vector<std::string> duplicates; // of keys in lines, with values that would not load
    };

    // Texts a project file holds as they stand: the placeholder in every case,
    // apostrophes, the bar escape, paired double quotes, brackets, Polish letters.
    inline static const std::vector<std::string> kFileWords = {"Alpha",
                                                               "Nav",
                                                               "empty",
                                                               "Empty",
                                                               "EMPTY",
                                                               "it's",
                                                               "'",
                                                               "\xC5\x81\xC3\xB3"
                                                               "d\xC5\xBA",
                                                               "x-7",
                                                               "&#124;",
                                                               "\"quoted\"",
                                                               "[b]",
                                                               "ZNACZEK",
                                                               "a,b",
                                                               "S\xC4\x99p"};
    // Plain values (system and wing names) hold a bar and a lone double quote too.
    inline static const std::vector<std::string> kPlainWords = {
        "Alpha", "empty", "Empty", "it's", "'", "\"", "|", "a|b", "\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87",
        "[b]",   "x-7"};
    // Texts that come back exactly.
    inline static const std::vector<std::string> kExactWords = {"Alpha",
                                                                "Nav",
                                                                "Empty",
                                                                "EMPTY",
                                                                "it's",
                                                                "'",
                                                                "\xC5\x81\xC3\xB3"
                                                                "d\xC5\xBA",
                                                                "S\xC4\x99p",
                                                                "x-7",
                                                                "a,b",
                                                                "50%"};
    // Dialog words include the token "$NEW_LINE", drawn as an ordinary word.
    inline static const std::vector<std::string> kDialogWords = {"Report",
                                                                 "now",
                                                                 "\xC5\x81\xC3\xB3"
                                                                 "d\xC5\xBA",
                                                                 "it's",
                                                                 "$NEW_LINE",
                                                                 "Empty"};

    // A record text as the editor writes it: the placeholder for no text.
    std::string fileText() {
        // A leading blank is added 10 times in 100, and a trailing blank and tab 10 times in 100.
        // " " plus zero words is all blank, so it becomes "empty".
        std::string t = (chance(10) ? " " : "") + words(kFileWords, 4, true) + (chance(10) ? " \t" : "");
        return isAllBlank(t) ? "empty" : t;
    }
    // Plain values glue their words, so doubled blanks and words without blanks between them both
    // occur.
    std::string plainText() { return words(kPlainWords, 4, true); }
    std::string exactText() { return words(kExactWords, 4, false); }
    // Blanks at either end, now and then a line break inside: what a save keeps
    // of them depends on where the text stands in its line.
    std::string paddedText() {
        // Two of the six ends are empty, so a third of the texts get nothing at a given end; the
        // others mix spaces and tabs.
        static const std::string ends[] = {"", "", " ", "  ", "\t", " \t "};
        std::string t = exactText();
        // Five times in 100 a CRLF joins a second text, and keptText later turns both characters
        // into blanks.
        if (chance(5))
            t += "\r\n" + exactText();
        // The ends are drawn separately, for example "  " + "Nav" + "\t".
        return ends[pick(0, 5)] + t + ends[pick(0, 5)];
    }

    // One or two leading blanks are added 15 times in 100, as in "  -5"; NumbersInPlace shows
    // blanks before a number read fine.
    std::string num() { return std::string(chance(15) ? pick(1, 2) : 0, ' ') + std::to_string(number()); }
    // nums(3) joins three numbers with commas, for example "4,  -5,60"; the setting lines pass "|"
    // instead.
    std::string nums(int n, const char* sep = ",") {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += (i ? sep : "") + num();
        return out;
    }
    // The reader drops every bracket, wherever it stands.
    std::string bracketed(const std::string& s) { return chance(80) ? "[" + s + "]" : s; }

    // One key in ten is written in lower case.
    std::string key(const std::string& k) { return chance(10) ? toLowerAscii(k) : k; }

    // A key line; sometimes missing, sometimes repeated later with a value the reader ignores.
    void add(Section& sec, const std::string& k, const std::string& value) {
        // 12 in 100 key lines are left out entirely.
        if (chance(12))
            return;
        sec.lines.push_back(key(k) + value);
        // 8 in 100 written keys get a duplicate with the key in its given case; for "Carrier ="
        // the duplicate line is "Carrier =not|a|valid|value".
        if (chance(8))
            sec.duplicates.push_back(k + "not|a|valid|value");
    }

    // First-family order is name, wave, centre, radius, the bracketed trigger pairs, two ship
    // indexes and ten ships, as in "Nav|3|1,2,3|40|[1,2|3,4|5,6|7,8]|[9,10]|[...]". The second
    // family adds two numbers after the radius.
    std::string sphereLine(bool sl2) {
        std::string line = fileText() + "|" + num() + "|" + nums(3) + "|" + num() + "|";
        if (sl2)
            line += num() + "|" + num() + "|";
        std::string triggers;
        for (int t = 0; t < 4; ++t)
            triggers += (t ? "|" : "") + num() + "," + num();
        line += bracketed(triggers);
        // The second family writes eight unknowns and three each of ship indexes, classes and
        // types, each group bracketed or not on its own draw.
        if (sl2)
            line += "|" + bracketed(nums(8)) + "|" + bracketed(nums(3)) + "|" + bracketed(nums(3)) + "|" +
                    bracketed(nums(3));
        else
            line += "|" + bracketed(nums(2));
        line += "|" + bracketed(nums(10));
        // One line in ten ends with two extra fields, which the reader ignores, as
        // ErrorsCarryTheirMessageText checks.
        return chance(10) ? line + "|" + num() + "|extra" : line;
    }

    // A first-family ship line has 6 + 2 + 10 = 18 fields, the count the reader's error message
    // expects. A second-family line has the name, 8 numbers, two vectors and 9 numbers, 20 in all.
    std::string shipLine(bool sl2) {
        std::vector<std::string> f;
        if (sl2)
            f.push_back(fileText());
        for (int i = 0; i < (sl2 ? 8 : 6); ++i)
            f.push_back(num());
        f.push_back(nums(3));
        f.push_back(nums(3));
        for (int i = 0; i < (sl2 ? 9 : 10); ++i)
            f.push_back(num());
        std::string line;
        for (const std::string& field : f)
            line += (line.empty() ? "" : "|") + field;
        // One line in ten gets one extra trailing field.
        return chance(10) ? line + "|" + num() : line;
    }

    std::string mapLine() {
        // The words mix cases, add a leading blank and include "yes". TextFieldRules shows any
        // case of "true" with a leading blank reads as on, and "yes" as off.
        const char* enabled[] = {"True", "False", "TRUE", " true", "yes", "false"};
        return num() + "|" + nums(3) + "|" + bracketed(nums(3)) + "|" + fileText() + "|" +
               enabled[pick(0, 5)];
    }

    Section mission(int s, int m, const Limits& l, bool sl2) {
        Section sec{"S" + std::to_string(s) + "M" + std::to_string(m), {}, {}};
        // Each of these six keys gets the word "north" instead of a number one time in ten.
        for (const char* k :
             {"InitialSphere =", "Carrier =", "YourShip =", "Unknown =", "TakeoffShip =", "LandingShip ="})
            add(sec, k, chance(10) ? "north" : num());
        add(sec, "Convoy =", bracketed(nums(8)));
        add(sec, "WingName =", plainText());
        // Sphere, Ship and FlightPlan keys each run one past their maximum, like the systems.
        for (int n = 0; n <= l.MaxWeypoint + 1; ++n)
            add(sec, "Sphere" + std::to_string(n) + "=", sphereLine(sl2));
        for (int k = 0; k <= l.MaxShipSlot + 1; ++k)
            add(sec, "Ship" + std::to_string(k) + "=", shipLine(sl2));
        for (int e = 0; e <= l.MaxFlightPlan + 1; ++e)
            add(sec, "FlightPlan" + std::to_string(e) + "=", num() + "|" + num() + "|" + fileText());
        // Map keys are written only for the second family, kMapEntryCount of them.
        for (int q = 0; sl2 && q < kMapEntryCount; ++q)
            add(sec, "Map" + std::to_string(q) + "=", mapLine());
        // Shuffling with the shared engine varies the key order while keeping it reproducible for
        // a seed, so reading cannot rely on key order.
        std::shuffle(sec.lines.begin(), sec.lines.end(), rng_);
        return sec;
    }

    std::string dialogField() {
        const std::string w = words(kDialogWords, 3, false);
        // An empty draw becomes "DELTAG", so no dialog field is written empty.
        return w.empty() ? "DELTAG" : w;
    }

    Section conversation(int s, int m, int c, const Limits& l) {
        // Named like "S2M0 CONVERSATION 1" for system 2, mission 0, conversation 1.
        Section sec{
            "S" + std::to_string(s) + "M" + std::to_string(m) + " CONVERSATION " + std::to_string(c), {}, {}};
        for (int k = 0; k <= l.MaxBriefingConversation; ++k) {
            // The key text ends in "= ", so every value follows a blank.
            add(sec, "Setting" + std::to_string(k) + "= ", nums(4, "|"));
            add(sec, "Dialog" + std::to_string(k) + "= ",
                dialogField() + "|" + dialogField() + "|" + dialogField() + "|" + dialogField());
        }
        return sec;
    }

    Section campaignSystem(int s, const Limits& l) {
        // Named like "S3" for system 3, with eight bar-joined settings and three lines for each
        // mission.
        Section sec{"S" + std::to_string(s), {}, {}};
        add(sec, "Setting = ", nums(8, "|"));
        for (int m = 0; m <= l.MaxMission; ++m) {
            const std::string i = std::to_string(m);
            add(sec, "MImage" + i + " = ", num() + "|" + nums(3));
            add(sec, "M" + i + " = ", nums(2, "|"));
            // An MM line holds two numbers and then sixteen comma-joined ones.
            add(sec, "MM" + i + " = ", num() + "|" + num() + "|" + nums(16));
        }
        return sec;
    }

    Vec3 vec() { return {number(), number(), number()}; }

    // Only the first count entries are drawn; later entries keep their values, so
    // fill(nav.ShipIndexes, 2) leaves the third index as it was.
    template <size_t N> void fill(std::array<int32_t, N>& values, size_t count = N) {
        for (size_t i = 0; i < count; ++i)
            values[i] = number();
    }

    void fillMission(Mission& mission, const Limits& l, bool sl2) {
        MissionInfoItem& info = mission.Info;
        info.InitialSphere = number();
        info.Carrier = number();
        info.YourShip = number();
        info.Unknown = number();
        fill(info.Convoy);
        info.WingName = paddedText();
        if (sl2) { // the first family's file has no such lines
            info.TakeoffShip = number();
            info.LandingShip = number();
        }
        for (int n = 0; n <= l.MaxWeypoint; ++n) {
            MissionSphereItem& nav = mission.Spheres[static_cast<size_t>(n)];
            nav.Name = paddedText();
            nav.Wave = number();
            nav.Center = vec();
            nav.Radius = number();
            for (TriggerPair& t : nav.Triggers)
                t = {number(), number()};
            // The first family keeps two ship indexes and the second three, matching "[ 4,-1]"
            // against "[14,15,16]" in RecordFormsTest.
            fill(nav.ShipIndexes, sl2 ? 3 : 2);
            fill(nav.Ships);
            if (sl2) {
                nav.Unknown1 = number();
                nav.Unknown2 = number();
                fill(nav.Unknowns);
                fill(nav.ShipClasses);
                fill(nav.ShipTypes);
            }
        }
        for (int k = 0; k <= l.MaxShipSlot; ++k) {
            MissionShipItem& ship = mission.Ships[static_cast<size_t>(k)];
            // The fourteen fields both families write are filled through one address list.
            for (int32_t* v :
                 {&ship.ShipIndex, &ship.Side, &ship.FlightLeader, &ship.Unknown1, &ship.MissionType,
                  &ship.Sphere, &ship.FormationSlot, &ship.SpeedSize, &ship.Unknown3, &ship.PilotLevel,
                  &ship.Status, &ship.WingLeader, &ship.Formation, &ship.Target})
                *v = number();
            ship.Position = vec();
            ship.Orientation = vec();
            // The name and these three fields are set only for the second family, and Unknown4 and
            // Unknown5 only for the first, matching what each family's ship line holds.
            if (sl2) {
                ship.Name = paddedText();
                ship.AlternateShip = number();
                ship.ShipType = number();
                ship.Character = number();
            } else {
                ship.Unknown4 = number();
                ship.Unknown5 = number();
            }
        }
        // Each flight plan entry gets a padded text and two numbers.
        for (int e = 0; e <= l.MaxFlightPlan; ++e)
            mission.FlightPath[static_cast<size_t>(e)] = {paddedText(), number(), number()};
        // Each map entry gets a number, two vectors, a label, and enabled half the time.
        for (int q = 0; sl2 && q < kMapEntryCount; ++q)
            mission.Map[static_cast<size_t>(q)] = {
                number(), vec(), {number(), number(), number()}, paddedText(), chance(50)};
    }

    // Seeded once in the constructor and drawn in call order, so a change in call order changes
    // every later value for that seed.
    std::mt19937 rng_;
};

// A text as a save keeps it: line breaks become blanks; the INI value trim
// takes the leading blanks of a line's first field, the trailing blanks of its
// last, and both ends of a whole value; a text of blanks only is written as the
// placeholder, which reads back as `blank`.
inline std::string keptText(std::string_view text, bool leading, bool trailing, std::string_view blank = "") {
    std::string t(text);
    std::replace(t.begin(), t.end(), '\r', ' ');
    std::replace(t.begin(), t.end(), '\n', ' ');
    // "\r\n" becomes "  ", which is all blank and returns blank. Any other text has a non-blank
    // character that stops both trim loops inside the string.
    if (isAllBlank(t))
        return std::string(blank);
    size_t begin = 0, end = t.size();
    // keptText(" \tA ", true, false) drops the leading two and gives "A ".
    while (leading && isBlank(t[begin]))
        ++begin;
    while (trailing && isBlank(t[end - 1]))
        --end;
    return t.substr(begin, end - begin);
}

// The module a save of this project reads back as, from the texts' places in their lines.
inline std::unique_ptr<Module> afterSave(const Project& p) {
    // Works on a copy, so the project passed in is left unchanged.
    auto module = std::make_unique<Module>(*p.module);
    const Limits& l = p.limits();
    for (int s = 0; s <= l.MaxSystem; ++s) {
        std::string& name = module->Systems[static_cast<size_t>(s)].Header.Name;
        // System names and wing names are whole values, so both ends are trimmed.
        name = keptText(name, true, true);
        for (int m = 0; m <= l.MaxMission; ++m) {
            Mission& mission = module->mission(s, m);
            mission.Info.WingName = keptText(mission.Info.WingName, true, true);
            for (int n = 0; n <= l.MaxWeypoint; ++n) {
                std::string& nav = mission.Spheres[static_cast<size_t>(n)].Name;
                // A nav name is the first field of its line, so only its leading blanks go.
                nav = keptText(nav, true, false);
            }
            for (int e = 0; e <= l.MaxFlightPlan; ++e) {
                std::string& text = mission.FlightPath[static_cast<size_t>(e)].Text;
                // A flight-plan text is the last field, so only its trailing blanks go.
                text = keptText(text, false, true);
            }
            // Only second-family lines hold ship names and map labels, so first-family ones are
            // left as they are.
            if (p.family() != GameFamily::Sl2)
                continue;
            for (int k = 0; k <= l.MaxShipSlot; ++k) {
                std::string& ship = mission.Ships[static_cast<size_t>(k)].Name;
                // An all-blank ship name comes back as " ", just as TextFieldRules reads "Xempty"
                // as "X ".
                ship = keptText(ship, true, false, " ");
            }
            // Map labels sit in the middle of their line, so they keep both ends; this loop covers
            // every map entry, not a count from the limits.
            for (MissionMapItem& q : mission.Map)
                q.Label = keptText(q.Label, false, false);
        }
    }
    return module;
}

// Where two modules first differ, to make a failure readable.
inline std::string moduleDifference(const Module& a, const Module& b) {
    // Scans full capacity rather than the limits, so changes past the limits are reported too. It
    // returns the first place found, such as "S0M1 Ship3", or "" when the compared parts match.
    for (int s = 0; s < kSystemCapacity; ++s) {
        if (a.Systems[static_cast<size_t>(s)].Header != b.Systems[static_cast<size_t>(s)].Header)
            return "name of system " + std::to_string(s);
        for (int m = 0; m < kMissionCapacity; ++m) {
            const Mission& x = a.mission(s, m);
            const Mission& y = b.mission(s, m);
            const std::string where = "S" + std::to_string(s) + "M" + std::to_string(m);
            if (x.Info != y.Info)
                return where + " mission info";
            for (size_t i = 0; i < x.Spheres.size(); ++i)
                if (x.Spheres[i] != y.Spheres[i])
                    return where + " Sphere" + std::to_string(i);
            for (size_t i = 0; i < x.Ships.size(); ++i)
                if (x.Ships[i] != y.Ships[i])
                    return where + " Ship" + std::to_string(i);
            for (size_t i = 0; i < x.FlightPath.size(); ++i)
                if (x.FlightPath[i] != y.FlightPath[i])
                    return where + " FlightPlan" + std::to_string(i);
            if (x.Map != y.Map)
                return where + " map";
        }
    }
    return "";
}

} // namespace projecttest
