// Draws a known pattern through the screen onto the headless target and
// checks the picture pixel by pixel, through a PNG file as `shot` writes it.
#include "engine/VortanScreen.h"
#include "engine/platform/HeadlessWindow.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/SdlRenderDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {
void Rect(TVertex v[4], float l, float t, float r, float b, uint32_t c0, uint32_t c1, uint32_t c2,
          uint32_t c3) {
    const float xs[4] = {l, r, r, l}, ys[4] = {t, t, b, b}, us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    const uint32_t cs[4] = {c0, c1, c2, c3};
    for (int i = 0; i < 4; ++i) v[i] = TVertex{xs[i], ys[i], 0, 1, cs[i], us[i], vs[i]};
}

void Solid(TVortanScreen& screen, float l, float t, float r, float b, uint32_t c) {
    TVertex v[4];
    Rect(v, l, t, r, b, c, c, c, c);
    screen.DrawQuad(v);
}

struct TPixelCheck {
    int X, Y;
    uint32_t Expected;
    int Tolerance;
    const char* What;
};
} // namespace

TEST(HeadlessScreenshot, KnownQuadsPixelByPixel) {
    THeadlessWindow window;
    TVortanScreen screen;
    screen.BindWindow(&window);
    ASSERT_EQ(screen.Initialize(), 0);
    const uint32_t red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF, white = 0xFFFFFFFF;

    screen.Clear(0, 0, 0, 255);
    screen.BeginFrame();
    // Corner colours: top-left red, top-right green, bottom-right blue, bottom-left white.
    TVertex v[4];
    Rect(v, 100, 100, 200, 200, red, green, blue, white);
    screen.DrawQuad(v);
    // Turned 90 degrees clockwise about its top-left corner (600, 300).
    screen.Rotation = 90;
    screen.CenterX = 600;
    screen.CenterY = 300;
    Solid(screen, 600, 300, 640, 340, 0xFFFFFF00);
    // Turned 45 degrees about its own centre (400, 450): a diamond.
    screen.Rotation = 45;
    screen.CenterX = 400;
    screen.CenterY = 450;
    Solid(screen, 380, 430, 420, 470, 0xFF00FFFF);
    screen.Rotation = 0;
    screen.CenterX = screen.CenterY = 0;
    // Clipped to 250,400 - 300,450.
    screen.SetClipRect(TRect{250, 400, 300, 450});
    Solid(screen, 200, 350, 350, 500, 0xFFFF00FF);
    screen.RestoreClipRect();
    // Additive: green added over red makes yellow.
    Solid(screen, 500, 450, 600, 550, red);
    screen.SetBlendMode(2);
    Solid(screen, 550, 450, 650, 550, green);
    screen.SetBlendMode(0);
    // A 2 x 2 texture stretched nearest-point over 100 x 100.
    TPixelImage checker;
    checker.Width = checker.Height = 2;
    checker.Pixels = {red, green, blue, white};
    TTextureId texture = screen.CreateTexture(checker);
    ASSERT_NE(texture, 0u);
    screen.SetTexture(texture);
    Rect(v, 20, 300, 120, 400, white, white, white, white);
    screen.DrawQuad(v);
    screen.SetTexture(0);
    // The global colour multiply on red: 255 * 128 div 256.
    screen.SetRed(128);
    Solid(screen, 700, 100, 780, 180, white);
    screen.SetRed(255);
    screen.EndFrame();

    TPixelImage frame;
    ASSERT_TRUE(window.Device()->ReadPixels(frame));
    std::string path =
        (std::filesystem::temp_directory_path() / ("qm-shot-" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(WritePngFile(frame, path));
    if (const char* keep = std::getenv("QM_KEEP_SHOT")) WritePngFile(frame, keep); // to look at it
    TPixelImage png;
    ASSERT_TRUE(ReadPngFile(path, png));
    std::filesystem::remove(path);
    ASSERT_EQ(png.Width, 800);
    ASSERT_EQ(png.Height, 600);
    EXPECT_EQ(png.Pixels, frame.Pixels);

    const TPixelCheck checks[] = {
        // The game's 255 reaches the device as 254 (255 * 255 div 256).
        {103, 103, red, 24, "top-left corner colour"},
        {196, 103, green, 24, "top-right corner colour"},
        {196, 196, blue, 24, "bottom-right corner colour"},
        {103, 196, white, 24, "bottom-left corner colour"},
        {50, 50, 0xFF000000, 0, "cleared to opaque black"},
        {580, 320, 0xFFFFFF00, 3, "turned quad lands left of its pivot"},
        {620, 320, 0xFF000000, 0, "nothing left where the unturned quad was"},
        {400, 425, 0xFF00FFFF, 3, "diamond tip above the centre"},
        {382, 432, 0xFF000000, 0, "diamond leaves the square's corner empty"},
        {275, 425, 0xFFFF00FF, 3, "inside the clip rectangle"},
        {240, 425, 0xFF000000, 0, "left of the clip rectangle"},
        {275, 470, 0xFF000000, 0, "below the clip rectangle"},
        {525, 500, red, 3, "red alone"},
        {575, 500, 0xFFFFFF00, 3, "red plus green"},
        {625, 500, green, 3, "green alone"},
        {45, 325, red, 3, "texel 0,0"},
        {95, 325, green, 3, "texel 1,0"},
        {45, 375, blue, 3, "texel 0,1"},
        {95, 375, white, 3, "texel 1,1"},
        {740, 140, 0xFF7FFFFF, 3, "red multiplied by 128"},
    };
    for (const TPixelCheck& c : checks) {
        uint32_t p = png.Pixels[size_t(c.Y) * 800 + c.X];
        for (int shift : {24, 16, 8, 0}) {
            int got = int(p >> shift) & 0xFF, want = int(c.Expected >> shift) & 0xFF;
            EXPECT_NEAR(got, want, c.Tolerance)
                << c.What << " at " << c.X << "," << c.Y << std::hex << " got 0x" << p;
        }
    }
}

TEST(HeadlessScreenshot, LargeTexturesTurnedAndClipped) {
    // Pictures larger than the screen, drawn turned about the screen centre and reaching past its
    // edges: every pixel inside the quad must come from the quadrant of the picture it lies in, and
    // none may be left out. Triangles this large of a texture this large overflow the software
    // renderer's texture lookup unless they are cut smaller.
    THeadlessWindow window;
    TVortanScreen screen;
    screen.BindWindow(&window);
    ASSERT_EQ(screen.Initialize(), 0);
    const uint32_t quadrants[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}; // TL, TR, BL, BR
    struct TCase {
        int Picture;
        float Shown, Angle; // on-screen width, turn in degrees
    };
    const TCase cases[] = {{1400, 1400, 0}, {1400, 1400, 33}, {2048, 1400, 61},
                           {1384, 858, 24}, {1384, 700, 36},  {2048, 1000, 5}};
    for (const TCase& c : cases) {
        TPixelImage big;
        big.Width = big.Height = c.Picture;
        big.Pixels.resize(size_t(c.Picture) * c.Picture);
        for (int y = 0; y < c.Picture; ++y)
            for (int x = 0; x < c.Picture; ++x)
                big.Pixels[size_t(y) * c.Picture + x] =
                    quadrants[(y < c.Picture / 2 ? 0 : 2) + (x < c.Picture / 2 ? 0 : 1)];
        TTextureId texture = screen.CreateTexture(big);
        ASSERT_NE(texture, 0u);
        screen.Clear(0, 0, 0, 255);
        screen.BeginFrame();
        screen.Rotation = c.Angle;
        screen.CenterX = 400;
        screen.CenterY = 300;
        screen.SetTexture(texture);
        TVertex v[4];
        const uint32_t white = 0xFFFFFFFF;
        const float half = c.Shown / 2;
        Rect(v, 400 - half, 300 - half, 400 + half, 300 + half, white, white, white, white);
        screen.DrawQuad(v);
        screen.SetTexture(0);
        screen.Rotation = 0;
        screen.EndFrame();
        TPixelImage frame;
        ASSERT_TRUE(window.Device()->ReadPixels(frame));
        const double a = c.Angle * M_PI / 180;
        int uncovered = 0, wrong = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                // Where the pixel lies in the picture: turned back about the screen centre.
                double dx = x - 400, dy = y - 300;
                double px = dx * std::cos(a) + dy * std::sin(a), py = -dx * std::sin(a) + dy * std::cos(a);
                if (std::abs(px) > half - 3 || std::abs(py) > half - 3) continue; // the quad's edges
                uint32_t p = frame.Pixels[size_t(y) * 800 + x];
                uncovered += (p & 0xFFFFFF) == 0;
                if (std::abs(px) < 3 || std::abs(py) < 3) continue; // the quadrants' borders
                uint32_t want = quadrants[(py < 0 ? 0 : 2) + (px < 0 ? 0 : 1)];
                for (int shift : {16, 8, 0})
                    if (std::abs(int(p >> shift & 0xFF) - int(want >> shift & 0xFF)) > 3) {
                        ++wrong;
                        break;
                    }
            }
        EXPECT_EQ(uncovered, 0) << "picture " << c.Picture << " shown " << c.Shown << " turned " << c.Angle;
        EXPECT_EQ(wrong, 0) << "picture " << c.Picture << " shown " << c.Shown << " turned " << c.Angle;
        screen.DestroyTexture(texture);
    }
}
