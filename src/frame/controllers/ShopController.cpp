/*
 * Runs the shop window opened from the island scene: a list of items in four tabs, three buy
 * buttons beside the visible rows, up and down arrows and a draggable thumb for scrolling, and a
 * done button. OpenShop switches the scene to gsShopItems, picks a tab and slides the window in.
 * PlaceWindowContents moves every control with the window, and WindowHidden returns the scene to
 * the island. A purchase flows from a buy button through ShopItemList1.BuyRow to OnItemBought,
 * which takes the price from the round's money counter, tells the garden and closes the window.
 * The list reports row and scroll changes back through callbacks that keep the buttons and thumb
 * in step.
 */
#include "frame/controllers/ShopController.h"

#include <algorithm>
#include <string>

#include "frame/FormMain.h"
#include "round/RoundScoring.h"
#include "widgets/WidgetLayout.h"

namespace {

// From the window's top-left: the first row, the buy buttons (row r at
// BuyY + 98 r), the arrows, the thumb's track, the done button, the money.
constexpr TOffset FirstRow{56, 122}, BuyButton{190, 76}, Up{349, 126}, Down{349, 377}, Track{354, 159},
    Done{157, 490}, Money{242, 458}, TabCover{22, 101};
// RowGap spaces the buy buttons to match the list rows; TrackLength is the thumb track's height,
// so its bottom lies 221 pixels below its top.
constexpr int RowGap = 98, TrackLength = 221;

} // namespace

void TShopController::Create() {
    TVortanImageList* images = FForm.VortanImageList1;
    ShopItemList1.VrtImgList = images;
    ShopItemList1.GlobGameText = &FForm.Media.GlobalGameText1;
    ShopItemList1.LoadTexts();
    // Only rows 1..3 have buttons, so other rows are ignored. A row's button shows when its item
    // is available and no purchase is pending, and is enabled as the list decides.
    ShopItemList1.OnUpdateSlotButtons = [this](int Row, bool Avail, bool Enabled, bool Pending) {
        if (Row < 1 || Row > 3) return;
        BuyButtons[Row - 1].Visible = Avail && !Pending;
        BuyButtons[Row - 1].Enabled = Enabled;
    };
    ShopItemList1.OnListChange = [this] { ListChanged(); };
    ShopItemList1.OnItemBought = [this](TQuennaIslandItemType Type, int GroupIdx, int Price) {
        // The money never goes below 0, whatever was stored.
        TJackpotScore& money = FForm.Rules.Money1;
        // SaturatingAdd keeps the subtraction from overflowing; for example, 40 money and a price
        // of 100 give -60, clamped to 0. Affordability is then refreshed from the new value,
        // before the garden hears of the item and the window hides.
        money.SetTarget(std::max(0, SaturatingAdd(money.Value(), -Price)));
        ShopItemList1.RefreshAffordability(money.Value());
        FForm.Garden.ItemBought(Type, GroupIdx);
        ShopWindow1.Hide();
    };

    ShopWindow1.VrtImgList = images;
    ApplyWindowLayout(ShopWindow1, wlShop);
    ShopWindow1.HideAtOnce();
    ShopWindow1.OnPosUpdate = [this](int X, int Y) { PlaceWindowContents(X, Y); };
    ShopWindow1.OnStartShowing = [this] { FForm.ScreenDarkener1.StartDarkening(); };
    ShopWindow1.OnStartHiding = [this] { FForm.ScreenDarkener1.StartLightening(); };
    ShopWindow1.OnHidingComplete = [this] { WindowHidden(); };
    // Tags run 1..4 and are what ChooseTab matches, so each tab's tag must equal its tab number.
    for (int t = 0; t < 4; ++t) {
        TGameTab& tab = ShopTabs[t];
        tab.VrtImgList = images;
        tab.ImageName = "QuennaIslandTab" + std::to_string(t + 1);
        tab.Tag = t + 1;
        // Controls start off-screen at -999 until the window's position update places them, so
        // they catch no clicks before the window shows.
        tab.Left = tab.Top = -999;
        tab.OnActivate = [this, t] { ChooseTab(t + 1); };
    }
    for (int r = 0; r < 3; ++r) {
        TGameButton& b = BuyButtons[r];
        b.VrtImgList = images;
        b.ImageName = "BuyItemButton";
        b.SetPosition(-999, -999);
        b.OnClick = [this, r] { BuyRow(r + 1); };
    }
    struct TButtonImage {
        TGameButton* Button;
        const char* Image;
    };
    for (auto [button, image] :
         {TButtonImage{&BuyWindowUp1, "BuyWindowUp"}, TButtonImage{&BuyWindowDown1, "BuyWindowDown"},
          TButtonImage{&ShopDoneButton1, "WindowDoneButton"}}) {
        button->VrtImgList = images;
        button->ImageName = image;
        button->SetPosition(-999, -999);
    }
    BuyWindowUp1.OnClick = [this] {
        ShopItemList1.ScrollUp();
        // The thumb is set to the list's scroll position after each arrow step, so arrow and drag
        // scrolling stay in agreement.
        BuyWindowTracker1.SetStep(ShopItemList1.ScrollPos());
    };
    BuyWindowDown1.OnClick = [this] {
        ShopItemList1.ScrollDown();
        BuyWindowTracker1.SetStep(ShopItemList1.ScrollPos());
    };
    ShopDoneButton1.OnClick = [this] {
        // Pressing done while the window is already hiding or hidden does nothing, so Hide is not
        // started twice.
        if (ShopWindow1.Phase() == mwShown || ShopWindow1.Phase() == mwShowing) ShopWindow1.Hide();
    };
    BuyWindowTracker1.VrtImgList = images;
    BuyWindowTracker1.ImageName = "BuyWindowTracker";
    BuyWindowTracker1.OnTrackerDrag = [this](int Step) { ShopItemList1.ScrollTo(Step); };
    AsteriskPulser.Setup(90, 255, 9, 9);
    // The list starts on tab 1 until OpenShop chooses the tab to open.
    ShopItemList1.SetTab(1);
}

void TShopController::ResolveSizes() {
    for (TGameButton& b : BuyButtons) b.ResolveSize();
    for (TGameButton* b : {&BuyWindowUp1, &BuyWindowDown1, &ShopDoneButton1}) b->ResolveSize();
    TVortanImageList* images = FForm.VortanImageList1;
    for (TGameTab& tab : ShopTabs) {
        // The image's pattern size is used, with the tab's current size as the fallback.
        tab.TabWidth = images->PatternWidth(tab.ImageName, tab.TabWidth);
        tab.TabHeight = images->PatternHeight(tab.ImageName, tab.TabHeight);
        // The hit area leaves out the bottom 8 pixels of each tab.
        tab.HitRect = TRect{0, 0, tab.TabWidth, tab.TabHeight - 8};
    }
    BuyWindowTracker1.SetTrackerWidth(images->PatternWidth("BuyWindowTracker", 20));
    BuyWindowTracker1.SetTrackerHeight(images->PatternHeight("BuyWindowTracker", 30));
}

void TShopController::PlaceWindowContents(int X, int Y) {
    for (int t = 0; t < 4; ++t) {
        ShopTabs[t].Left = X + TabX[t];
        ShopTabs[t].Top = Y + TabY;
    }
    ShopItemList1.FirstSlotLeft = X + FirstRow.X;
    ShopItemList1.FirstSlotTop = Y + FirstRow.Y;
    for (int r = 0; r < 3; ++r)
        BuyButtons[r].SetPosition(X + BuyButton.X, Y + BuyButton.Y + RowGap * (r + 1));
    BuyWindowUp1.SetPosition(X + Up.X, Y + Up.Y);
    BuyWindowDown1.SetPosition(X + Down.X, Y + Down.Y);
    ShopDoneButton1.SetPosition(X + Done.X, Y + Done.Y);
    BuyWindowTracker1.SetLeft(X + Track.X);
    BuyWindowTracker1.SetTop(Y + Track.Y);
    BuyWindowTracker1.SetBottom(Y + Track.Y + TrackLength);
}

// ----- The shop's moments -------------------------------------------------------------------

void TShopController::OpenShop() {
    // The shop opens only from the island scene; calls from any other scene are ignored.
    if (FForm.GameScene.Value() != gsQuennaIsland) return;
    ShopItemList1.RefreshAffordability(FForm.Rules.Money1.Value());
    FForm.Garden.QuennaBalloon1.EndLine();
    FForm.Garden.HidePanels(true);
    FForm.GameScene.SetValue(gsShopItems);
    // TabToOpen is given the last tab chosen, and ChooseTab runs before Show so the window slides
    // in with the right tab.
    ChooseTab(ShopItemList1.TabToOpen(LastTab));
    ShopWindow1.Show();
}

void TShopController::ChooseTab(int Tab) {
    // Out-of-range tabs are clamped, so 0 opens tab 1 and 7 opens tab 4. Since every tag is
    // unique, exactly one tab ends up active.
    Tab = std::clamp(Tab, 1, 4);
    for (TGameTab& tab : ShopTabs) tab.Active = tab.Tag == Tab;
    LastTab = Tab;
    ShopItemList1.SetTab(Tab);
}

// The thumb and the arrows follow the list: with everything in view there is
// nothing to scroll and the thumb is not there.
void TShopController::ListChanged() {
    const int steps = ShopItemList1.StepCount();
    // A negative step count is treated as 0; with 0 steps both arrows are disabled.
    BuyWindowTracker1.SetStepCount(std::max(0, steps));
    BuyWindowTracker1.SetStep(ShopItemList1.ScrollPos());
    BuyWindowUp1.Enabled = BuyWindowDown1.Enabled = steps > 0;
}

void TShopController::BuyRow(int Row) {
    // Buying only works when the window is fully shown, not while it slides in or out.
    if (ShopWindow1.Phase() != mwShown) return;
    ShopItemList1.BuyRow(Row, FForm.Rules.Money1.Value());
}

void TShopController::WindowHidden() {
    // The buttons are parked off-screen again once the window has gone, and the garden's panels
    // come back.
    for (TGameButton& b : BuyButtons) b.SetPosition(-999, -999);
    for (TGameButton* b : {&BuyWindowUp1, &BuyWindowDown1, &ShopDoneButton1}) b->SetPosition(-999, -999);
    FForm.GameScene.SetValue(gsQuennaIsland);
    FForm.Garden.ShowPanels();
}

// ----- Drawing --------------------------------------------------------------------------------

void TShopController::DrawWindow() {
    TVortanImageList& images = *FForm.VortanImageList1;
    ShopWindow1.UpdateAndDraw();
    if (ShopWindow1.IsHidden()) return;
    const float x = float(ShopWindow1.X()), y = float(ShopWindow1.Y());
    // The inactive tabs lie behind the cover, the active one over it.
    for (TGameTab& tab : ShopTabs)
        if (!tab.Active) tab.UpdateAndDraw();
    images.Draw("BuyTabCover", x + TabCover.X, y + TabCover.Y, 0);
    for (TGameTab& tab : ShopTabs)
        if (tab.Active) tab.UpdateAndDraw();
    ShopItemList1.UpdateAndDraw();
    for (TGameButton& b : BuyButtons)
        if (b.Visible) images.Draw("BuyButtonMask", float(b.Left), float(b.Top), 0);
    for (TGameButton& b : BuyButtons)
        if (b.Visible) b.UpdateAndDraw();
    BuyWindowUp1.UpdateAndDraw();
    BuyWindowDown1.UpdateAndDraw();
    BuyWindowTracker1.UpdateAndDraw();
    ShopDoneButton1.UpdateAndDraw();
    const int money = FForm.Rules.Money1.Value();
    // The money text is rebuilt only when the value changes, not every frame.
    if (money != FShownMoney) {
        FShownMoney = money;
        FMoneyText = "$" + std::to_string(money);
    }
    TGlobalGameText& text = FForm.Media.GlobalGameText1;
    // The text is drawn twice: first a darker green copy offset by one pixel as a shadow, then the
    // bright text over it.
    text.DrawText(x + Money.X + 1, y + Money.Y + 1, FMoneyText, 0.9f, 0, 160, 0, 2);
    text.DrawText(x + Money.X, y + Money.Y, FMoneyText, 0.9f, 0, 255, 0, 1);
    // A pulsing star on every tab with something the money buys now.
    AsteriskPulser.Step();
    // The star's alpha comes from the pulser, and a tab gets a star only if it holds an item the
    // current money can buy.
    for (int t = 0; t < 4; ++t)
        if (ShopItemList1.TabHasBuyable(t + 1, money))
            images.DrawRGBA("BuyWindowAsterisk", x + AsteriskX[t], y + AsteriskY[t], 0, 0, 0, 1, 1, 255, 255,
                            255, uint8_t(AsteriskPulser.RoundedValue()), 0, 0);
}

void TShopController::FrameShopItems() {
    // The island scene is drawn first, then the darkener, then the window on top.
    FForm.Garden.DrawIslandScene();
    FForm.DrawDarkener();
    DrawWindow();
}

// ----- Input -------------------------------------------------------------------------------------

void TShopController::MouseDown(int X, int Y, TMouseButton Button) {
    // Presses are taken only while the window is fully shown, and hidden buy buttons ignore them.
    if (ShopWindow1.Phase() != mwShown) return;
    for (TGameTab& tab : ShopTabs) tab.MouseDown(X, Y, Button);
    for (TGameButton& b : BuyButtons)
        if (b.Visible) b.MouseDown(X, Y, Button);
    BuyWindowUp1.MouseDown(X, Y, Button);
    BuyWindowDown1.MouseDown(X, Y, Button);
    BuyWindowTracker1.MouseDown(X, Y, Button);
    ShopDoneButton1.MouseDown(X, Y, Button);
}

// Every control is passed the move, so hover states update, and the result tells whether any of
// them wants the hand cursor.
bool TShopController::MouseMove(int X, int Y) {
    bool hand = false;
    for (TGameTab& tab : ShopTabs) {
        tab.MouseMove(X, Y);
        hand = hand || tab.HandCursor();
    }
    auto move = [&](TGameButton& b) {
        b.MouseMove(X, Y);
        hand = hand || b.HandCursor();
    };
    for (TGameButton& b : BuyButtons) move(b);
    move(BuyWindowUp1);
    move(BuyWindowDown1);
    move(ShopDoneButton1);
    BuyWindowTracker1.MouseMove(X, Y);
    return hand || BuyWindowTracker1.HandCursor();
}

void TShopController::MouseUp(int X, int Y) {
    // Releases are not checked against the window's phase, so a press started before the window
    // began hiding can still be released; tabs get no release.
    for (TGameButton& b : BuyButtons) b.MouseUp(X, Y);
    BuyWindowUp1.MouseUp(X, Y);
    BuyWindowDown1.MouseUp(X, Y);
    BuyWindowTracker1.MouseUp(X, Y);
    ShopDoneButton1.MouseUp(X, Y);
}
