/*
 * Records only each texture's size, in a vector indexed by id - 1, so ids start at 1 and 0 keeps
 * meaning no texture.
 */
#include "engine/platform/NullRenderDevice.h"

TTextureId TNullRenderDevice::CreateTexture(const TPixelImage& image) {
    // An empty picture gets id 0 and takes no slot.
    if (image.Empty()) return 0;
    FTextures.push_back({image.Width, image.Height, true});
    return TTextureId(FTextures.size());
}

void TNullRenderDevice::DestroyTexture(TTextureId id) {
    // Destroyed entries stay in place, marked dead, so the third texture made always gets id 3.
    if (id >= 1 && id <= FTextures.size()) FTextures[id - 1].Live = false;
}

void TNullRenderDevice::TextureSize(TTextureId id, int& w, int& h) const {
    // For an unknown or destroyed id, w and h keep whatever values the caller passed in.
    if (id < 1 || id > FTextures.size() || !FTextures[id - 1].Live) return;
    w = FTextures[id - 1].Width;
    h = FTextures[id - 1].Height;
}

int TNullRenderDevice::LiveTextures() const {
    int n = 0;
    for (const TSize& t : FTextures) n += t.Live ? 1 : 0;
    return n;
}
