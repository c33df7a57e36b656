/*
 * Drives TVortanScreen through the fake window and logging device. It checks the setters' limits,
 * the full-screen size fallback, the colour multiply, blend caching, the global transform,
 * lost-device recovery and device-creation failure. Each fixture routes device failures into
 * Failures and then binds the screen to its own TFakeWindow in SetUp. A frame runs Clear,
 * BeginFrame, DrawQuad and EndFrame, and the device's LastQuad, LastBlend and Log show what
 * reached it.
 */
#include "engine/VortanScreen.h"

#include "engine/platform/FakePlatform.h"
#include "engine/platform/MessageBox.h"

#include <gtest/gtest.h>

namespace {
struct ScreenFixture : ::testing::Test {
    TFakeWindow Window;
    TVortanScreen Screen;
    std::vector<std::string> Failures;
    void SetUp() override {
        // Set before BindWindow and Initialize so failure messages land in Failures; the death
        // test below leaves it unset and so reaches the exit path.
        Screen.OnDeviceFailure = [this](const std::string& m) { Failures.push_back(m); };
        Screen.BindWindow(&Window);
    }
    TVertex Quad[4];
    // Sets only the colour of each vertex, so positions a test has written into Quad, as in the
    // transform test, are kept.
    void DrawWhiteQuad(uint32_t color = 0xFFFFFFFF) {
        for (auto& v : Quad) v.color = color;
        Screen.DrawQuad(Quad);
    }
};
} // namespace

TEST_F(ScreenFixture, SetterRules) {
    // Only 32 survives; every other depth, including 24 and 0, becomes 16.
    const struct { int bpp, expected; } depths[] = {{32, 32}, {24, 16}, {16, 16}, {8, 16}, {0, 16}};
    for (auto c : depths) {
        Screen.SetBpp(c.bpp);
        EXPECT_EQ(Screen.bpp(), c.expected) << c.bpp;
    }
    const struct {
        unsigned rate, expected;
    } rates[] = {{65, 0}, {60, 60}, {56, 56}, {75, 75}, {240, 240}, {59, 0}, {0, 0}, {1000, 0}};
    for (auto c : rates) {
        Screen.SetFrequency(c.rate);
        EXPECT_EQ(Screen.Frequency(), c.expected) << c.rate;
    }
}

TEST_F(ScreenFixture, FullScreenSizesOutsideTheListBeepAndUse800x600) {
    const struct {
        bool fullScreen;
        int w, h, expectedW, expectedH, beeps;
    } cases[] = {{true, 1000, 700, 800, 600, 1},   {true, 1024, 768, 1024, 768, 0},
                 {true, 320, 240, 320, 240, 0},    {true, 1280, 1024, 1280, 1024, 0},
                 {false, 1000, 700, 1000, 700, 0}, {true, 800, 600, 800, 600, 0}};
    for (auto c : cases) {
        // Reset for each case, because the same window is reused across all six Initialize calls.
        Window.Beeps = 0;
        Screen.FullScreen = c.fullScreen;
        Screen.Width = c.w;
        Screen.Height = c.h;
        // Only in full screen is the size checked: 1000x700 becomes 800x600 with one beep, while
        // the same size in a window is kept without a beep.
        ASSERT_EQ(Screen.Initialize(), 0);
        EXPECT_EQ(Screen.BackBufferWidth(), c.expectedW) << c.w << "x" << c.h;
        EXPECT_EQ(Screen.BackBufferHeight(), c.expectedH) << c.w << "x" << c.h;
        EXPECT_EQ(Window.Beeps, c.beeps) << c.w << "x" << c.h;
    }
}

TEST_F(ScreenFixture, ColourMultiplyIs255TimesCDiv256) {
    ASSERT_EQ(Screen.Initialize(), 0);
    const struct {
        uint8_t screen, vertex, expected;
    } cases[] = {{255, 255, 254}, {255, 128, 127}, {255, 0, 0}, {128, 200, 100}, {0, 255, 0}, {1, 255, 0}};
    for (auto c : cases) {
        Screen.SetRed(c.screen);
        Screen.SetGreen(c.screen);
        Screen.SetBlue(c.screen);
        Screen.SetAlpha(c.screen);
        // PackedColor holds the setters' values unmultiplied; the multiply is applied only to
        // vertices sent to the device.
        EXPECT_EQ(Screen.PackedColor(), ARGB(c.screen, c.screen, c.screen, c.screen));
        Screen.BeginFrame();
        DrawWhiteQuad(ARGB(c.vertex, c.vertex, c.vertex, c.vertex));
        Screen.EndFrame();
        ASSERT_EQ(Window.Device.LastQuad.size(), 4u);
        for (auto& v : Window.Device.LastQuad)
            EXPECT_EQ(v.color, ARGB(c.expected, c.expected, c.expected, c.expected)) << int(c.screen);
    }
    Screen.SetRed(255);
    Screen.SetGreen(128);
    Screen.SetBlue(0);
    Screen.SetAlpha(255);
    // Per channel: alpha 255*0xFF gives 254, red 255*0x80 gives 127, green 128*0xFF gives 127,
    // blue 0*0x40 gives 0.
    EXPECT_EQ(Screen.MultiplyColor(0xFF80FF40), ARGB(254, 127, 127, 0));
}

TEST_F(ScreenFixture, BlendModeIsCachedAndMinusOneChangesNothing) {
    ASSERT_EQ(Screen.Initialize(), 0);
    EXPECT_EQ(Screen.BlendMode(), 0);
    Screen.BeginFrame();
    Screen.SetBlendMode(2);
    // -1 leaves the cached mode at 2, and the next DrawQuad hands that mode to the device.
    Screen.SetBlendMode(-1);
    EXPECT_EQ(Screen.BlendMode(), 2);
    DrawWhiteQuad();
    EXPECT_EQ(Window.Device.LastBlend, 2);
    Screen.SetBlendMode(2);
    EXPECT_EQ(Screen.BlendMode(), 2);
    Screen.SetBlendMode(0);
    DrawWhiteQuad();
    EXPECT_EQ(Window.Device.LastBlend, 0);
}

TEST_F(ScreenFixture, GlobalTransformTurnsClockwiseAboutTheCentre) {
    ASSERT_EQ(Screen.Initialize(), 0);
    Screen.Rotation = 90;
    Screen.CenterX = 100;
    Screen.CenterY = 100;
    // OffsetX is added after the turn: the centre plus (0, 10) is (100, 110), then shifted to
    // (105, 110).
    Screen.OffsetX = 5;
    Screen.BeginFrame();
    Quad[0].x = 110;
    Quad[0].y = 100;
    DrawWhiteQuad();
    // (10, 0) from the centre turns to (0, 10): down on the screen.
    EXPECT_NEAR(Window.Device.LastQuad[0].x, 105, 1e-4);
    EXPECT_NEAR(Window.Device.LastQuad[0].y, 110, 1e-4);
}

TEST_F(ScreenFixture, LostDeviceRunsNoSceneAndResetsWhenItCan) {
    ASSERT_EQ(Screen.Initialize(), 0);
    std::vector<std::string> log;
    Window.Device.Log = &log;
    Screen.ReleaseResourceHooks.push_back([&] { log.push_back("release"); });
    Screen.RestoreResourceHooks.push_back([&] { log.push_back("restore"); });
    Screen.OnInit = [&] { log.push_back("OnInit"); };
    auto frame = [&] {
        Screen.Clear(0, 0, 0, 255);
        Screen.BeginFrame();
        DrawWhiteQuad();
        Screen.EndFrame();
    };
    // While the device is Lost the whole frame is skipped: nothing reaches the device and no hook
    // runs.
    Window.Device.DeviceState = TDeviceState::Lost;
    frame();
    EXPECT_TRUE(log.empty());
    Window.Device.DeviceState = TDeviceState::Resettable;
    frame(); // the reset happens at the start of the frame, which draws nothing
    // Recovery order is release hooks, device Reset, restore hooks, then OnInit.
    EXPECT_EQ(log, (std::vector<std::string>{"release", "Reset", "restore", "OnInit"}));
    log.clear();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Clear", "DrawQuad", "Present"}));
    // A reset that fails is tried again at the next frame.
    log.clear();
    Window.Device.DeviceState = TDeviceState::Resettable;
    Window.Device.ResetSucceeds = false;
    frame();
    Window.Device.ResetSucceeds = true;
    frame();
    // The failed attempt runs the release hooks and Reset but neither restore nor OnInit, and the
    // release hooks run again before the next Reset.
    EXPECT_EQ(log, (std::vector<std::string>{"release", "Reset", "release", "Reset", "restore", "OnInit"}));
}

TEST_F(ScreenFixture, HardwareFailureRetriesInSoftwareOnce) {
    Window.SoftwareOnly = true;
    EXPECT_EQ(Screen.Initialize(), 0);
    // The first request asks for hardware (false), the second for software (true), and no third
    // request follows.
    EXPECT_EQ(Window.DeviceRequests, (std::vector<bool>{false, true}));
    EXPECT_EQ(Screen.RenderMode, rmSoftware);
    EXPECT_TRUE(Failures.empty());
}

TEST_F(ScreenFixture, NoDeviceAtAllIsADeviceFailure) {
    Window.DeviceAvailable = false;
    Window.CursorVisible = false;
    // With no device at all, Initialize returns non-zero, the screen stays unready and the cursor,
    // hidden beforehand, is shown again.
    EXPECT_NE(Screen.Initialize(), 0);
    EXPECT_FALSE(Screen.IsReady());
    EXPECT_TRUE(Window.CursorVisible);
    EXPECT_EQ(Failures, (std::vector<std::string>{"Could not find any compatible Direct3D\ndevices."}));
}

TEST(ScreenDeathTest, DeviceFailureShowsBothMessagesAndExitsWithOne) {
    TFakeWindow window;
    window.DeviceAvailable = false;
    TVortanScreen screen;
    screen.BindWindow(&window);
    // Headless message boxes are switched on inside the death block so they apply in the child
    // process that runs Initialize; with no OnDeviceFailure handler the device message is shown,
    // then the exit notice, and the process exits with 1.
    EXPECT_EXIT(
        {
            SetMessageBoxesHeadless(true);
            screen.Initialize();
        },
        ::testing::ExitedWithCode(1),
        "Could not find any compatible Direct3D\ndevices.\n.*This application will now exit.");
}
