#include "frame/controllers/MapController.h"

#include <cstdio>
#include <string>

#include "board/LevelFile.h"
#include "engine/AudioRoutines.h"
#include "engine/GameTexts.h"
#include "frame/FormMain.h"
#include "round/ResultMedal.h"
#include "widgets/WidgetLayout.h"

namespace {

// The buttons on the lower corner panels, from each panel's top-left, and
// the garden shortcut on its panel.
constexpr TOffset CornerLeftButton{8, 30}, CornerRightButton{17, 30}, ShortcutButton{12, 5};
// The money counter on its panel (as in a round).
constexpr TOffset MoneyOnPanel{92, 20};
// The medal's centre on the information panel, where its shine turns.
constexpr TOffset PanelMedalCentre{244, 111};

} // namespace

void TMapController::Create() {
    TVortanImageList* images = FForm.VortanImageList1;
    MapIslands1.VrtImgList = images;
    MapIslands1.OnIslandClick = [this] { UpdateButtons(); };
    LevelDots1.VrtImgList = images;
    LevelDots1.OnMedalQuestion = [](int BestTime, int Silver, int Gold) {
        return TResultMedal::MedalFor(BestTime, Silver, Gold);
    };
    LevelDots1.OnDotClick = [this] {
        FillInfoPanel();
        StoreIntoRecord();
        UpdateButtons();
    };
    LevelInfoPanel1.VrtImgList = images;
    LevelInfoPanel1.HideAtOnce();
    LevelInfoPanel1.OnMedalDrawing = [this](int X, int Y) {
        LevelMedalShine1.CenterX = X + PanelMedalCentre.X;
        LevelMedalShine1.CenterY = Y + PanelMedalCentre.Y;
        LevelMedalShine1.UpdateAndDraw();
    };
    LevelMedalShine1.VrtImgList = images;
    // The panel's medal is smaller than the results window's: so is its shine.
    LevelMedalShine1.Scale = 0.8f;
    MapComment1.VrtImgList = images;
    MapComment1.LetterSizeRatio = 0.72;
    MapComment1.AdditionalHorzSpace = 2;
    MapComment1.ShiftAdjListKind = slShorter;
    MapComment1.WavingTime = 2500;
    MapComment1.CenterAdjustX = 10;
    MapComment1.CenterAdjustY = -170;

    ApplyPanelLayout(MapMoneyPanelMover1, plMoneyMapIsland);
    ApplyPanelLayout(MapCornerLeftMover1, plCornerLeft);
    ApplyPanelLayout(MapCornerRightMover1, plCornerRight);
    ApplyPanelLayout(IslandLogoMover1, plTopLogo);
    ApplyPanelLayout(LevelSelCornerLeftMover1, plCornerLeft);
    ApplyPanelLayout(LevelSelCornerRightMover1, plCornerRight);
    ApplyPanelLayout(ShortcutPanelMover1, plLevelSelShortcut);
    for (TPanelMover* m :
         {&MapMoneyPanelMover1, &MapCornerLeftMover1, &MapCornerRightMover1, &IslandLogoMover1,
          &LevelSelCornerLeftMover1, &LevelSelCornerRightMover1, &ShortcutPanelMover1})
        m->HideAtOnce();
    MapCornerLeftMover1.OnPosUpdate = [this](int X, int Y) {
        MapMenuButton1.SetPosition(X + CornerLeftButton.X, Y + CornerLeftButton.Y);
    };
    MapCornerRightMover1.OnPosUpdate = [this](int X, int Y) {
        MapEnterButton1.SetPosition(X + CornerRightButton.X, Y + CornerRightButton.Y);
    };
    LevelSelCornerLeftMover1.OnPosUpdate = [this](int X, int Y) {
        LevelSelMapButton1.SetPosition(X + CornerLeftButton.X, Y + CornerLeftButton.Y);
    };
    LevelSelCornerRightMover1.OnPosUpdate = [this](int X, int Y) {
        LevelSelPlayButton1.SetPosition(X + CornerRightButton.X, Y + CornerRightButton.Y);
    };
    ShortcutPanelMover1.OnPosUpdate = [this](int X, int Y) {
        QuenShortcutButton1.SetPosition(X + ShortcutButton.X, Y + ShortcutButton.Y);
    };

    struct TButtonImage {
        TGameButton* Button;
        const char* Image;
    };
    for (auto [button, image] :
         {TButtonImage{&MapMenuButton1, "MapMenuButton"}, TButtonImage{&MapEnterButton1, "MapEnterButton"},
          TButtonImage{&LevelSelMapButton1, "LevelSelMapButton"},
          TButtonImage{&LevelSelPlayButton1, "LevelSelPlayButton"},
          TButtonImage{&QuenShortcutButton1, "QuenShortcutButton"}}) {
        button->VrtImgList = images;
        button->ImageName = image;
        button->SetPosition(-999, -999);
    }
    QuenShortcutButton1.OnClick = [this] { FForm.Garden.EnterFromLevelSel(); };
    MapMenuButton1.OnClick = [this] { FForm.StartTransition(gsMenu); };
    MapEnterButton1.OnClick = [this] { EnterSelectedIsland(); };
    LevelSelMapButton1.OnClick = [this] { FForm.StartTransition(gsMap); };
    LevelSelPlayButton1.OnClick = [this] {
        StartLevel(LevelDots1.IslandIdx(), LevelDots1.SelIslandLevelIdx());
    };
    ReadLevelFiles();
}

void TMapController::ResolveSizes() {
    for (TGameButton* b :
         {&MapMenuButton1, &MapEnterButton1, &LevelSelMapButton1, &LevelSelPlayButton1, &QuenShortcutButton1})
        b->ResolveSize();
}

// Every level file is read once through the level reader: a level whose file
// is missing or damaged does not exist. The medal times come from its round
// time as a won round's medal is judged.
void TMapController::ReadLevelFiles() {
    const std::string folder = FForm.GameFolder() + "Levels/";
    for (int island = 1; island <= TLevelDots::IslandCount; ++island)
        for (int level = 1; level <= TLevelDots::LevelsPerIsland; ++level) {
            TLevelRecord record;
            std::string message;
            const TLevelReadResult result =
                ReadLevelFile(folder + LevelFileName(island, level), record, message);
            if (result == lrDamaged) std::fprintf(stderr, "%s\n", message.c_str());
            if (result != lrOk) continue;
            TLevelSlotInfo info;
            info.Objective = TGameObjective(record.Objective);
            info.LevelKind = TLevelKind(record.LevelKind);
            info.SilverReqTime = TResultMedal::SilverTimeFor(record.RoundTime);
            info.GoldReqTime = TResultMedal::GoldTimeFor(record.RoundTime);
            LevelDots1.SetLevel(island, level, info);
        }
}

void TMapController::RefreshFromRecord() {
    const TPlayerSaveRecord& record = FForm.Profiles.Progress1.Record;
    LevelDots1.SetLastLevels(record.LastLevels);
    LevelDots1.ApplyBestTimes(record.BestTimes);
    MapIslands1.ApplyRecord(record);
}

void TMapController::StoreIntoRecord() {
    TPlayerSaveRecord& record = FForm.Profiles.Progress1.Record;
    MapIslands1.CollectRecord(record);
    for (int island = 1; island <= TLevelDots::IslandCount; ++island)
        record.LastLevels[island - 1] = LevelDots1.LastLevel(island);
}

// The island to go on with: the first one not complete, or the last one
// opened once all are; the highest open island up to it is selected.
void TMapController::MenuPlayPressed() {
    RefreshFromRecord();
    const int island =
        LevelDots1.AllIslandsComplete() ? MapIslands1.LastIsland() : LevelDots1.FirstIncompleteIsland();
    MapIslands1.SelectIsland(island);
    MapIslands1.UnlockIsland(MapIslands1.SelectedIsland());
    StoreIntoRecord();
    // The special player names' switches come last, after the island to go on
    // with was chosen from the player's own progress; the map reads the record
    // again as it opens.
    FForm.Profiles.ApplyDebugSwitches();
    // The game has no comic scenes: the map comes at once and the opening
    // chapter stays unseen.
    FForm.StartTransition(gsMap);
}

// A level island shows its level selection on the level it opens on; the
// very first time on the first island its first level starts at once. The
// last island is the heroine's garden.
void TMapController::EnterSelectedIsland() {
    const int island = MapIslands1.SelectedIsland();
    if (!IslandEnterable(island)) return;
    if (island > TLevelDots::IslandCount) {
        FForm.Garden.EnterFromMap();
        return;
    }
    MapIslands1.MarkSelectedEntered();
    LevelDots1.SetIslandIdx(island);
    const int level = LevelDots1.OpeningLevel(island);
    LevelDots1.SelectLevel(level);
    StoreIntoRecord();
    if (island == 1 && LevelDots1.CompletionPercentage(1) == 0 && LevelDots1.Slot(1, level).Exists)
        StartLevel(island, level);
    else
        FForm.StartTransition(gsLevelSel);
}

void TMapController::StartLevel(int Island, int Level) {
    if (FLevelStarting || !FForm.Round.StartLevel(Island, Level)) return;
    // The backgrounds of the other islands' rounds go.
    FForm.Media.ImageLoader1.FreeGameBackgroundsExcept(Island);
    FLevelStarting = true;
    FForm.StartTransition(gsObjectiveInfo);
}

void TMapController::RoundLeft(bool Won) {
    RefreshFromRecord();
    const int island = FForm.Round.RoundIsland();
    LevelDots1.SetIslandIdx(island);
    if (!LevelDots1.IslandComplete(island)) {
        LevelDots1.SelectLevel(LevelDots1.OpeningLevel(island));
        FForm.StartTransition(gsLevelSel);
        return;
    }
    LevelDots1.SelectLevel(FForm.Round.RoundLevel());
    // An island without a single level is not opened: there is nothing on it to play.
    if (Won && LevelDots1.IslandAllowsNext(island) && LevelDots1.LevelCount(island + 1) > 0) {
        MapIslands1.UnlockIsland(island + 1);
        if (!MapIslands1.Announced(island + 1)) MapIslands1.SelectIsland(TMapIslands::LevelIslandCount);
    }
    StoreIntoRecord();
    // After the island's last level its chapter of the story would follow a
    // won boss round; the game has no comic scenes, so the map comes then,
    // and the chapter stays unseen.
    const bool chapterSeen = FForm.Profiles.Progress1.Record.StoriesSeen[island] != 0;
    const bool bossWon = Won && FForm.Round.RoundObjective() == goBeatMonster;
    FForm.StartTransition(chapterSeen || bossWon ? gsMap : gsLevelSel);
}

// ----- Scenes -----------------------------------------------------------------

void TMapController::TransitionStarting(TGameSceneValues OldScene, TGameSceneValues) {
    if (OldScene == gsMap) {
        MapMoneyPanelMover1.Hide();
        MapCornerLeftMover1.Hide();
        MapCornerRightMover1.Hide();
    } else if (OldScene == gsLevelSel) {
        IslandLogoMover1.Hide();
        LevelSelCornerLeftMover1.Hide();
        LevelSelCornerRightMover1.Hide();
        ShortcutPanelMover1.Hide();
        LevelInfoPanel1.Hide();
    }
}

void TMapController::LeaveScene(TGameSceneValues OldScene, TGameSceneValues) {
    if (OldScene == gsMap) {
        MapComment1.Clear();
        FForm.Media.ImageLoader1.FreeImage("MapBG");
    } else if (OldScene == gsLevelSel) {
        FForm.Media.ImageLoader1.FreeImage("LevelSelBG");
    }
}

void TMapController::EnterScene(TGameSceneValues OldScene, TGameSceneValues NewScene) {
    switch (NewScene) {
    case gsMap: {
        RefreshFromRecord();
        if (const int island = MapIslands1.AnnounceNewIslands())
            MapComment1.ShowText(GameText("Map.Island" + std::to_string(island)));
        StoreIntoRecord();
        for (TPanelMover* m : {&MapMoneyPanelMover1, &MapCornerLeftMover1, &MapCornerRightMover1}) {
            m->HideAtOnce();
            m->Show();
        }
        // A count still rolling from the results window shows its sum here.
        FForm.Rules.Money1.Set(FForm.Rules.Money1.Value());
        UpdateButtons();
        PlayMusic(2);
        break;
    }
    case gsLevelSel:
        RefreshFromRecord();
        FillInfoPanel();
        LevelInfoPanel1.HideAtOnce();
        LevelInfoPanel1.Show();
        LevelMedalShine1.Reset();
        for (TPanelMover* m : {&IslandLogoMover1, &LevelSelCornerLeftMover1, &LevelSelCornerRightMover1,
                               &ShortcutPanelMover1}) {
            m->HideAtOnce();
            m->Show();
        }
        UpdateButtons();
        PlayMusic(2);
        break;
    case gsObjectiveInfo:
        // The iris has covered the map or the level selection: the loaded
        // level's objective window rises over its round.
        if (FLevelStarting && (OldScene == gsMap || OldScene == gsLevelSel)) {
            FLevelStarting = false;
            TRoundController& round = FForm.Round;
            round.ObjectiveInfo1.ShowingTime = TObjectiveInfo::ShowingTimeFor(
                round.RoundIsland(), round.RoundLevel(), round.RoundObjective());
            round.ObjectiveInfo1.Show(round.RoundObjective());
        }
        break;
    default:
        break;
    }
}

void TMapController::FillInfoPanel() {
    const TLevelSlot& s = LevelDots1.Selected();
    LevelInfoPanel1.Fill(LevelDots1.IslandIdx(), LevelDots1.SelIslandLevelIdx(), s.Objective, s.Completed,
                         s.BestTime, LevelDots1.SelMedal(), s.LevelKind);
    LevelMedalShine1.MedalKind = LevelDots1.SelMedal();
}

// An island without a level cannot be entered; the garden always can.
bool TMapController::IslandEnterable(int Island) const {
    if (!MapIslands1.Unlocked(Island)) return false;
    return Island > TLevelDots::IslandCount || LevelDots1.LevelCount(Island) > 0;
}

// A level that does not exist or is still locked cannot be played.
void TMapController::UpdateButtons() {
    MapEnterButton1.Enabled = IslandEnterable(MapIslands1.SelectedIsland());
    LevelSelPlayButton1.Enabled = LevelDots1.Selected().Unlocked;
}

// ----- Drawing ------------------------------------------------------------------

void TMapController::DrawMapBackdrop() {
    FForm.Media.ImageLoader1.DrawBackground("MapBG", 0, 0);
}

void TMapController::FrameMap() {
    TVortanImageList& images = *FForm.VortanImageList1;
    for (TPanelMover* m : {&MapMoneyPanelMover1, &MapCornerLeftMover1, &MapCornerRightMover1}) m->Update();
    DrawMapBackdrop();
    images.Draw("MapTitle", 170, 40, 0);
    MapIslands1.UpdateAndDraw();
    MapComment1.UpdateAndDraw();
    images.Draw("CornerLeftPanel", float(MapCornerLeftMover1.X()), float(MapCornerLeftMover1.Y()), 0);
    images.Draw("CornerRightPanel", float(MapCornerRightMover1.X()), float(MapCornerRightMover1.Y()), 0);
    images.Draw("MoneyPanel", float(MapMoneyPanelMover1.X()), float(MapMoneyPanelMover1.Y()), 0);
    TJackpotScore& money = FForm.Rules.Money1;
    money.Left = MapMoneyPanelMover1.X() + MoneyOnPanel.X;
    money.Top = MapMoneyPanelMover1.Y() + MoneyOnPanel.Y;
    money.UpdateAndDraw();
    MapMenuButton1.UpdateAndDraw();
    MapEnterButton1.UpdateAndDraw();
}

void TMapController::FrameLevelSel() {
    TVortanImageList& images = *FForm.VortanImageList1;
    for (TPanelMover* m :
         {&IslandLogoMover1, &LevelSelCornerLeftMover1, &LevelSelCornerRightMover1, &ShortcutPanelMover1})
        m->Update();
    FForm.Media.ImageLoader1.DrawBackground("LevelSelBG", 0, 0);
    images.Draw("LevelSelBGTop", 0, 0, 0);
    LevelDots1.UpdateAndDraw();
    images.Draw("IslandLogo", float(IslandLogoMover1.X()), float(IslandLogoMover1.Y()),
                LevelDots1.IslandIdx() - 1);
    LevelInfoPanel1.UpdateAndDraw();
    images.Draw("CornerLeftPanel", float(LevelSelCornerLeftMover1.X()), float(LevelSelCornerLeftMover1.Y()),
                0);
    images.Draw("CornerRightPanel", float(LevelSelCornerRightMover1.X()),
                float(LevelSelCornerRightMover1.Y()), 0);
    images.Draw("QuenShortcutPanel", float(ShortcutPanelMover1.X()), float(ShortcutPanelMover1.Y()), 0);
    LevelSelMapButton1.UpdateAndDraw();
    LevelSelPlayButton1.UpdateAndDraw();
    QuenShortcutButton1.UpdateAndDraw();
}

// ----- Input ------------------------------------------------------------------------

void TMapController::MouseDown(int X, int Y, TMouseButton Button) {
    if (FForm.GameScene.Value() == gsMap) {
        MapIslands1.MouseDown(X, Y, Button);
        MapMenuButton1.MouseDown(X, Y, Button);
        MapEnterButton1.MouseDown(X, Y, Button);
    } else {
        LevelSelMapButton1.MouseDown(X, Y, Button);
        LevelSelPlayButton1.MouseDown(X, Y, Button);
        QuenShortcutButton1.MouseDown(X, Y, Button);
        LevelDots1.MouseDown(X, Y, Button);
    }
}

bool TMapController::MouseMove(int X, int Y) {
    bool hand = false;
    auto move = [&](TGameButton& b) {
        b.MouseMove(X, Y);
        hand = hand || b.HandCursor();
    };
    if (FForm.GameScene.Value() == gsMap) {
        hand = MapIslands1.MouseMove(X, Y);
        move(MapMenuButton1);
        move(MapEnterButton1);
    } else {
        move(LevelSelMapButton1);
        move(LevelSelPlayButton1);
        move(QuenShortcutButton1);
        hand = LevelDots1.MouseMove(X, Y) || hand;
    }
    return hand;
}

void TMapController::MouseUp(int X, int Y) {
    if (FForm.GameScene.Value() == gsMap) {
        MapMenuButton1.MouseUp(X, Y);
        MapEnterButton1.MouseUp(X, Y);
    } else {
        LevelSelMapButton1.MouseUp(X, Y);
        LevelSelPlayButton1.MouseUp(X, Y);
        QuenShortcutButton1.MouseUp(X, Y);
    }
}

bool TMapController::IslandCentre(int N, int& X, int& Y) const {
    if (FForm.GameScene.Value() != gsMap || N < 1 || N > TMapIslands::IslandCount) return false;
    const TMapRect& r = MapIslands1.Island(N).Hit1;
    X = (r.Left + r.Right) / 2;
    Y = (r.Top + r.Bottom) / 2;
    return true;
}

bool TMapController::DotCentre(int Level, int& X, int& Y) const {
    if (FForm.GameScene.Value() != gsLevelSel) return false;
    const TLevelSlot& s = LevelDots1.Slot(LevelDots1.IslandIdx(), Level);
    if (!s.Exists) return false;
    X = s.X + LevelDots1.CursorAreaWidth / 2;
    Y = s.Y + LevelDots1.CursorAreaHeight / 2;
    return true;
}
