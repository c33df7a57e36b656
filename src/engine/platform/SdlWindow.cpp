/*
 * Wraps one SDL window and turns SDL's event queue into the game's platform events. Open must
 * succeed before the other calls do anything; until then they return early or report false. The
 * window owns the render device it creates, and forwards SDL's render reset events to it so that
 * the device reports itself lost. Keyboard text reaches the game one code point per event: a text
 * event holding several code points hands out the first at once and keeps the rest in
 * FPendingChars, which PollEvent drains before it reads SDL's queue again.
 */
#include "engine/platform/SdlWindow.h"

#include "engine/platform/SdlRenderDevice.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {
// The code points of a text event, by SDL's own conversion (the game's
// decoder lives above the platform); at most capacity of them.
int TextCodePoints(const char* text, uint32_t* out, int capacity) {
    // length + 1 also converts the terminating NUL, so the converted buffer ends in a zero code
    // point that stops the loop below.
    const size_t length = SDL_strlen(text);
    char* utf32 = SDL_iconv_string("UTF-32LE", "UTF-8", text, length + 1);
    if (!utf32) return 0;
    int count = 0;
    // Each UTF-32LE unit is four bytes, least significant first; the loop stops at the zero
    // terminator or once capacity code points are stored.
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(utf32); count < capacity; c += 4) {
        const uint32_t cp =
            uint32_t(c[0]) | uint32_t(c[1]) << 8 | uint32_t(c[2]) << 16 | uint32_t(c[3]) << 24;
        if (cp == 0) break;
        out[count++] = cp;
    }
    SDL_free(utf32);
    return count;
}

// Positions over the letterbox bars of full screen fall outside the picture;
// they are held to its edge.
int ClampX(int x) {
    // With the logical size of 800x600, mouse positions arrive in game pixels, and the bars give
    // values outside the picture, e.g. x = -12 becomes 0 and x = 812 becomes 799.
    return x < 0 ? 0 : x > 799 ? 799 : x;
}
int ClampY(int y) {
    return y < 0 ? 0 : y > 599 ? 599 : y;
}

TMouseButton ToButton(Uint8 b) {
    // Any other button, such as the side buttons, is reported as the left one.
    return b == SDL_BUTTON_RIGHT ? mbRight : b == SDL_BUTTON_MIDDLE ? mbMiddle : mbLeft;
}
} // namespace

TSdlWindow::TSdlWindow() = default;

TSdlWindow::~TSdlWindow() {
    // The device is dropped first because it destroys its renderer, which belongs to the window
    // destroyed below.
    FDevice.reset();
    if (FArrow) SDL_FreeCursor(FArrow);
    if (FHand) SDL_FreeCursor(FHand);
    if (FWindow) SDL_DestroyWindow(FWindow);
    // Only the subsystems Open started are shut down; this still happens when Open failed after
    // starting them.
    if (FSdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool TSdlWindow::Open(std::string& error) {
    // The game decides itself what losing the focus does in full screen, and
    // whether a close request closes anything.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    FSdlStarted = true;
    // The window stays hidden until Show, so the caption, icon and mode can be set first.
    FWindow = SDL_CreateWindow("Quillmere (RU)", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                               SDL_WINDOW_HIDDEN);
    if (!FWindow) {
        error = SDL_GetError();
        return false;
    }
    FArrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    FHand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_StartTextInput();
    return true;
}

void TSdlWindow::SetCaption(const std::string& caption) {
    if (FWindow) SDL_SetWindowTitle(FWindow, caption.c_str());
}

std::string TSdlWindow::Caption() const {
    return FWindow ? SDL_GetWindowTitle(FWindow) : "";
}

void TSdlWindow::SetIcon(const TPixelImage& icon) {
    if (!FWindow || icon.Empty()) return;
    // The surface wraps the icon's own pixels, with a row pitch of Width * 4 bytes, and is freed
    // right after SDL_SetWindowIcon.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(icon.Pixels.data()), icon.Width, icon.Height,
                                           32, icon.Width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(FWindow, surface);
    SDL_FreeSurface(surface);
}

void TSdlWindow::Show() {
    if (FWindow) SDL_ShowWindow(FWindow);
}

void TSdlWindow::SetFullScreen(bool fullScreen) {
    if (!FWindow) return;
    SDL_SetWindowFullscreen(FWindow, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (fullScreen) {
        // In full screen the window stays above others and the arrow cursor is put back; leaving
        // it restores the 800x600 client size.
        SDL_SetWindowAlwaysOnTop(FWindow, SDL_TRUE);
        SDL_SetCursor(FArrow);
    } else {
        SDL_SetWindowAlwaysOnTop(FWindow, SDL_FALSE);
        SDL_SetWindowSize(FWindow, 800, 600);
    }
}

bool TSdlWindow::FullScreen() const {
    // Tests any full-screen flag, since SDL's desktop full-screen mask includes the plain
    // full-screen bit.
    return FWindow && (SDL_GetWindowFlags(FWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void TSdlWindow::Minimize() {
    if (FWindow) SDL_MinimizeWindow(FWindow);
}

bool TSdlWindow::Minimized() const {
    return FWindow && (SDL_GetWindowFlags(FWindow) & SDL_WINDOW_MINIMIZED) != 0;
}

void TSdlWindow::CenterOnDesktop() {
    if (!FWindow || FullScreen()) return;
    SDL_SetWindowSize(FWindow, 800, 600);
    SDL_SetWindowPosition(FWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void TSdlWindow::SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void TSdlWindow::SetHandCursor(bool hand) {
    // A cursor SDL could not create stays null and is never set.
    if (SDL_Cursor* c = hand ? FHand : FArrow) SDL_SetCursor(c);
}

void TSdlWindow::Beep() {
    std::fputc('\a', stderr);
}

IRenderDevice* TSdlWindow::CreateRenderDevice(bool software) {
    if (!FWindow) return nullptr;
    SDL_Window* window = FWindow;
    Uint32 flags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    // The lambda holds the window and flags by value, so the device can build a new renderer after
    // a device reset; each new renderer gets the 800x600 logical size again.
    FDevice = std::make_unique<TSdlRenderDevice>([window, flags]() -> SDL_Renderer* {
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
        if (renderer) SDL_RenderSetLogicalSize(renderer, 800, 600);
        return renderer;
    });
    // When the first renderer cannot be made, no device is kept and nullptr is returned.
    if (!FDevice->Valid()) FDevice.reset();
    return FDevice.get();
}

// Returns true only when it has filled event; events of no interest to the game, and those handled
// here, return false so PollEvent moves on.
bool TSdlWindow::Translate(const void* raw, TPlatformEvent& event) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        event.Kind =
            e.type == SDL_MOUSEBUTTONDOWN ? TPlatformEventKind::MouseDown : TPlatformEventKind::MouseUp;
        event.X = ClampX(e.button.x);
        event.Y = ClampY(e.button.y);
        event.Button = ToButton(e.button.button);
        return true;
    case SDL_MOUSEMOTION:
        event.Kind = TPlatformEventKind::MouseMove;
        event.X = ClampX(e.motion.x);
        event.Y = ClampY(e.motion.y);
        return true;
    case SDL_TEXTINPUT: {
        // At most 32 code points of one text event are kept; a conversion that yields none
        // produces no event.
        FPendingCount = TextCodePoints(e.text.text, FPendingChars, 32);
        FPendingNext = 0;
        if (FPendingCount == 0) return false;
        event.Kind = TPlatformEventKind::Char;
        event.Char = FPendingChars[FPendingNext++];
        return true;
    }
    case SDL_KEYDOWN: {
        // Space arrives as text; these keys have no text of their own.
        SDL_Keycode key = e.key.keysym.sym;
        uint32_t code = key == SDLK_ESCAPE                           ? KeyEscape
                        : key == SDLK_RETURN || key == SDLK_KP_ENTER ? KeyEnter
                        : key == SDLK_BACKSPACE                      ? KeyBackspace
                                                                     : 0;
        if (!code) return false;
        event.Kind = TPlatformEventKind::Char;
        event.Char = code;
        return true;
    }
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            event.Kind = TPlatformEventKind::FocusLost;
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            event.Kind = TPlatformEventKind::FocusGained;
            return true;
        case SDL_WINDOWEVENT_MINIMIZED:
            event.Kind = TPlatformEventKind::Minimized;
            return true;
        case SDL_WINDOWEVENT_RESTORED:
            event.Kind = TPlatformEventKind::Restored;
            return true;
        case SDL_WINDOWEVENT_CLOSE:
            event.Kind = TPlatformEventKind::CloseRequest;
            return true;
        // The event is consumed here and never reaches the game.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The windowed client area stays 800x600 whatever resized it.
            if (!FullScreen() && (e.window.data1 != 800 || e.window.data2 != 600))
                SDL_SetWindowSize(FWindow, 800, 600);
            return false;
        default:
            return false;
        }
    case SDL_QUIT:
        event.Kind = TPlatformEventKind::CloseRequest;
        return true;
    case SDL_RENDER_TARGETS_RESET:
        // A targets reset keeps the renderer, while a device reset (true) makes Reset build a new
        // one.
        if (FDevice) FDevice->MarkLost(false);
        return false;
    case SDL_RENDER_DEVICE_RESET:
        if (FDevice) FDevice->MarkLost(true);
        return false;
    default:
        return false;
    }
}

bool TSdlWindow::PollEvent(TPlatformEvent& event) {
    // Code points left over from a text event come out before any new SDL event is read.
    if (FPendingNext < FPendingCount) {
        event.Kind = TPlatformEventKind::Char;
        event.Char = FPendingChars[FPendingNext++];
        return true;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (Translate(&e, event)) return true;
    return false;
}

void TSdlWindow::WaitEvent(int64_t timeoutMicroseconds) {
    if (timeoutMicroseconds <= 0) return;
    // SDL waits in whole milliseconds; the part below one millisecond is slept
    // precisely so that frames keep their 30.3 ms rhythm.
    int64_t ms = timeoutMicroseconds / 1000;
    // For example 30300 µs waits up to 30 ms for an event and then sleeps the remaining 300 µs; an
    // event arriving earlier ends the wait at once and skips the sleep.
    if (ms > 0) {
        // A null event pointer leaves the event in the queue for PollEvent.
        if (SDL_WaitEventTimeout(nullptr, int(ms))) return;
        timeoutMicroseconds -= ms * 1000;
    }
    if (timeoutMicroseconds > 0) std::this_thread::sleep_for(std::chrono::microseconds(timeoutMicroseconds));
}
