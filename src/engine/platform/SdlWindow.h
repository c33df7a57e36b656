#pragma once
// The game's desktop window on SDL2: 800x600, centred, not resizable, with a
// caption and an icon; full screen is SDL's full-screen desktop mode with a
// logical size of 800x600, so the picture is scaled and letterboxed and mouse
// positions come back in game pixels. Typed characters come from SDL's text
// input; Escape, Enter and Backspace are turned into their character codes.

#include <memory>

#include "engine/platform/PlatformWindow.h"

struct SDL_Window;
struct SDL_Cursor;
class TSdlRenderDevice;

class TSdlWindow : public IPlatformWindow {
public:
    TSdlWindow();
    ~TSdlWindow() override;

    // Initialises SDL video and creates the (hidden) window; false with a
    // reason in error when there is no display to open it on.
    bool Open(std::string& error);

    bool Headless() const override { return false; }
    void SetCaption(const std::string& caption) override;
    std::string Caption() const override;
    void SetIcon(const TPixelImage& icon) override;
    void Show() override;
    void SetFullScreen(bool fullScreen) override;
    bool FullScreen() const override;
    void Minimize() override;
    bool Minimized() const override;
    void CenterOnDesktop() override;
    void SetCursorVisible(bool visible) override;
    void SetHandCursor(bool hand) override;
    void Beep() override;
    IRenderDevice* CreateRenderDevice(bool software) override;
    bool PollEvent(TPlatformEvent& event) override;
    void WaitEvent(int64_t timeoutMicroseconds) override;

private:
    bool Translate(const void* sdlEvent, TPlatformEvent& event);

    SDL_Window* FWindow = nullptr;
    SDL_Cursor *FArrow = nullptr, *FHand = nullptr;
    std::unique_ptr<TSdlRenderDevice> FDevice;
    bool FSdlStarted = false;
    // Characters of one text-input event beyond the first, handed out one by one.
    uint32_t FPendingChars[32] = {};
    int FPendingCount = 0, FPendingNext = 0;
};
