// The board reads in greyscale too: the three closed lockers and the six fruits of the built game
// folder differ in brightness, not only in hue, so a player who cannot tell red from green (or a
// grey screenshot) still sees which is which. Brightness is the mean Rec. 601 luma of a
// pattern's solid pixels (alpha of at least one half: the object, not its soft shadow).
//
// Lockers: at least 25 levels between any two colours; they share one shape, so brightness is
// what separates them once hue is gone. Fruits: at least 15 levels (about 6 % of the range)
// between any two; they differ by shape first, so brightness is a second cue, and 15 is five times
// the step at which two flat greys side by side can just be told apart, enough to survive each
// fruit's own shading from highlight to rim.

#include <gtest/gtest.h>

#include "TestGameDir.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/ImageDecoder.h"

namespace {

// Mean luma of the solid pixels of pattern `index` of a cols x rows sheet; -1 when it has none.
double MeanLuma(const TPixelImage& image, int cols, int rows, int index) {
    const int pw = image.Width / cols, ph = image.Height / rows;
    const int x0 = (index % cols) * pw, y0 = (index / cols) * ph;
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y0 + ph; ++y)
        for (int x = x0; x < x0 + pw; ++x) {
            const uint32_t p = image.Pixels[size_t(y) * image.Width + x];
            if ((p >> 24) < 128) continue;
            sum += 0.299 * ((p >> 16) & 255) + 0.587 * ((p >> 8) & 255) + 0.114 * (p & 255);
            ++n;
        }
    return n ? sum / n : -1;
}

struct TLumaCase {
    const char* Sheet;
    int Cols, Rows;
    std::vector<int> Patterns;
    std::vector<const char*> Names;
    double MinStep;
};

} // namespace

TEST(BoardBrightness, MeanLumaCountsSolidPixelsOnly) {
    TPixelImage sheet;
    sheet.Width = 4;
    sheet.Height = 2;
    // Two 2 x 2 patterns: the left one white and black, the right one grey beside a faint red
    // shadow that must not count.
    sheet.Pixels = {0xFFFFFFFFu, 0xFF000000u, 0x30FF0000u, 0xFF808080u,
                    0x00000000u, 0x00000000u, 0x00000000u, 0x00000000u};
    EXPECT_NEAR(MeanLuma(sheet, 2, 1, 0), 127.5, 0.01);
    EXPECT_NEAR(MeanLuma(sheet, 2, 1, 1), 128, 0.01);
    sheet.Pixels[3] = 0;
    EXPECT_EQ(MeanLuma(sheet, 2, 1, 1), -1);
}

TEST(BoardBrightness, LockersAndFruitsDifferInGrey) {
    const std::filesystem::path images = TestGameDir() / "Images";
    if (!std::filesystem::exists(images / "Lockers.png"))
        GTEST_SKIP() << "no generated pictures in " << images.string();
    const TLumaCase cases[] = {
        {"Lockers", 3, 3, {0, 1, 2}, {"ruby", "emerald", "royal blue"}, 25},
        {"FruitsInside",
         6,
         1,
         {0, 1, 2, 3, 4, 5},
         {"banana", "strawberry", "apple", "grape", "orange", "plum"},
         15},
    };
    for (const TLumaCase& c : cases) {
        SCOPED_TRACE(c.Sheet);
        TPixelImage image;
        std::string error;
        ASSERT_TRUE(DecodePictureFile((images / (std::string(c.Sheet) + ".png")).string(), image, error))
            << error;
        std::vector<double> luma;
        for (int p : c.Patterns) {
            luma.push_back(MeanLuma(image, c.Cols, c.Rows, p));
            EXPECT_GE(luma.back(), 0) << c.Names[luma.size() - 1] << " has no solid pixels";
        }
        for (size_t a = 0; a < luma.size(); ++a)
            for (size_t b = a + 1; b < luma.size(); ++b)
                EXPECT_GE(std::abs(luma[a] - luma[b]), c.MinStep)
                    << c.Names[a] << " (mean luma " << luma[a] << ") and " << c.Names[b] << " (" << luma[b]
                    << ") are too close in grey";
    }
}
