#pragma once
// TGameBoard: the 10 x 10 playing grid. It holds the tile records and their
// busy states, decides every rule that touches tiles (selection, swapping,
// grouping, and through the passes of the pipeline opening, collecting and
// refilling) and draws the grid. It never animates a swap, a group or a
// collected fruit itself: it raises a request event with a copy of the grid
// and a tile mask, the main window hands it to an effect, and the effect's
// completion comes back through the main window into a board operation.
//
// The board's source is split by subject like the main window's handlers:
// GameBoard.cpp (data, input, matching, drawing), GameBoardPipeline.cpp
// (fruit pass, falls, refill), GameBoardLockers.cpp, GameBoardSpecials.cpp
// (spawning and using special objects), GameBoardBlasts.cpp (hammer, star
// wave, bombs), GameBoardHints.cpp, GameBoardShuffle.cpp and GameBoardWorms.cpp.

#include <cstdint>
#include <functional>
#include <utility>

#include "board/BoardTypes.h"
#include "engine/GameTypes.h"

class TVortanImageList;
struct TLevelRecord;

enum TGameBoardActiveMode : uint8_t { amNormal, amFindFlower };

// Every move on a grid, each pair once: a tile with its right or its lower
// neighbour (9 x 10 + 10 x 9 pairs at most).
inline constexpr int MaxBoardMoves = 180;
struct TBoardMoves {
    std::array<THintTilesPos, MaxBoardMoves> Items{};
    int Count = 0;
};

// The board's account of its tile records: how many came onto the grid and
// how many left it, and how. The lockers and fruits on the grid are always
// Entered - ToGround - Removed; the driver's checks hold the board and the
// falling fruits to it, so a record that is overwritten or copied shows at once.
struct TTileLedger {
    int64_t Entered = 0;  // loaded with a grid, or spawned at the top of a column
    int64_t ToGround = 0; // collected or blasted fruits handed to the falling fruits (a colour, no bomb)
    int64_t Removed = 0;  // collected tools, flowers and bombed fruits; struck tiles; blasted bombed fruits
};

class TGameBoard {
public:
    TGameBoard();

    // ---- Published properties ----
    TVortanImageList* VrtImgList = nullptr;
    int Left = 0, Top = 0;
    bool Visible = true;
    bool CanDraw = true; // false while an effect draws the whole grid itself
    // While false the locker pass and the fruit pass do nothing.
    bool CanMatch = true;
    TGameBoardActiveMode ActiveMode = amNormal;
    int UniFruitInterval = 1000;
    uint8_t MaxUniFruitOnBoard = 2;
    int OneUniFruitEveryProb = 40;
    uint8_t MaxMultiBubbleOnBoard = 2;
    int OneMultiBubbleEveryProb = 40;
    uint8_t MaxHammersOnBoard = 2;
    int OneHammerEveryProb = 40;
    uint8_t MaxFruitBombsOnBoard = 2;
    int OneFruitBombEveryProb = 40;
    TToolKind MaxToolKind = toAerosol;
    int OneMagicKeyEveryProb = 50, OneBroomEveryProb = 50, OneAerosolEveryProb = 50;
    int OneFlowerPerLockersMin = 6, OneFlowerPerLockersMax = 10;
    int WormEatingTime = 10000, FruitRegenerateTime = 25000, WaitingFairyRestoreInterval = 3500;
    int ShowingHintTime = 2500, HintInterval = 12000;
    int NoMatchInterval = 30000, NoMoreMovesInterval = 1000;
    int DroppingStep = 10; // pixels per frame

    // ---- Events (each optional; an unassigned one is skipped) ----
    std::function<void(const TSwappedObjectsData& SwappedObjectsData, bool MatchOccurs)> OnSwapEffectRequest;
    std::function<void(const TBoardData& NewBoardData, const TSimpleObjectArray& LockersToOpen)>
        OnOpeningLockersEffectRequest;
    std::function<void(const TBoardData& NewBoardData, const TSimpleObjectArray& GroupedFruits,
                       bool CheckCombos, TPoint SwappedTilePos)>
        OnGroupedFruitsEffectRequest;
    std::function<void(const TBoardData& NewBoardData, const TSimpleObjectArray& GroupedFruits)>
        OnFallingFruitsEffectRequest;
    std::function<void(TPoint HammerPos)> OnHammerEffectRequest;
    std::function<void(const TBoardData& BoardData, const TSimpleObjectArray& HammeredTiles)>
        OnHammeredObjectsEffectRequest;
    std::function<void(TPoint ATilePos)> OnExplossionEffectRequest;
    std::function<void(const TSimpleObjectArray& BannedPosArray)> OnEnemiesBanned;
    std::function<void(TPoint ATilePos)> OnUniBubbleEffectRequest;
    std::function<void(TPoint ATilePos, int AMultiBubbleIdx)> OnMultiBubbleClicked;
    std::function<void(TPoint ATilePos)> OnStarsEffectRequest;
    std::function<void()> OnFruitBubbleAdded, OnFruitBlasterAdded, OnFruitBombAdded, OnHammerAdded;
    std::function<void(int& AcquiredMagicKeys)> OnAcquiredMagicKeysQuestion;
    std::function<void(int& AcquiredBrooms)> OnAcquiredBroomsQuestion;
    std::function<void(int& AcquiredAerosols)> OnAcquiredAerosolsQuestion;
    std::function<void(bool& CanAddFlower)> OnCanAddFlowerQuestion;
    std::function<void(TFlowerIdxSet& AFlowerIdxSet)> OnUnobtainedFlowerIdxSetRequest;
    std::function<void(const TSimpleObjectArray& AFramesToRemove)> OnRemoveLockerFrames;
    std::function<void(TPoint ATilePos)> OnWebEffectRequest;
    std::function<void(TPoint ATilePos)> OnAFruitWormBanRequest;
    std::function<void(TPoint ATilePos)> OnFruitRestoreEffectRequest;
    std::function<void()> OnNoMoreMoves, OnNoMatchTimerReset, OnNoMatchHint;
    std::function<void()> OnObjectTileClick;

    // ---- Grid operations ----
    // Replaces the live grid with a copy of data; clears the state grid (okUnused
    // tiles become tsOutside), the shaking, the selection and the drag flag.
    void LoadBoard(const TBoardData& data);
    // Everything a new round starts without (the grid itself stays).
    void ResetRound();
    // Seeds Random from the clock and rolls every tile's FruitCode 1..N
    // (BlasterColor 1); the codes stored in a level file are never used.
    void RandomizeFruits();
    // The board's part of a level start: ResetRound, LoadBoard with the
    // record's grid, the fruit colour count, spawn chances and maxima, flower
    // limits, ActiveMode from the objective, then RandomizeFruits.
    void ApplyLevel(const TLevelRecord& record);
    // Island 1 level 1 with the tutorial: tutorial spawning on and fixed
    // fruits on the eleven tiles the scripted first moves use.
    void ApplyTutorialPreset();

    int FruitColorCount() const { return FFruitColorCount; }
    void SetFruitColorCount(int n); // held to 1..6

    // ---- Queries ----
    const TBoardData& BoardData() const { return FBoardData; }
    const TTileState& TileStates() const { return FTileState; }
    // The record and state of a tile inside the grid (asserted).
    const TTileRecord& Tile(int X, int Y) const;
    TTileStateValue TileState(int X, int Y) const;
    void SetTileState(int X, int Y, TTileStateValue state);
    // Outside the grid, or an okUnused tile.
    bool IsOutside(int X, int Y) const;
    bool IsLocker(int X, int Y) const;
    bool IsWebbed(int X, int Y) const;
    int WebbedCount() const;
    // Tiles (lockers or fruits) holding the given code, and fruit bombs on the board.
    int CountFruitCode(uint8_t code) const;
    int CountFruitBombs() const;
    // Every tile tsFree or tsOutside.
    bool IsSettled() const;
    // Tile records in, out and how (reset by LoadBoard).
    const TTileLedger& Ledger() const { return FLedger; }
    // Flower fruits on the grid at each opening request, summed since
    // LoadBoard: the sparkles the main window owes them (TStarsEffect).
    int64_t FlowerSparklesOwed() const { return FFlowerSparklesOwed; }
    // The tile under a screen point; a coordinate left of or above the grid
    // gives 0, right of or below it 11 or more (both outside).
    TPoint HitTest(int x, int y) const;
    int UniFruitColor() const { return FUniFruitColor; }
    bool Selected() const { return FSelected; }
    TPoint SelectedTile() const { return FSelectedTile; }
    // Frame 1 of "TileSelection" marks a tile the held tool cannot act on.
    void SetSelectionFrame(int frame) { FSelectionFrame = frame; }
    void ClearSelection() { FSelected = false; }
    bool HintShowing() const { return FHintShowing; }
    THintTilesPos HintTiles() const { return FHint; }
    TPoint HoverTile() const { return FHoverTile; }

    // ---- Input ----
    // The main window sets the drag flag on a left press (only while Visible)
    // before it calls MouseDown; MouseUp clears it. While the board is hidden
    // (CanDraw off: the locker filler or another effect stands in for it) it
    // takes no presses and no drags.
    void StartDrag();
    bool Dragging() const { return FDragging; }
    void MouseDown(int x, int y, TMouseButton button);
    // Hover only; dragging reaches the board as MouseDown from the main window.
    void MouseMove(int x, int y);
    void MouseUp(int x, int y);

    // ---- Matching ----
    // Both tiles the same ObjectKind and orthogonal neighbours.
    bool IsLegalPair(TPoint a, TPoint b) const;
    // The union of all edge-connected groups of 3 or more tsFree candidates of
    // one kind (okLocker or okFruit) and colour on the given grid.
    TSimpleObjectArray GroupMask(const TBoardData& data, uint8_t kind, int colour) const;
    // Any locker group of colour 1..3 or fruit group of colour 1..N on the grid.
    bool AnyGroup(const TBoardData& data) const;
    // Exchanging the two records makes a group of the kind and colour of a or of b.
    bool SwapMakesGroup(TPoint a, TPoint b) const;
    // The swap effect reports a matching swap: exchange what travels with the
    // fruit or locker, free both tiles, run the locker or fruit pass.
    void SwapCompleted(TPoint a, TPoint b);
    // The swap effect put the tiles back: free them and run the pass once.
    void SwapBackCompleted(TPoint a, TPoint b);

    // ---- Drawing support used by the pipeline and the special objects ----
    // Every tile of column X starts a landing bounce.
    void StartLandingBounce(int X);
    void SetShake(int X, int Y, int amplitude);
    int ShakeAmplitude(int X, int Y) const;
    double LandingBounceOffset(int X, int Y) const;

    // Per-frame update and draw (only while Visible and CanDraw).
    void UpdateAndDraw();

    // ---- Passes of the pipeline ----
    // Collects the free fruit groups, flowers and tools (nothing while CanMatch is off).
    void FruitPass();
    // Opens the free locker groups (nothing while CanMatch is off).
    void LockerPass();
    // Each masked tile becomes a hole (okTempBlank, tsFalling); the tiles above start to fall.
    void TilesCollected(const TSimpleObjectArray& mask);
    // The magic key: a free locker starts opening on its own.
    void OpenOneLocker(int X, int Y);
    // An opening finished: the masked lockers become fruits, free again.
    void LockersOpened(const TSimpleObjectArray& mask);
    // The flower index the board chose last (1..6), for drawing a flower.
    int LastFlowerIdx() const { return FLastFlowerIdx; }
    // A click on the selected tile: a uni-fruit pops into the shown colour, a
    // hammer is raised, a multi-bubble starts its blast.
    void UseClickableObject(int X, int Y);
    void HideHint();

    // ---- Special objects (GameBoardSpecials.cpp) ----
    // The hammer effect's blow: the hammer tile and its free neighbours are struck.
    void HammerHit(TPoint HammerPos);
    // The shake rings of a hammer blow around the tile.
    void SetHammerShake(TPoint Center);
    // The hammered objects have fallen off: every struck tile becomes a hole.
    void StruckTilesGone();
    // Collected tiles that carried a bomb explode.
    void BombCheck(const TSimpleObjectArray& Mask);
    // A collected tool leaves a hole at once.
    void ToolCollected(TPoint TilePos);
    // The multi-bubble's star wave starts from the tile.
    void StartStarWave(TPoint Center);
    // The star wave runs and has not blasted yet: the board takes no clicks.
    bool StarWaveBeforeBlast() const;
    // The colour of the last multi-bubble used: the fruits the star wave blasts.
    int BlastColor() const { return FBlastColor; }
    // A popped uni-fruit still showing its new colour before the fruit pass.
    bool Popping(int X, int Y) const { return InsideGrid(X, Y) && FPopping[size_t(TileIndex(X, Y))] != 0; }

    // ---- Hints, no more moves and shuffle (GameBoardHints.cpp, GameBoardShuffle.cpp) ----
    // The hint search: from a random tile, every tile once in reading order,
    // each trying its left, right, upper and lower neighbour; the first pair
    // of free lockers or free fruits, neither webbed nor a uni-fruit, hammer,
    // flower or multi-bubble, whose exchange makes a group. False when none.
    bool FindMove(THintTilesPos& Move) const;
    // Every pair the hint search would take, in reading order; none is shown.
    void AllMoves(TBoardMoves& Moves) const;
    // The two tiles bounce as the hint; the hint timer starts over.
    void ShowHint(TPoint Tile1, TPoint Tile2);
    // A pair to swap, or a hammer or multi-bubble fruit to click. Shows nothing.
    bool MoveExists() const;
    // Restarts the no-more-moves timer; when the board is playing, settled and
    // has no move, OnNoMoreMoves is raised, once until the next shuffle ends
    // or the round starts again. The board's timer runs it once a second on a
    // settled grid; the main window when the last opening of a wave is done.
    void NoMoreMovesTest();
    bool NoMoreMovesReported() const { return FNoMoreMovesReported; }
    int HintTimer() const { return FHintTimer; }
    int NoMatchTimer() const { return FNoMatchTimer; }
    // The hint's bounce, 0..8 px.
    int HintOffset() const { return FHintOffset; }
    // A new grid from the live one for a shuffle: every locker and fruit
    // becomes a closed locker, as many as there were fruits open again in new
    // places and colours, no group left, and the hammers, uni-fruits,
    // multi-bubbles and bombs put back on random tiles. Webs, worms, tools
    // and flowers are gone. Seeds Random from the clock.
    TBoardData ShuffledGrid() const;
    // A shuffle begins: no selection, no hint, and the tiles of the swaps and
    // openings the main window drops are free again where they stand.
    void ShuffleStarting();
    // A shuffle ends: the new grid replaces the old one in one step (the
    // ledger counts the old records out and the new ones in), and the hint,
    // no-match and no-more-moves timers start over with nothing reported.
    void ShuffleFinished(const TBoardData& NewGrid);
    // A random locker or fruit tile (up to 1000 picks) becomes a hammer fruit.
    void AddHammer();
    // The fairy restores an eaten fruit whose restore was asked for: whole
    // again, its timer at 0; then the fruit pass runs (GameBoardWorms.cpp).
    void RegrowFruit(TPoint TilePos);
    // A random column holding a used tile, and the first used tile in it from
    // the top; (0, 0) on a grid without one.
    TPoint TopTileOfRandomColumn() const;

    // ---- Worms inside fruits (GameBoardWorms.cpp) ----
    // A fruit a worm may burrow into: a plain fruit, whole, without a web or a
    // worm, resting on its cell (a fruit on its way off the board or under a
    // hammer would take the worm with it unseen).
    bool IsWormFood(TPoint TilePos) const;
    // A worm burrows into the tile when it still is food; false otherwise.
    bool WormEntersFruit(TPoint TilePos);
    // Fruits with a worm inside, and eaten fruits.
    void WormCounts(int& EatingWorms, int& EatenFruits) const;
    // Every worm inside a fruit whose tile centre lies in the rectangle (edges
    // included) is driven out: OnAFruitWormBanRequest for its tile.
    void DriveWormsOutOfRect(const TRect& Rect);
    // An eaten fruit has asked the fairy to restore it: its timer runs on
    // from FruitRegenerateTime, so the request travels with the fruit when
    // it falls or is swapped.
    bool RestoreRequested(TPoint TilePos) const;

private:
    struct TLandingBounce {
        bool Active = false;
        bool Down = true;
        double Offset = 0, Lower = 0, Upper = 0;
    };

    template <typename Event, typename... Args> static void Raise(const Event& event, Args&&... args) {
        if (event) event(std::forward<Args>(args)...);
    }

    void FillCreationGrid();
    void TileClick(int X, int Y);
    TSwappedObjectsData MakeSwappedObjectsData(TPoint a, TPoint b) const;
    void ClearShaking();
    void UpdateShakeDecay();
    void UpdateLandingBounces();
    void UpdateSelectionAlpha();
    void ComputeBasePoints();
    void DrawTileBacks();
    void DrawFruits();
    void DrawWebs();
    void DrawSelection();

    // Steps of the frame whose behaviour lives in the subject files.
    void AdvanceUniFruitColor();   // GameBoardSpecials.cpp
    void UpdateWormTimers();       // GameBoardWorms.cpp
    void UpdateStarWave();         // GameBoardSpecials.cpp
    void UpdateHintTimer();        // GameBoardHints.cpp
    void UpdateNoMatchTimer();     // GameBoardHints.cpp
    void UpdateNoMoreMovesTimer(); // GameBoardHints.cpp
    void StepFalls();              // GameBoardPipeline.cpp
    void MarkFalls();              // GameBoardPipeline.cpp
    void AdvanceFalls();           // GameBoardPipeline.cpp
    void AdvanceFallingTile(int X, int Y);
    void AdvanceHole(int X, int Y);
    bool HoleBelow(int X, int Y) const;
    // The tile records' account: a tile leaves the grid only through here.
    void TileLeaves(int index);
    void RaiseOpeningRequest(const TSimpleObjectArray& lockersToOpen);
    // Clean states for the grid as it stands: unused tiles outside, holes falling.
    void ResetTileStates();
    bool AnyFalling() const;
    void SpawnTile(int X, int Y);        // GameBoardPipeline.cpp
    void SpawnAtTop(int X, int Y);       // GameBoardPipeline.cpp
    void RollSpecialSpawn(int X, int Y); // GameBoardSpecials.cpp
    int ChooseFlowerIdx();               // GameBoardLockers.cpp
    void DrawPoppingUniFruits();         // GameBoardSpecials.cpp
    void UpdateSpecialObjects();         // GameBoardSpecials.cpp
    void UniFruitPopSettled();           // GameBoardSpecials.cpp
    void ExplodeBomb(TPoint Center);     // GameBoardBlasts.cpp
    void StarWaveRing();                 // GameBoardBlasts.cpp
    void StarWaveBlast();                // GameBoardBlasts.cpp
    // A tile destroyed without being collected (struck by a hammer): it
    // leaves the grid and falls to no ground.
    void TileDestroyed(int index);
    void DrawHint();                // GameBoardHints.cpp
    void UpdateDelayedFruitCheck(); // GameBoardPipeline.cpp
    void RestartFlowerCounter();    // GameBoardLockers.cpp
    // The no-match timer starts over and OnNoMatchTimerReset is raised: the
    // player collected or opened something (GameBoardHints.cpp).
    void RestartNoMatchTimer();
    // A multi-bubble's wave has not blasted yet, or a uni-fruit still pops.
    bool ObjectInUse() const;
    // Hint, no-match and no-more-moves timers at 0, no hint, nothing reported.
    void RestartMoveWatch();
    // Tile a may be exchanged with its neighbour b as a move.
    bool QualifiesAsMove(TPoint a, TPoint b) const;
    void UpdateHintBounce();
    void DrawHintedTile(TPoint Tile, int dx, int dy);

    TBoardData FBoardData;
    TTileState FTileState;
    int FFruitColorCount = 5;
    TTileLedger FLedger;
    int64_t FFlowerSparklesOwed = 0;

    // Selection and input.
    bool FSelected = false;
    TPoint FSelectedTile;
    TPoint FLastClickedTile;
    bool FDragging = false;
    TPoint FHoverTile;
    int FSelectionFrame = 0;
    int FSelectionAlpha = 255;
    int FSelectionAlphaStep = -10;

    // Drawing helpers: shake, landing bounces, base points of this frame.
    std::array<int, BoardTileCount> FShake{};
    int FShakeTimer = 0;
    std::array<TLandingBounce, BoardTileCount> FBounce{};
    std::array<TPoint, BoardTileCount> FBasePoint{};
    int FBombAnimFrame = 0;
    int FWormEatingAnimFrame = 0;

    // Special objects.
    struct TStarWave {
        bool Running = false;
        bool Blasted = false;
        TPoint Center;
        int Step = 0; // the ring of tiles at this Chebyshev distance from the centre
        int Time = 0; // milliseconds towards the next step
    };
    int FUniFruitColor = 1;
    int FUniFruitTime = 0;
    std::array<uint8_t, BoardTileCount> FPopping{};
    std::array<uint8_t, BoardTileCount> FPopCounter{};
    int FBlastColor = 1;
    TStarWave FStarWave;
    int FBombAnimTime = 0;
    bool FTutorialSpawning = false;

    // The hint on show and the timers that watch the player and the grid.
    bool FHintShowing = false;
    THintTilesPos FHint;
    TSimpleObjectArray FHintMarks;
    uint8_t FHintKind = okLocker; // the kind of tile 1 when the hint was shown
    int FHintOffset = 0;          // 0..8 px
    bool FHintRising = true;
    int FHintShownTime = 0;
    int FHintTimer = 0;
    int FNoMatchTimer = 0;
    int FNoMoreMovesTimer = 0;
    bool FNoMoreMovesReported = false;

    // The pipeline: falls, the delayed fruit check and the combo check.
    bool FWasFalling = false;
    bool FDelayedFruitCheck = false;
    int FDelayedFruitCheckTime = 0;
    bool FCheckCombos = false;
    TPoint FSwappedTilePos;

    // Lockers and flowers.
    int FFlowerCounter = 0;
    int FFlowerThreshold = 0;
    int FLastFlowerIdx = 1;
};
