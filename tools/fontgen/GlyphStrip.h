#pragma once
// Renders one glyph strip of a bitmap font: a row of equal cells, one glyph a
// cell, drawn from a TrueType face with Cairo and FreeType in the house style
// (dark outline, vertical colour gradient, optional gloss, soft drop shadow),
// and measures each glyph's advance.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameFont.h"

struct TGlyphStyle {
    std::string FontFile;
    double Outline = 1.5;               // outline width on each side of the letter edge
    uint32_t OutlineColor = 0xFF4A2712; // ARGB
    // Fill gradient stops, 0 at the top of the capitals and 1 at the baseline.
    std::vector<std::pair<double, uint32_t>> Fill{{0, 0xFFFFFFFF}, {1, 0xFFFFF0D6}};
    double ShadowDX = 0.8, ShadowDY = 1.2, ShadowBlur = 1.0;
    uint32_t ShadowColor = 0x802B1408; // alpha is the shadow's strength
    double Gloss = 0;                  // alpha of the white highlight on the upper half
    double MinSqueeze = 0.8;           // widest glyphs may be narrowed down to this
    double SizeFactor = 1.0;           // below 1: smaller than the largest size that fits
    double SpaceWidth = 0.28;          // space advance in ems
};

struct TStripResult {
    std::vector<int> Advances; // per glyph, pixels at scale 1
    int SpaceAdvance = 0;
    double Baseline = 0; // y of the baseline in the cell
    double PixelSize = 0;
};

// Draws glyphs into a cellW x cellH strip and writes it as PNG to path.
// Fails with a message when the face lacks one of the characters.
bool RenderGlyphStrip(const std::vector<TGlyphEntry>& glyphs, int cellW, int cellH, const TGlyphStyle& style,
                      const std::string& path, TStripResult& result, std::string& error);
