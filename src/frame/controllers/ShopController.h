#pragma once
// The garden shop (gsShopItems): its window sliding down over the dimmed
// island, with four tabs, three rows of the tab's list with their buy
// buttons, the list's arrows and thumb, the money, and the done button.
// Buying takes the money and places the item in the garden; the window
// closes after every purchase.

#include "engine/GameTypes.h"
#include "frame/GameScene.h"
#include "progress/ShopItemList.h"
#include "widgets/GameButton.h"
#include "widgets/GameListTracker.h"
#include "widgets/GameMenuWindow.h"
#include "widgets/GameTab.h"
#include "widgets/ValueUpDown.h"

class TFormMain;

class TShopController {
public:
    explicit TShopController(TFormMain& Form) : FForm(Form) {}

    // What the window carries, from its top-left.
    static constexpr int TabX[4] = {14, 95, 191, 282};
    static constexpr int TabY = 46;
    static constexpr int AsteriskX[4] = {90, 175, 265, 360};
    static constexpr int AsteriskY[4] = {53, 53, 53, 59};

    TShopItemList ShopItemList1;
    TGameMenuWindow ShopWindow1;
    TGameTab ShopTabs[4];
    TGameButton BuyButtons[3];
    TGameButton BuyWindowUp1, BuyWindowDown1, ShopDoneButton1;
    TGameListTracker BuyWindowTracker1;
    TValueUpDown AsteriskPulser;
    // The tab shown last (the shop opens on it while it has something left).
    int LastTab = 1;

    void Create();
    void ResolveSizes();

    // The island's shop button: the window slides in on the tab to go on with.
    void OpenShop();
    // A tab chosen (1..4): the others go inactive, its list shows.
    void ChooseTab(int Tab);
    // The buy button of row 1..3 (the list checks the money once more).
    void BuyRow(int Row);

    void FrameShopItems();
    void MouseDown(int X, int Y, TMouseButton Button);
    bool MouseMove(int X, int Y);
    void MouseUp(int X, int Y);

private:
    void PlaceWindowContents(int X, int Y);
    void ListChanged();
    void WindowHidden();
    void DrawWindow();

    TFormMain& FForm;
    // Each frame's money as text, kept to avoid making it anew every frame.
    int FShownMoney = -1;
    std::string FMoneyText;
};
