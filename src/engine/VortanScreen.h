#pragma once
// TVortanScreen: the drawing device every picture of the game goes through.
// It owns the platform render device, keeps the blend mode and filtering that
// sprite drawing assumes, begins, ends and presents frames, clips, and
// survives a lost device by re-creating textures.
//
// Textures are handles (TTextureId) owned by the screen so that image items
// never see the platform layer; 0 means "no texture".

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/General.h"

// One pre-transformed vertex: screen position, depth, rhw, ARGB colour, texture
// coordinates. 28 bytes, as the quad drawing expects.
struct TVertex {
    float x = 0, y = 0, z = 0, rhw = 1;
    uint32_t color = 0xFFFFFFFF;
    float u = 0, v = 0;
};
static_assert(sizeof(TVertex) == 28);

using TTextureId = uint32_t;

// A decoded picture: width x height pixels, 32-bit ARGB (0xAARRGGBB), rows top down.
struct TPixelImage {
    int Width = 0, Height = 0;
    std::vector<uint32_t> Pixels;
    bool Empty() const { return Width <= 0 || Height <= 0; }
};

class IRenderDevice;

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

    std::function<void()> OnCreate, OnDestroy, OnInit, OnUnInit;

    // Binds the platform device to draw on (the window's renderer, or the
    // headless one). The screen does not own the window.
    void BindDevice(IRenderDevice* device);
    IRenderDevice* Device() const { return FDevice; }

    int Initialize(); // 0 on success
    bool IsReady() const;
    void SetSmoothFilter(bool smooth);
    bool SmoothFilter() const { return FSmooth; }
    void Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void BeginFrame();
    void EndFrame();
    int ResetDevice();
    void SetBlendMode(int mode);
    int BlendMode() const { return FBlendMode; }
    // Draws one textured quad with the current texture, blend mode and filter.
    // Applies the global colour multiply (255 x c div 256) first.
    void DrawQuad(const TVertex v[4]);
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
    IRenderDevice* FDevice = nullptr;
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
