// The level start and the round's input routing in the main window, on the
// headless window with a game folder the test writes itself.
#include "frame/FormMain.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "board/LevelFile.h"
#include "engine/FakeAudioDevice.h"
#include "engine/RecordingImageList.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HeadlessWindow.h"

namespace fs = std::filesystem;

namespace {

struct TRoundForm {
    fs::path Root;
    THeadlessWindow Window;
    TSteadyClock Clock;
    TFakeAudioDevice Audio;
    TRecordingImageList Images;
    std::unique_ptr<TFormMain> Form;

    TRoundForm() {
        static int counter = 0;
        Root = fs::temp_directory_path() /
               ("qm-formround-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(Root);
        for (auto folder : {"Images", "Sounds", "Music", "Levels", "save"})
            fs::create_directories(Root / folder);
        // Level 1-01: lockers in stripes that never group, fruits in the middle.
        TLevelRecord level;
        level.Objective = goCollectFruits;
        level.TargetBananas = 5;
        for (int X = 1; X <= 10; ++X)
            for (int Y = 1; Y <= 10; ++Y) {
                TTileRecord& t = level.Grid.At(X, Y);
                t.ObjectKind = X >= 3 && X <= 6 && Y >= 2 && Y <= 6 ? okFruit : okLocker;
                t.LockerColor = uint8_t((X + 2 * Y) % 3 + 1);
                t.BlasterColor = 1;
            }
        WriteLevelFile((Root / "Levels/1-01.fll").string(), level);
        TFormMainServices services;
        services.Window = &Window;
        services.Clock = &Clock;
        services.GameFolder = Root.string() + "/";
        services.SaveFolder = (Root / "save").string();
        services.MakeGameFolderCurrent = false;
        services.Audio = &Audio;
        services.ImageList = &Images;
        Form = std::make_unique<TFormMain>(services);
        Form->FormCreate();
        Form->FormShow();
    }
    ~TRoundForm() {
        Images.ImageList.Clear();
        Form.reset();
        fs::remove_all(Root);
    }
    // The centre of a tile on the screen.
    static int TX(int X) { return 215 + 46 * (X - 1) + 23; }
    static int TY(int Y) { return 90 + 46 * (Y - 1) + 23; }
};

} // namespace

TEST(FormMainRound, LevelStartLoadsTheBoardAndPresetsTheTutorialFruits) {
    TRoundForm f;
    ASSERT_TRUE(f.Form->StartLevel(1, 1));
    EXPECT_EQ(f.Form->RoundObjective, goCollectFruits);
    EXPECT_EQ(f.Form->LevelRecord.TargetBananas, 5);
    const TGameBoard& board = f.Form->GameBoard1;
    EXPECT_EQ(board.Tile(1, 1).ObjectKind, okLocker);
    EXPECT_EQ(board.Tile(4, 4).ObjectKind, okFruit);
    EXPECT_EQ(board.Tile(5, 4).FruitCode, 1);
    EXPECT_EQ(board.Tile(4, 3).FruitCode, 4);
    // Level 1 of island 1 brings uni-fruits early.
    EXPECT_EQ(board.OneUniFruitEveryProb, 15);
    EXPECT_EQ(f.Form->LevelRecord.OneUniFruitEveryProb, 40);
}

TEST(FormMainRound, MissingLevelChangesNothing) {
    TRoundForm f;
    ASSERT_TRUE(f.Form->StartLevel(1, 1));
    TBoardData before = f.Form->GameBoard1.BoardData();
    TGameSceneValues scene = f.Form->GameScene.Value();
    EXPECT_FALSE(f.Form->StartLevel(1, 2));
    EXPECT_EQ(f.Form->RoundLevel, 1);
    EXPECT_EQ(f.Form->GameScene.Value(), scene);
    const TBoardData& after = f.Form->GameBoard1.BoardData();
    for (int i = 0; i < BoardTileCount; ++i) EXPECT_EQ(after.Tiles[i].FruitCode, before.Tiles[i].FruitCode);
}

TEST(FormMainRound, PressesAndDragsReachTheBoardInTheRound) {
    TRoundForm f;
    ASSERT_TRUE(f.Form->StartLevel(1, 1));
    f.Form->GameScene.SetValue(gsMainGame);
    TGameBoard& board = f.Form->GameBoard1;
    // The board takes no input until the intro has filled it.
    f.Form->FormMouseDown(TRoundForm::TX(5), TRoundForm::TY(4), mbLeft);
    EXPECT_FALSE(board.Selected());
    while (f.Form->LockerFiller1.Active()) f.Form->LockerFiller1.UpdateAndDraw();
    ASSERT_TRUE(board.CanDraw);

    f.Form->FormMouseDown(TRoundForm::TX(5), TRoundForm::TY(4), mbLeft);
    EXPECT_TRUE(board.Selected());
    EXPECT_TRUE(board.Dragging());
    f.Form->FormMouseUp(TRoundForm::TX(5), TRoundForm::TY(4), mbLeft);
    EXPECT_FALSE(board.Dragging());
    f.Form->FormMouseDown(TRoundForm::TX(5), TRoundForm::TY(4), mbRight);
    EXPECT_FALSE(board.Selected());

    // Press on a fruit and drag onto its neighbour: the pair swaps.
    f.Form->FormMouseDown(TRoundForm::TX(4), TRoundForm::TY(3), mbLeft);
    f.Form->FormMouseMove(TRoundForm::TX(4) + 5, TRoundForm::TY(3));
    EXPECT_EQ(board.TileState(4, 3), tsFree);
    f.Form->FormMouseMove(TRoundForm::TX(4), TRoundForm::TY(4));
    EXPECT_EQ(board.TileState(4, 3), tsSwapping);
    EXPECT_EQ(board.TileState(4, 4), tsSwapping);
    f.Form->FormMouseUp(TRoundForm::TX(4), TRoundForm::TY(4), mbLeft);

    // Outside the round the board hears nothing.
    f.Form->GameScene.SetValue(gsMenu);
    f.Form->FormMouseDown(TRoundForm::TX(1), TRoundForm::TY(1), mbLeft);
    EXPECT_FALSE(board.Selected());
}
