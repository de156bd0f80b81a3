#pragma once

#include <string>
#include <vector>

namespace sl {

// One picture of a scene preview: a path relative to the program directory
// (separated by "\", as the profile writes them) and where its top-left corner goes.
struct PreviewPicture {
    std::string path;
    int x = 0;
    int y = 0;
    bool operator==(const PreviewPicture&) const = default;
};

struct PreviewScene {
    std::vector<PreviewPicture> pictures; // drawn in this order
    bool navigationMap = false;           // the briefing's navigation map scene
};

// What the briefing tab draws for a dialog line: system s, conversation c (for
// system 0 the conversation block), background B and foreground F, the
// system's campaign wingman and the project's game table entry.
PreviewScene briefingPreview(const std::string& imageDir, int system, int conversation, int background,
                             int foreground, int wingman, int gameIndex);

} // namespace sl
