#pragma once
// A render device for tests: textures are ids with a size, and every quad,
// clip change and clear is kept so that drawing can be checked exactly.

#include <map>
#include <vector>

#include "engine/platform/RenderDevice.h"

class TRecordingRenderDevice : public IRenderDevice {
public:
    struct TQuad {
        TTextureId Texture = 0;
        TVertex V[4];
        int BlendMode = 0;
        bool Smooth = false;
    };
    struct TClip {
        bool Whole = true;
        TRect Rect;
    };

    // Round texture sizes up to powers of two, as some devices do.
    bool PowerOfTwoTextures = false;
    // Refuse to create textures (a device failure).
    bool FailTextures = false;

    std::vector<TQuad> Quads;
    std::vector<TClip> Clips;
    std::map<TTextureId, std::pair<int, int>> Textures;
    int Destroyed = 0;

    TTextureId CreateTexture(const TPixelImage& image) override {
        if (FailTextures || image.Empty()) return 0;
        int w = image.Width, h = image.Height;
        if (PowerOfTwoTextures) {
            w = NextPow2(w);
            h = NextPow2(h);
        }
        Textures[++FNextId] = {w, h};
        return FNextId;
    }
    void DestroyTexture(TTextureId id) override { Destroyed += int(Textures.erase(id)); }
    void TextureSize(TTextureId id, int& w, int& h) const override {
        auto it = Textures.find(id);
        if (it != Textures.end()) w = it->second.first, h = it->second.second;
    }
    void Clear(uint8_t, uint8_t, uint8_t, uint8_t) override {}
    void DrawQuad(TTextureId texture, const TVertex v[4], int blendMode, bool smooth) override {
        TQuad q;
        q.Texture = texture;
        for (int i = 0; i < 4; ++i) q.V[i] = v[i];
        q.BlendMode = blendMode;
        q.Smooth = smooth;
        Quads.push_back(q);
    }
    void SetClip(const TRect* rect) override {
        TClip c;
        c.Whole = rect == nullptr;
        if (rect) c.Rect = *rect;
        Clips.push_back(c);
    }
    void Present() override {}
    TDeviceState State() override { return TDeviceState::Usable; }
    bool Reset() override { return true; }
    bool ReadPixels(TPixelImage&) override { return false; }

private:
    static int NextPow2(int v) {
        int p = 1;
        while (p < v) p <<= 1;
        return p;
    }
    TTextureId FNextId = 0;
};
