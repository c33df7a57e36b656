/*
 * Runs the flash of collected fruit groups. Start copies the board and marks the tiles of a mask.
 * Each frame, UpdateAndDraw moves every marked tile through FlashFrames trembling frames, reading
 * each tile's look from the stored copy. When a tile's last frame ends, the tools and flowers
 * still marked are reported and dropped, and then that tile alone goes to
 * OnGroupingEffectComplete. Tiles finish one by one, in column-major order, within a frame.
 */
#include "board/GroupedFruitsEffect.h"

#include "engine/AudioRoutines.h"
#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
// The tremble path of a flashing tile, for counters 1..8.
constexpr TPoint FlashOffsets[TGroupedFruitsEffect::FlashFrames] = {{0, 0}, {1, 0}, {2, 0}, {0, 1},
                                                                    {0, 2}, {1, 1}, {2, 2}, {1, 2}};
} // namespace

void TGroupedFruitsEffect::Start(const TBoardData& data, const TSimpleObjectArray& mask) {
    FBoardData = data;
    // Tiles left out of the mask keep their state, so a new group joins any tiles still flashing.
    for (int i = 0; i < BoardTileCount; ++i)
        if (mask.Items[i]) {
            FActive[i] = 1;
            FCounter[i] = 0;
        }
    PlaySound("FruitMatch");
}

void TGroupedFruitsEffect::ClearAll() {
    FActive.fill(0);
    FCounter.fill(0);
}

int TGroupedFruitsEffect::ActiveCount() const {
    int n = 0;
    for (uint8_t a : FActive) n += a ? 1 : 0;
    return n;
}

void TGroupedFruitsEffect::UpdateAndDraw() {
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            int i = TileIndex(X, Y);
            if (!FActive[i]) continue;
            // The counter reaches 1 on the first frame drawn, so the tile finishes on the frame
            // its counter hits FlashFrames.
            ++FCounter[i];
            if (Visible && VrtImgList) DrawTile(X, Y, FCounter[i]);
            if (FCounter[i] < FlashFrames) continue;
            // The handlers may start a new group on this effect; keep the
            // grid this tile belongs to.
            TBoardData copy = FBoardData;
            // This sweeps every marked tile, not just this one, so a tool or flower anywhere in
            // the flash leaves early.
            DeactivateCollectables(copy);
            TSimpleObjectArray one;
            one.At(X, Y) = 1;
            FActive[i] = 0;
            if (OnGroupingEffectComplete) OnGroupingEffectComplete(copy, one);
        }
}

// Tools and flowers leave the board as soon as the first tile of their frame
// is done: tools first, then flowers.
void TGroupedFruitsEffect::DeactivateCollectables(const TBoardData& copy) {
    for (int pass = 0; pass < 2; ++pass)
        for (int X = 1; X <= BoardColumns; ++X)
            for (int Y = 1; Y <= BoardRows; ++Y) {
                int i = TileIndex(X, Y);
                if (!FActive[i]) continue;
                uint8_t code = copy.Tiles[i].FruitCode;
                if (pass == 0 && code >= fcMagicKey && code <= fcAerosol) {
                    FActive[i] = 0;
                    if (OnNewToolAcquired) OnNewToolAcquired({X, Y}, code);
                } else if (pass == 1 && code == fcFlower) {
                    FActive[i] = 0;
                    if (OnNewFlowerAcquired) OnNewFlowerAcquired({X, Y});
                }
            }
}

void TGroupedFruitsEffect::DrawTile(int X, int Y, int counter) {
    const TTileRecord& t = FBoardData.At(X, Y);
    // The counter is kept to 1..FlashFrames; for example, counter 3 picks the offset {2, 0}.
    TPoint off = FlashOffsets[(counter < 1 ? 1 : counter > FlashFrames ? FlashFrames : counter) - 1];
    // The tile is drawn 3 pixels up and left of its cell, plus its tremble offset, plus a jitter
    // of -1, 0 or 1 made fresh each frame.
    float x = float(Left + TileWidth * (X - 1) - 3 + off.X + Random(2) - Random(2));
    float y = float(Top + TileHeight * (Y - 1) - 3 + off.Y + Random(2) - Random(2));
    uint8_t code = t.FruitCode;
    if (code >= 1 && code <= MaxFruitColors)
        VrtImgList->Draw("FruitsOutsideBig", x, y, code - 1);
    else if (code >= fcMagicKey && code <= fcAerosol)
        VrtImgList->Draw("FlowingToolIcons", x, y, code - fcMagicKey);
    else if (code == fcFlower)
        VrtImgList->Draw("FlowersRooted", x, y, (FlowerIdx >= 1 && FlowerIdx <= 6 ? FlowerIdx : 1) - 1);
    // A bomb shows only its first spark pattern while flashing.
    if (t.FruitBomb) VrtImgList->Draw("FruitBomb", x + 4, y + 7, 0);
}
