#pragma once
// TFruitWorms: the worms that crawl over the board. After a number of
// cleared fruits a wave of worms crawls in from the board's edge, one worm
// after each short random delay; a worm walks from tile to tile along the
// lines between them, goes straight while it can and turns now and then, and
// sometimes burrows into a plain fruit. The worm inside a fruit is the
// board's (the tile's WormState): this component only asks the main window
// whether a tile is a fruit and tells it when a worm burrows in. A match on
// the tiles a worm stands on hits it; it curls up and rolls down off the
// screen. Worms driven out of their fruits fall from a pool of their own.
//
// Two fixed pools of twenty records: the walking pool taken round-robin (a
// new worm overwrites its slot whatever is in it), the knocked-out pool by
// first free slot. Nothing is allocated while playing.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "board/BoardTypes.h"
#include "engine/AnimData.h"

class TVortanImageList;

enum TWormDirection : uint8_t { wdUp, wdDown, wdLeft, wdRight };
enum TWormPhase : uint8_t { wpAppearing, wpWalking, wpHit, wpFalling, wpFree };

struct TWorm {
    TPoint Tile;       // the tile it stands on (1-based)
    TPoint TargetTile; // the tile it walks to
    uint8_t Direction = wdUp;
    uint8_t State = wpFree;
    TAnimData WalkingAnim, AppearingAnim, HitAnim;
    double X = 0, Y = 0; // screen pixels
    TPoint TargetPos;    // the target tile's centre; while hit or falling, where it falls to
    int RollAngle = 0;   // degrees while falling
    TPoint HitPoint{-99, -99};
    int FramesOnTheWay = 0; // frames since the worm last reached a tile
};

// A worm a match can hit now: the middle of the drawn worm on the screen and
// the tiles under it (Second is (0, 0) when it lies outside the grid).
struct TWormTarget {
    TPoint Screen;
    TPoint First, Second;
};

class TFruitWorms {
public:
    static constexpr int PoolSize = 20;
    // Tries for an entry tile and for a walking direction.
    static constexpr int MaxTries = 10000;

    TFruitWorms();

    // ---- Published ----
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90; // the board's top-left pixel
    int FruitsInterval = 50;  // 0: worms never come
    int MaxWormsOnBoard = 4;  // worms per wave; cap on walking worms plus worms inside fruits
    int MaxEatenFruits = 4;   // cap on walking worms, worms inside fruits and eaten fruits
    int OneEntryEveryProb = 8;
    int OneTurnEveryXStraightDirs = 4;
    double MoveStep = 0.6;
    int FallingMoveStep = 13;
    int DisappearVertYPos = 600;
    int DustEffectAfterHitRange = 135;
    int WormRollAdjX = 26, WormRollAdjY = -2;
    uint8_t ShadowAlpha = 60;
    int ShadowAdjustX = 4, ShadowAdjustY = 4;

    std::function<void(TPoint ATilePos, bool& ATileIsFruit)> OnIfTileIsFruitQuestion;
    std::function<void(TPoint ATilePos)> OnAFruitTileSelected;
    std::function<void(int& AEatingWormsCount, int& AEatenFruitsCount)> OnParametersRequest;
    std::function<void()> OnFruitsIntervalReached;
    std::function<void()> OnOneWormHit;
    std::function<void(TPoint APos)> OnFallingPosUpdate;

    // ---- Operations ----
    // Every record free, no wave, the round-robin index and the fruit counter at 0.
    void ResetWorms();
    // The grid the worms walk on: only which tiles exist matters.
    void AssignBoard(const TBoardData& Data);
    void StartWave();
    void CountFruit();
    void UpdateAndDraw();
    // Hits every worm on the board standing on a marked tile.
    void HitWormsOnTiles(const TSimpleObjectArray& Tiles);
    // The same for the tiles the board's state grid shows emptied (tsFalling).
    void HitWormsOnEmptiedTiles(const TTileState& States);
    // Hits every worm on the board whose rounded position lies in the rectangle, edges included.
    void HitWormsInRect(const TRect& Rect);
    // A worm driven out of the fruit at the tile falls from the knocked-out pool.
    void KnockOutWorm(TPoint ATilePos);
    // The wave ends and every worm of the walking pool still about curls up
    // and falls; no hit is reported, "WormHit" plays once.
    void BanAllWorms();
    // Worms appearing or walking.
    int ActiveWormCount() const;

    // ---- Queries (tests, the driver's checks, the bot) ----
    const TWorm& Walker(int Slot) const { return FWalkers[size_t(Slot)]; }     // 0..PoolSize-1
    const TWorm& KnockedOut(int Slot) const { return FKnocked[size_t(Slot)]; } // 0..PoolSize-1
    int WormsToCome() const { return FWormsToCome; }
    int FruitCounter() const { return FFruitCounter; }
    int WaveClock() const { return FWaveClock; }
    int WaveDelay() const { return FDelay; }
    // The walking-pool slot the last worm took.
    int LastSlot() const { return FLastSlot; }
    // The tiles under a worm on the board: its own, and the one to its right
    // (heading up or down) or below it (heading left or right) when inside.
    static void StandingTiles(const TWorm& Worm, TPoint& First, TPoint& Second);
    // Every tile a match would hit a worm on.
    TSimpleObjectArray TilesUnderWorms() const;
    // The worms a match can hit now, in slot order; returns how many.
    int HittableWorms(std::array<TWormTarget, PoolSize>& Out) const;
    // The screen point at the middle of a worm as drawn.
    TPoint WormScreenCentre(const TWorm& Worm) const;
    // The first broken rule of the pools, or empty: states known, worms on the
    // board inside the grid on existing tiles and heading for a neighbour,
    // none stuck on its way, none walking beyond MaxWormsOnBoard or the pool.
    std::string RuleViolation() const;

    // The centre of a tile on the screen, as the worms walk it.
    TPoint TileCentre(TPoint Tile) const;

private:
    void UpdateWave();
    void AddWorm();
    bool FindEntry(TPoint& Tile, uint8_t& Direction) const;
    bool IsTile(int X, int Y) const;
    bool Allowed(TPoint Tile, uint8_t Direction) const;
    void ChooseDirection(TWorm& Worm, bool JustAppeared);
    void UpdateWalker(TWorm& Worm);
    void UpdateKnocked(TWorm& Worm);
    void Appear(TWorm& Worm);
    void Walk(TWorm& Worm);
    void ShowHit(TWorm& Worm, TPoint Offset);
    void Fall(TWorm& Worm, bool ReportsDust);
    // Sends a worm into the hit state where it is.
    void StartHit(TWorm& Worm);
    void HitWorm(TWorm& Worm);
    void DrawWithShadow(const char* Name, double X, double Y, int Frame, bool FlipV, bool FlipH,
                        int ShadowScale);
    static void ClearRecord(TWorm& Worm);

    TBoardData FGrid;
    std::array<TWorm, PoolSize> FWalkers;
    std::array<TWorm, PoolSize> FKnocked;
    int FLastSlot = PoolSize - 1;
    int FFruitCounter = 0;
    int FWormsToCome = 0;
    int FWaveClock = 0;
    int FDelay = 0;
};
