#pragma once
// The platform's drawing device as the engine sees it: textures, coloured
// textured quads with a blend mode and a filter, clipping, clear, present and
// read-back of the frame. The SDL implementation lives beside this header;
// tests may provide their own.

#include "engine/platform/PlatformTypes.h"

enum class TDeviceState { Usable, Lost, Resettable };

class IRenderDevice {
public:
    virtual ~IRenderDevice() = default;

    virtual TTextureId CreateTexture(const TPixelImage& image) = 0;
    virtual void DestroyTexture(TTextureId id) = 0;
    virtual void TextureSize(TTextureId id, int& w, int& h) const = 0;

    virtual void Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) = 0;
    // Draws the quad v[0..3] (top-left, top-right, bottom-right, bottom-left)
    // with the texture (0: untextured), blend mode 0..13 and filtering.
    virtual void DrawQuad(TTextureId texture, const TVertex v[4], int blendMode, bool smooth) = 0;
    // nullptr: the whole target.
    virtual void SetClip(const TRect* rect) = 0;
    virtual void Present() = 0;

    virtual TDeviceState State() = 0;
    virtual bool Reset() = 0;

    // The last drawn frame, 800 x 600 ARGB (screenshots).
    virtual bool ReadPixels(TPixelImage& out) = 0;
};
