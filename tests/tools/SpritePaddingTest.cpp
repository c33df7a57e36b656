// Every pattern of every PNG sheet of the built game folder keeps a fully transparent 1-px border.
// Whatever a painter draws up to the pattern's edge is cut there: a glow ends in a straight box, an
// outline loses its outer half, a flame or a frond is sliced off. The border also keeps smooth
// (bilinear) drawing, as the game does for rotated and scaled sprites, from sampling the next
// pattern's pixels. JPEGs are full-screen opaque backgrounds and are not sprite sheets.
//
// The few pictures that must reach their edges are listed below with the edges they may touch and
// why; an exception that is no longer needed fails too, so the list stays short and true.

#include <gtest/gtest.h>

#include "ImageManifest.h"
#include "TestGameDir.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/ImageDecoder.h"

namespace {

// Sides of a pattern, as letters: L(eft), T(op), R(ight), B(ottom).
const std::string AllSides = "LTRB";

struct TPaddingException {
    const char* Name;
    const char* Sides; // the sides its patterns may touch
};

const TPaddingException PaddingExceptions[] = {
    // Pieces laid edge to edge: the fruit gather panel's slots (which also hang from the screen's
    // top edge), the three flower planters (the left one fills its whole width, up to the next).
    {"FruitPanel", "LTR"},
    {"FlowerRoot", "LR"},
    // Fills revealed through a clip rectangle by a meter's current value, their cut edge being the
    // meter's level: the loading bar, the volume bar, the timer and progress tubes, the shuffle
    // liquid. Their frames (drawn over them) hide the other edges.
    {"LoadingBarFill", "LTRB"},
    {"VolumeFill", "LTRB"},
    {"TubeTimerEnergy", "LTRB"},
    {"TubeTimerMask", "LTRB"},
    {"ProgressTubeEnergy", "LTRB"},
    {"ShuffleButtonLiquid", "LTRB"},
    {"QuenProgressTubeFill", "LTRB"},
    // The black darkening, stretched over the whole screen.
    {"BlackRect", "LTRB"},
    // Panels flush with the screen's edges: only the sides on the screen's border may touch.
    {"LeftPanel", "LTB"},       // the round's side panel at (0, 0), full height
    {"WelcomePanel", "LT"},     // the menu's top-left corner
    {"MenuPanel", "RB"},        // the menu's posts, down to the screen's bottom right
    {"MenuPanel_Top", "T"},     // the title board hanging from the top
    {"MoneyPanel", "TR"},       // at (643, 0), to the top-right corner
    {"ProgressTubeBG", "T"},    // the progress tube's holder, hanging from the top
    {"CornerLeftPanel", "LB"},  // the map's bottom-left corner
    {"CornerRightPanel", "RB"}, // the map's bottom-right corner
    {"IslandLogo", "LT"},       // the level selection's top-left panel
    {"QuenShortcutPanel", "B"}, // the level selection's bottom edge
};

struct TTouchedPattern {
    int Pattern = 0;
    std::string Sides; // touched sides, in AllSides order
    int Pixels = 0;    // non-transparent border pixels
    int MaxAlpha = 0;
};

// The patterns of a cols x rows sheet that have a non-transparent pixel on their border.
std::vector<TTouchedPattern> TouchedPatterns(const TPixelImage& image, int cols, int rows) {
    std::vector<TTouchedPattern> out;
    if (cols <= 0 || rows <= 0) return out;
    const int pw = image.Width / cols, ph = image.Height / rows;
    if (pw <= 0 || ph <= 0) return out;
    auto alpha = [&](int x, int y) { return int(image.Pixels[size_t(y) * image.Width + x] >> 24); };
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const int x0 = col * pw, y0 = row * ph, x1 = x0 + pw - 1, y1 = y0 + ph - 1;
            TTouchedPattern t;
            t.Pattern = row * cols + col;
            bool side[4] = {false, false, false, false};
            // Each border pixel is counted once; a corner marks both its sides.
            for (int y = y0; y <= y1; ++y) {
                const bool edgeRow = y == y0 || y == y1;
                const int step = edgeRow ? 1 : std::max(1, x1 - x0);
                for (int x = x0; x <= x1; x += step) {
                    const int a = alpha(x, y);
                    if (a == 0) continue;
                    ++t.Pixels;
                    t.MaxAlpha = std::max(t.MaxAlpha, a);
                    side[0] |= x == x0;
                    side[1] |= y == y0;
                    side[2] |= x == x1;
                    side[3] |= y == y1;
                }
            }
            for (int s = 0; s < 4; ++s)
                if (side[s]) t.Sides += AllSides[s];
            if (t.Pixels > 0) out.push_back(t);
        }
    return out;
}

std::string Without(const std::string& sides, const std::string& allowed) {
    std::string out;
    for (char c : sides)
        if (allowed.find(c) == std::string::npos) out += c;
    return out;
}

TPixelImage Blank(int w, int h) {
    TPixelImage image;
    image.Width = w;
    image.Height = h;
    image.Pixels.assign(size_t(w) * h, 0u);
    return image;
}

void Put(TPixelImage& image, int x, int y, uint32_t alpha) {
    image.Pixels[size_t(y) * image.Width + x] = (alpha << 24) | 0x00FFFFFFu;
}

} // namespace

TEST(SpritePadding, FindsTheSidesEachPatternTouches) {
    // A 3 x 2 sheet of 4 x 4 patterns.
    TPixelImage sheet = Blank(12, 8);
    Put(sheet, 1, 1, 255); // pattern 0: inside only
    Put(sheet, 7, 2, 3);   // pattern 1: a faint right edge
    Put(sheet, 8, 0, 200); // pattern 2: its top-left corner
    Put(sheet, 2, 7, 90);  // pattern 3: bottom
    Put(sheet, 1, 4, 40);  // pattern 3: top as well
    // pattern 4 untouched; pattern 5 fully opaque
    for (int y = 4; y < 8; ++y)
        for (int x = 8; x < 12; ++x) Put(sheet, x, y, 255);
    std::vector<TTouchedPattern> touched = TouchedPatterns(sheet, 3, 2);
    ASSERT_EQ(touched.size(), 4u);
    EXPECT_EQ(touched[0].Pattern, 1);
    EXPECT_EQ(touched[0].Sides, "R");
    EXPECT_EQ(touched[0].MaxAlpha, 3);
    EXPECT_EQ(touched[1].Pattern, 2);
    EXPECT_EQ(touched[1].Sides, "LT");
    EXPECT_EQ(touched[1].Pixels, 1);
    EXPECT_EQ(touched[2].Pattern, 3);
    EXPECT_EQ(touched[2].Sides, "TB");
    EXPECT_EQ(touched[2].Pixels, 2);
    EXPECT_EQ(touched[3].Pattern, 5);
    EXPECT_EQ(touched[3].Sides, "LTRB");
    EXPECT_EQ(touched[3].Pixels, 12);
    EXPECT_EQ(Without("LTRB", "TB"), "LR");
}

TEST(SpritePadding, EveryPatternKeepsATransparentBorder) {
    TImageManifest manifest;
    std::vector<std::string> errors;
    ASSERT_TRUE(LoadImageManifest(QM_IMAGE_MANIFEST, manifest, errors)) << errors.front();
    const std::filesystem::path game = TestGameDir();
    if (!std::filesystem::exists(game / "Images"))
        GTEST_SKIP() << "no Images folder in " << game.string() << ": the pictures were not generated";

    std::map<std::string, std::string> allowed;
    for (const TPaddingException& e : PaddingExceptions) allowed[e.Name] = e.Sides;
    std::set<std::string> listed;
    for (const TManifestImage& r : manifest.Images) {
        if (!r.Shipped() || r.Format != "png") continue;
        listed.insert(r.Name);
        const std::string file = (game / r.Folder / (r.Name + ".png")).string();
        TPixelImage image;
        std::string error;
        if (!DecodePictureFile(file, image, error)) {
            ADD_FAILURE() << file << ": " << error;
            continue;
        }
        const std::string& may = allowed[r.Name];
        std::string faults, sidesSeen;
        for (const TTouchedPattern& t : TouchedPatterns(image, r.Cols, r.Rows)) {
            for (char c : t.Sides)
                if (sidesSeen.find(c) == std::string::npos) sidesSeen += c;
            std::string wrong = Without(t.Sides, may);
            if (wrong.empty()) continue;
            faults += "\n  pattern " + std::to_string(t.Pattern) + ": " + wrong + " (" +
                      std::to_string(t.Pixels) + " border pixels, alpha up to " + std::to_string(t.MaxAlpha) +
                      ")";
        }
        EXPECT_TRUE(faults.empty()) << r.Name << " (" << r.Cols << "x" << r.Rows
                                    << ") draws on the border of its patterns:" << faults;
        std::string unused = Without(may, sidesSeen);
        EXPECT_TRUE(unused.empty()) << r.Name << " no longer touches side(s) " << unused
                                    << ": narrow or drop its padding exception";
    }
    for (const TPaddingException& e : PaddingExceptions)
        EXPECT_TRUE(listed.count(e.Name))
            << e.Name << " has a padding exception but is no PNG of the manifest";
}
