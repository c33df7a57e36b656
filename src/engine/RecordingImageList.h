#pragma once
// TRecordingImageList: an image list that keeps every draw call it is given,
// with all of its arguments, so a component's drawing can be checked without
// pixels. With Forward on it also draws through the real list (useful when a
// test has loaded items and bound a screen).
//
// Every call is recorded in one normalised form: Draw is recorded with angle
// 0, pivot (0, 0), scale 1, opaque white and blend mode 0; DrawRGBA packs its
// bytes; DrawColor repeats its colour at the four corners. Kind tells which
// operation was called.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/VortanImageList.h"

enum TDrawKind {
    dkDraw,
    dkDrawRGBA,
    dkDrawColor,
    dkDrawCorners,
    dkDrawPart,
    dkDrawClipped,
    dkDrawSmooth,
    dkDrawSmoothBlend
};

struct TDrawCall {
    TDrawKind Kind = dkDraw;
    std::string Name;
    int PatternIndex = 0;
    float X = 0, Y = 0;
    float Angle = 0;
    float PivotX = 0, PivotY = 0;
    float ScaleX = 1, ScaleY = 1;
    // Corner colours, clockwise from the top-left (ARGB).
    uint32_t Colors[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    bool FlipVertical = false, FlipHorizontal = false;
    int BlendMode = 0;
    // DrawPart and DrawClipped: the source rectangle of the picture.
    bool HasSource = false;
    TRect Source;
    // DrawSmooth and DrawSmoothBlend draw with linear filtering.
    bool Smooth = false;

    uint32_t Color() const { return Colors[0]; }
    uint8_t Alpha() const { return uint8_t(Colors[0] >> 24); }
};

class TRecordingImageList : public TVortanImageList {
public:
    std::vector<TDrawCall> Calls;
    // Also draw through the real image list.
    bool Forward = false;

    void Clear() { Calls.clear(); }
    // Calls of one image, in order.
    std::vector<TDrawCall> CallsOf(const std::string& name) const;
    int CountOf(const std::string& name) const;
    // The last call of an image, or nullptr.
    const TDrawCall* LastOf(const std::string& name) const;
    // Image names in drawing order (handy to check a component's layering).
    std::vector<std::string> Names() const;

    // Pattern sizes a test pretends for images that are not loaded.
    void SetPatternSize(const std::string& name, int width, int height);

    void Draw(const std::string& name, float X, float Y, int PatternIndex) override;
    void DrawRGBA(const std::string& name, float X, float Y, float Angle, float PivotX, float PivotY,
                  float ScaleX, float ScaleY, uint8_t Red, uint8_t Green, uint8_t Blue, uint8_t Alpha,
                  int PatternIndex, int BlendMode) override;
    void DrawColor(const std::string& name, float X, float Y, float Angle, float PivotX, float PivotY,
                   float ScaleX, float ScaleY, uint32_t Color, bool FlipVertical, bool FlipHorizontal,
                   int PatternIndex, int BlendMode) override;
    void DrawCorners(const std::string& name, float X, float Y, float Angle, float PivotX, float PivotY,
                     float ScaleX, float ScaleY, uint32_t Color1, uint32_t Color2, uint32_t Color3,
                     uint32_t Color4, bool FlipVertical, bool FlipHorizontal, int PatternIndex,
                     int BlendMode) override;
    void DrawPart(const std::string& name, const TRect& SourceRect, float X, float Y, float Angle,
                  float PivotX, float PivotY, float ScaleX, float ScaleY, uint8_t Red, uint8_t Green,
                  uint8_t Blue, uint8_t Alpha, bool FlipVertical, bool FlipHorizontal,
                  int BlendMode) override;
    void DrawClipped(const std::string& name, const TRect& SourceRect, float X, float Y) override;
    void DrawSmooth(const std::string& name, float X, float Y, float Angle, float PivotX, float PivotY,
                    float ScaleX, float ScaleY, uint8_t Red, uint8_t Green, uint8_t Blue, uint8_t Alpha,
                    int PatternIndex) override;
    void DrawSmoothBlend(const std::string& name, float X, float Y, float Angle, float PivotX, float PivotY,
                         float ScaleX, float ScaleY, uint8_t Red, uint8_t Green, uint8_t Blue, uint8_t Alpha,
                         int PatternIndex, int BlendMode) override;

    int PatternWidth(const std::string& name, int defaultWidth = 1) const override;
    int PatternHeight(const std::string& name, int defaultHeight = 1) const override;

private:
    std::map<std::string, std::pair<int, int>> FPatternSizes;
};
