#pragma once
// The grid and its records, shared by the board, the board effects, the
// actors and the level files. Every 10 x 10 array is column-major: the tile
// at column X, row Y (both 1..10) is element (X-1)*10 + (Y-1).
//
// The in-memory tile record has the byte layout of the level file's tile, but
// files are read and written field by field, by the record's Layout.

#include <array>
#include <bitset>
#include <cstdint>

#include "engine/General.h"

inline constexpr int BoardColumns = 10;
inline constexpr int BoardRows = 10;
inline constexpr int BoardTileCount = BoardColumns * BoardRows;
inline constexpr int TileWidth = 46;
inline constexpr int TileHeight = 46;

// True for a column and row inside the grid; every lookup checks this first.
constexpr bool InsideGrid(int X, int Y) {
    return X >= 1 && X <= BoardColumns && Y >= 1 && Y <= BoardRows;
}
constexpr int TileIndex(int X, int Y) {
    return (X - 1) * BoardRows + (Y - 1);
}

enum TTileObjectKind : uint8_t { okLocker, okFruit, okTempBlank, okBlocker, okUnused };

enum TWormState : uint8_t { wsNone, wsEating, wsEaten };

// What a tile is busy with. Only tsFree tiles can be selected, grouped,
// opened or struck; tsOutside marks every okUnused tile of a loaded grid.
enum TTileStateValue : uint8_t { tsFree, tsSwapping, tsOpening, tsGrouped, tsFalling, tsStruck, tsOutside };

// Fruit codes: 1..N are fruit colours, the rest special objects.
inline constexpr uint8_t fcUniFruit = 0;
inline constexpr uint8_t fcBanana = 1, fcStrawberry = 2, fcApple = 3, fcGrape = 4, fcOrange = 5, fcPlum = 6;
inline constexpr uint8_t fcHammer = 101;
inline constexpr uint8_t fcFlower = 102;
inline constexpr uint8_t fcMultiBubble = 103;
inline constexpr uint8_t fcMagicKey = 104;
inline constexpr uint8_t fcBroom = 105;
inline constexpr uint8_t fcAerosol = 106;
// Working mark while a shuffled grid is generated.
inline constexpr uint8_t fcShuffleMark = 255;
inline constexpr int MaxFruitColors = 6;
inline constexpr int LockerColors = 3;

// One tile, 20 bytes.
struct TTileRecord {
    uint8_t ObjectKind = okLocker; // TTileObjectKind; a value above okUnused is never drawn nor moved
    uint8_t LockerColor = 0;       // 1..3: the locker, or the opened box under a fruit
    uint8_t FruitCode = 0;         // the fruit, or what the locker holds
    uint8_t Webbed = 0;
    uint8_t FruitBomb = 0;
    uint8_t WormState = wsNone;
    uint8_t Padding[2] = {0, 0};
    int32_t TileTimer = 0;    // milliseconds, worm eating and regrowth
    int32_t BlasterColor = 0; // the colour a multi-bubble holds
    int32_t FallOffset = 0;   // pixels a falling tile has moved below its cell

    // The record's fields in file order, for the level file's reader, writer
    // and text form (engine/BinaryRecord.h).
    template <class V, class R> static constexpr void Layout(V& v, R& t) {
        v.U8("ObjectKind", t.ObjectKind);
        v.U8("LockerColor", t.LockerColor);
        v.U8("FruitCode", t.FruitCode);
        v.U8("Webbed", t.Webbed);
        v.U8("FruitBomb", t.FruitBomb);
        v.U8("WormState", t.WormState);
        v.U8("Padding0", t.Padding[0]);
        v.U8("Padding1", t.Padding[1]);
        v.I32("TileTimer", t.TileTimer);
        v.I32("BlasterColor", t.BlasterColor);
        v.I32("FallOffset", t.FallOffset);
    }
};
static_assert(sizeof(TTileRecord) == 20);

struct TBoardData {
    std::array<TTileRecord, BoardTileCount> Tiles{};

    TTileRecord& At(int X, int Y) { return Tiles[TileIndex(X, Y)]; }
    const TTileRecord& At(int X, int Y) const { return Tiles[TileIndex(X, Y)]; }
    TTileRecord& At(TPoint p) { return At(p.X, p.Y); }
    const TTileRecord& At(TPoint p) const { return At(p.X, p.Y); }
};
inline constexpr int BoardDataSize = 2000;
static_assert(sizeof(TBoardData) == BoardDataSize);

// One byte per tile; nonzero marks the tile.
struct TSimpleObjectArray {
    std::array<uint8_t, BoardTileCount> Items{};

    uint8_t& At(int X, int Y) { return Items[TileIndex(X, Y)]; }
    uint8_t At(int X, int Y) const { return Items[TileIndex(X, Y)]; }
    bool Marked(int X, int Y) const { return InsideGrid(X, Y) && Items[TileIndex(X, Y)] != 0; }
    bool Any() const {
        for (uint8_t v : Items)
            if (v) return true;
        return false;
    }
    int Count() const {
        int n = 0;
        for (uint8_t v : Items) n += v ? 1 : 0;
        return n;
    }
};
static_assert(sizeof(TSimpleObjectArray) == 100);

// The tile state grid: one TTileStateValue per tile, column-major. The board
// keeps it beside the grid; effects and actors receive copies.
struct TTileState {
    std::array<uint8_t, BoardTileCount> Items{};

    uint8_t& At(int X, int Y) { return Items[TileIndex(X, Y)]; }
    uint8_t At(int X, int Y) const { return Items[TileIndex(X, Y)]; }
};

// The two tiles of a swap as the swap effect needs them, taken from the grid
// before the exchange. Index 0 is tile 1, index 1 tile 2.
struct TSwappedObjectsData {
    TPoint Object1Pos, Object2Pos;
    uint8_t ObjectKind[2] = {0, 0};
    uint8_t IsSpecial[2] = {0, 0};
    uint8_t Color[2] = {0, 0}; // LockerColor of a locker, FruitCode of a fruit
    uint8_t FruitBomb[2] = {0, 0};
    uint8_t WormState[2] = {0, 0};
};

struct THintTilesPos {
    TPoint Tile1, Tile2;
};

// Flower indexes 1..6 are used.
using TFlowerIdxSet = std::bitset<256>;

// Codes 0 and 101..106 or a bomb: the tile holds a special object.
constexpr bool IsSpecialTile(const TTileRecord& t) {
    return t.FruitCode == fcUniFruit || (t.FruitCode >= fcHammer && t.FruitCode <= fcAerosol) || t.FruitBomb;
}
// The falling-fruit and locker-mark test: special, but a flower does not count.
constexpr bool IsSpecialForFalling(const TTileRecord& t) {
    return IsSpecialTile(t) && t.FruitCode != fcFlower;
}
// A fruit a worm may eat: plain, whole and free of webs.
constexpr bool IsPlainFruitTile(const TTileRecord& t) {
    return t.ObjectKind == okFruit && !IsSpecialTile(t) && t.WormState == wsNone && !t.Webbed;
}
// The objects the player clicks to use instead of swapping.
constexpr bool IsClickableObject(const TTileRecord& t) {
    return t.ObjectKind == okFruit &&
           (t.FruitCode == fcUniFruit || t.FruitCode == fcHammer || t.FruitCode == fcMultiBubble);
}
