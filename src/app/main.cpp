// The game: one copy per user, one window, one frame loop.
#include "app/shared/GameIcon.h"
#include "engine/platform/Clock.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/SdlAudioDevice.h"
#include "engine/platform/SdlWindow.h"
#include "engine/platform/UserFolders.h"
#include "frame/FormMain.h"

#include <cstdio>

int main() {
    // The lock is declared first, so it is held until main returns.
    TInstanceLock instance;
    std::string lockPath = TInstanceLock::DefaultPath();
    // An empty lock path counts as a failure without trying to acquire the lock.
    TInstanceLockResult lock = lockPath.empty() ? TInstanceLockResult::Failed : instance.Acquire(lockPath);
    // Another copy holding the lock ends this one quietly with exit code 0.
    if (lock == TInstanceLockResult::HeldByAnother) {
        ShowMessageBox("Application is already running.", "Message");
        return 0;
    }
    if (lock == TInstanceLockResult::Failed) {
        // Without a usable lock file the game still runs; refusing would lock
        // the player out for good.
        std::fprintf(stderr, "quillmere: no single-instance lock: %s\n",
                     lockPath.empty() ? "no private folder for the lock file" : instance.Error().c_str());
    }

    TSdlWindow window;
    std::string error;
    if (!window.Open(error)) {
        std::fprintf(stderr, "quillmere: cannot open the window: %s\n", error.c_str());
        // A failed window shows two message boxes in turn and exits with 1.
        ShowMessageBox("Could not find any compatible Direct3D\ndevices.", "Error", TMessageIcon::Error);
        ShowMessageBox("This application will now exit.", "Error", TMessageIcon::Error);
        return 1;
    }
    window.SetIcon(MakeGameIcon());

    TSteadyClock clock;
    TSdlAudioDevice audio;
    // The services point to locals declared before the form, so they outlive it.
    TFormMainServices services;
    services.Window = &window;
    services.Clock = &clock;
    services.Audio = &audio;
    services.GameFolder = ProgramFolder();
    TFormMain form(services);
    // The form's result becomes the process exit code.
    return form.Execute();
}
