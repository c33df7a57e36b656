#pragma once
// Named sprite sheets and their drawing. Every picture of the game is an item
// of the one image list; components find items by name every frame and draw a
// pattern (a cell of the sheet's grid) with position, angle, pivot, scale,
// corner colours, flips and a blend mode.
//
// The draw operations are virtual so that tests can swap in a recording list
// that keeps every call instead of drawing it (engine/RecordingImageList.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/General.h"
#include "engine/VortanRenderer.h"
#include "engine/VortanScreen.h"

class TVortanImageList;

// One named sprite sheet: its picture, the size of one pattern and its texture.
// Patterns are numbered row by row from the top-left.
class TImageListItem {
public:
    explicit TImageListItem(TVortanImageList* owner) : FOwner(owner) {}
    ~TImageListItem();

    std::string Name;
    TPixelImage Picture;
    // Size of one pattern; 0 (or below 1 at texture creation) means the whole picture.
    int TileWidth = 1, TileHeight = 1;
    // Colour key (0x00BBGGRR) used only when Transparent is on; the game relies
    // on the pictures' own alpha instead.
    uint32_t TransparentColor = 0;
    bool Transparent = false;
    // Optional source file: read into Picture when the texture is created.
    std::string Filepath;

    int PictureWidth() const { return FPictureWidth; }
    int PictureHeight() const { return FPictureHeight; }
    int Columns() const { return FColumns; }
    int Rows() const { return FRows; }
    int PatternCount() const { return FColumns * FRows; }
    int TextureWidth() const { return FTextureWidth; }
    int TextureHeight() const { return FTextureHeight; }
    TTextureId Texture() const { return FTexture; }

    // Reads the picture's size, resolves a tile size below 1 to the whole
    // picture and, when the owner's screen has a device, turns Picture into a
    // texture. False only when the device could not make the texture (the
    // owner's OnTextureError has then been raised).
    bool CreateTexture();
    void DropTexture();

    void Draw(float X, float Y, int PatternIndex);
    void DrawRGBA(float X, float Y, float Angle, float PivotX, float PivotY, float ScaleX, float ScaleY,
                  uint8_t Red, uint8_t Green, uint8_t Blue, uint8_t Alpha, int PatternIndex, int BlendMode);
    void DrawColor(float X, float Y, float Angle, float PivotX, float PivotY, float ScaleX, float ScaleY,
                   uint32_t Color, bool FlipVertical, bool FlipHorizontal, int PatternIndex, int BlendMode);
    void DrawCorners(float X, float Y, float Angle, float PivotX, float PivotY, float ScaleX, float ScaleY,
                     uint32_t Color1, uint32_t Color2, uint32_t Color3, uint32_t Color4, bool FlipVertical,
                     bool FlipHorizontal, int PatternIndex, int BlendMode);
    void DrawPart(const TRect& SourceRect, float X, float Y, float Angle, float PivotX, float PivotY,
                  float ScaleX, float ScaleY, uint8_t Red, uint8_t Green, uint8_t Blue, uint8_t Alpha,
                  bool FlipVertical, bool FlipHorizontal, int BlendMode);
    void DrawClipped(const TRect& SourceRect, float X, float Y);

private:
    friend class TVortanImageList;
    TVortanImageList* FOwner;
    int FPictureWidth = 1, FPictureHeight = 1;
    int FColumns = 1, FRows = 1;
    int FTextureWidth = 2, FTextureHeight = 2;
    TTextureId FTexture = 0;
};

// The owned collection of items with an index beside it so that Find costs
// O(1) while keeping its meaning: the first item, in insertion order, whose
// name equals the argument exactly.
class TImageListCollection {
public:
    explicit TImageListCollection(TVortanImageList* owner) : FOwner(owner) {}
    TImageListItem* Add();
    // Adds an item already named and indexed under that name.
    TImageListItem* Add(const std::string& name);
    int Count() const { return int(FItems.size()); }
    TImageListItem* Items(int index) const { return FItems[index].get(); }
    // The first item whose name equals name exactly. Hits are found through
    // the index; a miss scans once (items named after Add() are still found
    // and re-indexed).
    TImageListItem* Find(const std::string& name) const;
    // Frees one item: removes it, releases its texture and picture.
    void Free(TImageListItem* item);
    // Rebuilds the index after items were renamed.
    void Reindex();
    void Clear();

private:
    TVortanImageList* FOwner;
    std::vector<std::unique_ptr<TImageListItem>> FItems;
    void BuildIndex() const;
    mutable std::unordered_map<std::string, TImageListItem*> FIndex;
};

class TVortanImageList {
public:
    TVortanImageList();
    virtual ~TVortanImageList();

    TImageListCollection ImageList{this};
    TVortanScreen* VortanScreen = nullptr;
    // The quad being drawn; holds the geometry of the last item draw.
    TVortanRenderer Renderer;
    // Folder that a relative item Filepath is expanded against.
    std::string ProgramFolder;
    // Raised with the item's name when a texture cannot be created; the main
    // window shows "Error creating texture <name>" and ends the program.
    std::function<void(const std::string& name)> OnTextureError;

    TImageListItem* Find(const std::string& name) const { return ImageList.Find(name); }

    // Textures of every item, after the device is created or reset / before a reset.
    // Creating them also resets the renderer. False when any item failed.
    bool CreateTextures();
    void DropTextures();

    // Draw by name; an image that is not loaded draws nothing. Recording lists
    // override these to keep the calls.
    virtual void Draw(const std::string& name, float X, float Y, int PatternIndex);
    virtual void DrawRGBA(const std::string& name, float X, float Y, float Angle, float PivotX, float PivotY,
                          float ScaleX, float ScaleY, uint8_t Red, uint8_t Green, uint8_t Blue, uint8_t Alpha,
                          int PatternIndex, int BlendMode);
    virtual void DrawColor(const std::string& name, float X, float Y, float Angle, float PivotX, float PivotY,
                           float ScaleX, float ScaleY, uint32_t Color, bool FlipVertical, bool FlipHorizontal,
                           int PatternIndex, int BlendMode);
    virtual void DrawCorners(const std::string& name, float X, float Y, float Angle, float PivotX,
                             float PivotY, float ScaleX, float ScaleY, uint32_t Color1, uint32_t Color2,
                             uint32_t Color3, uint32_t Color4, bool FlipVertical, bool FlipHorizontal,
                             int PatternIndex, int BlendMode);
    virtual void DrawPart(const std::string& name, const TRect& SourceRect, float X, float Y, float Angle,
                          float PivotX, float PivotY, float ScaleX, float ScaleY, uint8_t Red, uint8_t Green,
                          uint8_t Blue, uint8_t Alpha, bool FlipVertical, bool FlipHorizontal, int BlendMode);
    virtual void DrawClipped(const std::string& name, const TRect& SourceRect, float X, float Y);
    // Linear filtering for one draw (rotated and scaled decorations).
    virtual void DrawSmooth(const std::string& name, float X, float Y, float Angle, float PivotX,
                            float PivotY, float ScaleX, float ScaleY, uint8_t Red, uint8_t Green,
                            uint8_t Blue, uint8_t Alpha, int PatternIndex);
    virtual void DrawSmoothBlend(const std::string& name, float X, float Y, float Angle, float PivotX,
                                 float PivotY, float ScaleX, float ScaleY, uint8_t Red, uint8_t Green,
                                 uint8_t Blue, uint8_t Alpha, int PatternIndex, int BlendMode);

    // Pattern size of a named image; the defaults when it is not loaded, so
    // callers never divide by zero.
    virtual int PatternWidth(const std::string& name, int defaultWidth = 1) const;
    virtual int PatternHeight(const std::string& name, int defaultHeight = 1) const;
};
