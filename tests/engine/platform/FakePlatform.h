#pragma once
// Fakes of the platform for tests of the screen, the timer and the main
// window: a clock that moves only when told (or when slept on), a device
// whose state can be set and which logs what it is asked to do, and a window
// that hands out that device and records what the game did to it.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/PlatformWindow.h"
#include "engine/platform/RenderDevice.h"

class TFakeClock : public IClock {
public:
    int64_t Now = 1000000;
    int64_t Slept = 0;
    int64_t NowMicroseconds() override { return Now; }
    void SleepMicroseconds(int64_t us) override {
        if (us > 0) Now += us, Slept += us;
    }
};

class TLoggingDevice : public IRenderDevice {
public:
    TDeviceState DeviceState = TDeviceState::Usable;
    bool ResetSucceeds = true;
    std::vector<std::string>* Log = nullptr; // shared with the test
    std::vector<TVertex> LastQuad;
    int LastBlend = -1;
    int Quads = 0, Presents = 0, Resets = 0, Clears = 0;

    TTextureId CreateTexture(const TPixelImage&) override { return ++FNext; }
    void DestroyTexture(TTextureId) override {}
    void TextureSize(TTextureId, int& w, int& h) const override { w = h = 2; }
    void Clear(uint8_t, uint8_t, uint8_t, uint8_t) override {
        ++Clears;
        Note("Clear");
    }
    void DrawQuad(TTextureId, const TVertex v[4], int blendMode, bool) override {
        ++Quads;
        LastQuad.assign(v, v + 4);
        LastBlend = blendMode;
        Note("DrawQuad");
    }
    void SetClip(const TRect*) override {}
    void Present() override {
        ++Presents;
        Note("Present");
    }
    TDeviceState State() override { return DeviceState; }
    bool Reset() override {
        ++Resets;
        Note("Reset");
        if (ResetSucceeds) DeviceState = TDeviceState::Usable;
        return ResetSucceeds;
    }
    bool ReadPixels(TPixelImage&) override { return false; }

private:
    void Note(const char* what) {
        if (Log) Log->push_back(what);
    }
    TTextureId FNext = 0;
};

class TFakeWindow : public IPlatformWindow {
public:
    TLoggingDevice Device;
    bool DeviceAvailable = true, SoftwareOnly = false;
    std::vector<bool> DeviceRequests; // the software flag of every request
    std::string CaptionText;
    bool IsFullScreen = false, IsMinimized = false, CursorVisible = true, HandCursor = false;
    int Beeps = 0, Minimizes = 0, Centres = 0;
    std::deque<TPlatformEvent> Events;
    TFakeClock* Clock = nullptr; // waiting moves it on
    int Waits = 0;

    bool Headless() const override { return true; }
    void SetCaption(const std::string& c) override { CaptionText = c; }
    std::string Caption() const override { return CaptionText; }
    void SetIcon(const TPixelImage&) override {}
    void Show() override {}
    void SetFullScreen(bool f) override { IsFullScreen = f; }
    bool FullScreen() const override { return IsFullScreen; }
    void Minimize() override {
        ++Minimizes;
        IsMinimized = true;
    }
    bool Minimized() const override { return IsMinimized; }
    void CenterOnDesktop() override { ++Centres; }
    void SetCursorVisible(bool v) override { CursorVisible = v; }
    void SetHandCursor(bool hand) override { HandCursor = hand; }
    void Beep() override { ++Beeps; }
    IRenderDevice* CreateRenderDevice(bool software) override {
        DeviceRequests.push_back(software);
        if (!DeviceAvailable || (SoftwareOnly && !software)) return nullptr;
        return &Device;
    }
    bool PollEvent(TPlatformEvent& e) override {
        if (Events.empty()) return false;
        e = Events.front();
        Events.pop_front();
        return true;
    }
    void WaitEvent(int64_t us) override {
        ++Waits;
        if (Clock && us > 0) Clock->Now += us;
    }
};
