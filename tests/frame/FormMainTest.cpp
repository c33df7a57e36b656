// The main window's life cycle: the frame and its steps, the scene table,
// the caption, focus and display mode, closing and the message loop.
#include "frame/FormHarness.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// Indexes a table of nine names by the step's value, so the order of the frame-step values must
// match the table's order.
const char* StepName(TFrameStep s) {
    static const char* names[] = {"music", "filter",     "clear", "begin", "open",
                                  "scene", "transition", "close", "end"};
    return names[s];
}

// The harness with the frame's steps and the device's calls in one log.
struct FormFixture : ::testing::Test {
    TFormHarness H;
    TFormMain* Form = nullptr;
    std::vector<std::string> Log;

    // Builds the form without showing it and only then hooks the device log and the step callback
    // into one Log. Anything done during creation is therefore not logged. Lowercase entries come
    // from the form's steps and capitalised ones ("Clear", "Present") from the device. With
    // formCreate false the form has no device, as the music-only test expects.
    void Create(bool formCreate = true) {
        TFormHarnessOptions options;
        options.FormCreate = formCreate;
        options.Show = false;
        Form = &H.Create(options);
        H.Window.Device.Log = &Log;
        Form->OnFrameStep = [this](TFrameStep step) { Log.push_back(StepName(step)); };
    }
};
} // namespace

// The device's Clear lands between the clear and begin steps and Present comes after end, so one
// timer tick gives eleven log entries and counts as one frame.
TEST_F(FormFixture, AFrameRunsItsTenStepsInOrder) {
    Create();
    Form->VortanTimer1Timer();
    EXPECT_EQ(Log, (std::vector<std::string>{"music", "filter", "clear", "Clear", "begin", "open", "scene",
                                             "transition", "close", "end", "Present"}));
    EXPECT_EQ(Form->FramesRun(), 1);
}

TEST_F(FormFixture, WithoutADeviceOnlyTheMusicSteps) {
    Create(false);
    Form->VortanTimer1Timer();
    EXPECT_EQ(Log, (std::vector<std::string>{"music"}));
}

// A lost device still gets all nine steps logged, but neither Clear nor Present reaches it.
TEST_F(FormFixture, ALostDeviceStillRunsTheSceneButPresentsNothing) {
    Create();
    H.Window.Device.DeviceState = TDeviceState::Lost;
    Form->VortanTimer1Timer();
    EXPECT_EQ(Log, (std::vector<std::string>{"music", "filter", "clear", "begin", "open", "scene",
                                             "transition", "close", "end"}));
}

// Only the first scene step throws. The message names the scene the new form is in, and nothing is
// presented for that frame. The next tick presents once and ends on "Present".
TEST_F(FormFixture, AnExceptionCutsTheFrameShortAndTheNextFrameRuns) {
    Create();
    bool thrown = false;
    Form->OnFrameStep = [&](TFrameStep step) {
        Log.push_back(StepName(step));
        if (step == fsSceneFunction && !thrown) {
            thrown = true;
            throw std::runtime_error("broken component");
        }
    };
    ::testing::internal::CaptureStderr();
    Form->VortanTimer1Timer();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("exception in frame (scene gsCompanyLogos): broken component"), std::string::npos)
        << err;
    EXPECT_EQ(H.Window.Device.Presents, 0);
    Log.clear();
    Form->VortanTimer1Timer();
    EXPECT_EQ(H.Window.Device.Presents, 1);
    EXPECT_EQ(Log.back(), "Present");
}

// The first loop checks that SceneFrames holds GameSceneCount non-null, pairwise distinct entries.
// The second loop runs one frame in each scene, so each scene must present exactly once.
TEST_F(FormFixture, EverySceneHasItsOwnFrameFunction) {
    for (int i = 0; i < GameSceneCount; ++i) {
        EXPECT_NE(TFormMain::SceneFrames[i], nullptr) << i;
        for (int j = i + 1; j < GameSceneCount; ++j)
            EXPECT_NE(TFormMain::SceneFrames[i], TFormMain::SceneFrames[j]) << i << " " << j;
    }
    Create();
    for (int i = 0; i < GameSceneCount; ++i) {
        Form->GameScene.SetValue(TGameSceneValues(i));
        Form->VortanTimer1Timer();
    }
    EXPECT_EQ(H.Window.Device.Presents, GameSceneCount);
}

// The file is removed before each case so that earlier cases do not leak. With no file, the
// caption gets the " (RU)" suffix and the title stays "Quillmere". With a file, its first line,
// cut at CRLF, is both caption and title. An empty file gives an empty caption.
TEST_F(FormFixture, CaptionComesFromGameNameTxt) {
    const struct {
        const char* file; // nullptr: no file
        const char* caption;
    } cases[] = {{nullptr, "Quillmere (RU)"}, {"Test\r\nsecond line\r\n", "Test"}, {"", ""}};
    for (auto c : cases) {
        std::filesystem::remove(H.Root / "GameName.txt");
        if (c.file) H.File("GameName.txt", c.file);
        Create();
        EXPECT_EQ(H.Window.CaptionText, c.caption);
        EXPECT_EQ(Form->ApplicationTitle(), c.file ? c.caption : "Quillmere");
    }
}

// The clock counts microseconds, so 99,999 leaves Timer1 waiting and the next microsecond fires it
// at 100 ms. The frame timer stops at the focus loss itself. Leaving full screen on the delay does
// not overwrite the stored setting, and Restored brings back both the frame timer and full screen.
TEST_F(FormFixture, LosingTheFocusInFullScreenLeavesItAfter100MsAndMinimizes) {
    Create();
    Form->StoreFullScreen(true);
    Form->GameScene.SetValue(gsMenu);
    Form->SwitchDisplayMode(true, false);
    Form->FormShow();
    Form->HandleEvent(TPlatformEvent{TPlatformEventKind::FocusLost});
    EXPECT_FALSE(Form->VortanTimer1.Enabled());
    EXPECT_TRUE(Form->Timer1.Enabled());
    EXPECT_FALSE(Form->ResumeOnActivate());
    H.Clock.Now += 99999;
    EXPECT_FALSE(Form->Timer1.Check());
    H.Clock.Now += 1;
    EXPECT_TRUE(Form->Timer1.Check());
    EXPECT_FALSE(H.Window.IsFullScreen);
    EXPECT_FALSE(Form->VortanScreen1.FullScreen);
    EXPECT_EQ(H.Window.Minimizes, 1);
    EXPECT_FALSE(Form->Timer1.Enabled());
    EXPECT_TRUE(Form->StoredFullScreen()); // not stored
    Form->HandleEvent(TPlatformEvent{TPlatformEventKind::Restored});
    EXPECT_TRUE(Form->VortanTimer1.Enabled());
    EXPECT_TRUE(H.Window.IsFullScreen);
}

// Reactivating after 50,000 us, inside the 100 ms delay, cancels Timer1 before it fires, so the
// window never leaves full screen or minimizes.
TEST_F(FormFixture, RegainingTheFocusWithin100MsRestartsTheEngine) {
    Create();
    Form->StoreFullScreen(true);
    Form->GameScene.SetValue(gsMenu);
    Form->SwitchDisplayMode(true, false);
    Form->FormShow();
    Form->AppDeactivate();
    H.Clock.Now += 50000;
    Form->AppActivate();
    EXPECT_FALSE(Form->Timer1.Enabled());
    EXPECT_TRUE(Form->VortanTimer1.Enabled());
    EXPECT_TRUE(Form->ResumeOnActivate());
    EXPECT_TRUE(H.Window.IsFullScreen);
    EXPECT_EQ(H.Window.Minimizes, 0);
}

// In windowed mode deactivation stops both timers. While confirm 4 is open, deactivation leaves
// the frame timer running.
TEST_F(FormFixture, FocusChangesInWindowedModeAndUnderTheDisplayQuestion) {
    Create();
    Form->GameScene.SetValue(gsMenu);
    Form->FormShow();
    Form->AppDeactivate();
    EXPECT_FALSE(Form->VortanTimer1.Enabled());
    EXPECT_FALSE(Form->Timer1.Enabled());
    Form->AppActivate();
    EXPECT_TRUE(Form->VortanTimer1.Enabled());
    // While the display-mode question is open nothing changes.
    Form->Confirm.OpenConfirm(4);
    Form->AppDeactivate();
    EXPECT_TRUE(Form->VortanTimer1.Enabled());
}

// With a paused round running, a close request opens confirm kind 7 and records the pause instead
// of terminating. From the menu the same request terminates with exit code 0 and stops the frame
// timer.
TEST_F(FormFixture, CloseIsRefusedDuringARoundAndAllowedElsewhere) {
    Create();
    Form->GameScene.SetValue(gsMainGame);
    Form->Round.SetPaused(true);
    Form->HandleEvent(TPlatformEvent{TPlatformEventKind::CloseRequest});
    EXPECT_FALSE(Form->Terminated());
    EXPECT_EQ(Form->GameScene.Value(), gsConfirmWindow);
    EXPECT_EQ(Form->Confirm.ConfirmKind(), 7);
    EXPECT_TRUE(Form->PausedBeforeQuit());
    Form->GameScene.SetValue(gsMenu);
    Form->FormShow();
    Form->HandleEvent(TPlatformEvent{TPlatformEventKind::CloseRequest});
    EXPECT_TRUE(Form->Terminated());
    EXPECT_EQ(Form->ExitCode(), 0);
    EXPECT_FALSE(Form->VortanTimer1.Enabled());
}

// The close is queued at the music step while FramesRun reports 5, so the loop ends without
// counting a sixth frame. The clock moves only through waits: 30,303 us per wait is 1,000,000 / 33
// rounded down.
TEST_F(FormFixture, TheLoopSleepsBetweenFramesAndEndsOnClose) {
    Create();
    Form->OnFrameStep = [&](TFrameStep step) {
        if (step == fsMusic && Form->FramesRun() == 5)
            H.Window.Events.push_back({TPlatformEventKind::CloseRequest});
    };
    int64_t start = H.Clock.Now;
    Form->FormShow();
    Form->Run();
    EXPECT_TRUE(Form->Terminated());
    EXPECT_EQ(Form->FramesRun(), 5);
    // Five frames of 30,303 us, each reached by one wait.
    EXPECT_EQ(H.Clock.Now - start, 5 * 30303);
    EXPECT_EQ(H.Window.Waits, 5);
}

// The first frame applies the stored full screen. After a switch to windowed, the next frame does
// not apply it again.
TEST_F(FormFixture, TheStoredFullScreenIsAppliedOnTheFirstFrameOnly) {
    Create();
    Form->StoreFullScreen(true);
    Form->VortanTimer1Timer();
    EXPECT_TRUE(H.Window.IsFullScreen);
    EXPECT_TRUE(Form->Start.FullScreenApplied());
    Form->SwitchDisplayMode(false, false);
    Form->VortanTimer1Timer();
    EXPECT_FALSE(H.Window.IsFullScreen);
}
