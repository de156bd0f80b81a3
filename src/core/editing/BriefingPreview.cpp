/*
 * Builds the ordered list of pictures the briefing tab draws for one dialog line. briefingPreview
 * picks a scene function by system and conversation, and each function appends pictures through
 * Scene, which turns talking, bar and block numbers into paths under the image directory. Pictures
 * are drawn in the order they are added, so later calls land on top of earlier ones.
 */
#include "core/editing/BriefingPreview.h"

namespace sl {

namespace {

// Collects pictures into scene; every path starts with the image directory, and raw adds no
// separator of its own.
class Scene {
public:
    explicit Scene(const std::string& imageDir) : dir_(imageDir) {}
    void talking(int n, int x = 0, int y = 0) {
        add(dir_ + "\\talking\\" + std::to_string(n) + ".png", x, y);
    }
    void bar(int n) { add(dir_ + "\\bar\\" + std::to_string(n) + ".png", 0, 0); }
    // "Block006-Image000" and the like.
    void block(int block, int image, int x = 0, int y = 0) {
        // Three-digit fields keep the name well inside the buffer; block 6, image 2 gives
        // "Block006-Image002".
        char name[40];
        std::snprintf(name, sizeof name, "Block%03d-Image%03d", block, image);
        add(dir_ + "\\briefing\\BRIEFING.VGA-" + name + ".png", x, y);
    }
    void raw(const std::string& relative, int x = 0, int y = 0) { add(dir_ + relative, x, y); }
    // Drops every picture added so far, including the background briefing drew for b 0 or 1.
    void clear() { scene.pictures.clear(); }
    PreviewScene scene;

private:
    void add(std::string path, int x, int y) { scene.pictures.push_back({std::move(path), x, y}); }
    std::string dir_;
};

// A background b of 10 or 11 picks the first picture, and a foreground f of 10 or 11 adds a
// composed set whose wingman picture depends on wingman. Wingman values outside 0 to 7 add none.
// The talking picture of f is added last in every case, so it lies on top.
void debriefing(Scene& s, int b, int f, int wingman, int gameIndex) {
    if (b == 10)
        s.block(6, 0);
    else if (b == 11)
        s.block(6, 1);
    if (f == 10 || f == 11) {
        s.block(6, 2);
        s.block(6, 5, 0, 75);
        s.block(6, 8, 200, 35);
        s.block(6, 7, 88, 8);
        s.block(6, 6, 12, 34);
        switch (wingman) {
        case 0:
            s.block(6, 9, 28, 8);
            break;
        case 1:
            s.block(6, 10, 28, 8);
            break;
        case 2:
            // Wingman 2 uses the same image as wingman 6 when the game table entry is 2, and image
            // 16 at a different offset otherwise.
            if (gameIndex == 2)
                s.block(6, 15, 28, 11);
            else
                s.block(6, 16, 28, 8);
            break;
        case 3:
            s.block(6, 11, 28, 11);
            break;
        case 4:
            s.block(6, 13, 28, 11);
            break;
        case 5:
            s.block(6, 14, 28, 11);
            break;
        case 6:
            s.block(6, 15, 28, 11);
            break;
        case 7:
            s.block(6, 12, 28, 11);
            break;
        default:
            break;
        }
    }
    s.talking(f);
}

// b 0 or 1 picks the background and f picks a layout; the talking picture of f closes every
// layout, the navigation map included.
void briefing(Scene& s, int b, int f) {
    if (b == 0)
        s.block(0, 4);
    else if (b == 1)
        s.block(0, 5);
    switch (f) {
    case 0:
    case 1:
        s.block(0, 0);
        if (f == 1)
            s.block(1, 0, 236, 45);
        else
            s.block(1, 10, 228, 45);
        s.block(5, 0, 38, 65);
        s.block(5, 4, 227, 65);
        for (int x : {15, 109, 203})
            s.block(4, 0, x, 95);
        s.block(5, 2, 130, 65);
        break;
    case 2:
        s.block(0, 1, -97, 0);
        s.block(0, 2, 223, 0);
        s.block(2, 0, 188, 20);
        s.block(0, 3, 208, 105);
        break;
    case 3:
        s.block(0, 1, -57, 0);
        s.block(0, 2, 263, 0);
        s.block(2, 15, 210, 20);
        s.block(0, 3, 270, 105);
        break;
    case 4:
        // The map background replaces everything drawn so far, but the talking picture for f 4 is
        // still appended after it.
        s.clear();
        s.raw("\\COCKPIT\\COCKPIT.VGA-Block002NavigationBackground-Image000.png");
        s.scene.navigationMap = true;
        break;
    case 5:
        s.block(0, 0);
        s.block(1, 0, 236, 45);
        s.block(5, 0, 32, 15);
        s.block(5, 4, 220, 15);
        for (int x : {15, 109, 203})
            s.block(4, 11, x, 43);
        s.block(5, 2, 130, 15);
        break;
    default:
        break;
    }
    s.talking(f);
}

// The talking picture comes first here, so the blocks added after it are drawn over it.
void funeral(Scene& s, int b, int f) {
    s.talking(f);
    if (f >= 20 && f <= 32)
        s.block(9, 10);
    // b 6 adds its picture only for f 20 to 32, on top of the one those values already got above.
    if (b == 5 && f == 17) {
        s.block(9, 0);
        s.block(9, 1);
        s.block(9, 2);
        s.block(9, 8, 170, 67);
        s.block(9, 6, 170, 0);
        s.block(9, 7, 30, 0);
    } else if (b == 6 && f >= 20 && f <= 32) {
        s.block(9, 11);
    }
}

void office(Scene& s, int b, int f) {
    if (b == 9)
        s.block(7, 2);
    else if (b == 8)
        s.block(7, 1);
    s.talking(f);
    if (b == 7 && f == 9) {
        s.block(7, 0);
        return;
    }
    if (f >= 12 && f <= 15) {
        s.block(7, 3);
        s.block(7, f - 8); // 12 -> 4, 13 -> 5, 14 -> 6, 15 -> 7
    }
}

// f 16, 6, 7 and 8 choose layouts, and two b and f pairs add a fixed talking picture and one more
// picture; the talking picture of f itself is never added here.
void ceremony(Scene& s, int b, int f) {
    switch (f) {
    case 16:
        s.block(8, 41);
        s.block(8, 43, -20, 0);
        s.block(8, 44, 199, 0);
        break;
    case 6:
        s.block(10, 0);
        s.block(8, 0);
        break;
    case 7:
        s.block(10, 1);
        s.block(8, 11);
        s.block(8, 12, 35, 54);
        break;
    case 8:
        s.block(10, 0);
        s.block(8, 0);
        s.block(8, 40);
        break;
    default:
        break;
    }
    if (b == 12 && f == 84) {
        s.block(10, 0);
        s.talking(20);
        s.raw("\\talking\\TALKING.VGA-Block011-Image000.png");
    } else if (b == 13 && f == 93) {
        s.block(10, 1);
        s.talking(29);
        s.raw("\\talking\\TALKING.VGA-Block011-Image001.png");
    }
}

} // namespace

// For systems 1 and up, conversation 0 is a briefing, 1 a debriefing, and 2 to 4 a bar picture
// under the talking picture. For system 0, c names the conversation block. Negative systems and
// any other c return an empty scene.
PreviewScene briefingPreview(const std::string& imageDir, int system, int c, int b, int f, int wingman,
                             int gameIndex) {
    Scene s(imageDir);
    if (system >= 1) {
        if (c >= 2 && c <= 4) {
            s.bar(b);
            s.talking(f);
        } else if (c == 1) {
            debriefing(s, b, f, wingman, gameIndex);
        } else if (c == 0) {
            briefing(s, b, f);
        }
    } else if (system == 0) {
        switch (c) {
        case 0:
            funeral(s, b, f);
            break;
        case 1:
            office(s, b, f);
            break;
        case 2:
            ceremony(s, b, f);
            break;
        default:
            break;
        }
    }
    return s.scene;
}

} // namespace sl
