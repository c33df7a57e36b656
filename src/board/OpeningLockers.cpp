/*
 * Plays the opening of a group of locker tiles as a small state machine per grid cell. Start
 * copies the board record, numbers the group as a wave, and sets each masked tile to phase 1
 * (special mark) or phase 2 (cracking). UpdateAndDraw steps each tile's sequence. The first time a
 * tile's crack sequence is blank, it plays one break sound per wave and asks for flying pieces for
 * that tile. When the crack sequence ends, it reports the tile through OnOpeningEffectComplete. A
 * later Start replaces FBoardData, so tiles still opening from earlier waves are drawn from the
 * newer record.
 */
#include "board/OpeningLockers.h"

#include "board/TileImages.h"
#include "engine/AudioRoutines.h"
#include "engine/VortanImageList.h"

namespace {
constexpr uint8_t CrackAlpha = 120;
} // namespace

// Both sequences play once, not looped: UpdateAndDraw waits on AtEnd to move a tile from phase 1
// to 2 and from 2 to idle.
TOpeningLockers::TOpeningLockers() {
    for (TTile& t : FTiles) {
        t.SpecialMark.SetSeq(SpecialMarkSeq);
        t.SpecialMark.Looped = false;
        t.Crack.SetSeq(CrackSeq);
        t.Crack.Looped = false;
    }
}

void TOpeningLockers::Start(const TBoardData& data, const TSimpleObjectArray& mask) {
    // An empty mask leaves everything as it was, including the stored board copy and the wave
    // number.
    if (!mask.Any()) return;
    FBoardData = data;
    // Waves run 1..WaveCount and never use 0. From 0 the first wave is 1, and after 50 the count
    // wraps back to 1, whose break-sound flag is cleared here for reuse.
    FWave = FWave % WaveCount + 1;
    FBreakPlayed[FWave] = false;
    // A single special object anywhere in the group sends every tile of it through the mark phase,
    // so all its tiles start cracking on the same frame.
    bool special = false;
    for (int i = 0; i < BoardTileCount; ++i)
        if (mask.Items[i] && IsSpecialForFalling(data.Tiles[i])) special = true;
    for (int i = 0; i < BoardTileCount; ++i) {
        if (!mask.Items[i]) continue;
        TTile& t = FTiles[i];
        t.Phase = special ? 1 : 2;
        t.SpecialMark.Restart();
        t.Crack.Restart();
        t.PiecesRequested = false;
        t.Wave = FWave;
    }
}

void TOpeningLockers::ClearAll() {
    for (TTile& t : FTiles) {
        t.Phase = 0;
        t.PiecesRequested = false;
    }
    FBreakPlayed.fill(false);
    FWave = 0;
}

int TOpeningLockers::ActiveCount() const {
    int n = 0;
    for (const TTile& t : FTiles) n += t.Phase != 0 ? 1 : 0;
    return n;
}

void TOpeningLockers::UpdateAndDraw() {
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            TTile& t = FTiles[TileIndex(X, Y)];
            if (t.Phase == 0) continue;
            if (t.Phase == 1) {
                t.SpecialMark.Next();
            } else {
                t.Crack.Next();
            }
            // Drawing comes after the sequence step and before the phase checks, so the frame on
            // which a sequence ends is still drawn.
            if (Visible && VrtImgList) DrawTile(X, Y, t);
            if (t.Phase == 1) {
                if (t.SpecialMark.AtEnd()) t.Phase = 2;
                continue;
            }
            if (!t.PiecesRequested && t.Crack.IsBlank()) {
                // The doors are gone: one break sound per wave, pieces per tile.
                t.PiecesRequested = true;
                if (!FBreakPlayed[t.Wave]) {
                    FBreakPlayed[t.Wave] = true;
                    PlaySound("LockerBreak");
                }
                // Each tile is requested and reported on its own, as a one-cell mask.
                TSimpleObjectArray one;
                one.At(X, Y) = 1;
                if (OnPiecesEffectRequest) OnPiecesEffectRequest(FBoardData, one);
            }
            if (t.Crack.AtEnd()) {
                t.Phase = 0;
                TSimpleObjectArray one;
                one.At(X, Y) = 1;
                // Phase is cleared first, so ActiveCount sees only tiles still opening. last is
                // true only for the final tile across all running waves, not per wave.
                bool last = ActiveCount() == 0;
                if (OnOpeningEffectComplete) OnOpeningEffectComplete(one, last);
            }
        }
}

void TOpeningLockers::DrawTile(int X, int Y, TTile& tile) {
    const TTileRecord& r = FBoardData.At(X, Y);
    // A LockerColor outside 1..LockerColors draws nothing for this tile.
    if (r.LockerColor < 1 || r.LockerColor > LockerColors) return;
    float x = float(Left + TileWidth * (X - 1)), y = float(Top + TileHeight * (Y - 1));
    VrtImgList->Draw("Lockers", x - 6, y - 2, r.LockerColor + 5);
    DrawTileContent(*VrtImgList, r, x, y, UniFruitColor, FlowerIdx);
    if (r.FruitBomb) VrtImgList->Draw("FruitBomb", x + 4, y + 7, 0);
    int crackFrame = tile.Crack.CurrentFrame();
    if (crackFrame != -999) {
        VrtImgList->Draw("LockerDoors", x - 2, y - 1, r.LockerColor - 1);
        VrtImgList->DrawRGBA("LockerCrack", x, y, 0, 0, 0, 1, 1, 255, 255, 255, CrackAlpha, crackFrame, 0);
    }
    // The mark is drawn in either phase whenever the tile holds a special object and CurrentFrame
    // is not -999.
    if (IsSpecialForFalling(r)) {
        int markFrame = tile.SpecialMark.CurrentFrame();
        if (markFrame != -999)
            VrtImgList->Draw("SpecialLockerMark", x - SpecialMarkShift, y - SpecialMarkShift, markFrame);
    }
}
