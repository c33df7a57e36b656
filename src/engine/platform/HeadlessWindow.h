#pragma once
// The window of the headless driver and the tests: no window at all, but an
// 800x600 ARGB surface that the software renderer draws into, so frames can
// be read back as pictures. It has no events of its own; the driver feeds
// input straight to the main window's handlers. Without pixels (the
// driver's logic-only mode) it has no surface and its device only keeps the
// sizes of the textures.

#include <memory>

#include "engine/platform/PlatformWindow.h"

struct SDL_Surface;
class IRenderDevice;
class TSdlRenderDevice;

class THeadlessWindow : public IPlatformWindow {
public:
    explicit THeadlessWindow(bool pixels = true);
    ~THeadlessWindow() override;

    bool Headless() const override { return true; }
    void SetCaption(const std::string& caption) override { FCaption = caption; }
    std::string Caption() const override { return FCaption; }
    void SetIcon(const TPixelImage&) override {}
    void Show() override {}
    void SetFullScreen(bool fullScreen) override { FFullScreen = fullScreen; }
    bool FullScreen() const override { return FFullScreen; }
    void Minimize() override { FMinimized = true; }
    bool Minimized() const override { return FMinimized; }
    void CenterOnDesktop() override {}
    void SetCursorVisible(bool) override {}
    void SetHandCursor(bool) override {}
    void Beep() override {}
    IRenderDevice* CreateRenderDevice(bool software) override;
    bool PollEvent(TPlatformEvent&) override { return false; }
    void WaitEvent(int64_t timeoutMicroseconds) override;

    // The pixel device, or nullptr (none made yet, or a window without pixels).
    TSdlRenderDevice* Device() const { return FDevice.get(); }

private:
    SDL_Surface* FSurface = nullptr;
    std::unique_ptr<TSdlRenderDevice> FDevice;
    std::unique_ptr<IRenderDevice> FNullDevice;
    bool FPixels = true;
    std::string FCaption;
    bool FFullScreen = false, FMinimized = false;
};
