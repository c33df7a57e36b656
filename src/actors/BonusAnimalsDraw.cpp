// TBonusAnimals: drawing an animal, what it carries and its fall.
#include "actors/BonusAnimals.h"

#include <algorithm>
#include <cmath>

#include "engine/AnimData.h"
#include "engine/VortanImageList.h"

namespace {

// A carried bag or tool hangs below the animal: its frame of the bonus
// picture, its place from the animal's top-left and how far it swings.
struct TCarriedItem {
    int Frame;
    int X, Y;
    double Swing; // degrees either way
    double Speed; // radians per frame
};
constexpr TCarriedItem MoneyItem{0, 10, 51, 20, 0.16}, KeyItem{1, 12, 63, 10, 0.21},
    BroomItem{2, 2, 52, 8, 0.19}, AerosolItem{3, 12, 57, 9, 0.23};
// The letter hangs at the same place for every carrier and swings a little.
constexpr int LetterX = 12, LetterY = 44;
constexpr double LetterSwing = 6, LetterSpeed = 0.2;
// The lit letters are the second row of the letters' picture.
constexpr int LitLetterFrame = 5;
// Where a carried thing is tied: the middle of the animal's rear, this far
// above its picture's bottom; the thread of the thing's picture starts this
// far down its cell.
constexpr int HangAboveBottom = 6;
constexpr int ThreadTop = 1;

} // namespace

int TBonusAnimals::WalkingPattern(const TAnimal& A) const {
    if (UseSpecialLongSeqStr) return A.LongSeqIdx - 1;
    if (AnimSeqStr.empty()) return 0;
    const int at = std::clamp(A.WalkFrame, 1, int(AnimSeqStr.size()));
    const int frame = TAnimData::DecodeFrame(AnimSeqStr[size_t(at - 1)]);
    if (frame < 0) return frame;
    return CanChangeDir && A.FacingRight ? frame + RightDirFrameIdxAdd : frame;
}

int TBonusAnimals::LastHitPattern() const {
    if (HitAnimSeqStr.empty()) return 0;
    return TAnimData::DecodeFrame(HitAnimSeqStr.back());
}

// A carried thing swings about the point under the animal's rear where its
// thread is tied; the thread is the top of the thing's own thread, stretched
// from there down to the thing.
void TBonusAnimals::DrawCarried(const TAnimal& A) const {
    const float alpha = float(A.Alpha);
    const double hangX = A.X + AnimalWidth / 2.0, hangY = A.Y + AnimalHeight - HangAboveBottom;
    if (A.Bonus == boLetter) {
        const int index = LetterIndex(A.Letter);
        if (index < 0) return;
        VrtImgList->DrawRGBA("BonusLetterShine", float(A.X + LetterX + BonusShineAdjustX),
                             float(A.Y + LetterY + BonusShineAdjustY), 0, 0, 0, 1, 1, 255, 255, 255,
                             uint8_t(165 * A.Alpha / 255), 0, 0);
        const double angle = LetterSwing * std::sin(FTick * LetterSpeed + index);
        const double w = VrtImgList->PatternWidth("BonusLetters", 30),
                     h = VrtImgList->PatternHeight("BonusLetters", 30);
        const double x = A.X + LetterX, y = A.Y + LetterY;
        VrtImgList->DrawSmooth("BonusLetters", float(x), float(y), float(angle), float((hangX - x) / w),
                               float((hangY - y) / h), 1, 1, 255, 255, 255, uint8_t(alpha),
                               LitLetterFrame + index);
        return;
    }
    const TCarriedItem* item = nullptr;
    switch (A.Bonus) {
    case boMoney:
        item = &MoneyItem;
        break;
    case boMagicKey:
        item = &KeyItem;
        break;
    case boBroom:
        item = &BroomItem;
        break;
    case boAerosol:
        item = &AerosolItem;
        break;
    default:
        return;
    }
    const double angle = item->Swing * std::sin(FTick * item->Speed);
    const int w = VrtImgList->PatternWidth(BonusImage, 30), h = VrtImgList->PatternHeight(BonusImage, 32);
    const double x = A.X + item->X, y = A.Y + item->Y;
    // The thread: from the tie down to the top of the thing's thread, turned with it.
    const double dx = x + w / 2.0 - hangX, dy = y + ThreadTop - hangY;
    const double length = std::hypot(dx, dy);
    if (length > 0.5) {
        const TRect thread{item->Frame * w + w / 2 - 1, ThreadTop, item->Frame * w + w / 2 + 1,
                           ThreadTop + 2};
        const double lean = -std::atan2(dx, dy) * 180.0 / M_PI;
        VrtImgList->DrawPart(BonusImage, thread, float(hangX - 1), float(hangY), float(angle + lean), 0.5f,
                             0.0f, 1, float(length / 2), 255, 255, 255, uint8_t(alpha), false, false, 0);
    }
    VrtImgList->DrawSmooth(BonusImage, float(x), float(y), float(angle), float((hangX - x) / w),
                           float((hangY - y) / h), 1, 1, 255, 255, 255, uint8_t(alpha), item->Frame);
}

void TBonusAnimals::Draw(const TAnimal& A) const {
    if (!Visible || !VrtImgList) return;
    switch (A.State) {
    case asActive: {
        DrawCarried(A);
        const std::string& image = A.Special ? SpecialAnimalImage : AnimalImage;
        const int frame = WalkingPattern(A);
        const bool mirrored = CanChangeDir && A.FacingRight;
        VrtImgList->DrawColor(image, float(std::lround(A.X)), float(std::lround(A.Y)), 0, 0, 0, 1, 1,
                              ARGB(uint8_t(A.Alpha), 255, 255, 255), false, mirrored, frame, 0);
        break;
    }
    case asHit: {
        const std::string& image = A.Special ? SpecialAnimalHitImage : AnimalHitImage;
        const int at = std::clamp(A.HitFrame, 1, std::max(1, int(HitAnimSeqStr.size())));
        const int frame = HitAnimSeqStr.empty() ? 0 : TAnimData::DecodeFrame(HitAnimSeqStr[size_t(at - 1)]);
        VrtImgList->Draw(image, float(std::lround(A.X)), float(std::lround(A.Y)), frame);
        break;
    }
    case asFalling: {
        const std::string& image = A.Special ? SpecialAnimalHitImage : AnimalHitImage;
        VrtImgList->DrawSmooth(image, float(A.X + AnimalRollAdjX), float(A.Y + AnimalRollAdjY),
                               float(A.RollAngle), 0.5f, 0.5f, 1, 1, 255, 255, 255, 255, LastHitPattern());
        break;
    }
    default:
        break;
    }
}
