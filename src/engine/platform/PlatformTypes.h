#pragma once
// The plain data the platform layer and the engine pass between them: the
// quad vertex the render device draws, texture handles, decoded pictures,
// rectangles and mouse buttons. Nothing here knows the engine, so the
// platform headers need nothing above their own folder.

#include <cstdint>
#include <vector>

// One pre-transformed vertex: screen position, depth, rhw, ARGB colour, texture
// coordinates. 28 bytes, as the quad drawing expects.
struct TVertex {
    float x = 0, y = 0, z = 0, rhw = 1;
    uint32_t color = 0xFFFFFFFF;
    float u = 0, v = 0;
};
static_assert(sizeof(TVertex) == 28);

// A texture made by the render device; 0 means "no texture".
using TTextureId = uint32_t;

// A decoded picture: width x height pixels, 32-bit ARGB (0xAARRGGBB), rows top down.
struct TPixelImage {
    int Width = 0, Height = 0;
    std::vector<uint32_t> Pixels;
    bool Empty() const { return Width <= 0 || Height <= 0; }
};

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };
