#include "board/GameBoard.h"

#include <cassert>
#include <cmath>

#include "board/LevelFile.h"
#include "board/TileImages.h"
#include "engine/VortanImageList.h"

namespace {

// Tiles of the tutorial's scripted first moves and the fruits they need.
struct TPresetTile {
    int X, Y;
    uint8_t Code;
};
constexpr TPresetTile TutorialPreset[] = {{4, 5, 2}, {5, 4, 1}, {6, 4, 2}, {4, 4, 3}, {5, 5, 2}, {6, 5, 4},
                                          {5, 6, 3}, {5, 3, 1}, {4, 3, 4}, {5, 2, 1}, {3, 4, 2}};

constexpr int ShakeDecayInterval = 500;
constexpr double BounceSpeedFactor = 0.23;
constexpr double BounceShrink = 0.77;
constexpr int SelectionAlphaMin = 150, SelectionAlphaMax = 255, SelectionAlphaStep = 10;

// The candidate test of the grouping rule for one kind and colour.
bool IsCandidate(const TTileRecord& t, uint8_t kind, int colour) {
    if (kind == okLocker) return t.ObjectKind == okLocker && t.LockerColor == colour;
    if (kind == okFruit) return t.ObjectKind == okFruit && t.FruitCode == colour && t.WormState != wsEaten;
    return false;
}

// A key per tile that is equal for two tiles exactly when they may join one
// group: lockers by locker colour 1..3, fruits by fruit colour 1..n; 0 for a
// tile that never groups.
int GroupKey(const TTileRecord& t, int fruitColors) {
    if (t.ObjectKind == okLocker && t.LockerColor >= 1 && t.LockerColor <= LockerColors) return t.LockerColor;
    if (t.ObjectKind == okFruit && t.FruitCode >= 1 && t.FruitCode <= fruitColors && t.WormState != wsEaten)
        return 10 + t.FruitCode;
    return 0;
}

// Labels the edge-connected components of equal nonzero keys with a fixed
// stack. Tiles are visited in column-major order; onComponent receives the
// tiles of each component and returns true to stop the search.
template <typename OnComponent>
void ForEachComponent(const std::array<int, BoardTileCount>& key, OnComponent onComponent) {
    std::array<uint8_t, BoardTileCount> seen{};
    std::array<int, BoardTileCount> members{};
    for (int start = 0; start < BoardTileCount; ++start) {
        if (key[start] == 0 || seen[start]) continue;
        int count = 0, next = 0;
        members[count++] = start;
        seen[start] = 1;
        while (next < count) {
            int i = members[next++];
            int x = i / BoardRows, y = i % BoardRows;
            const int nx[4] = {x - 1, x + 1, x, x};
            const int ny[4] = {y, y, y - 1, y + 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || nx[k] >= BoardColumns || ny[k] < 0 || ny[k] >= BoardRows) continue;
                int j = nx[k] * BoardRows + ny[k];
                if (seen[j] || key[j] != key[start]) continue;
                seen[j] = 1;
                members[count++] = j;
            }
        }
        if (onComponent(members.data(), count)) return;
    }
}

} // namespace

TGameBoard::TGameBoard() {
    FillCreationGrid();
    RestartFlowerCounter();
}

void TGameBoard::FillCreationGrid() {
    for (TTileRecord& t : FBoardData.Tiles) {
        t = TTileRecord{};
        t.ObjectKind = okLocker;
        t.LockerColor = uint8_t(Random(LockerColors) + 1);
        t.FruitCode = uint8_t(Random(FFruitColorCount) + 1);
        t.BlasterColor = 1;
    }
    FTileState = TTileState{};
    FLedger = TTileLedger{};
    FLedger.Entered = BoardTileCount;
}

void TGameBoard::SetFruitColorCount(int n) {
    FFruitColorCount = n < 1 ? 1 : (n > MaxFruitColors ? MaxFruitColors : n);
    if (FUniFruitColor > FFruitColorCount) FUniFruitColor = 1;
}

// ---------------------------------------------------------------- grid operations

void TGameBoard::LoadBoard(const TBoardData& data) {
    FBoardData = data;
    ResetTileStates();
    FLedger = TTileLedger{};
    for (const TTileRecord& t : FBoardData.Tiles)
        if (t.ObjectKind == okLocker || t.ObjectKind == okFruit) ++FLedger.Entered;
    FFlowerSparklesOwed = 0;
    ClearShaking();
    FSelected = false;
    FDragging = false;
    FStarWave = TStarWave{};
    FPopping.fill(0);
}

// A hole in a loaded grid is a hole waiting to be filled like any other.
void TGameBoard::ResetTileStates() {
    FTileState = TTileState{};
    for (int i = 0; i < BoardTileCount; ++i) {
        TTileRecord& t = FBoardData.Tiles[i];
        if (t.ObjectKind == okUnused) FTileState.Items[i] = tsOutside;
        if (t.ObjectKind == okTempBlank) {
            FTileState.Items[i] = tsFalling;
            t.FallOffset = 0;
        }
    }
}

void TGameBoard::ResetRound() {
    CanMatch = true;
    FDragging = false;
    FTutorialSpawning = false;
    ClearShaking();
    FSelected = false;
    RestartMoveWatch();
    FDelayedFruitCheck = false;
    FDelayedFruitCheckTime = 0;
    FCheckCombos = false;
    FWasFalling = false;
    // The state grid starts clean; unused tiles stay outside so that nothing
    // falls into them even before the next grid is loaded.
    ResetTileStates();
    FPopping.fill(0);
    RestartFlowerCounter();
}

void TGameBoard::RandomizeFruits() {
    RandomSeedFromClock();
    for (TTileRecord& t : FBoardData.Tiles) {
        t.FruitCode = uint8_t(Random(FFruitColorCount) + 1);
        t.BlasterColor = 1;
    }
    RestartFlowerCounter();
}

void TGameBoard::ApplyLevel(const TLevelRecord& r) {
    ResetRound();
    LoadBoard(r.Grid);
    SetFruitColorCount(r.FruitColorCount);
    OneUniFruitEveryProb = r.OneUniFruitEveryProb;
    OneMultiBubbleEveryProb = r.OneMultiBubbleEveryProb;
    OneFruitBombEveryProb = r.OneFruitBombEveryProb;
    OneHammerEveryProb = r.OneHammerEveryProb;
    MaxUniFruitOnBoard = r.MaxUniFruitOnBoard;
    MaxMultiBubbleOnBoard = r.MaxMultiBubbleOnBoard;
    MaxFruitBombsOnBoard = r.MaxFruitBombsOnBoard;
    MaxHammersOnBoard = r.MaxHammersOnBoard;
    OneMagicKeyEveryProb = r.OneMagicKeyEveryProb;
    OneBroomEveryProb = r.OneBroomEveryProb;
    OneAerosolEveryProb = r.OneAerosolEveryProb;
    OneFlowerPerLockersMin = r.OneFlowerPerLockersMin;
    OneFlowerPerLockersMax = r.OneFlowerPerLockersMax;
    ActiveMode = r.Objective == goFindFlowers ? amFindFlower : amNormal;
    RandomizeFruits();
}

void TGameBoard::ApplyTutorialPreset() {
    FTutorialSpawning = true;
    // A level with fewer colours than the preset uses folds the preset's
    // codes into its own colours, so no tile holds a colour out of play.
    for (const TPresetTile& p : TutorialPreset)
        FBoardData.At(p.X, p.Y).FruitCode = uint8_t((p.Code - 1) % FFruitColorCount + 1);
}

// ---------------------------------------------------------------- queries

const TTileRecord& TGameBoard::Tile(int X, int Y) const {
    assert(InsideGrid(X, Y));
    return FBoardData.At(X, Y);
}

TTileStateValue TGameBoard::TileState(int X, int Y) const {
    if (!InsideGrid(X, Y)) return tsOutside;
    return TTileStateValue(FTileState.At(X, Y));
}

void TGameBoard::SetTileState(int X, int Y, TTileStateValue state) {
    if (InsideGrid(X, Y)) FTileState.At(X, Y) = state;
}

bool TGameBoard::IsOutside(int X, int Y) const {
    return !InsideGrid(X, Y) || FBoardData.At(X, Y).ObjectKind == okUnused;
}

bool TGameBoard::IsLocker(int X, int Y) const {
    return InsideGrid(X, Y) && FBoardData.At(X, Y).ObjectKind == okLocker;
}

bool TGameBoard::IsWebbed(int X, int Y) const {
    return InsideGrid(X, Y) && FBoardData.At(X, Y).Webbed != 0;
}

int TGameBoard::WebbedCount() const {
    int n = 0;
    for (const TTileRecord& t : FBoardData.Tiles) n += t.Webbed ? 1 : 0;
    return n;
}

int TGameBoard::CountFruitCode(uint8_t code) const {
    int n = 0;
    for (const TTileRecord& t : FBoardData.Tiles)
        if ((t.ObjectKind == okLocker || t.ObjectKind == okFruit) && t.FruitCode == code) ++n;
    return n;
}

int TGameBoard::CountFruitBombs() const {
    int n = 0;
    for (const TTileRecord& t : FBoardData.Tiles)
        if ((t.ObjectKind == okLocker || t.ObjectKind == okFruit) && t.FruitBomb) ++n;
    return n;
}

bool TGameBoard::IsSettled() const {
    for (uint8_t s : FTileState.Items)
        if (s != tsFree && s != tsOutside) return false;
    return true;
}

TPoint TGameBoard::HitTest(int x, int y) const {
    int column = (x - Left + TileWidth) / TileWidth;
    int row = (y - Top + TileHeight) / TileHeight;
    return {column < 0 ? 0 : column, row < 0 ? 0 : row};
}

// ---------------------------------------------------------------- input

void TGameBoard::StartDrag() {
    if (Visible && CanDraw) FDragging = true;
}

void TGameBoard::MouseDown(int x, int y, TMouseButton button) {
    // Nobody sees the board while an effect draws it: no swap may start there.
    if (!CanDraw) return;
    if (button == mbRight) {
        FSelected = false;
        return;
    }
    TPoint p = HitTest(x, y);
    if (IsOutside(p.X, p.Y)) {
        FSelected = false;
        return;
    }
    TileClick(p.X, p.Y);
}

void TGameBoard::MouseMove(int x, int y) {
    FHoverTile = HitTest(x, y);
}

void TGameBoard::MouseUp(int, int) {
    FDragging = false;
}

void TGameBoard::TileClick(int X, int Y) {
    const TTileRecord& tile = FBoardData.At(X, Y);
    // Webbed tiles can be neither selected nor used.
    if (tile.Webbed) {
        FSelected = false;
        return;
    }
    // A busy tile ignores the click and keeps the selection as it was.
    if (FTileState.At(X, Y) != tsFree) return;
    // Any click on a free tile ends the hint and is reported.
    HideHint();
    Raise(OnObjectTileClick);
    // Selection bookkeeping: a click with nothing selected, or on the
    // selected tile, keeps the flag; any other tile clears it.
    const TPoint clicked{X, Y};
    if (!FSelected) {
        FLastClickedTile = clicked;
        FSelected = true;
    }
    FSelected = clicked == FLastClickedTile;
    FLastClickedTile = clicked;
    // Clickable objects are used, never selected nor swapped.
    if (IsClickableObject(tile)) {
        if (FSelected) UseClickableObject(X, Y);
        FSelected = false;
        FDragging = false;
        return;
    }
    // The first tile of a pair is now selected.
    if (FSelected) {
        FSelectedTile = clicked;
        FSelectionFrame = 0;
        return;
    }
    // The second tile of a pair.
    FDragging = false;
    const TPoint first = FSelectedTile;
    // The first tile may have become busy or webbed since it was selected;
    // such a tile must not be swapped, so the pair is dropped like an illegal one.
    bool firstUsable = InsideGrid(first.X, first.Y) && FTileState.At(first.X, first.Y) == tsFree &&
                       !FBoardData.At(first).Webbed && !IsClickableObject(FBoardData.At(first));
    if (!firstUsable || !IsLegalPair(first, clicked)) {
        FSelected = false;
        return;
    }
    TBoardData copy = FBoardData;
    std::swap(copy.At(first), copy.At(clicked));
    bool matchOccurs = AnyGroup(copy);
    FTileState.At(first.X, first.Y) = tsSwapping;
    FTileState.At(X, Y) = tsSwapping;
    TSwappedObjectsData data = MakeSwappedObjectsData(first, clicked);
    FSelected = false;
    Raise(OnSwapEffectRequest, data, matchOccurs);
}

TSwappedObjectsData TGameBoard::MakeSwappedObjectsData(TPoint a, TPoint b) const {
    TSwappedObjectsData d;
    d.Object1Pos = a;
    d.Object2Pos = b;
    const TPoint pos[2] = {a, b};
    for (int i = 0; i < 2; ++i) {
        const TTileRecord& t = FBoardData.At(pos[i]);
        d.ObjectKind[i] = t.ObjectKind;
        d.IsSpecial[i] = IsSpecialTile(t) ? 1 : 0;
        d.Color[i] = t.ObjectKind == okLocker ? t.LockerColor : t.FruitCode;
        d.FruitBomb[i] = t.FruitBomb;
        d.WormState[i] = t.WormState;
    }
    return d;
}

// ---------------------------------------------------------------- matching

bool TGameBoard::IsLegalPair(TPoint a, TPoint b) const {
    if (!InsideGrid(a.X, a.Y) || !InsideGrid(b.X, b.Y)) return false;
    if (FBoardData.At(a).ObjectKind != FBoardData.At(b).ObjectKind) return false;
    int dx = a.X - b.X, dy = a.Y - b.Y;
    return (dx == 0 && (dy == 1 || dy == -1)) || (dy == 0 && (dx == 1 || dx == -1));
}

// Only tsFree candidates take part: a busy tile neither joins a group nor
// links its free neighbours, so the result never depends on the scan order.
TSimpleObjectArray TGameBoard::GroupMask(const TBoardData& data, uint8_t kind, int colour) const {
    std::array<int, BoardTileCount> key{};
    for (int i = 0; i < BoardTileCount; ++i)
        key[i] = FTileState.Items[i] == tsFree && IsCandidate(data.Tiles[i], kind, colour) ? 1 : 0;
    TSimpleObjectArray mask;
    ForEachComponent(key, [&](const int* members, int count) {
        if (count >= 3)
            for (int k = 0; k < count; ++k) mask.Items[members[k]] = 1;
        return false;
    });
    return mask;
}

bool TGameBoard::AnyGroup(const TBoardData& data) const {
    std::array<int, BoardTileCount> key{};
    for (int i = 0; i < BoardTileCount; ++i)
        key[i] = FTileState.Items[i] == tsFree ? GroupKey(data.Tiles[i], FFruitColorCount) : 0;
    bool found = false;
    ForEachComponent(key, [&](const int*, int count) { return found = count >= 3; });
    return found;
}

bool TGameBoard::SwapMakesGroup(TPoint a, TPoint b) const {
    if (!InsideGrid(a.X, a.Y) || !InsideGrid(b.X, b.Y)) return false;
    TBoardData copy = FBoardData;
    std::swap(copy.At(a), copy.At(b));
    std::array<int, BoardTileCount> key{};
    const TPoint pos[2] = {a, b};
    for (int side = 0; side < 2; ++side) {
        const TTileRecord& t = FBoardData.At(pos[side]);
        uint8_t kind = t.ObjectKind;
        int colour = kind == okLocker ? t.LockerColor : t.FruitCode;
        if (kind != okLocker && kind != okFruit) continue;
        for (int i = 0; i < BoardTileCount; ++i)
            key[i] = FTileState.Items[i] == tsFree && IsCandidate(copy.Tiles[i], kind, colour) ? 1 : 0;
        bool found = false;
        ForEachComponent(key, [&](const int*, int count) { return found = count >= 3; });
        if (found) return true;
    }
    return false;
}

void TGameBoard::SwapCompleted(TPoint a, TPoint b) {
    if (!InsideGrid(a.X, a.Y) || !InsideGrid(b.X, b.Y)) return;
    TTileRecord& ta = FBoardData.At(a);
    TTileRecord& tb = FBoardData.At(b);
    // What travels with the fruit or locker; the kind, the web and the fall
    // offset belong to the cell, and so does a fruit's opened box.
    bool lockerSwap = ta.ObjectKind == okLocker;
    if (lockerSwap) std::swap(ta.LockerColor, tb.LockerColor);
    std::swap(ta.FruitCode, tb.FruitCode);
    std::swap(ta.FruitBomb, tb.FruitBomb);
    std::swap(ta.WormState, tb.WormState);
    std::swap(ta.TileTimer, tb.TileTimer);
    std::swap(ta.BlasterColor, tb.BlasterColor);
    FTileState.At(a.X, a.Y) = tsFree;
    FTileState.At(b.X, b.Y) = tsFree;
    if (lockerSwap) {
        LockerPass();
    } else {
        // The combo check counts from the right-hand or lower tile, whichever
        // tile the player clicked first.
        FCheckCombos = true;
        FSwappedTilePos = (a.X > b.X || a.Y > b.Y) ? a : b;
        FruitPass();
    }
}

void TGameBoard::SwapBackCompleted(TPoint a, TPoint b) {
    if (!InsideGrid(a.X, a.Y) || !InsideGrid(b.X, b.Y)) return;
    FTileState.At(a.X, a.Y) = tsFree;
    FTileState.At(b.X, b.Y) = tsFree;
    if (FBoardData.At(a).ObjectKind == okLocker)
        LockerPass();
    else
        FruitPass();
}

// ---------------------------------------------------------------- shake and bounce

void TGameBoard::ClearShaking() {
    FShake.fill(0);
    FShakeTimer = 0;
    for (TLandingBounce& b : FBounce) b = TLandingBounce{};
}

void TGameBoard::SetShake(int X, int Y, int amplitude) {
    if (InsideGrid(X, Y)) FShake[TileIndex(X, Y)] = amplitude < 0 ? 0 : amplitude;
}

int TGameBoard::ShakeAmplitude(int X, int Y) const {
    return InsideGrid(X, Y) ? FShake[TileIndex(X, Y)] : 0;
}

double TGameBoard::LandingBounceOffset(int X, int Y) const {
    return InsideGrid(X, Y) ? FBounce[TileIndex(X, Y)].Offset : 0.0;
}

void TGameBoard::UpdateShakeDecay() {
    FShakeTimer += FrameMilliseconds;
    if (FShakeTimer < ShakeDecayInterval) return;
    FShakeTimer = 0;
    for (int& s : FShake)
        if (s > 0) --s;
}

void TGameBoard::StartLandingBounce(int X) {
    if (X < 1 || X > BoardColumns) return;
    for (int Y = 1; Y <= BoardRows; ++Y) {
        TLandingBounce& b = FBounce[TileIndex(X, Y)];
        b.Active = true;
        b.Down = true;
        b.Offset = 0;
        b.Lower = -2;
        b.Upper = 2;
    }
}

// A damped vertical wobble: the offset swings between two bounds that close
// in by 0.77 px at every turn until they cross.
void TGameBoard::UpdateLandingBounces() {
    for (TLandingBounce& b : FBounce) {
        if (!b.Active) continue;
        double step = BounceSpeedFactor * (b.Upper - b.Lower);
        if (b.Down) {
            b.Offset += step;
            if (b.Offset >= b.Upper) {
                b.Offset = b.Upper;
                b.Down = false;
                b.Upper -= BounceShrink;
            }
        } else {
            b.Offset -= step;
            if (b.Offset <= b.Lower) {
                b.Offset = b.Lower;
                b.Down = true;
                b.Lower += BounceShrink;
            }
        }
        if (b.Lower >= b.Upper) b = TLandingBounce{};
    }
}

// ---------------------------------------------------------------- the frame

void TGameBoard::UpdateAndDraw() {
    if (!Visible || !CanDraw) return;
    AdvanceUniFruitColor();
    UpdateWormTimers();
    UpdateStarWave();
    UpdateShakeDecay();
    UpdateHintTimer();
    UpdateNoMatchTimer();
    UpdateNoMoreMovesTimer();
    UpdateLandingBounces();
    StepFalls();
    UpdateSelectionAlpha();
    UpdateSpecialObjects();
    if (VrtImgList) {
        ComputeBasePoints();
        DrawTileBacks();
        DrawFruits();
        DrawPoppingUniFruits();
        DrawWebs();
        DrawSelection();
        DrawHint();
    }
    UpdateDelayedFruitCheck();
}

void TGameBoard::UpdateSelectionAlpha() {
    FSelectionAlpha += FSelectionAlphaStep;
    if (FSelectionAlpha <= SelectionAlphaMin) {
        FSelectionAlpha = SelectionAlphaMin;
        FSelectionAlphaStep = SelectionAlphaStep;
    } else if (FSelectionAlpha >= SelectionAlphaMax) {
        FSelectionAlpha = SelectionAlphaMax;
        FSelectionAlphaStep = -SelectionAlphaStep;
    }
}

// One shake roll per tile and frame, so that every layer of a tile moves together.
void TGameBoard::ComputeBasePoints() {
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            int i = TileIndex(X, Y);
            int shake = Random(FShake[i]);
            int x = Left + TileWidth * (X - 1) + shake;
            int y = Top + TileHeight * (Y - 1) + shake + int(std::lround(FBounce[i].Offset));
            if (FTileState.Items[i] == tsFalling) y += FBoardData.Tiles[i].FallOffset;
            FBasePoint[i] = {x, y};
        }
}

namespace {
bool IsDrawnKind(uint8_t kind) {
    return kind == okLocker || kind == okFruit;
}
bool ValidLockerColor(uint8_t c) {
    return c >= 1 && c <= LockerColors;
}
} // namespace

void TGameBoard::DrawTileBacks() {
    for (int i = 0; i < BoardTileCount; ++i) {
        const TTileRecord& t = FBoardData.Tiles[i];
        if (!IsDrawnKind(t.ObjectKind) || !ValidLockerColor(t.LockerColor)) continue;
        uint8_t state = FTileState.Items[i];
        bool hinted = FHintShowing && FHintMarks.Items[i];
        float x = float(FBasePoint[i].X), y = float(FBasePoint[i].Y);
        if (t.ObjectKind == okLocker) {
            // A swapping or struck locker is drawn by its effect, a hinted one by the hint.
            if (state == tsSwapping || state == tsStruck || hinted) continue;
            VrtImgList->Draw("Lockers", x - 6, y - 2, t.LockerColor - 1);
            if (IsSpecialForFalling(t))
                VrtImgList->Draw("SpecialLockerMark", x - SpecialMarkShift, y - SpecialMarkShift, 0);
        } else {
            VrtImgList->Draw("Lockers", x - 6, y - 2, t.LockerColor + 2);
        }
    }
}

void TGameBoard::DrawFruits() {
    for (int i = 0; i < BoardTileCount; ++i) {
        const TTileRecord& t = FBoardData.Tiles[i];
        if (t.ObjectKind != okFruit) continue;
        uint8_t state = FTileState.Items[i];
        if (state == tsSwapping || state == tsStruck || state == tsGrouped || FPopping[i]) continue;
        // A hinted fruit keeps only its opened box; the hint draws the fruit.
        if (FHintShowing && FHintMarks.Items[i]) continue;
        float x = float(FBasePoint[i].X), y = float(FBasePoint[i].Y);
        DrawTileContent(*VrtImgList, t, x, y, FUniFruitColor, FLastFlowerIdx);
        if (t.FruitBomb) VrtImgList->Draw("FruitBomb", x + 4, y + 7, FBombAnimFrame);
        if (t.WormState == wsEating) VrtImgList->Draw("WormEating", x, y, FWormEatingAnimFrame);
    }
}

void TGameBoard::DrawWebs() {
    for (int i = 0; i < BoardTileCount; ++i) {
        const TTileRecord& t = FBoardData.Tiles[i];
        if (!t.Webbed || !IsDrawnKind(t.ObjectKind)) continue;
        VrtImgList->Draw("Web", float(FBasePoint[i].X + 1), float(FBasePoint[i].Y - 2), 0);
    }
}

void TGameBoard::DrawSelection() {
    if (!FSelected || !InsideGrid(FSelectedTile.X, FSelectedTile.Y)) return;
    // The pattern reaches 5 px beyond the frame all round, for its glow.
    float x = float(Left + TileWidth * (FSelectedTile.X - 1) - 4);
    float y = float(Top + TileHeight * (FSelectedTile.Y - 1) - 7);
    VrtImgList->DrawRGBA("TileSelection", x, y, 0, 0, 0, 1, 1, 255, 255, 255, uint8_t(FSelectionAlpha),
                         FSelectionFrame, 0);
}
