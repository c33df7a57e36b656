#include "frame/controllers/RoundController.h"

#include <string>

#include "engine/AudioRoutines.h"
#include "engine/platform/MessageBox.h"
#include "frame/FormMain.h"

namespace {

// Music requests of the objectives' tracks.
int ObjectiveMusic(uint8_t objective) {
    switch (objective) {
    case goTargetFruits:
        return 3;
    case goCollectFruits:
    case goSpiderHunt:
        return 4;
    case goBeatMonster:
        return 5;
    case goFindFlowers:
        return 6;
    case goClearTiles:
        return 7;
    default:
        return 3;
    }
}

} // namespace

void TRoundController::Create() {
    ObjectiveInfo1.VrtImgList = FForm.VortanImageList1;
    ObjectiveInfo1.OnStartHiding = [this] { FForm.Rules.ObjectiveStartHiding(); };
    ObjectiveInfo1.OnHidingComplete = [this] {
        // The round (or the bonus stage) begins once the window has gone.
        FForm.GameScene.SetValue(FRoundObjective == goBonusStage ? gsBonusStage : gsMainGame);
        if (FRoundObjective != goBonusStage) FForm.Rules.RoundBegins();
    };
}

void TRoundController::ResolveSizes() {
    ObjectiveInfo1.ResolveSize();
}

// The file is read whole and checked first, so that a missing or damaged
// level leaves the game as it was; then the board, the pipeline and the
// music follow the record.
bool TRoundController::StartLevel(int Island, int Level) {
    const std::string path = FForm.GameFolder() + "Levels/" + LevelFileName(Island, Level);
    TLevelRecord record;
    std::string message;
    if (ReadLevelFile(path, record, message) != lrOk) {
        ShowMessageBox(message, FForm.Caption(), TMessageIcon::Error);
        return false;
    }
    ApplySpiderHuntTargets(record);
    FLevelRecord = record;
    // Quick levels shorten the round, and on island 1 the level's new thing
    // comes early (the tutorial restores LevelRecord's chance).
    if (QuickLevels) ApplyQuickLevels(record);
    RaiseIntroducedChance(record, Island, Level);
    FRoundIsland = Island;
    FRoundLevel = Level;
    FRoundObjective = TGameObjective(record.Objective);
    FPaused = false;

    TGameBoard& board = FForm.Board.GameBoard1;
    board.ApplyLevel(record);
    // The board hides only the tools the player has unlocked in its lockers.
    board.MaxToolKind = FForm.Profiles.MaxUnlockedToolKind();
    if (Island == 1 && Level == 1 && TutorialEnabled) board.ApplyTutorialPreset();

    // The pipeline starts clean with the level's frames and the filler intro.
    TSimpleObjectArray frames;
    frames.Items = record.LockerFrames;
    FForm.Board.StartRoundPipeline(record.Grid, frames);
    FForm.Rules.StartRound(record, Island, Level);
    FForm.Shuffle.StartRound(record);
    FForm.Worms.StartRound(record);
    FForm.Bosses.StartRound(record, Island);

    PlayMusic(ObjectiveMusic(record.Objective));
    return true;
}

bool TRoundController::PlayAgain() {
    if (!StartLevel(FRoundIsland, FRoundLevel)) return false;
    ShowObjectiveInfo(FRoundIsland, FRoundLevel, FRoundObjective);
    return true;
}

void TRoundController::ShowObjectiveInfo(int Island, int Level, TGameObjective Objective) {
    FRoundIsland = Island;
    FRoundLevel = Level;
    FRoundObjective = Objective;
    ObjectiveInfo1.ShowingTime = TObjectiveInfo::ShowingTimeFor(Island, Level, Objective);
    FForm.GameScene.SetValue(gsObjectiveInfo);
    ObjectiveInfo1.Show(Objective);
}

void TRoundController::SetPaused(bool APaused) {
    FPaused = APaused;
    FForm.Rules.SetPaused(APaused);
    FForm.Bonus.SetPaused(APaused);
}

bool TRoundController::RoundCanPause() const {
    const TGameSceneValues scene = FForm.GameScene.Value();
    return scene == gsMainGame || scene == gsObjectiveInfo || FForm.Bonus.Playing();
}

void TRoundController::DrawRoundScene() {
    const int island = FRoundIsland >= 1 && FRoundIsland <= 5 ? FRoundIsland : 1;
    FForm.Media.ImageLoader1.DrawBackground("GameBG" + std::to_string(island), 0, 0);
    // A paused round hides the board with every board effect and comment;
    // they are not stepped either, so they stand still until the pause ends.
    if (!FPaused) FForm.Board.DrawBoardLayer();
    FForm.Rules.DrawObjectiveDisplays();
    if (!FPaused) FForm.Bosses.DrawBosses();
    if (!FPaused) {
        FForm.Board.DrawPipelineEffects();
        FForm.Rules.DrawCommentLayer();
    }
    FForm.Rules.DrawHud();
    if (!FPaused) FForm.Bosses.DrawConfetti();
}

void TRoundController::FrameMainGame() {
    DrawRoundScene();
}

void TRoundController::FrameObjectiveInfo() {
    if (FRoundObjective == goBonusStage)
        FForm.DrawBonusStageScene();
    else
        DrawRoundScene();
    // The window moves only in its own scene and not paused: under the
    // in-game menu, its options or a question it holds still, so that the
    // round does not begin behind them.
    if (FPaused || FForm.GameScene.Value() != gsObjectiveInfo)
        ObjectiveInfo1.Draw();
    else
        ObjectiveInfo1.UpdateAndDraw();
}

void TRoundController::MouseDown(int X, int Y, TMouseButton Button) {
    FForm.Shuffle.MouseDown(X, Y, Button);
    FForm.Rules.HudMouseDown(X, Y, Button);
    // A paused round takes no swaps.
    if (FPaused) return;
    FForm.Board.MouseDown(X, Y, Button);
}

void TRoundController::MouseMove(int X, int Y) {
    FForm.Shuffle.MouseMove(X, Y);
    FForm.Rules.HudMouseMove(X, Y);
    if (FPaused) return;
    FForm.Board.MouseMove(X, Y);
}

void TRoundController::MouseUp(int X, int Y) {
    FForm.Shuffle.MouseUp(X, Y);
    FForm.Board.MouseUp(X, Y);
    FForm.Rules.HudMouseUp(X, Y);
}

void TRoundController::ObjectiveMouseDown() {
    ObjectiveInfo1.EndWait();
}

void TRoundController::KeyPress(uint32_t Key) {
    if (Key == KeySpace && RoundCanPause()) SetPaused(!FPaused);
    // Escape does what the menu button does, while that button takes clicks.
    TGameButton& menu = FForm.Rules.MenuButton1;
    if (Key == KeyEscape && menu.Enabled && menu.OnClick) menu.OnClick();
}
