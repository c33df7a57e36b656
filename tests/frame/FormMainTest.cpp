#include "frame/FormMain.h"

#include "engine/platform/FakePlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
const char* StepName(TFrameStep s) {
    static const char* names[] = {"music", "filter",     "clear", "begin", "open",
                                  "scene", "transition", "close", "end"};
    return names[s];
}

struct FormFixture : ::testing::Test {
    TFakeClock Clock;
    TFakeWindow Window;
    std::vector<std::string> Log;
    std::string Folder;
    std::unique_ptr<TFormMain> Form;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qm-form-").string() + std::string(6, 'X');
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Folder = pattern + "/";
        Window.Clock = &Clock;
    }
    void TearDown() override {
        Form.reset();
        fs::remove_all(Folder);
    }
    void Create(bool formCreate = true) {
        TFormMainServices s;
        s.Window = &Window;
        s.Clock = &Clock;
        s.GameFolder = Folder;
        s.SaveFolder = Folder + "save";
        s.MakeGameFolderCurrent = false;
        Form = std::make_unique<TFormMain>(s);
        if (formCreate) Form->FormCreate();
        Window.Device.Log = &Log;
        Form->OnFrameStep = [this](TFrameStep step) { Log.push_back(StepName(step)); };
    }
};
} // namespace

TEST_F(FormFixture, AFrameRunsItsTenStepsInOrder) {
    Create();
    Form->VortanTimer1Timer();
    EXPECT_EQ(Log, (std::vector<std::string>{"music", "filter", "clear", "Clear", "begin", "open", "scene",
                                             "transition", "close", "end", "Present"}));
    EXPECT_EQ(Form->FramesRun, 1);
}

TEST_F(FormFixture, WithoutADeviceOnlyTheMusicSteps) {
    Create(false);
    Form->VortanTimer1Timer();
    EXPECT_EQ(Log, (std::vector<std::string>{"music"}));
}

TEST_F(FormFixture, ALostDeviceStillRunsTheSceneButPresentsNothing) {
    Create();
    Window.Device.DeviceState = TDeviceState::Lost;
    Form->VortanTimer1Timer();
    EXPECT_EQ(Log, (std::vector<std::string>{"music", "filter", "clear", "begin", "open", "scene",
                                             "transition", "close", "end"}));
}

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
    EXPECT_EQ(Window.Device.Presents, 0);
    Log.clear();
    Form->VortanTimer1Timer();
    EXPECT_EQ(Window.Device.Presents, 1);
    EXPECT_EQ(Log.back(), "Present");
}

TEST_F(FormFixture, EverySceneHasItsOwnFrameFunction) {
    for (int i = 0; i < GameSceneCount; ++i)
        for (int j = i + 1; j < GameSceneCount; ++j)
            EXPECT_NE(TFormMain::SceneFrames[i], TFormMain::SceneFrames[j]) << i << " " << j;
    EXPECT_EQ(TFormMain::SceneFrames[gsCompanyLogos], &TFormMain::FrameCompanyLogos);
    EXPECT_EQ(TFormMain::SceneFrames[gsMainGame], &TFormMain::FrameMainGame);
    EXPECT_EQ(TFormMain::SceneFrames[gsCredits], &TFormMain::FrameCredits);
    Create();
    for (int i = 0; i < GameSceneCount; ++i) {
        Form->GameScene.SetValue(TGameSceneValues(i));
        Form->VortanTimer1Timer();
    }
    EXPECT_EQ(Window.Device.Presents, GameSceneCount);
}

TEST_F(FormFixture, CaptionComesFromGameNameTxt) {
    const struct {
        const char* file; // nullptr: no file
        const char* caption;
    } cases[] = {{nullptr, "Quillmere (RU)"}, {"Test\r\nsecond line\r\n", "Test"}, {"", ""}};
    for (auto c : cases) {
        fs::remove(Folder + "GameName.txt");
        if (c.file) std::ofstream(Folder + "GameName.txt", std::ios::binary) << c.file;
        Create();
        EXPECT_EQ(Window.CaptionText, c.caption);
        EXPECT_EQ(Form->ApplicationTitle, c.file ? c.caption : "Quillmere");
    }
}

TEST_F(FormFixture, LosingTheFocusInFullScreenLeavesItAfter100MsAndMinimizes) {
    Create();
    Form->StoreFullScreen(true);
    Form->GameScene.SetValue(gsMenu);
    Form->SwitchDisplayMode(true, false);
    Form->FormShow();
    Form->HandleEvent(TPlatformEvent{TPlatformEventKind::FocusLost});
    EXPECT_FALSE(Form->VortanTimer1.Enabled());
    EXPECT_TRUE(Form->Timer1.Enabled());
    EXPECT_FALSE(Form->ResumeOnActivate);
    Clock.Now += 99999;
    EXPECT_FALSE(Form->Timer1.Check());
    Clock.Now += 1;
    EXPECT_TRUE(Form->Timer1.Check());
    EXPECT_FALSE(Window.IsFullScreen);
    EXPECT_FALSE(Form->VortanScreen1.FullScreen);
    EXPECT_EQ(Window.Minimizes, 1);
    EXPECT_FALSE(Form->Timer1.Enabled());
    EXPECT_TRUE(Form->StoredFullScreen()); // not stored
    Form->HandleEvent(TPlatformEvent{TPlatformEventKind::Restored});
    EXPECT_TRUE(Form->VortanTimer1.Enabled());
    EXPECT_TRUE(Window.IsFullScreen);
}

TEST_F(FormFixture, RegainingTheFocusWithin100MsRestartsTheEngine) {
    Create();
    Form->StoreFullScreen(true);
    Form->GameScene.SetValue(gsMenu);
    Form->SwitchDisplayMode(true, false);
    Form->FormShow();
    Form->AppDeactivate();
    Clock.Now += 50000;
    Form->AppActivate();
    EXPECT_FALSE(Form->Timer1.Enabled());
    EXPECT_TRUE(Form->VortanTimer1.Enabled());
    EXPECT_TRUE(Form->ResumeOnActivate);
    EXPECT_TRUE(Window.IsFullScreen);
    EXPECT_EQ(Window.Minimizes, 0);
}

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
    Form->ConfirmKind = 4;
    Form->GameScene.SetValue(gsConfirmWindow);
    Form->AppDeactivate();
    EXPECT_TRUE(Form->VortanTimer1.Enabled());
}

TEST_F(FormFixture, CloseIsRefusedDuringARoundAndAllowedElsewhere) {
    Create();
    Form->GameScene.SetValue(gsMainGame);
    Form->Paused = true;
    Form->HandleEvent(TPlatformEvent{TPlatformEventKind::CloseRequest});
    EXPECT_FALSE(Form->Terminated());
    EXPECT_EQ(Form->GameScene.Value(), gsConfirmWindow);
    EXPECT_EQ(Form->ConfirmKind, 7);
    EXPECT_TRUE(Form->PausedBeforeQuit);
    Form->GameScene.SetValue(gsMenu);
    Form->FormShow();
    Form->HandleEvent(TPlatformEvent{TPlatformEventKind::CloseRequest});
    EXPECT_TRUE(Form->Terminated());
    EXPECT_EQ(Form->ExitCode(), 0);
    EXPECT_FALSE(Form->VortanTimer1.Enabled());
}

TEST_F(FormFixture, TheLoopSleepsBetweenFramesAndEndsOnClose) {
    Create();
    Form->OnFrameStep = [&](TFrameStep step) {
        if (step == fsMusic && Form->FramesRun == 5)
            Window.Events.push_back({TPlatformEventKind::CloseRequest});
    };
    int64_t start = Clock.Now;
    Form->FormShow();
    Form->Run();
    EXPECT_TRUE(Form->Terminated());
    EXPECT_EQ(Form->FramesRun, 5);
    // Five frames of 30,303 us, each reached by one wait.
    EXPECT_EQ(Clock.Now - start, 5 * 30303);
    EXPECT_EQ(Window.Waits, 5);
}

TEST_F(FormFixture, TheStoredFullScreenIsAppliedOnTheFirstFrameOnly) {
    Create();
    Form->StoreFullScreen(true);
    Form->VortanTimer1Timer();
    EXPECT_TRUE(Window.IsFullScreen);
    EXPECT_TRUE(Form->FullScreenApplied);
    Form->SwitchDisplayMode(false, false);
    Form->VortanTimer1Timer();
    EXPECT_FALSE(Window.IsFullScreen);
}
