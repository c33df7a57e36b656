#pragma once
// TOpeningLockers: the opening of a locker group. The doors crack and fall
// away (with a sparkle first when a special object is inside), the pieces fly
// (OnPiecesEffectRequest) and each opened tile is handed back to the main
// window (OnOpeningEffectComplete) so the board turns it into a fruit.

#include <array>
#include <functional>

#include "board/BoardTypes.h"
#include "engine/AnimData.h"

class TVortanImageList;

class TOpeningLockers {
public:
    static constexpr int WaveCount = 50;
    static constexpr const char* CrackSeq = "AABBCCDDEEEFF---------";
    static constexpr const char* SpecialMarkSeq = "ABBBCDEF---";

    TOpeningLockers();

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90;
    int UniFruitColor = 1;
    int FlowerIdx = 1;
    std::function<void(const TBoardData& BoardDataTmp, const TSimpleObjectArray& LockersToOpen)>
        OnPiecesEffectRequest;
    std::function<void(const TSimpleObjectArray& LockersToOpen, bool IsLastOpeningEffect)>
        OnOpeningEffectComplete;

    void Start(const TBoardData& data, const TSimpleObjectArray& mask);
    void ClearAll();
    void UpdateAndDraw();

    bool Opening(int X, int Y) const { return InsideGrid(X, Y) && FTiles[TileIndex(X, Y)].Phase != 0; }
    int ActiveCount() const;

private:
    struct TTile {
        int Phase = 0; // 0 idle, 1 special mark, 2 cracking
        TAnimData SpecialMark, Crack;
        bool PiecesRequested = false;
        int Wave = 0;
    };

    void DrawTile(int X, int Y, TTile& tile);

    TBoardData FBoardData;
    std::array<TTile, BoardTileCount> FTiles;
    std::array<bool, WaveCount + 1> FBreakPlayed{};
    int FWave = 0;
};
