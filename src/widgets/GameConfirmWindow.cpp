/*
 * Builds a confirm dialog from a sliding window and two game buttons. The constructor wires the
 * callbacks. Window moves reposition the buttons, and a button click records the answer, fires its
 * event and hides the window, whose hiding-complete event reports that answer. Open chooses button
 * images and texts for a kind and shows the window. UpdateAndDraw steps and draws everything, and
 * the buttons get mouse input only while the window is showing or shown.
 */
#include "widgets/GameConfirmWindow.h"

#include <cmath>

#include "engine/GlobalGameText.h"
#include "engine/VortanImageList.h"
#include "widgets/WidgetLayout.h"

TGameConfirmWindow::TGameConfirmWindow() {
    ApplyWindowLayout(FWindow, wlConfirm);
    // The buttons stay parked off-screen until the window's first position update places them.
    FPositive.Left = FPositive.Top = -999;
    FNegative.Left = FNegative.Top = -999;
    FWindow.OnPosUpdate = [this](int X, int Y) {
        FPositive.SetPosition(X + WindowOffsets::ConfirmPositive.X, Y + WindowOffsets::ConfirmPositive.Y);
        FNegative.SetPosition(X + WindowOffsets::ConfirmNegative.X, Y + WindowOffsets::ConfirmNegative.Y);
    };
    FWindow.OnStartShowing = [this] {
        if (OnStartShowing) OnStartShowing();
    };
    FWindow.OnStartHiding = [this] {
        if (OnStartHiding) OnStartHiding();
    };
    FWindow.OnHidingComplete = [this] {
        // The answer is false unless the positive button was clicked, because Open resets it.
        if (OnHidingComplete) OnHidingComplete(FPositiveAnswer);
    };
    FPositive.OnClick = [this] {
        FPositiveAnswer = true;
        if (OnPositiveButtonClick) OnPositiveButtonClick();
        FWindow.Hide();
    };
    FNegative.OnClick = [this] {
        FPositiveAnswer = false;
        if (OnNegativeButtonClick) OnNegativeButtonClick();
        FWindow.Hide();
    };
}

void TGameConfirmWindow::SetPosition(int ALeft, int ATop) {
    FWindow.Left = ALeft;
    FWindow.Top = ATop;
}

void TGameConfirmWindow::ApplyVrtImgList() {
    FWindow.VrtImgList = VrtImgList;
    FPositive.VrtImgList = VrtImgList;
    FNegative.VrtImgList = VrtImgList;
}

void TGameConfirmWindow::ResolveSize() {
    ApplyVrtImgList();
    FPositive.ResolveSize();
    FNegative.ResolveSize();
}

void TGameConfirmWindow::Open(int Kind, TPositiveButtonKind APositive, TNegativeButtonKind ANegative) {
    ApplyVrtImgList();
    PositiveButtonKind = APositive;
    NegativeButtonKind = ANegative;
    FPositive.ImageName = APositive == pbYes ? "WindowYesButton" : "WindowOKButton";
    FNegative.ImageName = ANegative == nbNo ? "WindowNoButton" : "WindowCancelButton";
    // Sizes are resolved again after the image change, so the hit area matches the new picture.
    FPositive.ResolveSize();
    FNegative.ResolveSize();
    // A kind out of range falls back to kind 0.
    FKind = (Kind >= 0 && Kind < KindCount) ? Kind : 0;
    const TConfirmKindTexts& t = KindTexts[FKind];
    FTitle = t.Title;
    // The line count is clamped to 1..2, and a single line leaves the second text empty.
    FDescCount = t.DescCount < 1 ? 1 : (t.DescCount > 2 ? 2 : t.DescCount);
    FDescs[0] = t.Descs[0];
    FDescs[1] = FDescCount == 2 ? t.Descs[1] : std::string();
    FPositiveAnswer = false;
    FWindow.Show();
}

void TGameConfirmWindow::OpenKind(int Kind) {
    Open(Kind, PositiveKindOf(Kind), NegativeKindOf(Kind));
}

void TGameConfirmWindow::UpdateAndDraw() {
    ApplyVrtImgList();
    FWindow.Update();
    // The buttons sit inside the window's picture, so they go over it.
    FWindow.Draw();
    FPositive.UpdateAndDraw();
    FNegative.UpdateAndDraw();
    // Window and buttons are drawn even while hidden; only the text needs a visible window and a
    // text engine.
    if (FWindow.IsHidden() || !GlobGameText) return;
    const int x = FWindow.X(), y = FWindow.Y();
    DrawLine(x + WindowOffsets::ConfirmTitle.X, y + WindowOffsets::ConfirmTitle.Y, FTitle, 1.0f,
             FKind == 3 ? -1 : 1);
    const int dx = x + WindowOffsets::ConfirmDescs.X, dy = y + WindowOffsets::ConfirmDescs.Y;
    if (FDescCount == 1) {
        DrawLine(dx, dy, FDescs[0], 0.75f, -1);
    } else {
        // Two lines straddle the description point, DescsGap apart.
        DrawLine(dx, dy - DescsGap / 2, FDescs[0], 0.75f, -1);
        DrawLine(dx, dy + DescsGap / 2, FDescs[1], 0.75f, -1);
    }
}

void TGameConfirmWindow::DrawLine(int CentreX, int Y, const std::string& Text, float Scale, int Spacing) {
    const int width = GlobGameText->TextWidth(Text, Spacing, Scale);
    // The text's point is the middle of its first letter cell.
    const int halfCell = int(std::nearbyint(double(Scale) / 2 * GlobGameText->OrigLetterWidth));
    GlobGameText->DrawText(float(CentreX - width / 2 + halfCell), float(Y), Text, Scale, Spacing, 255, 0, 0);
}

bool TGameConfirmWindow::TakesInput() const {
    // Once an answer is given the window slides away; a second click on the
    // moving buttons must not change the answer.
    return FWindow.Phase() == mwShowing || FWindow.Phase() == mwShown;
}

void TGameConfirmWindow::MouseDown(int X, int Y, TMouseButton Button) {
    if (!TakesInput()) return;
    FPositive.MouseDown(X, Y, Button);
    FNegative.MouseDown(X, Y, Button);
}

void TGameConfirmWindow::MouseMove(int X, int Y) {
    if (!TakesInput()) return;
    FPositive.MouseMove(X, Y);
    FNegative.MouseMove(X, Y);
}

void TGameConfirmWindow::MouseUp(int X, int Y) {
    if (!TakesInput()) return;
    FPositive.MouseUp(X, Y);
    FNegative.MouseUp(X, Y);
}
