#pragma once
// TBonusResultStats: the figures of the results window after a bonus stage,
// one under the other: ladybugs hit and the accuracy in white, the money the
// stage brought and the money for the whole word in yellow, each beside its
// caption. The stage's money counts up from 0 (with "ScoreCount" every
// second step) unless the word was completed, when it stands at once.

#include <string>

class TVortanImageList;
class TGlobalGameText;

class TBonusResultStats {
public:
    static constexpr int RowSpacing = 33;
    static constexpr float FigureScale = 0.815f;
    static constexpr int FigureSpacing = -1;
    static constexpr float CaptionScale = 0.7f;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    TGlobalGameText* GlobGameText = nullptr;
    bool Visible = true;
    int Left = 0, Top = 0; // the first figure
    // Where the captions end, left of the figures.
    int CaptionRight = -12;
    int ProgressingMoneyStep = 20;
    int AnimalsHit = 0;
    int Accuracy = 0; // per cent
    int AcquiredMoney = 0;
    int BONUSMoney = 0;

    // The money shown back to 0 and not counting.
    void Reset();
    // The money starts counting up (at once in full with BONUS money).
    void StartCounting();
    void UpdateAndDraw();

    int ShownMoney() const { return FShownMoney; }
    bool Counting() const { return FCounting; }

private:
    void DrawRow(int Row, const std::string& Caption, const std::string& Figure, int ColorKind);

    int FShownMoney = 0;
    bool FCounting = false;
    int FSteps = 0;
};
