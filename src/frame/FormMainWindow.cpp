// TFormMain: the message loop, focus and minimise handling, the display-mode
// switch and closing.
#include "frame/FormMain.h"

#include "engine/platform/Clock.h"
#include "engine/platform/MessageBox.h"

#include <cstdio>
#include <exception>

namespace {
// Longest wait of the loop while the frame timer is stopped (minimised or
// in the background): short enough to notice a quit, long enough to cost nothing.
constexpr int64_t IdleWaitMicroseconds = 250000;
} // namespace

void TFormMain::Run() {
    VortanTimer1.OnWait = [this](int64_t microseconds) { WaitForEvents(microseconds); };
    TPlatformEvent event;
    while (!FTerminated) {
        while (!FTerminated && FServices.Window->PollEvent(event)) HandleEvent(event);
        if (FTerminated) break;
        Timer1.Check();
        if (VortanTimer1.Enabled())
            VortanTimer1.Idle();
        else
            WaitForEvents(IdleWaitMicroseconds);
    }
    VortanTimer1.OnWait = nullptr;
}

// Waits for input, but never past the next tick of Timer1.
void TFormMain::WaitForEvents(int64_t microseconds) {
    int64_t timer = Timer1.TimeUntilDue();
    if (timer >= 0 && timer < microseconds) microseconds = timer;
    FServices.Window->WaitEvent(microseconds);
}

void TFormMain::HandleEvent(const TPlatformEvent& event) {
    Guarded("input handler", [&] {
        switch (event.Kind) {
        case TPlatformEventKind::MouseDown:
            FormMouseDown(event.X, event.Y, event.Button);
            break;
        case TPlatformEventKind::MouseMove:
            FormMouseMove(event.X, event.Y);
            break;
        case TPlatformEventKind::MouseUp:
            FormMouseUp(event.X, event.Y, event.Button);
            break;
        case TPlatformEventKind::Char:
            FormKeyPress(event.Char);
            break;
        case TPlatformEventKind::FocusLost:
        case TPlatformEventKind::Minimized:
            AppDeactivate();
            break;
        case TPlatformEventKind::FocusGained:
            AppActivate();
            break;
        case TPlatformEventKind::Restored:
            AppRestore();
            break;
        case TPlatformEventKind::CloseRequest:
            Close();
            break;
        }
    });
}

void TFormMain::Terminate(int exitCode) {
    if (!FTerminated) FExitCode = exitCode;
    FTerminated = true;
}

void TFormMain::ReportException(const char* what) {
    const char* scene = GameSceneName(GameScene.Value());
    try {
        throw;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillmere: exception in %s (scene %s): %s\n", what, scene, e.what());
    } catch (...) {
        std::fprintf(stderr, "quillmere: unknown exception in %s (scene %s)\n", what, scene);
    }
    std::fflush(stderr);
}

// ----- Focus ------------------------------------------------------------------

bool TFormMain::DisplayModeQuestionOpen() const {
    return GameScene.Value() == gsConfirmWindow && (Confirm.ConfirmKind() == 4 || Confirm.ConfirmKind() == 5);
}

void TFormMain::StopEngine() {
    VortanTimer1.SetEnabled(false);
    Media.MuteAudio();
}

void TFormMain::StartEngine() {
    VortanTimer1.SetEnabled(true);
    Media.RestoreAudio();
}

void TFormMain::AppDeactivate() {
    if (DisplayModeQuestionOpen()) return;
    StopEngine();
    FResumeOnActivate = true;
    if (FServices.Window->FullScreen() && GameScene.Value() != gsCompanyLogos && !Timer1.Enabled()) {
        // Leave full screen 100 ms from now, and minimise then.
        FResumeOnActivate = false;
        Timer1.SetEnabled(true);
    }
}

void TFormMain::Timer1Timer() {
    Timer1.SetEnabled(false);
    FMinimizeAfterSwitch = true;
    SwitchDisplayMode(false, false);
}

void TFormMain::AppActivate() {
    if (DisplayModeQuestionOpen()) return;
    if (FResumeOnActivate) {
        StartEngine();
        if (GameScene.Value() != gsCompanyLogos && StoredFullScreen() && !FServices.Window->FullScreen())
            SwitchDisplayMode(true, false);
    }
    if (Timer1.Enabled()) {
        // The focus came back before the delayed switch out of full screen:
        // the switch is cancelled and, since the deactivation stopped the
        // engine, the engine starts again (left stopped, the game would
        // freeze until the next focus change).
        FResumeOnActivate = true;
        Timer1.SetEnabled(false);
        StartEngine();
    }
}

void TFormMain::AppRestore() {
    if (DisplayModeQuestionOpen()) return;
    StartEngine();
    if (GameScene.Value() != gsCompanyLogos && StoredFullScreen() && !FServices.Window->FullScreen())
        SwitchDisplayMode(true, false);
}

// ----- Display mode -------------------------------------------------------------

void TFormMain::SwitchDisplayMode(bool fullScreen, bool store) {
    IPlatformWindow* window = FServices.Window;
    if (window->FullScreen() != fullScreen) {
        VortanScreen1.FullScreen = fullScreen;
        window->SetFullScreen(fullScreen);
        if (fullScreen) window->SetHandCursor(false);
        if (!fullScreen && FMinimizeAfterSwitch) {
            FMinimizeAfterSwitch = false;
            window->Minimize();
        }
        VortanScreen1.BindWindow(window);
        VortanScreen1.ResetDevice();
        if (!fullScreen) window->CenterOnDesktop();
    }
    if (store) StoreFullScreen(VortanScreen1.FullScreen);
}

// ----- Closing ------------------------------------------------------------------

void TFormMain::Close() {
    if (!FormCloseQuery()) return;
    FormClose();
    Terminate(0);
}

// During a round the close is refused and the player is asked first.
bool TFormMain::FormCloseQuery() {
    if (GameScene.Value() != gsMainGame) return true;
    FPausedBeforeQuit = Round.Paused();
    if (Round.RoundCanPause()) Round.SetPaused(true);
    Confirm.OpenConfirm(7);
    return false;
}

// Sound stops; the score goes to the high scores and the loaded player's
// progress to its file; then the list, the high scores and the options are
// written, as each of those components does when it goes. Once only, however
// the program ends (the close button, the exit question, the driver).
void TFormMain::FormClose() {
    if (FClosed) return;
    FClosed = true;
    Media.StopAllSound();
    std::string problems = Profiles.SaveAtClose();
    problems += Options.SaveAtClose();
    if (!problems.empty()) ReportSaveProblem(problems);
    VortanTimer1.SetEnabled(false);
}

void TFormMain::ReportSaveProblem(const std::string& Text) {
    std::string text = Text;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    // While the components are made, their problems wait to be shown together.
    if (FCollectingSaveProblems) {
        FPendingSaveProblems += text + "\n";
        return;
    }
    ++FSaveProblemsShown;
    FLastSaveProblem = text;
    ShowMessageBox(text, FApplicationTitle, TMessageIcon::Error);
}
