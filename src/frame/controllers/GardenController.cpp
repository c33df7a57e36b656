/*
 * Runs the island garden scene and the same garden drawn behind the main menu. Create hands the
 * shared image list to every component and hooks the panel movers, whose OnPosUpdate callbacks
 * carry the shop button, the play button and the progress tube along with their panels. The
 * player's record is the store: RefreshFromRecord reads the shop flags, placed objects and
 * announced plants into the components, StoreIntoRecord writes them back, and RoundWon,
 * MakeEverythingAvailable and AnnouncePlant each import, change and export on the record directly.
 * The scene hooks load and free the island images, and they keep the garden untouched across the
 * shop and trophy scenes that draw it underneath.
 */
#include "frame/controllers/GardenController.h"

#include "engine/AudioRoutines.h"
#include "frame/FormMain.h"
#include "progress/PlayerNames.h"
#include "progress/SaveFiles.h"
#include "widgets/WidgetLayout.h"

namespace {

// The buttons on the lower corner panels, from each panel's top-left (as on
// the map and the level selection), and the money counter on its panel.
constexpr TOffset CornerLeftButton{8, 30}, CornerRightButton{17, 30}, MoneyOnPanel{92, 20};
// The island's logo among the islands' logos.
constexpr int GardenLogoFrame = 5;

// The small heroine in her garden: now and then she blinks, waves, looks round and laughs.
constexpr char SmallQuennaFrames[] = "000000010000002232323220000000444444440001000000550000";

} // namespace

void TGardenController::Create() {
    TVortanImageList* images = FForm.VortanImageList1;
    QuennaIslandObjects1.VrtImgList = images;
    GardenCreatures1.VrtImgList = images;
    GardenClouds1.VrtImgList = images;
    // Clouds drift behind the island over the far sea.
    GardenClouds1.Add(0, 120, 14, 0.12f, 215);
    GardenClouds1.Add(1, 560, 44, 0.2f, 235);
    GardenClouds1.Add(1, -180, 70, 0.16f, 200);
    QuenProgressTube1.VrtImgList = images;
    QuennaBalloon1.VrtImgList = images;
    QuennaBalloon1.Left = BalloonLeft;
    QuennaBalloon1.Top = BalloonTop;
    // The balloon asks at the moment it speaks, so its answers follow whatever flags the shop
    // holds then.
    QuennaBalloon1.OnItemStatusQuestion = [this](TQuennaIslandItemType Type, bool& Unlocked, bool& AnyBought,
                                                 bool& AllBought) {
        const TShopItemList& shop = FForm.Shop.ShopItemList1;
        Unlocked = shop.AnyAvailable(Type);
        AnyBought = shop.AnyBought(Type);
        AllBought = shop.AllBought(Type);
    };
    PlantAnnouncer1.VrtImgList = images;
    PlantAnnouncer1.GlobGameText = &FForm.Media.GlobalGameText1;
    // The round is left once the announcement has gone.
    PlantAnnouncer1.OnHidingComplete = [this] { FForm.Results.LeaveRound(); };

    ApplyPanelLayout(LogoMover1, plTopLogo);
    ApplyPanelLayout(MoneyMover1, plMoneyMapIsland);
    ApplyPanelLayout(CornerLeftMover1, plCornerLeft);
    ApplyPanelLayout(CornerRightMover1, plCornerRight);
    ApplyPanelLayout(BottomMover1, plIslandBottom);
    // All five start hidden, so the first ShowPanels slides them in rather than popping them up.
    for (TPanelMover* m : {&LogoMover1, &MoneyMover1, &CornerLeftMover1, &CornerRightMover1, &BottomMover1})
        m->HideAtOnce();
    // Each button is placed at its panel's position plus a fixed offset: a panel at (0, 500) puts
    // the shop button at (8, 530).
    CornerLeftMover1.OnPosUpdate = [this](int X, int Y) {
        ShopButton1.SetPosition(X + CornerLeftButton.X, Y + CornerLeftButton.Y);
    };
    CornerRightMover1.OnPosUpdate = [this](int X, int Y) {
        IslandPlayButton1.SetPosition(X + CornerRightButton.X, Y + CornerRightButton.Y);
    };
    BottomMover1.OnPosUpdate = [this](int X, int Y) {
        QuenProgressTube1.Left = X;
        QuenProgressTube1.Top = Y;
    };
    ShopButton1.VrtImgList = images;
    ShopButton1.ImageName = "ShopButton";
    // The buttons stay off-screen until their panel mover first reports a position.
    ShopButton1.SetPosition(-999, -999);
    ShopButton1.OnClick = [this] { FForm.Shop.OpenShop(); };
    IslandPlayButton1.VrtImgList = images;
    IslandPlayButton1.ImageName = "LevelSelPlayButton";
    IslandPlayButton1.SetPosition(-999, -999);
    // EnterFromLevelSel sets IslandReturn to 2, which leads back to the level selection; any other
    // value leads to the map.
    IslandPlayButton1.OnClick = [this] { FForm.StartTransition(IslandReturn == 2 ? gsLevelSel : gsMap); };
}

void TGardenController::ResolveSizes() {
    ShopButton1.ResolveSize();
    IslandPlayButton1.ResolveSize();
    QuenProgressTube1.ResolveSize();
    QuennaBalloon1.ResolveSize();
    PlantAnnouncer1.ResolveSize();
}

// ----- The player's record ---------------------------------------------------------------

void TGardenController::RefreshFromRecord() {
    // The shop flags must be imported before affordability is judged on the current money, and
    // before RefreshCreatures reads the bought flags. FGardenPlayer is compared in EnterScene to
    // skip reloading for the same player.
    const TPlayerSaveRecord& record = FForm.Profiles.Progress1.Record;
    TShopItemList& shop = FForm.Shop.ShopItemList1;
    shop.ImportFlags(record.ShopItemStates);
    shop.RefreshAffordability(FForm.Rules.Money1.Value());
    QuennaIslandObjects1.ImportPlaced(record.IslandObjectsPlaced);
    PlantAnnouncer1.ImportFlags(record.PlantsAnnounced);
    RefreshCreatures();
    FGardenPlayer = FForm.Profiles.LoadedPlayerName;
}

// Writes only into the in-memory record; nothing is saved to a file here.
void TGardenController::StoreIntoRecord() {
    TPlayerSaveRecord& record = FForm.Profiles.Progress1.Record;
    FForm.Shop.ShopItemList1.ExportFlags(record.ShopItemStates);
    QuennaIslandObjects1.ExportPlaced(record.IslandObjectsPlaced);
    PlantAnnouncer1.ExportFlags(record.PlantsAnnounced);
}

int TGardenController::GardenPercentage() const {
    return FForm.Shop.ShopItemList1.GardenPercentage();
}

void TGardenController::RefreshCreatures() {
    const TShopItemList& shop = FForm.Shop.ShopItemList1;
    GardenCreatures1.SetPresent(shop.AnyBought(aiPinkButterflies), shop.AnyBought(aiBlueButterflies),
                                shop.AnyBought(aiSmallFairies));
}

// The shop is re-read from the record first, so the unlock works on the saved flags. A returned
// tab of 0 leaves ShopLastUnlockedTab unchanged.
void TGardenController::RoundWon(int Island, int Level) {
    TShopItemList& shop = FForm.Shop.ShopItemList1;
    shop.ImportFlags(FForm.Profiles.Progress1.Record.ShopItemStates);
    if (const int tab = shop.UnlockForLevel(Island, Level))
        FForm.Profiles.Progress1.Record.ShopLastUnlockedTab = uint8_t(tab);
    shop.ExportFlags(FForm.Profiles.Progress1.Record.ShopItemStates);
}

void TGardenController::MakeEverythingAvailable() {
    TShopItemList& shop = FForm.Shop.ShopItemList1;
    shop.ImportFlags(FForm.Profiles.Progress1.Record.ShopItemStates);
    shop.MakeAllAvailable();
    shop.ExportFlags(FForm.Profiles.Progress1.Record.ShopItemStates);
}

// When Announce declines, nothing is exported and the caller leaves the round at once. When it
// shows, the record notes the level, and the handler set in Create leaves the round once the
// announcement has hidden.
bool TGardenController::AnnouncePlant(int Island, int Level) {
    PlantAnnouncer1.ImportFlags(FForm.Profiles.Progress1.Record.PlantsAnnounced);
    if (!PlantAnnouncer1.Announce(Island, Level)) return false;
    PlantAnnouncer1.ExportFlags(FForm.Profiles.Progress1.Record.PlantsAnnounced);
    return true;
}

// The tube moves to the new percentage and the creatures follow the new bought flags.
// StoreIntoRecord comes last, so the record gets the placement together with the shop's current
// flags.
void TGardenController::ItemBought(TQuennaIslandItemType Type, int GroupIdx) {
    const TShopItemList& shop = FForm.Shop.ShopItemList1;
    QuennaIslandObjects1.PlaceItem(Type, GroupIdx);
    if (shop.AllBought(Type)) QuennaBalloon1.SayCompletedType(Type);
    PlaySound("QuennaIslandItem");
    QuenProgressTube1.SetPosition(shop.GardenPercentage());
    RefreshCreatures();
    QuennaIslandObjects1.RestartRainbow();
    StoreIntoRecord();
}

// ----- Ways in and out -------------------------------------------------------------------

void TGardenController::EnterFromMap() {
    // IslandReturn 0 sends the play button back to the map.
    IslandReturn = 0;
    FForm.StartTransition(gsQuennaIsland);
}

void TGardenController::EnterFromLevelSel() {
    IslandReturn = 2;
    FForm.StartTransition(gsQuennaIsland);
}

// Leaving the island the panels step aside by their usual offsets, a pixel a
// frame; the shop's window needs the whole screen, so for the shop they go
// five times as far, five times as fast, and come back as fast.
void TGardenController::PlacePanels(bool ForShop) {
    // For example, a layout with Left 100, HideLeft 130 and HorzStep 1 gives HideLeft 250 and a
    // step of 5 for the shop, and 130 and 1 otherwise. ShowPanels does not call this, so the
    // panels come back with the steps of the last hide.
    const int far = ForShop ? 5 : 1;
    const struct {
        TPanelMover* Mover;
        TPanelLayoutId Layout;
    } panels[] = {{&LogoMover1, plTopLogo},
                  {&MoneyMover1, plMoneyMapIsland},
                  {&CornerLeftMover1, plCornerLeft},
                  {&CornerRightMover1, plCornerRight},
                  {&BottomMover1, plIslandBottom}};
    for (const auto& p : panels) {
        const TPanelLayout& l = PanelLayouts[p.Layout];
        p.Mover->HideLeft = l.Left + (l.HideLeft - l.Left) * far;
        p.Mover->HideTop = l.Top + (l.HideTop - l.Top) * far;
        p.Mover->HorzStep = l.HorzStep * far;
        p.Mover->VertStep = l.VertStep * far;
    }
}

void TGardenController::HidePanels(bool ForShop) {
    PlacePanels(ForShop);
    for (TPanelMover* m : {&LogoMover1, &MoneyMover1, &CornerLeftMover1, &CornerRightMover1, &BottomMover1})
        m->Hide();
}

void TGardenController::ShowPanels() {
    for (TPanelMover* m : {&LogoMover1, &MoneyMover1, &CornerLeftMover1, &CornerRightMover1, &BottomMover1})
        m->Show();
}

// A greeting starts from an empty tube. A comment fills the tube at once and speaks about its
// stage.
void TGardenController::CommentOrGreet(bool Greet) {
    if (Greet) {
        QuenProgressTube1.Reset();
        QuennaBalloon1.SayGreeting(false);
        return;
    }
    QuenProgressTube1.SetAtOnce(GardenPercentage());
    QuennaBalloon1.Comment(QuenProgressTube1.Stage());
}

void TGardenController::TransitionStarting(TGameSceneValues OldScene, TGameSceneValues NewScene) {
    // Toward the shop the panels are not hidden here. Every other departure from the island slides
    // them out by their usual offsets.
    if (OldScene == gsQuennaIsland && NewScene != gsShopItems) HidePanels(false);
}

void TGardenController::LeaveScene(TGameSceneValues OldScene, TGameSceneValues NewScene) {
    switch (OldScene) {
    case gsQuennaIsland:
        // The shop and trophy scenes draw the island underneath, so its images and the balloon are
        // kept for them.
        if (NewScene == gsShopItems || NewScene == gsNewTrophy) break;
        FForm.Media.ImageLoader1.FreeIslandImages();
        QuennaBalloon1.Reset();
        break;
    case gsMenu:
        // These scenes lie over the menu's garden, so the balloon keeps its state.
        if (NewScene != gsOptions && NewScene != gsHighScores && NewScene != gsConfirmWindow &&
            NewScene != gsPlayerSelect)
            QuennaBalloon1.Reset();
        break;
    case gsLevelSel:
    case gsAddInitialPlayer:
        QuennaBalloon1.Reset();
        break;
    default:
        break;
    }
}

void TGardenController::EnterScene(TGameSceneValues OldScene, TGameSceneValues NewScene) {
    switch (NewScene) {
    case gsQuennaIsland:
        // Coming back from the shop or a trophy, nothing is reloaded and the garden stays as it
        // was.
        if (OldScene == gsShopItems || OldScene == gsNewTrophy) break;
        FForm.Media.ImageLoader1.LoadIslandImages();
        // The shop's widgets take their sizes from the island's pictures.
        FForm.Shop.ResolveSizes();
        RefreshFromRecord();
        QuennaIslandObjects1.StopHighlights();
        QuennaBalloon1.Reset();
        // After the story the tube is full at once and the heroine greets.
        if (OldScene == gsStory) {
            QuenProgressTube1.SetAtOnce(GardenPercentage());
            QuennaBalloon1.SayGreeting(true);
        } else {
            CommentOrGreet(false);
        }
        // HideAtOnce before Show makes the panels slide in from the hidden position, even if they
        // were left part-way.
        for (TPanelMover* m :
             {&LogoMover1, &MoneyMover1, &CornerLeftMover1, &CornerRightMover1, &BottomMover1})
            m->HideAtOnce();
        ShowPanels();
        PlayMusic(8);
        break;
    case gsMenu: {
        // The garden behind the menu is the loaded player's.
        if (OldScene == gsConfirmWindow || OldScene == gsCredits || OldScene == gsOptions ||
            OldScene == gsHighScores)
            break;
        // Back from the player window with the same player the garden stays as it was.
        const bool anotherPlayer = OldScene == gsPlayerSelect;
        // If the same player was chosen again, the components already hold their garden.
        if (anotherPlayer && FForm.Profiles.LoadedPlayerName == FGardenPlayer) break;
        RefreshFromRecord();
        QuennaIslandObjects1.StopHighlights();
        QuennaBalloon1.Reset();
        if (anotherPlayer || OldScene == gsAddInitialPlayer) {
            // A player with no save file (an empty path or a missing file) is greeted with an
            // empty tube; any other player gets a comment on the tube's stage.
            const std::string path =
                PlayerFilePath(FForm.SaveFolder(), FForm.Profiles.LoadedPlayerName, ".sav");
            CommentOrGreet(path.empty() || !PathExists(path));
        } else {
            CommentOrGreet(false);
        }
        break;
    }
    default:
        break;
    }
}

// ----- Drawing -----------------------------------------------------------------------------

void TGardenController::DrawSmallHeroine() {
    // Each character is held for 4 frames over a 54-character cycle of 216 frames; the digit minus
    // '0' is the image frame. For example, FramesRun 29 gives index 7, which is '1', so frame 1 is
    // drawn.
    FForm.VortanImageList1->Draw("SmallQuenna", float(HeroineX), float(HeroineY),
                                 SmallQuennaFrames[FForm.FramesRun() / 4 % (sizeof SmallQuennaFrames - 1)] -
                                     '0');
}

// The garden back to front: the sky and sea, clouds passing behind the
// island, the island, its objects, the creatures among them (behind the tall
// crowns), the heroine and her balloon.
// A stored picture of the player's garden stands in for the background; the
// far part of the island is laid over the clouds then, and the garden drawn
// over it as always.
void TGardenController::DrawGarden(bool Island) {
    TVortanImageList* images = FForm.VortanImageList1;
    const std::string& picture = FForm.Profiles.PictureName();
    // A stored picture counts only when its name is not empty and the image list holds it;
    // otherwise the usual background is drawn.
    const bool stored = !picture.empty() && images->Find(picture);
    if (stored)
        images->Draw(picture, 0, 0, 0);
    else
        FForm.Media.ImageLoader1.DrawBackground("QuennaIslandBG", 0, 0);
    GardenClouds1.UpdateAndDraw();
    if (stored)
        images->Draw("QuennaIslandBGTop_Darker", 0, 78, 0);
    else
        images->Draw("QuennaIslandBGTop", 0, 0, 0);
    // New objects glow only on the island, not behind the menu.
    QuennaIslandObjects1.ShowHighlights = Island;
    QuennaIslandObjects1.UpdateAndDraw();
    GardenCreatures1.UpdateAndDraw();
    QuennaIslandObjects1.DrawTopParts();
    DrawSmallHeroine();
    QuennaBalloon1.UpdateAndDraw();
}

void TGardenController::DrawMenuBackdrop() {
    DrawGarden(false);
}

void TGardenController::DrawIslandScene() {
    TVortanImageList& images = *FForm.VortanImageList1;
    // The movers are updated first, so the panels and the buttons their callbacks move are drawn
    // at this frame's positions.
    for (TPanelMover* m : {&LogoMover1, &MoneyMover1, &CornerLeftMover1, &CornerRightMover1, &BottomMover1})
        m->Update();
    DrawGarden(true);
    images.Draw("IslandLogo", float(LogoMover1.X()), float(LogoMover1.Y()), GardenLogoFrame);
    images.Draw("MoneyPanel", float(MoneyMover1.X()), float(MoneyMover1.Y()), 0);
    TJackpotScore& money = FForm.Rules.Money1;
    // The money counter rides on its panel, at the same offset as on the map.
    money.Left = MoneyMover1.X() + MoneyOnPanel.X;
    money.Top = MoneyMover1.Y() + MoneyOnPanel.Y;
    money.UpdateAndDraw();
    QuenProgressTube1.UpdateAndDraw();
    images.Draw("CornerLeftPanel", float(CornerLeftMover1.X()), float(CornerLeftMover1.Y()), 0);
    images.Draw("CornerRightPanel", float(CornerRightMover1.X()), float(CornerRightMover1.Y()), 0);
    ShopButton1.UpdateAndDraw();
    IslandPlayButton1.UpdateAndDraw();
}

void TGardenController::FrameQuennaIsland() {
    DrawIslandScene();
}

void TGardenController::DrawPlantAnnouncer() {
    PlantAnnouncer1.UpdateAndDraw();
}

// ----- Input ----------------------------------------------------------------------------------

void TGardenController::MouseDown(int X, int Y, TMouseButton Button) {
    ShopButton1.MouseDown(X, Y, Button);
    IslandPlayButton1.MouseDown(X, Y, Button);
}

bool TGardenController::MouseMove(int X, int Y) {
    ShopButton1.MouseMove(X, Y);
    IslandPlayButton1.MouseMove(X, Y);
    // Both buttons get the move before the check, so neither keeps a stale hover state.
    return ShopButton1.HandCursor() || IslandPlayButton1.HandCursor();
}

void TGardenController::MouseUp(int X, int Y) {
    ShopButton1.MouseUp(X, Y);
    IslandPlayButton1.MouseUp(X, Y);
}
