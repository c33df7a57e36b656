/*
 * Keeps named sprite sheets and draws their patterns. The collection owns the items and keeps a
 * name index beside them. CreateTexture on each item loads the optional file, works out the grid
 * and turns the picture into a device texture; DropTexture gives the texture back before a device
 * reset. Every draw ends in DrawCorners or DrawPart, which convert a pattern or pixel rectangle
 * into texture coordinates and hand a quad, built in the owner's shared Renderer, to the screen.
 */
#include "engine/VortanImageList.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/ImageDecoder.h"

namespace {

// Gives the smallest power of two that is at least v, never below 2 and capped at 2^30: 100 gives
// 128, 1 gives 2, and 256 gives 256.
int PowerOfTwoAtLeast(int v) {
    int p = 2;
    while (p < v && p < (1 << 30)) p <<= 1;
    return p;
}

// Strips spaces, tabs and line ends from both sides; text that is all blank gives an empty string.
std::string Trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

} // namespace

// ---------------------------------------------------------------------------
// TImageListItem

TImageListItem::~TImageListItem() {
    // The texture goes back to the owner's screen whenever an item is destroyed, which includes
    // Free and Clear.
    DropTexture();
}

bool TImageListItem::CreateTexture() {
    bool fromFile = false;
    std::string path = Trimmed(Filepath);
    if (!path.empty()) {
        // A full path (a drive colon or a network double backslash) stands as it
        // is; anything else lies under the program folder.
        if (path.find(':') == std::string::npos && path.find("\\\\") == std::string::npos && path[0] != '/' &&
            FOwner)
            path = FOwner->ProgramFolder + path;
        std::string error;
        TPixelImage picture;
        // When decoding fails, the earlier Picture is kept and used instead.
        if (DecodePictureFile(path, picture, error)) {
            Picture = std::move(picture);
            fromFile = true;
        }
    }
    if (Picture.Empty()) return true; // nothing to make a texture of yet

    FPictureWidth = std::max(Picture.Width, 1);
    FPictureHeight = std::max(Picture.Height, 1);
    // A tile size below 1 means one pattern covering the whole picture. A 256 x 64 sheet with 32 x
    // 32 tiles gives 8 columns, 2 rows and 16 patterns; tiles larger than the picture still give 1
    // x 1 through the max.
    if (TileHeight < 1) TileHeight = FPictureHeight;
    if (TileWidth < 1) TileWidth = FPictureWidth;
    FColumns = std::max(FPictureWidth / TileWidth, 1);
    FRows = std::max(FPictureHeight / TileHeight, 1);
    // Before a texture exists, these sizes are power-of-two estimates; once the device has made
    // the texture, its actual size replaces them below.
    if (!FTexture) {
        FTextureWidth = PowerOfTwoAtLeast(FPictureWidth);
        FTextureHeight = PowerOfTwoAtLeast(FPictureHeight);
    }

    TVortanScreen* screen = FOwner ? FOwner->VortanScreen : nullptr;
    // Without a device, the item keeps its Picture and reports success; a CreateTextures call once
    // the device exists completes it.
    if (!screen || !screen->Device()) return true; // the device creates it later

    // An existing texture is kept as it is, so a second call does not make a second texture.
    if (!FTexture) {
        FTexture = screen->CreateTexture(Picture);
        if (!FTexture) {
            if (FOwner && FOwner->OnTextureError) FOwner->OnTextureError(Name);
            return false;
        }
    }
    int w = 0, h = 0;
    screen->TextureSize(FTexture, w, h);
    // The floor of 2 keeps the later divisions by texture size away from zero.
    FTextureWidth = std::max(w, 2);
    FTextureHeight = std::max(h, 2);
    // Only a picture read from a file is released, since the file can be read again after a reset.
    // A picture set in code stays, so the texture can be rebuilt from it.
    if (fromFile) Picture = TPixelImage{}; // the texture keeps the image
    return true;
}

void TImageListItem::DropTexture() {
    if (FTexture && FOwner && FOwner->VortanScreen) FOwner->VortanScreen->DestroyTexture(FTexture);
    FTexture = 0;
}

void TImageListItem::Draw(float X, float Y, int PatternIndex) {
    // Draws with full white tint, no rotation, unit scale and blend mode 0.
    DrawRGBA(X, Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, PatternIndex, 0);
}

void TImageListItem::DrawRGBA(float X, float Y, float Angle, float PivotX, float PivotY, float ScaleX,
                              float ScaleY, uint8_t Red, uint8_t Green, uint8_t Blue, uint8_t Alpha,
                              int PatternIndex, int BlendMode) {
    // -999 returns here before any screen state is touched.
    if (PatternIndex == -999) return;
    DrawColor(X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, ARGB(Alpha, Red, Green, Blue), false, false,
              PatternIndex, BlendMode);
}

void TImageListItem::DrawColor(float X, float Y, float Angle, float PivotX, float PivotY, float ScaleX,
                               float ScaleY, uint32_t Color, bool FlipVertical, bool FlipHorizontal,
                               int PatternIndex, int BlendMode) {
    if (PatternIndex == -999) return;
    DrawCorners(X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, Color, Color, Color, Color, FlipVertical,
                FlipHorizontal, PatternIndex, BlendMode);
}

void TImageListItem::DrawCorners(float X, float Y, float Angle, float PivotX, float PivotY, float ScaleX,
                                 float ScaleY, uint32_t Color1, uint32_t Color2, uint32_t Color3,
                                 uint32_t Color4, bool FlipVertical, bool FlipHorizontal, int PatternIndex,
                                 int BlendMode) {
    // -1 is the whole picture; any other negative pattern has nothing to show
    // (a stray -999 reaching this level must not sample outside the sheet).
    if (PatternIndex < -1 || !FOwner) return;
    TVortanScreen* screen = FOwner->VortanScreen;
    // BlendMode -1 leaves the screen's current blend mode alone. Any other value is set and stays
    // set after the draw.
    if (BlendMode != -1 && screen) screen->SetBlendMode(BlendMode);

    const double texW = FTextureWidth, texH = FTextureHeight;
    int width, height;
    float left, top, right, bottom;
    if (PatternIndex == -1) {
        width = FPictureWidth;
        height = FPictureHeight;
        left = top = 0;
        // The coordinates cover only the picture inside the possibly larger texture: a 100 x 60
        // picture in a 128 x 64 texture gives right 0.78125 and bottom 0.9375.
        right = float(FPictureWidth / texW);
        bottom = float(FPictureHeight / texH);
    } else {
        const int tw = TileWidth >= 1 ? TileWidth : FPictureWidth;
        const int th = TileHeight >= 1 ? TileHeight : FPictureHeight;
        const int count = std::max(PatternCount(), 1);
        // An index beyond the last pattern is clamped to the last one, so 20 on a 16-pattern sheet
        // draws pattern 15.
        const int p = std::min(PatternIndex, count - 1);
        // Patterns run row by row. With 8 columns and 32-pixel tiles in a 256-wide texture,
        // pattern 10 is column 2, row 1, spanning u from 64/256 = 0.25 to 96/256 = 0.375.
        const int col = p % FColumns, row = p / FColumns;
        width = tw;
        height = th;
        left = float(double(col) * tw / texW);
        top = float(double(row) * th / texH);
        right = float((double(col) * tw + tw) / texW);
        bottom = float((double(row) * th + th) / texH);
    }

    TVortanRenderer& r = FOwner->Renderer;
    r.SetTextureRect(left, top, right, bottom, FlipVertical, FlipHorizontal);
    r.SetColors(Color1, Color2, Color3, Color4);
    r.Place(X, Y, width, height, Angle, PivotX, PivotY, ScaleX, ScaleY);
    // Without a screen or a texture, the quad is still computed in the Renderer but not submitted.
    if (screen && FTexture) {
        screen->SetTexture(FTexture);
        screen->DrawQuad(r.Vertices);
    }
}

void TImageListItem::DrawPart(const TRect& SourceRect, float X, float Y, float Angle, float PivotX,
                              float PivotY, float ScaleX, float ScaleY, uint8_t Red, uint8_t Green,
                              uint8_t Blue, uint8_t Alpha, bool FlipVertical, bool FlipHorizontal,
                              int BlendMode) {
    if (!FOwner) return;
    TVortanScreen* screen = FOwner->VortanScreen;
    if (BlendMode != -1 && screen) screen->SetBlendMode(BlendMode);
    const double texW = FTextureWidth, texH = FTextureHeight;
    const uint32_t color = ARGB(Alpha, Red, Green, Blue);
    TVortanRenderer& r = FOwner->Renderer;
    // SourceRect is in picture pixels and becomes texture coordinates by dividing by the texture
    // size; its size is also the drawn size before scaling.
    r.SetTextureRect(float(SourceRect.Left / texW), float(SourceRect.Top / texH),
                     float(SourceRect.Right / texW), float(SourceRect.Bottom / texH), FlipVertical,
                     FlipHorizontal);
    r.SetColors(color, color, color, color);
    r.Place(X, Y, SourceRect.Width(), SourceRect.Height(), Angle, PivotX, PivotY, ScaleX, ScaleY);
    if (screen && FTexture) {
        screen->SetTexture(FTexture);
        screen->DrawQuad(r.Vertices);
    }
}

void TImageListItem::DrawClipped(const TRect& SourceRect, float X, float Y) {
    TVortanScreen* screen = FOwner ? FOwner->VortanScreen : nullptr;
    // The clip rectangle is the source rectangle's size placed at the rounded target position.
    const int x = int(std::lround(X)), y = int(std::lround(Y));
    if (screen) screen->SetClipRect(TRect{x, y, x + SourceRect.Width(), y + SourceRect.Height()});
    // The whole picture is shifted so that the source rectangle's top-left lands at (X, Y). With
    // Left 40 and X 100, the picture is drawn from 60, and the clip shows only 100 to 100 + width.
    Draw(X - float(SourceRect.Left), Y - float(SourceRect.Top), -1);
    if (screen) screen->RestoreClipRect();
}

// ---------------------------------------------------------------------------
// TImageListCollection

TImageListItem* TImageListCollection::Add() {
    FItems.push_back(std::make_unique<TImageListItem>(FOwner));
    TImageListItem* item = FItems.back().get();
    FIndex.emplace(item->Name, item); // keeps an earlier item of the same name
    return item;
}

TImageListItem* TImageListCollection::Add(const std::string& name) {
    FItems.push_back(std::make_unique<TImageListItem>(FOwner));
    TImageListItem* item = FItems.back().get();
    item->Name = name;
    FIndex.emplace(name, item);
    return item;
}

TImageListItem* TImageListCollection::Find(const std::string& name) const {
    auto it = FIndex.find(name);
    if (it != FIndex.end() && it->second->Name == name) return it->second;
    // Not in the index, or the indexed item was renamed since: an item named
    // after Add() without Reindex() is still found by a scan, and the index
    // is rebuilt so that the next lookup is direct again.
    for (const auto& item : FItems)
        if (item->Name == name) {
            BuildIndex();
            return item.get();
        }
    return nullptr;
}

// Erasing the unique_ptr runs the item's destructor, which releases its texture. The index is
// rebuilt afterwards because it holds raw pointers; a pointer not in the list removes nothing but
// still triggers the rebuild.
void TImageListCollection::Free(TImageListItem* item) {
    for (auto it = FItems.begin(); it != FItems.end(); ++it)
        if (it->get() == item) {
            FItems.erase(it);
            break;
        }
    Reindex();
}

void TImageListCollection::Reindex() {
    BuildIndex();
}

void TImageListCollection::BuildIndex() const {
    FIndex.clear();
    FIndex.reserve(FItems.size());
    for (auto& item : FItems) FIndex.emplace(item->Name, item.get()); // emplace keeps the first
}

void TImageListCollection::Clear() {
    FItems.clear();
    FIndex.clear();
}

// ---------------------------------------------------------------------------
// TVortanImageList

TVortanImageList::TVortanImageList() {
    Renderer.Reset();
}
TVortanImageList::~TVortanImageList() {
    // Items are destroyed here while the whole list is still alive, because each item's destructor
    // reaches the owner's VortanScreen to release its texture.
    ImageList.Clear();
}

bool TVortanImageList::CreateTextures() {
    Renderer.Reset();
    bool ok = true;
    // The call comes before && ok, so every item is tried even after one has failed.
    for (int i = 0; i < ImageList.Count(); ++i) ok = ImageList.Items(i)->CreateTexture() && ok;
    return ok;
}
void TVortanImageList::DropTextures() {
    // Items keep their pictures or file paths, so CreateTextures can rebuild every texture
    // afterwards.
    for (int i = 0; i < ImageList.Count(); ++i) ImageList.Items(i)->DropTexture();
}

void TVortanImageList::Draw(const std::string& name, float X, float Y, int PatternIndex) {
    if (auto* item = Find(name)) item->Draw(X, Y, PatternIndex);
}
void TVortanImageList::DrawRGBA(const std::string& name, float X, float Y, float Angle, float PivotX,
                                float PivotY, float ScaleX, float ScaleY, uint8_t Red, uint8_t Green,
                                uint8_t Blue, uint8_t Alpha, int PatternIndex, int BlendMode) {
    if (auto* item = Find(name))
        item->DrawRGBA(X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, Red, Green, Blue, Alpha, PatternIndex,
                       BlendMode);
}
void TVortanImageList::DrawColor(const std::string& name, float X, float Y, float Angle, float PivotX,
                                 float PivotY, float ScaleX, float ScaleY, uint32_t Color, bool FlipVertical,
                                 bool FlipHorizontal, int PatternIndex, int BlendMode) {
    if (auto* item = Find(name))
        item->DrawColor(X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, Color, FlipVertical, FlipHorizontal,
                        PatternIndex, BlendMode);
}
void TVortanImageList::DrawCorners(const std::string& name, float X, float Y, float Angle, float PivotX,
                                   float PivotY, float ScaleX, float ScaleY, uint32_t Color1, uint32_t Color2,
                                   uint32_t Color3, uint32_t Color4, bool FlipVertical, bool FlipHorizontal,
                                   int PatternIndex, int BlendMode) {
    if (auto* item = Find(name))
        item->DrawCorners(X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, Color1, Color2, Color3, Color4,
                          FlipVertical, FlipHorizontal, PatternIndex, BlendMode);
}
void TVortanImageList::DrawPart(const std::string& name, const TRect& SourceRect, float X, float Y,
                                float Angle, float PivotX, float PivotY, float ScaleX, float ScaleY,
                                uint8_t Red, uint8_t Green, uint8_t Blue, uint8_t Alpha, bool FlipVertical,
                                bool FlipHorizontal, int BlendMode) {
    if (auto* item = Find(name))
        item->DrawPart(SourceRect, X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, Red, Green, Blue, Alpha,
                       FlipVertical, FlipHorizontal, BlendMode);
}
void TVortanImageList::DrawClipped(const std::string& name, const TRect& SourceRect, float X, float Y) {
    if (auto* item = Find(name)) item->DrawClipped(SourceRect, X, Y);
}
void TVortanImageList::DrawSmooth(const std::string& name, float X, float Y, float Angle, float PivotX,
                                  float PivotY, float ScaleX, float ScaleY, uint8_t Red, uint8_t Green,
                                  uint8_t Blue, uint8_t Alpha, int PatternIndex) {
    // Calls the base operation directly so that a recording list sees one call.
    TVortanImageList::DrawSmoothBlend(name, X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, Red, Green, Blue,
                                      Alpha, PatternIndex, 0);
}
void TVortanImageList::DrawSmoothBlend(const std::string& name, float X, float Y, float Angle, float PivotX,
                                       float PivotY, float ScaleX, float ScaleY, uint8_t Red, uint8_t Green,
                                       uint8_t Blue, uint8_t Alpha, int PatternIndex, int BlendMode) {
    // Linear filtering is on only for this draw and is left off afterwards.
    if (VortanScreen) VortanScreen->SetSmoothFilter(true);
    if (auto* item = Find(name))
        item->DrawRGBA(X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, Red, Green, Blue, Alpha, PatternIndex,
                       BlendMode);
    if (VortanScreen) VortanScreen->SetSmoothFilter(false);
}
int TVortanImageList::PatternWidth(const std::string& name, int defaultWidth) const {
    auto* item = Find(name);
    // Once the texture has been created, TileWidth holds the resolved pattern size; a value of 0
    // or below falls back to the default.
    return item && item->TileWidth > 0 ? item->TileWidth : defaultWidth;
}
int TVortanImageList::PatternHeight(const std::string& name, int defaultHeight) const {
    auto* item = Find(name);
    return item && item->TileHeight > 0 ? item->TileHeight : defaultHeight;
}
