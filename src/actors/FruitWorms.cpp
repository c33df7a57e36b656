/*
 * Runs the worms that crawl over the board. A wave timer adds worms at random gaps into a walking
 * pool, whose slots are used in turn. Each walker appears and walks, then either burrows into a
 * fruit and is freed, or is hit, bites, falls and is freed. A second pool holds worms knocked out
 * of fruits, which only play the hit and the fall. UpdateAndDraw advances the wave and then each
 * worm, drawing as it goes. Callbacks ask the owner for counts and fruit tiles and tell it of
 * hits, burrows and falling positions.
 */
#include "actors/FruitWorms.h"

#include <cmath>

#include "engine/AudioRoutines.h"
#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {

// One character per frame tick.
std::string Repeated(char last, int ticks) {
    std::string seq;
    // Writes the letters 'A' to last, each one ticks times: Repeated('D', 2) is "AABBCCDD", four
    // frames over eight ticks.
    for (char c = 'A'; c <= last; ++c) seq.append(size_t(ticks), c);
    return seq;
}

// Walking runs frames A..O for 75 ticks and loops; appearing shows the same 15 frames over 45
// ticks; a hit shows four frames over 8 ticks.
const std::string WalkingSeq = Repeated('O', 5);
const std::string AppearingSeq = Repeated('O', 3);
const std::string HitSeq = Repeated('D', 2);

// Where a new worm is placed from its entry tile's top-left corner, where it
// moves when it has crawled out, and where the walking and biting pictures sit
// from its position; by direction (up, down, left, right).
constexpr TPoint EntryOffset[4] = {{31, -11}, {31, -16}, {-6, 31}, {-18, 30}};
constexpr TPoint AppearedShift[4] = {{-7, 18}, {-6, 19}, {0, -11}, {2, -6}};
constexpr TPoint WalkingOffset[4] = {{10, -19}, {10, -19}, {0, 8}, {0, 8}};
constexpr TPoint HitOffset[4] = {{-6, -20}, {-12, 0}, {-6, 0}, {17, 2}};
constexpr TPoint KnockedOutHitOffset{-20, -20};
constexpr TPoint Step[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
// The walking cycle's tick once a worm has crawled out: vertical, horizontal.
constexpr int WalkingStartVert = 44, WalkingStartHorz = 8;
// The walking frame a falling worm shows, curled up.
constexpr int RollFrame = 7;
constexpr int RollDegreesPerFrame = 12;
constexpr float RollPivotX = 0.65f, RollPivotY = 0.25f;
// Sizes of the pictures when no picture is loaded.
constexpr int DefaultVertW = 26, DefaultVertH = 46, DefaultHorzW = 50, DefaultHorzH = 30;

bool Vertical(uint8_t direction) {
    return direction == wdUp || direction == wdDown;
}

// 350, 700, ... 3500 ms.
int RandomDelay() {
    return Random(10) * 350 + 350;
}

TPoint Rounded(double X, double Y) {
    return {int32_t(std::lround(X)), int32_t(std::lround(Y))};
}

} // namespace

TFruitWorms::TFruitWorms() {
    for (TWorm& w : FWalkers) {
        w.WalkingAnim.SetSeq(WalkingSeq);
        w.WalkingAnim.Looped = true;
        w.AppearingAnim.SetSeq(AppearingSeq);
        w.AppearingAnim.Looped = false;
        w.HitAnim.SetSeq(HitSeq);
        w.HitAnim.Looped = false;
    }
    // A worm driven out of a fruit only curls up and falls.
    for (TWorm& w : FKnocked) {
        w.WalkingAnim.SetSeq("");
        w.AppearingAnim.SetSeq("");
        w.HitAnim.SetSeq(HitSeq);
        w.HitAnim.Looped = false;
    }
    // Until AssignBoard gives a grid, every tile is unused. IsTile then fails everywhere,
    // FindEntry finds no entry, and no worm enters.
    for (TTileRecord& t : FGrid.Tiles) t.ObjectKind = okUnused;
}

void TFruitWorms::ClearRecord(TWorm& Worm) {
    // AddWorm and KnockOutWorm both clear a slot before filling it, so nothing of the worm it last
    // held carries over.
    Worm.Tile = Worm.TargetTile = {};
    Worm.Direction = wdUp;
    Worm.State = wpFree;
    Worm.WalkingAnim.Restart();
    Worm.AppearingAnim.Restart();
    Worm.HitAnim.Restart();
    Worm.X = Worm.Y = 0;
    Worm.TargetPos = {};
    Worm.RollAngle = 0;
    Worm.HitPoint = {-99, -99};
    Worm.FramesOnTheWay = 0;
}

void TFruitWorms::ResetWorms() {
    for (TWorm& w : FWalkers) ClearRecord(w);
    for (TWorm& w : FKnocked) ClearRecord(w);
    FWormsToCome = 0;
    FWaveClock = 0;
    FDelay = 0;
    // With the last slot set to PoolSize - 1, the first AddWorm's (FLastSlot + 1) % PoolSize picks
    // slot 0.
    FLastSlot = PoolSize - 1;
    FFruitCounter = 0;
}

void TFruitWorms::AssignBoard(const TBoardData& Data) {
    FGrid = Data;
}

void TFruitWorms::StartWave() {
    FWormsToCome = MaxWormsOnBoard;
    FWaveClock = 0;
    FDelay = RandomDelay();
    FFruitCounter = 0;
}

void TFruitWorms::CountFruit() {
    // Raises OnFruitsIntervalReached on every FruitsInterval-th call. With an interval of 3, calls
    // one and two only count, and call three resets the counter to 0 and raises it. An interval of
    // 0 or below turns the count off.
    if (FruitsInterval <= 0) return;
    if (++FFruitCounter < FruitsInterval) return;
    FFruitCounter = 0;
    if (OnFruitsIntervalReached) OnFruitsIntervalReached();
}

int TFruitWorms::ActiveWormCount() const {
    int n = 0;
    // Only appearing and walking worms count; hit and falling ones and the knocked-out pool do
    // not.
    for (const TWorm& w : FWalkers) n += w.State == wpAppearing || w.State == wpWalking ? 1 : 0;
    return n;
}

TPoint TFruitWorms::TileCentre(TPoint Tile) const {
    // Tiles are 1-based: tile (1, 1) gives (Left + TileWidth - 24, Top + TileHeight - 24), 24
    // pixels back from the tile's right and bottom edges.
    return {Left + Tile.X * TileWidth - 24, Top + Tile.Y * TileHeight - 24};
}

// ---------------------------------------------------------------- the wave

void TFruitWorms::UpdateWave() {
    if (FWormsToCome <= 0) return;
    FWaveClock += FrameMilliseconds;
    if (FWaveClock < FDelay) return;
    // The clock restarts at 0 instead of keeping the overshoot, and a new random gap is drawn for
    // the next worm.
    FWaveClock = 0;
    FDelay = RandomDelay();
    --FWormsToCome;
    AddWorm();
}

// A worm the caps refuse is lost, not tried again.
void TFruitWorms::AddWorm() {
    int eating = 0, eaten = 0;
    if (OnParametersRequest) OnParametersRequest(eating, eaten);
    const int active = ActiveWormCount();
    // With no handler, eating and eaten stay 0. Example: with 2 worms active, 1 eating, 4 fruits
    // eaten and a MaxEatenFruits of 7, the sum 2 + 1 + 4 reaches 7 and the worm is refused.
    if (active + eating >= MaxWormsOnBoard) return;
    if (active + eating + eaten >= MaxEatenFruits) return;
    TPoint tile;
    uint8_t direction = wdRight;
    if (!FindEntry(tile, direction)) return;

    FLastSlot = (FLastSlot + 1) % PoolSize;
    TWorm& w = FWalkers[size_t(FLastSlot)];
    ClearRecord(w);
    w.State = wpAppearing;
    w.Direction = direction;
    w.Tile = w.TargetTile = tile;
    const TPoint at = EntryOffset[direction];
    w.X = Left + (tile.X - 1) * TileWidth + at.X;
    w.Y = Top + (tile.Y - 1) * TileHeight + at.Y;
}

bool TFruitWorms::IsTile(int X, int Y) const {
    return InsideGrid(X, Y) && FGrid.At(X, Y).ObjectKind != okUnused;
}

// A tile at the grid's edge or beside an unused tile, and the way in from
// there: each later test that holds overrides the earlier ones. Only tiles
// inside the grid are looked at; the edges have tests of their own.
bool TFruitWorms::FindEntry(TPoint& Tile, uint8_t& Direction) const {
    auto unused = [this](int X, int Y) { return InsideGrid(X, Y) && FGrid.At(X, Y).ObjectKind == okUnused; };
    // Draws MaxTries random tiles; when none qualifies, returning false makes AddWorm drop the
    // worm.
    for (int attempt = 0; attempt < MaxTries; ++attempt) {
        const int c = Random(BoardColumns), r = Random(BoardRows);
        const int X = c + 1, Y = r + 1;
        if (!IsTile(X, Y)) continue;
        bool found = false;
        uint8_t d = wdRight;
        auto test = [&](bool holds, uint8_t way) {
            if (!holds) return;
            found = true;
            d = way;
        };
        // Example: the top-left tile with every neighbour in use passes c == 0 (right) and then r
        // == 0 (down), so it enters heading down.
        test(c == 0, wdRight);
        test(c == BoardColumns - 1, wdLeft);
        test(r == 0, wdDown);
        test(r == BoardRows - 1, wdUp);
        test(unused(X - 1, Y), wdRight);
        test(unused(X + 1, Y), wdLeft);
        test(unused(X, Y - 1), wdDown);
        test(unused(X, Y + 1), wdUp);
        if (!found) continue;
        Tile = {X, Y};
        Direction = d;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- walking

bool TFruitWorms::Allowed(TPoint Tile, uint8_t Direction) const {
    return IsTile(Tile.X + Step[Direction].X, Tile.Y + Step[Direction].Y);
}

// Straight on while the way is open, a random turn about once every
// OneTurnEveryXStraightDirs tiles (never just after crawling out), a random
// way at a dead end. A tile with no neighbour at all keeps the worm where it
// is: it never heads for a tile that does not exist.
void TFruitWorms::ChooseDirection(TWorm& Worm, bool JustAppeared) {
    bool open = false;
    // Setting the target to the current tile makes Walk's next arrival ask for a way again.
    for (uint8_t d = wdUp; d <= wdRight; ++d) open = open || Allowed(Worm.Tile, d);
    if (!open) {
        Worm.TargetTile = Worm.Tile;
        return;
    }
    uint8_t d = Worm.Direction;
    bool found = false;
    for (int attempt = 0; attempt < MaxTries && !found; ++attempt) {
        d = uint8_t(Random(4));
        // Each try draws a random way. Unless the try is a free turn (one chance in
        // OneTurnEveryXStraightDirs, never just after appearing), an open straight way overrides
        // the draw. A try succeeds when the chosen way is open.
        const bool freeTurn = Random(OneTurnEveryXStraightDirs) == 0 && !JustAppeared;
        if (!freeTurn && Allowed(Worm.Tile, Worm.Direction)) d = Worm.Direction;
        found = Allowed(Worm.Tile, d);
    }
    // The last drawn way may lead off the grid: the first open way instead.
    for (uint8_t way = wdUp; !found && way <= wdRight; ++way)
        if (Allowed(Worm.Tile, way)) {
            d = way;
            found = true;
        }
    // Some way was open, so the tries, or the fallback in up, down, left, right order, have set d
    // to an open way by here.
    Worm.Direction = d;
    Worm.TargetTile = {Worm.Tile.X + Step[d].X, Worm.Tile.Y + Step[d].Y};
}

void TFruitWorms::Appear(TWorm& Worm) {
    DrawWithShadow(Vertical(Worm.Direction) ? "WormAppearingVert" : "WormAppearingHorz", Worm.X, Worm.Y,
                   Worm.AppearingAnim.CurrentFrame(), Worm.Direction == wdUp, Worm.Direction == wdLeft, 1);
    if (!Worm.AppearingAnim.AtEnd()) {
        Worm.AppearingAnim.Next();
        return;
    }
    // The entry way is saved because ChooseDirection overwrites Direction, while the shift and the
    // walking start tick depend on how the worm came in.
    const uint8_t entry = Worm.Direction;
    Worm.State = wpWalking;
    ChooseDirection(Worm, true);
    Worm.X += AppearedShift[entry].X;
    Worm.Y += AppearedShift[entry].Y;
    Worm.TargetPos = TileCentre(Worm.TargetTile);
    Worm.WalkingAnim.SetPosition(Vertical(entry) ? WalkingStartVert : WalkingStartHorz);
    Worm.FramesOnTheWay = 0;
}

void TFruitWorms::Walk(TWorm& Worm) {
    // Each axis moves MoveStep pixels a frame and stops on the target, which is what lets the
    // exact comparison below succeed.
    Worm.X = Approach(Worm.X, double(Worm.TargetPos.X), MoveStep);
    Worm.Y = Approach(Worm.Y, double(Worm.TargetPos.Y), MoveStep);
    ++Worm.FramesOnTheWay;
    if (Worm.X == double(Worm.TargetPos.X) && Worm.Y == double(Worm.TargetPos.Y)) {
        Worm.Tile = Worm.TargetTile;
        Worm.FramesOnTheWay = 0;
        bool fruit = false;
        // The owner decides whether the tile is a fruit. With OneEntryEveryProb at 4, about one
        // fruit tile in four takes the worm in.
        if (OnIfTileIsFruitQuestion) OnIfTileIsFruitQuestion(Worm.Tile, fruit);
        // A chance of 0 or below means the worm never burrows.
        if (fruit && OneEntryEveryProb > 0 && Random(OneEntryEveryProb) == 0) {
            Worm.State = wpFree;
            if (OnAFruitTileSelected) OnAFruitTileSelected(Worm.Tile);
        }
        ChooseDirection(Worm, false);
        const TPoint here = TileCentre(Worm.Tile);
        Worm.X = here.X;
        Worm.Y = here.Y;
        Worm.TargetPos = TileCentre(Worm.TargetTile);
        // A burrowed worm still got a new direction and position above, but it is not drawn this
        // frame and, being free, is not updated again.
        if (Worm.State == wpFree) return;
    }
    const TPoint at = WalkingOffset[Worm.Direction];
    DrawWithShadow(Vertical(Worm.Direction) ? "WormWalkingVert" : "WormWalkingHorz", Worm.X + at.X,
                   Worm.Y + at.Y, Worm.WalkingAnim.CurrentFrame(), Worm.Direction == wdUp,
                   Worm.Direction == wdLeft, 1);
    Worm.WalkingAnim.Next();
}

// ---------------------------------------------------------------- hit and falling

void TFruitWorms::StartHit(TWorm& Worm) {
    // The worm falls straight down from where it was hit; HitPoint keeps that spot so Fall can
    // tell how far it has dropped.
    const TPoint at = Rounded(Worm.X, Worm.Y);
    Worm.TargetPos = {at.X, DisappearVertYPos};
    Worm.HitAnim.Restart();
    Worm.State = wpHit;
    Worm.HitPoint = at;
}

void TFruitWorms::HitWorm(TWorm& Worm) {
    // BanAllWorms calls StartHit directly instead, so it plays one sound for all and raises no
    // OnOneWormHit.
    PlaySound("WormHit");
    StartHit(Worm);
    if (OnOneWormHit) OnOneWormHit();
}

void TFruitWorms::ShowHit(TWorm& Worm, TPoint Offset) {
    DrawWithShadow("WormBiting", Worm.X + Offset.X, Worm.Y + Offset.Y, Worm.HitAnim.CurrentFrame(), false,
                   false, 2);
    if (!Worm.HitAnim.AtEnd()) {
        Worm.HitAnim.Next();
        return;
    }
    Worm.RollAngle = 0;
    Worm.State = wpFalling;
}

void TFruitWorms::Fall(TWorm& Worm, bool ReportsDust) {
    Worm.Y += FallingMoveStep;
    if (Worm.Y >= DisappearVertYPos) {
        Worm.State = wpFree;
        return;
    }
    Worm.RollAngle = (Worm.RollAngle + RollDegreesPerFrame) % 360;
    if (VrtImgList) {
        const float x = float(Worm.X + WormRollAdjX), y = float(Worm.Y + WormRollAdjY);
        const float angle = float(Worm.RollAngle);
        // The shadow is drawn first, in black at ShadowAlpha and at twice the ShadowAdjust offset,
        // then the worm at full colour on top. Both turn about the same pivot and show the curled
        // frame.
        VrtImgList->DrawSmooth("WormWalkingVert", x + 2.0f * float(ShadowAdjustX),
                               y + 2.0f * float(ShadowAdjustY), angle, RollPivotX, RollPivotY, 1, 1, 0, 0, 0,
                               ShadowAlpha, RollFrame);
        VrtImgList->DrawSmooth("WormWalkingVert", x, y, angle, RollPivotX, RollPivotY, 1, 1, 255, 255, 255,
                               255, RollFrame);
    }
    // Dust is reported only for walkers, and only during the first DustEffectAfterHitRange pixels
    // below the hit point.
    if (ReportsDust && Worm.Y - Worm.HitPoint.Y <= DustEffectAfterHitRange && OnFallingPosUpdate)
        OnFallingPosUpdate(Rounded(Worm.X, Worm.Y));
}

void TFruitWorms::DrawWithShadow(const char* Name, double X, double Y, int Frame, bool FlipV, bool FlipH,
                                 int ShadowScale) {
    if (!VrtImgList) return;
    const float x = float(X), y = float(Y);
    // The shadow is drawn first, offset by ShadowAdjust × ShadowScale and tinted black at
    // ShadowAlpha, then the picture over it in opaque white.
    VrtImgList->DrawColor(Name, x + float(ShadowAdjustX * ShadowScale),
                          y + float(ShadowAdjustY * ShadowScale), 0, 0, 0, 1, 1, ARGB(ShadowAlpha, 0, 0, 0),
                          FlipV, FlipH, Frame, 0);
    VrtImgList->DrawColor(Name, x, y, 0, 0, 0, 1, 1, 0xFFFFFFFF, FlipV, FlipH, Frame, 0);
}

// ---------------------------------------------------------------- the frame

void TFruitWorms::UpdateWalker(TWorm& Worm) {
    switch (Worm.State) {
    case wpAppearing:
        Appear(Worm);
        break;
    case wpWalking:
        Walk(Worm);
        break;
    case wpHit:
        ShowHit(Worm, HitOffset[Worm.Direction]);
        break;
    case wpFalling:
        Fall(Worm, true);
        break;
    default:
        break;
    }
}

void TFruitWorms::UpdateKnocked(TWorm& Worm) {
    // Knocked-out worms enter in wpHit through KnockOutWorm, so they never appear or walk.
    if (Worm.State == wpHit)
        ShowHit(Worm, KnockedOutHitOffset);
    else if (Worm.State == wpFalling)
        Fall(Worm, false);
}

void TFruitWorms::UpdateAndDraw() {
    if (!Visible) return;
    // The wave runs first, so a worm added now shows its first appearing frame in this same frame.
    UpdateWave();
    for (TWorm& w : FWalkers) UpdateWalker(w);
    for (TWorm& w : FKnocked) UpdateKnocked(w);
}

// ---------------------------------------------------------------- hits

void TFruitWorms::StandingTiles(const TWorm& Worm, TPoint& First, TPoint& Second) {
    First = Worm.Tile;
    // A worm stands on two tiles: its own, and the next one to the right when vertical or below
    // when horizontal. A second tile outside the grid becomes {}.
    Second = Vertical(Worm.Direction) ? TPoint{Worm.Tile.X + 1, Worm.Tile.Y}
                                      : TPoint{Worm.Tile.X, Worm.Tile.Y + 1};
    if (!InsideGrid(Second.X, Second.Y)) Second = {};
}

void TFruitWorms::HitWormsOnTiles(const TSimpleObjectArray& Tiles) {
    for (TWorm& w : FWalkers) {
        if (w.State != wpAppearing && w.State != wpWalking) continue;
        TPoint a, b;
        StandingTiles(w, a, b);
        if (Tiles.Marked(a.X, a.Y) || Tiles.Marked(b.X, b.Y)) HitWorm(w);
    }
}

void TFruitWorms::HitWormsOnEmptiedTiles(const TTileState& States) {
    TSimpleObjectArray emptied;
    for (int i = 0; i < BoardTileCount; ++i) emptied.Items[size_t(i)] = States.Items[size_t(i)] == tsFalling;
    HitWormsOnTiles(emptied);
}

void TFruitWorms::HitWormsInRect(const TRect& Rect) {
    for (TWorm& w : FWalkers) {
        if (w.State != wpAppearing && w.State != wpWalking) continue;
        const TPoint p = Rounded(w.X, w.Y);
        if (p.X >= Rect.Left && p.X <= Rect.Right && p.Y >= Rect.Top && p.Y <= Rect.Bottom) HitWorm(w);
    }
}

// A full pool drops the worm without a sound or a hit.
void TFruitWorms::KnockOutWorm(TPoint ATilePos) {
    // The first free knocked-out slot takes the worm at the tile's centre and hits it at once, so
    // it plays the hit and then falls.
    for (TWorm& w : FKnocked) {
        if (w.State != wpFree) continue;
        ClearRecord(w);
        w.Tile = w.TargetTile = ATilePos;
        const TPoint centre = TileCentre(ATilePos);
        w.X = centre.X;
        w.Y = centre.Y;
        HitWorm(w);
        return;
    }
}

void TFruitWorms::BanAllWorms() {
    FWormsToCome = 0;
    FWaveClock = 0;
    // Every walker that is not free goes back to the start of its hit, even one already hit or
    // falling. One sound covers them all, OnOneWormHit is not raised, and the knocked-out pool is
    // left alone.
    bool any = false;
    for (TWorm& w : FWalkers) {
        if (w.State == wpFree) continue;
        StartHit(w);
        any = true;
    }
    if (any) PlaySound("WormHit");
}

// ---------------------------------------------------------------- queries

TSimpleObjectArray TFruitWorms::TilesUnderWorms() const {
    TSimpleObjectArray tiles;
    for (const TWorm& w : FWalkers) {
        if (w.State != wpAppearing && w.State != wpWalking) continue;
        TPoint a, b;
        StandingTiles(w, a, b);
        for (TPoint p : {a, b})
            if (InsideGrid(p.X, p.Y)) tiles.At(p.X, p.Y) = 1;
    }
    return tiles;
}

TPoint TFruitWorms::WormScreenCentre(const TWorm& Worm) const {
    const bool vert = Vertical(Worm.Direction);
    const char* name = Worm.State == wpAppearing ? (vert ? "WormAppearingVert" : "WormAppearingHorz")
                                                 : (vert ? "WormWalkingVert" : "WormWalkingHorz");
    int w = vert ? DefaultVertW : DefaultHorzW, h = vert ? DefaultVertH : DefaultHorzH;
    if (VrtImgList) {
        w = VrtImgList->PatternWidth(name, w);
        h = VrtImgList->PatternHeight(name, h);
    }
    const TPoint at = Worm.State == wpAppearing ? TPoint{} : WalkingOffset[Worm.Direction];
    // Example: a vertical walking worm at (100, 200) with the default 26 × 46 picture and offset
    // (10, -19) gives (123, 204).
    return Rounded(Worm.X + at.X + w / 2.0, Worm.Y + at.Y + h / 2.0);
}

int TFruitWorms::HittableWorms(std::array<TWormTarget, PoolSize>& Out) const {
    int n = 0;
    for (const TWorm& w : FWalkers) {
        if (w.State != wpAppearing && w.State != wpWalking) continue;
        // Out has one entry per walker, so n never passes PoolSize. Entries are filled from 0 and
        // their count is returned.
        TWormTarget& t = Out[size_t(n++)];
        StandingTiles(w, t.First, t.Second);
        t.Screen = WormScreenCentre(w);
    }
    return n;
}

std::string TFruitWorms::RuleViolation() const {
    // Returns "" when every rule holds, otherwise the first broken one, numbering slots from 1,
    // such as "worm walking 3: heading off the grid".
    auto slot = [](const char* pool, int i, const char* what) {
        return std::string("worm ") + pool + " " + std::to_string(i + 1) + ": " + what;
    };
    // A tile is a little over 46 px / MoveStep frames away; twice that (and
    // the way from the board's edge) is more than any walk takes.
    const int longestWalk = MoveStep > 0 ? int(3.0 * TileWidth / MoveStep) + 1 : 0;
    const double margin = 2.0 * TileWidth;
    for (int i = 0; i < PoolSize; ++i) {
        const TWorm& w = FWalkers[size_t(i)];
        // wpFree is taken as the highest state and wdRight as the highest direction.
        if (w.State > wpFree) return slot("walking", i, "an unknown state");
        if (w.Direction > wdRight) return slot("walking", i, "an unknown direction");
        // Fall frees a worm on the frame it reaches DisappearVertYPos, so a falling worm at or
        // below that line has missed that step.
        if (w.State == wpFalling && w.Y >= DisappearVertYPos)
            return slot("walking", i, "fallen but not freed");
        if (w.State != wpAppearing && w.State != wpWalking) continue;
        if (!IsTile(w.Tile.X, w.Tile.Y)) return slot("walking", i, "on a tile that does not exist");
        if (!IsTile(w.TargetTile.X, w.TargetTile.Y)) return slot("walking", i, "heading off the grid");
        if (std::abs(w.TargetTile.X - w.Tile.X) + std::abs(w.TargetTile.Y - w.Tile.Y) > 1)
            return slot("walking", i, "heading for a tile that is no neighbour");
        if (w.X < Left - margin || w.X > Left + BoardColumns * TileWidth + margin || w.Y < Top - margin ||
            w.Y > Top + BoardRows * TileHeight + margin)
            return slot("walking", i, "off the board");
        if (w.State == wpWalking && w.FramesOnTheWay > longestWalk)
            return slot("walking", i, "stuck on its way");
    }
    for (int i = 0; i < PoolSize; ++i) {
        const TWorm& w = FKnocked[size_t(i)];
        if (w.State != wpHit && w.State != wpFalling && w.State != wpFree)
            return slot("knocked-out", i, "walking out of a fruit");
        if (w.State == wpFalling && w.Y >= DisappearVertYPos)
            return slot("knocked-out", i, "fallen but not freed");
    }
    const int active = ActiveWormCount();
    if (active > MaxWormsOnBoard && active > 0) return "more worms on the board than MaxWormsOnBoard";
    return {};
}
