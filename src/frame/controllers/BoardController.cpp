/*
 * Wires the board to its effects in Create. Each board request starts an effect, and each effect's
 * completion calls back into a board operation or into the form's rules, worms and profiles
 * controllers. StartRoundPipeline clears every effect and starts the locker-filler intro. When the
 * intro finishes, board drawing is turned back on and the frames fly in. Each frame,
 * DrawBoardLayer and then DrawPipelineEffects paint in a fixed order. Presses reach the board only
 * when BoardBlocked is false. Checksum and RuleViolation let the driver compare runs and check the
 * round's rules.
 */
#include "frame/controllers/BoardController.h"

#include "board/BoardInvariants.h"
#include "board/LevelFile.h"
#include "engine/AudioRoutines.h"
#include "frame/FormMain.h"

namespace {
// The board's top-left in screen pixels. The shine and bomb positions below are computed from
// GameBoard1.Left and Top, which Create sets from these.
constexpr int BoardLeft = 215, BoardTop = 90;

// A mask with only the given tile set to 1, for board operations that take a mask rather than a
// single tile.
TSimpleObjectArray OneTile(TPoint tile) {
    TSimpleObjectArray one;
    one.At(tile.X, tile.Y) = 1;
    return one;
}
} // namespace

// Every effect is given the form's shared image list before any callback is connected.
void TBoardController::Create() {
    TVortanImageList* images = FForm.VortanImageList1;
    GameBoard1.VrtImgList = images;
    GameBoard1.Left = BoardLeft;
    GameBoard1.Top = BoardTop;
    SwapEffect1.VrtImgList = images;
    GroupedFruitsEffect1.VrtImgList = images;
    FallingFruits1.VrtImgList = images;
    MatchedCyanEffect1.VrtImgList = images;
    // Of these effects, only the cyan match effect is also given the screen.
    MatchedCyanEffect1.VrtScreen = &FForm.VortanScreen1;
    OpeningLockers1.VrtImgList = images;
    LockerPieces1.VrtImgList = images;
    LockerFrames1.VrtImgList = images;
    LockerFrameEffect1.VrtImgList = images;
    StarsEffect1.VrtImgList = images;
    LockerFiller1.VrtImgList = images;
    LockersAwayEffect1.VrtImgList = images;
    BounceDust1.VrtImgList = images;

    // The board decides whether the swap makes a match, and the effect plays either the swap or
    // the swap-back. Its two completions below lead to the matching board call.
    GameBoard1.OnSwapEffectRequest = [this](const TSwappedObjectsData& data, bool matchOccurs) {
        SwapEffect1.Start(data, matchOccurs);
    };
    SwapEffect1.OnEffectComplete = [this](uint8_t, TPoint a, TPoint b) { GameBoard1.SwapCompleted(a, b); };
    SwapEffect1.OnSwapBackComplete = [this](uint8_t, TPoint a, TPoint b) {
        GameBoard1.SwapBackCompleted(a, b);
    };

    // FlowerIdx is copied from the board before Start. Combos are checked only when the board
    // flags the group as a combo. Then the cyan effect and the worms get the same grouped mask.
    GameBoard1.OnGroupedFruitsEffectRequest =
        [this](const TBoardData& data, const TSimpleObjectArray& grouped, bool combo, TPoint at) {
            GroupedFruitsEffect1.FlowerIdx = GameBoard1.LastFlowerIdx();
            GroupedFruitsEffect1.Start(data, grouped);
            if (combo) FForm.Rules.CheckCombos(data, grouped, at);
            MatchedCyanEffect1.Start(grouped);
            FForm.Worms.TilesHit(grouped);
        };
    GroupedFruitsEffect1.OnGroupingEffectComplete =
        [this](const TBoardData& data, const TSimpleObjectArray& one) { GroupingEffectComplete(data, one); };
    // Fruits blasted by a bomb fly off in all directions and count when they land.
    GameBoard1.OnFallingFruitsEffectRequest = [this](const TBoardData& data,
                                                     const TSimpleObjectArray& blasted) {
        // The colour count is refreshed before every Add, as it is for normal falls.
        FallingFruits1.FruitColorCount = GameBoard1.FruitColorCount();
        FallingFruits1.Add(data, blasted, ffBlast);
    };
    // A collected tool or flower leaves a hole at once.
    GroupedFruitsEffect1.OnNewToolAcquired = [this](TPoint tile, int code) {
        GameBoard1.ToolCollected(tile);
        FForm.Profiles.ToolAcquired(code);
    };
    GroupedFruitsEffect1.OnNewFlowerAcquired = [this](TPoint tile) {
        // A flower is collected through the mask call as a one-tile mask, while a tool has its own
        // single-tile call.
        GameBoard1.TilesCollected(OneTile(tile));
        FForm.Rules.NewFlowerFound(tile, GroupedFruitsEffect1.FlowerIdx);
    };
    // The board asks its questions through out-parameters, and the rules controller answers them.
    GameBoard1.OnCanAddFlowerQuestion = [this](bool& can) { can = FForm.Rules.CanAddFlower(); };
    GameBoard1.OnUnobtainedFlowerIdxSetRequest = [this](TFlowerIdxSet& set) {
        set = FForm.Rules.UnobtainedFlowers();
    };

    GameBoard1.OnOpeningLockersEffectRequest = [this](const TBoardData& data,
                                                      const TSimpleObjectArray& mask) {
        // Stars start on the board's flowers, and the locker effect takes the board's current
        // uni-fruit colour and flower index before Start.
        StarsEffect1.StartOnFlowers(data);
        OpeningLockers1.UniFruitColor = GameBoard1.UniFruitColor();
        OpeningLockers1.FlowerIdx = GameBoard1.LastFlowerIdx();
        OpeningLockers1.Start(data, mask);
    };
    OpeningLockers1.OnPiecesEffectRequest = [this](const TBoardData& data, const TSimpleObjectArray& mask) {
        LockerPieces1.Start(data, mask);
    };
    // Only the effect flagged last triggers the fruit pass and move test, in
    // OpeningEffectComplete.
    OpeningLockers1.OnOpeningEffectComplete = [this](const TSimpleObjectArray& mask, bool last) {
        OpeningEffectComplete(mask, last);
    };

    GameBoard1.OnRemoveLockerFrames = [this](const TSimpleObjectArray& mask) {
        LockerFrames1.RemoveFrames(mask);
        FForm.Rules.LockerFramesRemoved();
    };
    // Each cleared frame plays a sound, tells the rules and starts its own effect at that tile.
    LockerFrames1.OnLockerFrameEffectRequest = [this](TPoint tile) {
        PlaySound("LockerClear");
        FForm.Rules.LockerFrameCleared();
        LockerFrameEffect1.Start(tile);
    };
    LockerFiller1.OnFinish = [this] { LockerFillerFinish(); };
    ConnectSpecialObjects();
}

// Runs at the end of Create and connects the hammer, blaster, bomb, bubble and star requests in
// the same way.
void TBoardController::ConnectSpecialObjects() {
    TVortanImageList* images = FForm.VortanImageList1;
    HammerEffect1.VrtImgList = images;
    HammeredObjectsEffect1.VrtImgList = images;
    BlasterEffect1.VrtImgList = images;
    BombEffect1.VrtImgList = images;
    UniBubbleEffect1.VrtImgList = images;
    ShineEffect1.VrtImgList = images;

    GameBoard1.OnUniBubbleEffectRequest = [this](TPoint tile) { UniBubbleEffect1.Start(tile); };
    GameBoard1.OnHammerEffectRequest = [this](TPoint tile) { HammerEffect1.Start(tile); };
    HammerEffect1.OnHit = [this](TPoint tile) {
        // Tile columns and rows count from 1. Tile (3, y) centres at Left + 2 × TileWidth +
        // TileWidth / 2, and rows work the same way.
        ShineEffect1.Start(GameBoard1.Left + TileWidth * (tile.X - 1) + TileWidth / 2,
                           GameBoard1.Top + TileHeight * (tile.Y - 1) + TileHeight / 2);
        GameBoard1.SetHammerShake(tile);
        // The shake is set before the hit is applied to the tile.
        GameBoard1.HammerHit(tile);
    };
    GameBoard1.OnHammeredObjectsEffectRequest = [this](const TBoardData& data,
                                                       const TSimpleObjectArray& mask) {
        HammeredObjectsEffect1.UniFruitColor = GameBoard1.UniFruitColor();
        HammeredObjectsEffect1.FlowerIdx = GameBoard1.LastFlowerIdx();
        HammeredObjectsEffect1.Start(data, mask);
    };
    HammeredObjectsEffect1.OnFinish = [this] {
        GameBoard1.StruckTilesGone();
        FForm.Worms.TilesEmptied();
    };
    GameBoard1.OnEnemiesBanned = [this](const TSimpleObjectArray& banned) { FForm.Worms.TilesHit(banned); };
    GameBoard1.OnMultiBubbleClicked = [this](TPoint tile, int color) {
        PlaySound("FruitBlaster");
        StarsEffect1.Start(tile);
        GameBoard1.StartStarWave(tile);
        BlasterEffect1.Start(tile, color);
    };
    GameBoard1.OnStarsEffectRequest = [this](TPoint tile) { StarsEffect1.Start(tile); };
    GameBoard1.OnExplossionEffectRequest = [this](TPoint tile) {
        PlaySound("FruitBomb");
        // Anchored 40 px up and left of Left + TileWidth × X and Top + TileHeight × Y, which is
        // the tile's far corner under the 1-based numbering used for the shine.
        BombEffect1.Start(GameBoard1.Left + TileWidth * tile.X - 40,
                          GameBoard1.Top + TileHeight * tile.Y - 40);
    };
}

bool TBoardController::BoardBlocked() const {
    // Any one of the four blocks presses. They clear only when their effects finish or the wave
    // blasts.
    return HammerEffect1.Active() || HammeredObjectsEffect1.Active() || BlasterEffect1.Active() ||
           GameBoard1.StarWaveBeforeBlast();
}

// The order is: tiles are emptied, bombs among them are checked, the fruits fall with a fresh
// colour count, and then the worms learn the tiles are empty.
void TBoardController::GroupingEffectComplete(const TBoardData& data, const TSimpleObjectArray& one) {
    GameBoard1.TilesCollected(one);
    GameBoard1.BombCheck(one);
    FallingFruits1.FruitColorCount = GameBoard1.FruitColorCount();
    FallingFruits1.Add(data, one, ffNormal);
    FForm.Worms.TilesEmptied();
}

void TBoardController::OpeningEffectComplete(const TSimpleObjectArray& mask, bool last) {
    GameBoard1.LockersOpened(mask);
    // Intermediate openings only open their lockers. The last one also lets fruit pass and tests
    // whether any move remains.
    if (last) GameBoard1.FruitPass();
    if (last) GameBoard1.NoMoreMovesTest();
}

void TBoardController::LockerFillerFinish() {
    // The filler's end is what lets the board draw again, since StartRoundPipeline turned CanDraw
    // off.
    GameBoard1.CanDraw = true;
    LockerFrames1.FlyIn();
}

void TBoardController::ClearPipelineEffects() {
    SwapEffect1.ClearAll();
    GroupedFruitsEffect1.ClearAll();
    FallingFruits1.ClearAll();
    MatchedCyanEffect1.ClearAll();
    OpeningLockers1.ClearAll();
    LockerPieces1.ClearAll();
    LockerFrames1.ClearAll();
    LockerFrameEffect1.ClearAll();
    StarsEffect1.ClearAll();
    // The filler is stopped rather than cleared, so its OnFinish is not what restores CanDraw
    // here.
    LockerFiller1.Stop();
    LockersAwayEffect1.ClearAll();
    HammerEffect1.ClearAll();
    HammeredObjectsEffect1.ClearAll();
    BlasterEffect1.ClearAll();
    BombEffect1.ClearAll();
    UniBubbleEffect1.ClearAll();
    ShineEffect1.ClearAll();
    BounceDust1.ClearAll();
}

void TBoardController::StartRoundPipeline(const TBoardData& levelGrid,
                                          const TSimpleObjectArray& lockerFrames) {
    // Clearing comes first, so the new round starts with no effect from before still running.
    ClearPipelineEffects();
    LockerFrames1.Load(lockerFrames);
    FallingFruits1.FruitColorCount = GameBoard1.FruitColorCount();
    GameBoard1.CanDraw = false;
    LockerFiller1.Start(levelGrid);
}

// The board and the effects that draw whole tiles in its place.
void TBoardController::DrawBoardLayer() {
    // Later draws cover earlier ones, so the lockers' opening lies over the board and the filler.
    GameBoard1.UpdateAndDraw();
    LockerFiller1.UpdateAndDraw();
    FForm.Shuffle.DrawShuffleAway();
    LockersAwayEffect1.UpdateAndDraw();
    OpeningLockers1.UpdateAndDraw();
}

// The effects over the board, in their order.
void TBoardController::DrawPipelineEffects() {
    // These are drawn over the board layer. The worms come between the fallen objects and the
    // locker frames.
    MatchedCyanEffect1.UpdateAndDraw();
    LockerPieces1.UpdateAndDraw();
    SwapEffect1.UpdateAndDraw();
    GroupedFruitsEffect1.UpdateAndDraw();
    BounceDust1.UpdateAndDraw();
    FallingFruits1.UpdateAndDraw();
    HammeredObjectsEffect1.UpdateAndDraw();
    FForm.Worms.DrawWorms();
    LockerFrames1.UpdateAndDraw();
    ShineEffect1.UpdateAndDraw();
    HammerEffect1.UpdateAndDraw();
    BlasterEffect1.UpdateAndDraw();
    BombEffect1.UpdateAndDraw();
    LockerFrameEffect1.UpdateAndDraw();
    UniBubbleEffect1.UpdateAndDraw();
    StarsEffect1.UpdateAndDraw();
}

void TBoardController::MouseDown(int X, int Y, TMouseButton Button) {
    // A press while the board is blocked is lost whole: it starts no drag
    // that could swap tiles once the block is over.
    if (BoardBlocked()) return;
    // StartDrag comes before MouseDown, so the board already sees the drag flag when it handles
    // this press.
    if (Button == mbLeft) GameBoard1.StartDrag();
    GameBoard1.MouseDown(X, Y, Button);
}

void TBoardController::MouseMove(int X, int Y) {
    GameBoard1.MouseMove(X, Y);
    // While dragging and not blocked, each move is sent again as a left press. While blocked, the
    // move only moves.
    if (GameBoard1.Dragging() && !BoardBlocked()) GameBoard1.MouseDown(X, Y, mbLeft);
}

void TBoardController::MouseUp(int X, int Y) {
    GameBoard1.MouseUp(X, Y);
}

// Two runs that differ in any tile differ here, which is what the driver's
// trace compares.
uint32_t TBoardController::Checksum() const {
    // FNV-1a uses the 32-bit offset basis and prime. Each byte is XORed in and then multiplied,
    // wrapping modulo 2^32.
    uint32_t hash = 2166136261u;
    auto mix = [&hash](uint8_t byte) { hash = (hash ^ byte) * 16777619u; };
    for (const TTileRecord& t : GameBoard1.BoardData().Tiles) {
        for (uint8_t b : {t.ObjectKind, t.LockerColor, t.FruitCode, t.Webbed, t.FruitBomb, t.WormState})
            mix(b);
        // Each 32-bit field is mixed lowest byte first, so 0x01020304 feeds 04, 03, 02, 01.
        for (int32_t v : {t.TileTimer, t.BlasterColor, t.FallOffset})
            for (int k = 0; k < 4; ++k) mix(uint8_t(uint32_t(v) >> (8 * k)));
    }
    // Tile states follow all tile records, so a state change alone also changes the hash.
    for (uint8_t s : GameBoard1.TileStates().Items) mix(s);
    return hash;
}

std::string TBoardController::RuleViolation(const std::vector<TDrawCall>* Drawn) const {
    TRoundView round;
    round.Board = &GameBoard1;
    round.FallingFruits = &FallingFruits1;
    round.Stars = &StarsEffect1;
    round.Drawn = Drawn;
    // Once a round has started from a level, that level must be one the game
    // can play and win.
    static const std::vector<uint8_t> noLevel = EncodeRecord(TLevelRecord{});
    const TLevelRecord& level = FForm.Round.LevelRecord();
    if (EncodeRecord(level) != noLevel) round.Level = &level;
    // The first non-empty answer wins, checked in this order: round invariants, worms, bonus
    // stage, bosses.
    std::string why = RoundInvariantViolation(round);
    if (why.empty()) why = FForm.Worms.RuleViolation();
    // The bonus stage keeps its own rules.
    if (why.empty()) why = FForm.Bonus.RuleViolation();
    if (why.empty()) why = FForm.Bosses.RuleViolation();
    return why;
}
