#pragma once
// The render device on SDL_Renderer: textures by id, quads with four corner
// colours through SDL_RenderGeometry, the blend table through custom blend
// modes (or the nearest standard mode where the renderer cannot compose them,
// decided once when the renderer is made), per-draw filtering, clipping,
// clear, present and read-back.
//
// A lost device (SDL's render-target or device reset events) is reported by
// State() until Reset(); a device reset re-creates the renderer, after which
// the screen's resource hooks create the textures again.

#include <functional>
#include <unordered_map>

#include "engine/platform/BlendTable.h"
#include "engine/platform/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;

class TSdlRenderDevice : public IRenderDevice {
public:
    // makeRenderer builds the renderer (again after a device reset); the
    // device owns what it returns.
    explicit TSdlRenderDevice(std::function<SDL_Renderer*()> makeRenderer);
    ~TSdlRenderDevice() override;

    bool Valid() const { return FRenderer != nullptr; }
    SDL_Renderer* Renderer() const { return FRenderer; }
    // True when mode is drawn with a composed custom blend mode, false when
    // with its nearest standard mode.
    bool UsesCustomBlend(int mode) const;

    // Called by the window on SDL's reset events.
    void MarkLost(bool deviceReset);

    TTextureId CreateTexture(const TPixelImage& image) override;
    void DestroyTexture(TTextureId id) override;
    void TextureSize(TTextureId id, int& w, int& h) const override;
    void Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) override;
    void DrawQuad(TTextureId texture, const TVertex v[4], int blendMode, bool smooth) override;
    void SetClip(const TRect* rect) override;
    void Present() override;
    TDeviceState State() override;
    bool Reset() override;
    bool ReadPixels(TPixelImage& out) override;

private:
    struct TTexture {
        SDL_Texture* Texture = nullptr;
        int Width = 0, Height = 0;
    };
    void Prepare();
    void ChooseBlendModes();
    void DestroyAll();

    std::function<SDL_Renderer*()> FMakeRenderer;
    SDL_Renderer* FRenderer = nullptr;
    SDL_Texture* FWhite = nullptr;
    std::unordered_map<TTextureId, TTexture> FTextures;
    TTextureId FNextId = 1;
    int FBlendModes[BlendModeCount] = {}; // the SDL_BlendMode of each table mode
    bool FCustom[BlendModeCount] = {};
    bool FLost = false, FDeviceReset = false;
    bool FClipped = false;
    TRect FClip;
};
