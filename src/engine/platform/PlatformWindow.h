#pragma once
// The game's window as the frame sees it: caption and icon, windowed or
// full-screen presentation at 800x600, the events the game handles, the
// cursor, and the render device that draws into it. The SDL window and the
// headless target implement it; tests may provide their own.

#include <cstdint>
#include <string>

#include "engine/platform/PlatformTypes.h"

class IRenderDevice;

enum class TPlatformEventKind {
    MouseDown,
    MouseMove,
    MouseUp,
    Char,         // a typed character, or Escape, Enter, Backspace as their codes
    FocusLost,    // the application was deactivated
    FocusGained,  // the application was activated
    Minimized,    // the window was minimised
    Restored,     // the minimised window was restored
    CloseRequest, // the player asked to close; the game may refuse
};

// Character codes of the keys the game reads besides typed text.
inline constexpr uint32_t KeyBackspace = 8, KeyEnter = 13, KeyEscape = 27, KeySpace = 32;

struct TPlatformEvent {
    TPlatformEventKind Kind = TPlatformEventKind::MouseMove;
    int X = 0, Y = 0; // game pixels 0..799, 0..599, also in full screen
    TMouseButton Button = mbLeft;
    uint32_t Char = 0; // Unicode code point
};

class IPlatformWindow {
public:
    virtual ~IPlatformWindow() = default;

    // True for the offscreen target of the driver and the tests.
    virtual bool Headless() const = 0;

    virtual void SetCaption(const std::string& caption) = 0;
    virtual std::string Caption() const = 0;
    virtual void SetIcon(const TPixelImage& icon) = 0;
    virtual void Show() = 0;

    // Full screen covers the desktop and scales the 800x600 picture into it;
    // windowed is an 800x600 client area.
    virtual void SetFullScreen(bool fullScreen) = 0;
    virtual bool FullScreen() const = 0;
    virtual void Minimize() = 0;
    virtual bool Minimized() const = 0;
    // Centres the windowed window on the desktop.
    virtual void CenterOnDesktop() = 0;
    virtual void SetCursorVisible(bool visible) = 0;
    virtual void SetHandCursor(bool hand) = 0;
    virtual void Beep() = 0;

    // The render device of this window, created on first call (software: the
    // software rasterizer). The window owns it; nullptr when none can be made.
    virtual IRenderDevice* CreateRenderDevice(bool software) = 0;

    // Takes the next waiting event; false when none is waiting.
    virtual bool PollEvent(TPlatformEvent& event) = 0;
    // Returns when an event is waiting or after timeoutMicroseconds, whichever
    // comes first; never busy-waits.
    virtual void WaitEvent(int64_t timeoutMicroseconds) = 0;
};
