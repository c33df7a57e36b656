#pragma once
// How the content of an opened box is drawn: the one table from fruit code to
// image that the board and the effects that draw board tiles share.

#include "board/BoardTypes.h"

class TVortanImageList;

// "SpecialLockerMark" is larger than a tile, so that the burst of its opening
// frames fits inside the pattern: its top-left lies this many pixels left of
// and above the tile's base point, which keeps the mark centred on the tile.
inline constexpr float SpecialMarkShift = 9;

// The picture and pattern of what a tile shows inside its opened box (Name
// null when it shows nothing): effects that turn, scale or fade a tile's
// content take it from here, so they show what the board shows.
struct TTilePicture {
    const char* Name = nullptr;
    int Pattern = 0;
};
TTilePicture TileContentPicture(const TTileRecord& t, int uniFruitColor, int flowerIdx);

// Draws what the tile shows inside its opened box at the tile's base point:
// a fruit (whole or eaten), the uni-fruit in its current colour, a hammer, a
// flower, a multi-bubble or a tool.
void DrawTileContent(TVortanImageList& images, const TTileRecord& t, float x, float y, int uniFruitColor,
                     int flowerIdx);

// Draws a whole tile as the board shows it at rest: the locker (with its
// special mark) or the opened box with its content, bomb and worm, then the
// web. Used by effects that carry whole tiles around.
void DrawWholeTile(TVortanImageList& images, const TTileRecord& t, float x, float y, int uniFruitColor,
                   int flowerIdx);
