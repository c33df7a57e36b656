#pragma once
// A render device that keeps no pixels: textures are only their sizes, and
// clears, quads and clips do nothing. The driver's logic-only mode runs the
// whole game on it, so that every picture is loaded and measured as usual
// while a frame costs only its logic.

#include <vector>

#include "engine/platform/RenderDevice.h"

class TNullRenderDevice : public IRenderDevice {
public:
    TTextureId CreateTexture(const TPixelImage& image) override;
    void DestroyTexture(TTextureId id) override;
    void TextureSize(TTextureId id, int& w, int& h) const override;
    void Clear(uint8_t, uint8_t, uint8_t, uint8_t) override {}
    void DrawQuad(TTextureId, const TVertex[4], int, bool) override {}
    void SetClip(const TRect*) override {}
    void Present() override {}
    TDeviceState State() override { return TDeviceState::Usable; }
    bool Reset() override { return true; }
    // There is no frame to read back.
    bool ReadPixels(TPixelImage&) override { return false; }

    // Textures made and not destroyed.
    int LiveTextures() const;

private:
    struct TSize {
        int Width = 0, Height = 0;
        bool Live = false;
    };
    // Indexed by id - 1; ids are never reused.
    std::vector<TSize> FTextures;
};
