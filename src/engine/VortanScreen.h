#pragma once
// TVortanScreen: the drawing device every picture of the game goes through.
// It owns the platform render device, keeps the blend mode and filtering that
// sprite drawing assumes, begins, ends and presents frames, clips, and
// survives a lost device by re-creating textures.
//
// Textures are handles (TTextureId) owned by the screen so that image items
// never see the platform layer; 0 means "no texture".
//
// Drawing happens only between BeginFrame and EndFrame of a frame whose
// device is usable: while the device is lost, a frame's drawing goes nowhere.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/General.h"
#include "engine/platform/PlatformTypes.h"

class IRenderDevice;
class IPlatformWindow;

enum TPoolType { plManaged, plDefault };
enum TRenderMode { rmHardware, rmReference, rmSoftware };

class TVortanScreen {
public:
    TVortanScreen();
    ~TVortanScreen();

    // Published properties.
    TPoolType Pool = plManaged;
    float ScaleX = 1.0f, ScaleY = 1.0f;
    int CenterX = 0, CenterY = 0, OffsetX = 0, OffsetY = 0;
    float Rotation = 0;
    bool ShowMouseCursor = true;
    TRenderMode RenderMode = rmHardware;
    int Width = 800, Height = 600;
    bool ZBuffer = true;
    bool FullScreen = false;
    bool VSYNC = false;
    bool BackBufferAccess = false;
    int BBCount = 0;

    // The global colour multiplier; any change recomputes the packed value.
    void SetRed(uint8_t v);
    void SetGreen(uint8_t v);
    void SetBlue(uint8_t v);
    void SetAlpha(uint8_t v);
    uint8_t Red() const { return FRed; }
    uint8_t Green() const { return FGreen; }
    uint8_t Blue() const { return FBlue; }
    uint8_t Alpha() const { return FAlpha; }
    void SetBpp(int v); // 32 is kept, anything else becomes 16
    int bpp() const { return FBpp; }
    void SetFrequency(unsigned v); // only the listed refresh rates, else 0
    unsigned Frequency() const { return FFrequency; }
    uint32_t PackedColor() const { return FPackedColor; } // ARGB of Alpha, Red, Green, Blue

    // The back-buffer size of the last Initialize or ResetDevice: Width x
    // Height, except in full screen with a size outside the accepted list,
    // which beeps and uses 800 x 600.
    int BackBufferWidth() const { return FBackBufferWidth; }
    int BackBufferHeight() const { return FBackBufferHeight; }

    std::function<void()> OnCreate, OnDestroy, OnInit, OnUnInit;
    // A device that cannot be made ends the program: the message, then "This
    // application will now exit.", then exit code 1. Tests replace this to
    // watch the failure instead.
    std::function<void(const std::string& message)> OnDeviceFailure;

    // Makes the window the device window; Initialize creates its render
    // device (hardware first, then software). The screen owns neither.
    void BindWindow(IPlatformWindow* window);
    IPlatformWindow* Window() const { return FWindow; }
    // Binds a ready device directly instead (tests, benchmarks).
    void BindDevice(IRenderDevice* device);
    IRenderDevice* Device() const { return FDevice; }

    int Initialize(); // 0 on success
    bool IsReady() const;
    void SetSmoothFilter(bool smooth);
    bool SmoothFilter() const { return FSmooth; }
    void Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void BeginFrame();
    void EndFrame();
    bool SceneBegun() const { return FSceneBegun; }
    // Drops a frame that was cut short: nothing is presented, clipping ends.
    void CancelFrame();
    int ResetDevice();
    void SetBlendMode(int mode);
    int BlendMode() const { return FBlendMode; }
    // Draws one textured quad with the current texture, blend mode and filter.
    // Applies the global colour multiply (255 x c div 256) and the global
    // position transform first.
    void DrawQuad(const TVertex v[4]);
    // The colour multiply alone: each channel of argb times the screen's
    // matching channel, div 256.
    uint32_t MultiplyColor(uint32_t argb) const;
    void SetClipRect(const TRect& r);
    void RestoreClipRect();
    void ReleaseDevice();

    // Textures.
    TTextureId CreateTexture(const TPixelImage& image);
    void DestroyTexture(TTextureId id);
    void SetTexture(TTextureId id); // texture of the following quads; 0 draws untextured
    // Size of the created texture (may be rounded up by the device).
    void TextureSize(TTextureId id, int& w, int& h) const;

    // Called before a device reset / after it, so the owners of textures can
    // drop and re-create them (image lists and fonts register here).
    std::vector<std::function<void()>> ReleaseResourceHooks, RestoreResourceHooks;

private:
    void Fail(const std::string& message);
    void ChooseBackBuffer();
    void RecomputeColor();

    IRenderDevice* FDevice = nullptr;
    IPlatformWindow *FWindow = nullptr, *FPreviousWindow = nullptr;
    uint32_t FPackedColor = 0xFFFFFFFF;
    int FBackBufferWidth = 800, FBackBufferHeight = 600;
    uint8_t FRed = 255, FGreen = 255, FBlue = 255, FAlpha = 255;
    int FBpp = 16;
    unsigned FFrequency = 0;
    bool FSmooth = false;
    int FBlendMode = 0;
    bool FReady = false;
    bool FSceneBegun = false;
    TTextureId FTexture = 0;
    std::vector<TRect> FClipStack;
};
