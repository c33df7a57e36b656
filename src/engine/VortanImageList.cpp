#include "engine/VortanImageList.h"

// First cut: the collection and name lookup work; item drawing is filled in
// with the sprite geometry.

TImageListItem::~TImageListItem() {
    DropTexture();
}

bool TImageListItem::CreateTexture() {
    return false;
}
void TImageListItem::DropTexture() {
    if (FTexture && FOwner && FOwner->VortanScreen) FOwner->VortanScreen->DestroyTexture(FTexture);
    FTexture = 0;
}
void TImageListItem::Draw(float, float, int) {}
void TImageListItem::DrawRGBA(float, float, float, float, float, float, float, uint8_t, uint8_t, uint8_t,
                              uint8_t, int, int) {}
void TImageListItem::DrawColor(float, float, float, float, float, float, float, uint32_t, bool, bool, int,
                               int) {}
void TImageListItem::DrawCorners(float, float, float, float, float, float, float, uint32_t, uint32_t,
                                 uint32_t, uint32_t, bool, bool, int, int) {}
void TImageListItem::DrawPart(const TRect&, float, float, float, float, float, float, float, uint8_t, uint8_t,
                              uint8_t, uint8_t, bool, bool, int) {}
void TImageListItem::DrawClipped(const TRect&, float, float) {}

TImageListItem* TImageListCollection::Add() {
    FItems.push_back(std::make_unique<TImageListItem>(FOwner));
    return FItems.back().get();
}

TImageListItem* TImageListCollection::Find(const std::string& name) const {
    auto it = FIndex.find(name);
    return it == FIndex.end() ? nullptr : it->second;
}

void TImageListCollection::Free(TImageListItem* item) {
    for (auto it = FItems.begin(); it != FItems.end(); ++it)
        if (it->get() == item) {
            FItems.erase(it);
            break;
        }
    Reindex();
}

void TImageListCollection::Reindex() {
    FIndex.clear();
    for (auto& item : FItems) FIndex.emplace(item->Name, item.get()); // emplace keeps the first
}

void TImageListCollection::Clear() {
    FItems.clear();
    FIndex.clear();
}

TVortanImageList::TVortanImageList() = default;
TVortanImageList::~TVortanImageList() = default;

void TVortanImageList::CreateTextures() {
    for (int i = 0; i < ImageList.Count(); ++i) ImageList.Items(i)->CreateTexture();
}
void TVortanImageList::DropTextures() {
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
    DrawSmoothBlend(name, X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, Red, Green, Blue, Alpha, PatternIndex,
                    0);
}
void TVortanImageList::DrawSmoothBlend(const std::string& name, float X, float Y, float Angle, float PivotX,
                                       float PivotY, float ScaleX, float ScaleY, uint8_t Red, uint8_t Green,
                                       uint8_t Blue, uint8_t Alpha, int PatternIndex, int BlendMode) {
    if (VortanScreen) VortanScreen->SetSmoothFilter(true);
    DrawRGBA(name, X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, Red, Green, Blue, Alpha, PatternIndex,
             BlendMode);
    if (VortanScreen) VortanScreen->SetSmoothFilter(false);
}
int TVortanImageList::PatternWidth(const std::string& name, int defaultWidth) const {
    auto* item = Find(name);
    return item && item->TileWidth > 0 ? item->TileWidth : defaultWidth;
}
int TVortanImageList::PatternHeight(const std::string& name, int defaultHeight) const {
    auto* item = Find(name);
    return item && item->TileHeight > 0 ? item->TileHeight : defaultHeight;
}
