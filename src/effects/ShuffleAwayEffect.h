#pragma once
// TShuffleAwayEffect: the board-wide animation of a shuffle. The old grid
// trembles, every tile is whipped away to a point beyond the screen's edge,
// the tiles of the new grid fly in from such points to their cells, the new
// grid trembles briefly, and OnFinished hands the new grid to the board.

#include <array>
#include <functional>

#include "board/BoardTypes.h"
#include "effects/BoardTileDrawer.h"

class TVortanImageList;

class TShuffleAwayEffect {
public:
    static constexpr int EdgePointCount = 29;
    static constexpr double FlySpeed = 24;
    static constexpr int ShakeRange = 2; // pixels either way

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90; // the board's top-left tile
    int FirstShakeTime = 600;
    int SecondShakeTime = 250;
    int UniFruitColorIndex = 1;
    int FlowerIdx = 1;
    TBoardTileDrawer TileDrawer;
    std::function<void(const TBoardData& ANewBoardData)> OnFinished;

    // Starts with the grid on the board and the grid that replaces it.
    void Start(const TBoardData& AOldGrid, const TBoardData& ANewGrid);
    // Dropped at once without OnFinished (a won round stops a shuffle).
    void Stop();
    void UpdateAndDraw();

    bool Active() const { return FPhase != 0; }
    int Phase() const { return FPhase; } // 0 idle, 1 shaking, 2 flying out, 3 flying in, 4 settling
    int Timer() const { return FTimer; }
    const TBoardData& NewGrid() const { return FNew; }
    // The 29 points round the screen, just outside it.
    static TPoint EdgePoint(int AIndex);

private:
    struct TTile {
        bool Present = false;
        double X = 0, Y = 0;
        TPoint Target;
        bool Arrived = false;
    };
    static bool Carried(const TTileRecord& t);
    void PlaceAtCells(const TBoardData& AGrid);
    bool Fly();
    void DrawTiles(const TBoardData& AGrid, bool AShake) const;

    TBoardData FOld, FNew;
    std::array<TTile, BoardTileCount> FTiles{};
    int FPhase = 0;
    int FTimer = 0;
};
