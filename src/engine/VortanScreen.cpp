/*
 * Wraps one render device behind a game-facing screen. Initialize obtains the device, either the
 * bound one or one created through the window. BeginFrame checks the device state and either
 * begins a scene, resets the device or skips the frame. DrawQuad then colour-multiplies and
 * transforms each quad before handing it to the device, and EndFrame presents. The hook lists and
 * OnInit/OnUnInit run around every device reset, and a clip-rectangle stack nests clipping.
 */
#include "engine/VortanScreen.h"

#include "engine/platform/MessageBox.h"
#include "engine/platform/PlatformWindow.h"
#include "engine/platform/RenderDevice.h"

#include <cmath>
#include <cstdlib>

namespace {
// Passed to Fail when neither the hardware nor the software device could be created.
const char* const NoDeviceMessage = "Could not find any compatible Direct3D\ndevices.";

// Only exact matches pass; any other full-screen size makes ChooseBackBuffer fall back to 800 x
// 600.
bool AcceptedFullScreenSize(int w, int h) {
    static const int sizes[][2] = {{800, 600}, {640, 400}, {640, 480},  {1024, 768},
                                   {320, 200}, {320, 240}, {1280, 1024}};
    for (auto& s : sizes)
        if (s[0] == w && s[1] == h) return true;
    return false;
}

// Takes one 8-bit channel, scales it by factor/256 and shifts it back into place, so 255 times 255
// gives 65025 / 256 = 254 and full white never stays 255.
uint32_t MultiplyChannel(uint32_t color, int shift, uint8_t factor) {
    uint32_t c = (color >> shift) & 0xFF;
    return ((c * factor) / 256) << shift;
}
} // namespace

TVortanScreen::TVortanScreen() = default;

// The cursor is shown again before release. ReleaseDevice runs OnUnInit only when the screen was
// initialized, and OnDestroy comes last.
TVortanScreen::~TVortanScreen() {
    if (FWindow) FWindow->SetCursorVisible(true);
    ReleaseDevice();
    if (OnDestroy) OnDestroy();
}

void TVortanScreen::RecomputeColor() {
    FPackedColor = ARGB(FAlpha, FRed, FGreen, FBlue);
}
void TVortanScreen::SetRed(uint8_t v) {
    FRed = v;
    RecomputeColor();
}
void TVortanScreen::SetGreen(uint8_t v) {
    FGreen = v;
    RecomputeColor();
}
void TVortanScreen::SetBlue(uint8_t v) {
    FBlue = v;
    RecomputeColor();
}
void TVortanScreen::SetAlpha(uint8_t v) {
    FAlpha = v;
    RecomputeColor();
}

void TVortanScreen::SetBpp(int v) {
    FBpp = v == 32 ? 32 : 16;
}

// Anything not listed, such as 61, leaves the frequency at 0.
void TVortanScreen::SetFrequency(unsigned v) {
    static const unsigned rates[] = {56, 60, 70, 72, 75, 85, 90, 100, 120, 140, 144, 150, 160, 170, 200, 240};
    FFrequency = 0;
    for (unsigned r : rates)
        if (r == v) FFrequency = v;
}

void TVortanScreen::BindWindow(IPlatformWindow* window) {
    // The previous window is recorded only on a real change, so binding the same window twice
    // keeps the older previous window.
    if (window != FWindow) FPreviousWindow = FWindow;
    FWindow = window;
}

void TVortanScreen::BindDevice(IRenderDevice* device) {
    FDevice = device;
}

void TVortanScreen::Fail(const std::string& message) {
    if (FWindow) FWindow->SetCursorVisible(true);
    // With a handler installed, Fail returns and the caller goes on; Initialize then returns 1.
    if (OnDeviceFailure) {
        OnDeviceFailure(message);
        return;
    }
    ShowMessageBox(message, "Error", TMessageIcon::Error);
    ShowMessageBox("This application will now exit.", "Error", TMessageIcon::Error);
    std::exit(1);
}

void TVortanScreen::ChooseBackBuffer() {
    FBackBufferWidth = Width;
    FBackBufferHeight = Height;
    // Only full screen is checked; a windowed screen keeps any Width and Height.
    if (FullScreen && !AcceptedFullScreenSize(Width, Height)) {
        if (FWindow) FWindow->Beep();
        FBackBufferWidth = 800;
        FBackBufferHeight = 600;
    }
}

// An already bound device is used as it is. Otherwise the window creates one, with true passed for
// the reference and software modes.
int TVortanScreen::Initialize() {
    ChooseBackBuffer();
    if (!FDevice) {
        IRenderDevice* device = nullptr;
        if (FWindow) {
            device = FWindow->CreateRenderDevice(RenderMode != rmHardware);
            // A hardware failure switches RenderMode to rmSoftware for good, so later calls ask
            // for the software device directly.
            if (!device && RenderMode == rmHardware) {
                // The accelerated renderer is not there: try the software one once.
                RenderMode = rmSoftware;
                device = FWindow->CreateRenderDevice(true);
            }
        }
        // This is also reached when no window is bound.
        if (!device) {
            Fail(NoDeviceMessage);
            return 1;
        }
        FDevice = device;
    }
    // Blend mode, filter and texture are reset before the restore hooks and OnInit run, so
    // resources rebuilt there see the defaults; these hooks run on first initialization as well as
    // after resets.
    FReady = true;
    FBlendMode = 0;
    FSmooth = false;
    FTexture = 0;
    for (auto& hook : RestoreResourceHooks) hook();
    if (OnInit) OnInit();
    if (FWindow) FWindow->SetCursorVisible(ShowMouseCursor);
    return 0;
}

bool TVortanScreen::IsReady() const {
    return FReady && FDevice;
}

void TVortanScreen::SetSmoothFilter(bool smooth) {
    FSmooth = smooth;
}

void TVortanScreen::Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (IsReady() && FDevice->State() == TDeviceState::Usable) FDevice->Clear(r, g, b, a);
}

void TVortanScreen::BeginFrame() {
    // The flag is cleared first, so a skipped or resetting frame makes DrawQuad and EndFrame do
    // nothing.
    FSceneBegun = false;
    if (!IsReady()) return;
    switch (FDevice->State()) {
    case TDeviceState::Lost:
        return; // this frame's drawing goes nowhere
    case TDeviceState::Resettable:
        // After the reset this frame is still skipped; drawing resumes at the next BeginFrame on a
        // usable device.
        ResetDevice();
        return;
    case TDeviceState::Usable:
        FSceneBegun = true;
        return;
    }
}

void TVortanScreen::EndFrame() {
    if (!FSceneBegun) return;
    FSceneBegun = false;
    if (FDevice) FDevice->Present();
}

void TVortanScreen::CancelFrame() {
    FSceneBegun = false;
    // The device clip is cleared only if some clip rectangle was still pushed.
    if (!FClipStack.empty()) {
        FClipStack.clear();
        if (FDevice) FDevice->SetClip(nullptr);
    }
}

// Returns 1 without a device, 2 when the device reset fails, and 0 on success. Release hooks and
// OnUnInit run before the reset, so textures are dropped first. On failure they stay released, and
// the restore hooks wait for a later successful reset.
int TVortanScreen::ResetDevice() {
    if (!FDevice) return 1;
    FTexture = 0;
    for (auto& hook : ReleaseResourceHooks) hook();
    if (OnUnInit) OnUnInit();
    ChooseBackBuffer();
    if (!FDevice->Reset()) return 2; // tried again at the next BeginFrame
    if (FWindow) FWindow->SetCursorVisible(ShowMouseCursor);
    for (auto& hook : RestoreResourceHooks) hook();
    if (OnInit) OnInit();
    return 0;
}

void TVortanScreen::SetBlendMode(int mode) {
    // A mode of -1 keeps the current blend mode.
    if (mode == -1 || mode == FBlendMode) return;
    FBlendMode = mode;
}

uint32_t TVortanScreen::MultiplyColor(uint32_t argb) const {
    return MultiplyChannel(argb, 24, FAlpha) | MultiplyChannel(argb, 16, FRed) |
           MultiplyChannel(argb, 8, FGreen) | MultiplyChannel(argb, 0, FBlue);
}

void TVortanScreen::DrawQuad(const TVertex v[4]) {
    if (!FSceneBegun || !FDevice) return;
    TVertex w[4];
    // When the transform is the identity, positions pass through unchanged; the colour multiply is
    // applied in every case.
    bool moved = Rotation != 0 || ScaleX != 1.0f || ScaleY != 1.0f || OffsetX != 0 || OffsetY != 0;
    float c = 1, s = 0;
    if (Rotation != 0) {
        float radians = Rotation * float(M_PI) / 180.0f;
        c = std::cos(radians);
        s = std::sin(radians);
    }
    for (int i = 0; i < 4; ++i) {
        w[i] = v[i];
        w[i].color = MultiplyColor(v[i].color);
        if (moved) {
            // Scale, then turn clockwise on screen, about the centre; then move.
            float dx = (v[i].x - CenterX) * ScaleX, dy = (v[i].y - CenterY) * ScaleY;
            w[i].x = CenterX + dx * c - dy * s + OffsetX;
            w[i].y = CenterY + dx * s + dy * c + OffsetY;
        }
    }
    FDevice->DrawQuad(FTexture, w, FBlendMode, FSmooth);
}

void TVortanScreen::SetClipRect(const TRect& r) {
    // The last pushed rectangle is the active clip.
    FClipStack.push_back(r);
    if (FDevice) FDevice->SetClip(&r);
}

void TVortanScreen::RestoreClipRect() {
    if (!FClipStack.empty()) FClipStack.pop_back();
    // After popping, the previous rectangle is reinstated, or nullptr turns clipping off once the
    // stack is empty.
    if (FDevice) FDevice->SetClip(FClipStack.empty() ? nullptr : &FClipStack.back());
}

void TVortanScreen::ReleaseDevice() {
    if (FReady && OnUnInit) OnUnInit();
    FReady = false;
    FSceneBegun = false;
    // The pointer is only dropped; the screen does not destroy the device.
    FDevice = nullptr;
}

TTextureId TVortanScreen::CreateTexture(const TPixelImage& image) {
    // Without a device, the result is texture 0, meaning "no texture".
    return FDevice ? FDevice->CreateTexture(image) : 0;
}

void TVortanScreen::DestroyTexture(TTextureId id) {
    if (FDevice && id) FDevice->DestroyTexture(id);
}

void TVortanScreen::SetTexture(TTextureId id) {
    FTexture = id;
}

void TVortanScreen::TextureSize(TTextureId id, int& w, int& h) const {
    // Without a device, or for id 0, the size reported is 2 x 2.
    w = h = 2;
    if (FDevice && id) FDevice->TextureSize(id, w, h);
}
