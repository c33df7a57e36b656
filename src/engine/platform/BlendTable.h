#pragma once
// The screen's blend-mode table: the source and destination factors of modes
// 0..13 (any other mode blends as 0), and the nearest standard mode used by a
// renderer that cannot compose custom blend modes.

enum TBlendFactor {
    bfZero,
    bfOne,
    bfSrcColor,
    bfInvSrcColor,
    bfSrcAlpha,
    bfInvSrcAlpha,
    bfDestColor,
    bfInvDestColor,
};

struct TBlendFactors {
    TBlendFactor Source, Destination;
    bool operator==(const TBlendFactors&) const = default;
};

enum TStandardBlend {
    sbBlend, // source alpha, inverse source alpha
    sbAdd,   // source alpha, one
    sbMod,   // zero, source colour
};

inline constexpr int BlendModeCount = 14;

TBlendFactors BlendModeFactors(int mode);

// Renderers without custom blending draw each mode with the standard mode
// whose result is closest for the sprites that use it:
//   0, 3, 9, 12, 13  -> blend     (alpha blending; 9 and 13 invert, which has no standard
//                                   equivalent, so they fall back to plain blending)
//   1, 2, 4, 10, 11  -> add       (modes that add light to the destination)
//   5, 6, 7, 8       -> mod       (modes that only darken the destination)
// Modes 0, 2 and 5 are exactly their standard mode and never need a custom one.
TStandardBlend NearestStandardBlend(int mode);
// True when the mode is exactly one of the standard modes.
bool BlendModeIsStandard(int mode);
