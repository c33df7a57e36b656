/*
 * Keeps the bonus results window's money figure counting up from frame to frame and draws four
 * caption-and-figure rows. StartCounting picks between an instant figure and a count-up, and
 * UpdateAndDraw then moves the shown money towards AcquiredMoney and draws every row. Reset puts
 * the figure back to 0.
 */
#include "actors/BonusResultStats.h"

#include <algorithm>

#include "engine/AudioRoutines.h"
#include "engine/GameTexts.h"
#include "engine/GlobalGameText.h"

void TBonusResultStats::Reset() {
    FShownMoney = 0;
    FCounting = false;
    FSteps = 0;
}

void TBonusResultStats::StartCounting() {
    FSteps = 0;
    if (BONUSMoney > 0) {
        // A negative AcquiredMoney shows as 0, here and as the count-up's target.
        FShownMoney = std::max(0, AcquiredMoney);
        FCounting = false;
        return;
    }
    FCounting = true;
}

void TBonusResultStats::UpdateAndDraw() {
    if (FCounting) {
        const int target = std::max(0, AcquiredMoney);
        if (FShownMoney >= target) {
            FShownMoney = target;
            FCounting = false;
        } else {
            // FSteps is 0, 2, 4… on every other step, so the sound plays on alternate frames.
            if (FSteps % 2 == 0) PlaySound("ScoreCount");
            ++FSteps;
            // A step of at least 1 lets a 0 or negative ProgressingMoneyStep still reach the
            // target. For a target of 50 with step 20 the figure shows 20, 40, then 50, and
            // counting stops on the third frame.
            FShownMoney = std::min(target, FShownMoney + std::max(1, ProgressingMoneyStep));
            if (FShownMoney >= target) FCounting = false;
        }
    }
    // The count goes on while the window is hidden or has no text object; only the drawing is
    // skipped.
    if (!Visible || !GlobGameText) return;
    DrawRow(0, GameText("Bonus.AnimalsHit"), std::to_string(AnimalsHit), 0);
    DrawRow(1, GameText("Bonus.Accuracy"), std::to_string(Accuracy) + "%", 0);
    DrawRow(2, GameText("Bonus.AcquiredMoney"), std::to_string(FShownMoney), 1);
    DrawRow(3, GameText("Bonus.BonusMoney"), std::to_string(BONUSMoney), 1);
}

// The figure stands at its row; the caption ends a little left of it.
void TBonusResultStats::DrawRow(int Row, const std::string& Caption, const std::string& Figure,
                                int ColorKind) {
    const float y = float(Top + Row * RowSpacing);
    const float halfFigure = float(GlobGameText->OrigLetterWidth) * FigureScale / 2.0f;
    GlobGameText->DrawText(float(Left) + halfFigure, y, Figure, FigureScale, FigureSpacing, 255, 0,
                           ColorKind);
    // The caption's right end sits CaptionRight from Left, so its start moves left by its own
    // width.
    const int w = GlobGameText->TextWidth(Caption, 0, CaptionScale);
    const float halfCaption = float(GlobGameText->OrigLetterWidth) * CaptionScale / 2.0f;
    GlobGameText->DrawText(float(Left + CaptionRight - w) + halfCaption, y + 3, Caption, CaptionScale, 0, 255,
                           0, 0);
}
