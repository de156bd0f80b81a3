/*
 * Turns one table of the executable settings into the lines the viewer lists. Text tables give
 * each present slot's text. Position tables give one line per stored position. Both give an empty
 * list for a table index outside 0..kTables-1.
 */
#include "core/editing/ExeViewerLines.h"

namespace sl {

namespace {

bool isTable(int table) {
    return table >= 0 && table < ExecutableSettings::kTables;
}

} // namespace

std::vector<std::string> textTableLines(const ExecutableSettings& exe, int table) {
    std::vector<std::string> lines;
    if (!isTable(table))
        return lines;
    const ExecutableSettings::TextTable& t = exe.TextTables[static_cast<size_t>(table)];
    // Present is read at the same index as Texts, so absent slots are skipped and the remaining
    // texts stay in key order.
    for (size_t k = 0; k < t.Texts.size(); ++k)
        if (t.Present[k])
            lines.push_back(t.Texts[k]);
    return lines;
}

std::vector<std::string> positionTableLines(const ExecutableSettings& exe, int table) {
    std::vector<std::string> lines;
    if (!isTable(table))
        return lines;
    const ExecutableSettings::PositionTable& t = exe.PositionTables[static_cast<size_t>(table)];
    if (!t.Present)
        return lines;
    for (size_t k = 0; k < t.Positions.size(); ++k) {
        const Vec3& p = t.Positions[k];
        // Slot numbers are one-based: position 0 prints as "Slot1".
        lines.push_back("Slot" + std::to_string(k + 1) + " = X:" + std::to_string(p.X) +
                        ",Y:" + std::to_string(p.Y) + ",Z:" + std::to_string(p.Z));
    }
    return lines;
}

} // namespace sl
