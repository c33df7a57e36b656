#pragma once
// The yes/no question window: a sliding window with a title, one or two
// description lines and two buttons. Each of the game's questions is a kind
// (0..8) with its own texts; when the window has slid away the owner learns
// the answer through OnHidingComplete.

#include <functional>
#include <string>

#include "widgets/GameButton.h"
#include "widgets/GameMenuWindow.h"

class TVortanImageList;
class TGlobalGameText;

enum TPositiveButtonKind { pbYes, pbOK };
enum TNegativeButtonKind { nbNo, nbCancel };

struct TConfirmKindTexts {
    std::string Title;
    std::string Descs[2];
    int DescCount = 1;
};

class TGameConfirmWindow {
public:
    static constexpr int KindCount = 9;

    TVortanImageList* VrtImgList = nullptr;
    // The bitmap-font text of the title and the description lines.
    TGlobalGameText* GlobGameText = nullptr;
    // From the middle of one description line to the next.
    int DescsGap = 18;
    TPositiveButtonKind PositiveButtonKind = pbYes;
    TNegativeButtonKind NegativeButtonKind = nbNo;
    // Texts of each kind, filled by the main window from the game's texts.
    TConfirmKindTexts KindTexts[KindCount];

    std::function<void()> OnStartShowing;
    std::function<void()> OnStartHiding;
    std::function<void(bool APositiveAnswer)> OnHidingComplete;
    std::function<void()> OnPositiveButtonClick;
    std::function<void()> OnNegativeButtonClick;

    TGameConfirmWindow();

    void SetPosition(int ALeft, int ATop);
    int Left() const { return FWindow.Left; }
    int Top() const { return FWindow.Top; }

    void Open(int Kind, TPositiveButtonKind APositive, TNegativeButtonKind ANegative);
    // Opens a kind with the buttons the game gives it (Yes/No, Yes/Cancel, OK/Cancel).
    void OpenKind(int Kind);
    static TPositiveButtonKind PositiveKindOf(int Kind) { return Kind <= 2 ? pbYes : pbOK; }
    static TNegativeButtonKind NegativeKindOf(int Kind) { return (Kind == 0 || Kind == 2) ? nbNo : nbCancel; }
    void UpdateAndDraw();
    void MouseDown(int X, int Y, TMouseButton Button);
    void MouseMove(int X, int Y);
    void MouseUp(int X, int Y);
    void ResolveSize();

    int Kind() const { return FKind; }
    bool PositiveAnswer() const { return FPositiveAnswer; }
    const std::string& Title() const { return FTitle; }
    int DescCount() const { return FDescCount; }
    const std::string& Desc(int i) const { return FDescs[i]; }
    TGameMenuWindow& Window() { return FWindow; }
    TGameButton& PositiveButton() { return FPositive; }
    TGameButton& NegativeButton() { return FNegative; }
    // The mouse is over a button that still takes a click: the window shows the hand.
    bool HandCursor() const { return TakesInput() && (FPositive.HandCursor() || FNegative.HandCursor()); }

private:
    void ApplyVrtImgList();
    // One line of text centred on CentreX, its letters' middle at Y.
    void DrawLine(int CentreX, int Y, const std::string& Text, float Scale, int Spacing);
    bool TakesInput() const;

    TGameMenuWindow FWindow;
    TGameButton FPositive, FNegative;
    int FKind = 0;
    std::string FTitle;
    std::string FDescs[2];
    int FDescCount = 0;
    bool FPositiveAnswer = false;
};
