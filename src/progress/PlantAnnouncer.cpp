/*
 * Runs the plant announcement window with the same rise, wait and hide phases as the objective
 * window, and keeps one announced flag per level in 150 bytes indexed by SaveLevelIndex. Announce
 * checks and sets the level's flag, looks up the unlocked item's picture in Pictures and its name
 * in the game texts, then starts phase 1. UpdateAndDraw advances the phases each frame. Draw
 * stacks the backing plate, the title, the line, the picture with its offset shadow, and the name.
 */
#include "progress/PlantAnnouncer.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioRoutines.h"
#include "engine/GameTexts.h"
#include "engine/General.h"
#include "engine/GlobalGameText.h"
#include "engine/VortanImageList.h"
#include "progress/SaveRecords.h"

namespace {

struct TPopSprite {
    float MaxRatio, UpStep, DownStep;
    int DelayFrames;
    double PreviewAlpha; // the most a sprite shows before its pop begins
};

// The title, the line under it and the item's picture.
constexpr TPopSprite PopSprites[3] = {
    {1.1f, 0.035f, 0.02f, 1, 0.2},
    {1.05f, 0.018f, 0.01f, 7, 0.1},
    {1.15f, 0.05f, 0.03f, 14, 0.3},
};
constexpr int TitleX = 128, TitleY = 55, DescX = 144, DescY = 95;
constexpr int NameCentreX = 280, NameY = 312;
// Where the plate's middle stands in the window and how far it is grown at full size.
constexpr float ShadowCentreX = 280, ShadowCentreY = 214;
constexpr double ShadowScaleX = 1.95, ShadowScaleY = 3.45;

// Indexed by item type, with entry 0 holding no image. Offsets are measured from the window's
// position, and Scale multiplies the popper's scale.
constexpr TPlantPicture Pictures[GardenItemTypeCount + 1] = {
    {nullptr, 0, 0, 1.0f},
    {"QuenPineTree1", 182, 138, 1.1f},
    {"QuenPalmTree1", 185, 123, 0.9f},
    {"QuenSakuraTree2", 157, 125, 0.9f},
    {"QuenAppleTree1", 156, 128, 1.0f},
    {"QuenBigTree2", 151, 95, 0.74f},
    {"QuenBerryBush1", 188, 184, 1.0f},
    {"QuenYellowBush2", 170, 185, 1.0f},
    {"QuenFacedOakTree", 145, 69, 0.62f},
    {"QuenStandingRoot2", 211, 75, 0.64f},
    {"QuenZigzagTree1", 127, 111, 0.75f},
    {"QuenRedFlowers", 120, 178, 0.88f},
    {"QuenPinkFurballs", 162, 152, 0.85f},
    {"QuenSpottedRoot2", 120, 127, 0.88f},
    {"QuenBonsai1", 176, 163, 1.0f},
    {"QuenMushroom1", 197, 174, 1.0f},
    {"QuenBalloonCactus", 184, 131, 0.9f},
    {"QuenSunFlowers", 57, 167, 0.62f},
    {"QuenCastleBase", 160, 151, 1.0f},
    {"QuenCastleRoof", 185, 171, 1.0f},
    {"QuenBridgePath", 145, 79, 0.62f},
    {"QuenCastleTower2", 179, 159, 1.0f},
    {"QuenCastleLogo", 219, 189, 1.2f},
    {"QuenCastleFlag", 240, 182, 1.5f},
    {"QuenStone1", 161, 191, 1.0f},
    {"QuenPond", 159, 153, 1.0f},
    {"QuenPinkButterfly", 228, 170, 1.5f},
    {"QuenBlueButterfly", 228, 170, 1.5f},
    {"QuenRainbow", 0, 43, 0.45f},
    {"QuenSmallFairy", 190, 161, 1.0f},
};

uint8_t AlphaByte(double f) {
    return uint8_t(std::clamp(std::lround(255.0 * f), 0L, 255L));
}

} // namespace

TPlantAnnouncer::TPlantAnnouncer() {
    for (int i = 0; i < 3; ++i) {
        FPoppers[i].MaxRatio = PopSprites[i].MaxRatio;
        FPoppers[i].UpStep = PopSprites[i].UpStep;
        FPoppers[i].DownStep = PopSprites[i].DownStep;
    }
}

void TPlantAnnouncer::ResolveSize() {
    if (VrtImgList) ShadowHeight = VrtImgList->PatternHeight("ObjInfoShadow", ShadowHeight);
}

TPlantPicture TPlantAnnouncer::PictureOf(TQuennaIslandItemType Type) {
    const int t = int(Type);
    // A kind outside 1..GardenItemTypeCount gets entry 0, whose null image makes Draw stop after
    // the title and line.
    return t >= 1 && t <= GardenItemTypeCount ? Pictures[t] : Pictures[0];
}

TQuennaIslandItemType TPlantAnnouncer::ItemUnlockedBy(int Island, int Level) {
    // The global qualifier is needed because this static member hides the free function of the
    // same name.
    return ::ItemUnlockedBy(Island, Level);
}

bool TPlantAnnouncer::ToBeAnnounced(int Island, int Level) const {
    const int index = SaveLevelIndex(Island, Level);
    // A negative SaveLevelIndex result is refused before the flag array is read, and a level
    // without an item is never announced.
    return index >= 0 && ItemUnlockedBy(Island, Level) != aiNone && FAnnounced[size_t(index)] == 0;
}

void TPlantAnnouncer::ImportFlags(const std::array<uint8_t, 150>& Flags) {
    // Any nonzero byte becomes 1, so ExportFlags always hands back only 0s and 1s.
    for (size_t i = 0; i < Flags.size(); ++i) FAnnounced[i] = Flags[i] ? 1 : 0;
}

bool TPlantAnnouncer::Announce(int Island, int Level) {
    if (!ToBeAnnounced(Island, Level)) return false;
    // The flag is set before anything shows, so a second call for the same level returns false
    // even while the window is still up.
    FAnnounced[size_t(SaveLevelIndex(Island, Level))] = 1;
    PlaySound("NotifyHigh");
    Reset();
    FItem = ItemUnlockedBy(Island, Level);
    FPicture = PictureOf(FItem);
    FName = GameText("Plants." + GardenItemKey(FItem));
    // The callback fires before the window is placed, while FPhase is still 0.
    if (OnPlantAnnounced) OnPlantAnnounced(FItem);
    FX = RestX;
    FY = 600 + 2 * ShadowHeight;
    FPhase = 1;
    return true;
}

void TPlantAnnouncer::EndShowTime() {
    // Only phase 2 reacts; with AutoHiding off, this is the only way the window leaves.
    if (FPhase == 2) FTimer = ShowingTime;
}

void TPlantAnnouncer::Reset() {
    FPhase = 0;
    FSpeed = OrigMoveStep;
    FAlphaFactor = 0;
    FScaleFactor = 0;
    FTimer = 0;
    for (TSpritePopper& p : FPoppers) p.Reset();
}

void TPlantAnnouncer::UpdateAndDraw() {
    if (FPhase == 0) return;
    for (TSpritePopper& p : FPoppers) p.Update();
    switch (FPhase) {
    case 1:
        FAlphaFactor = std::min(1.0, FAlphaFactor + 0.048);
        FScaleFactor = std::min(1.0, FScaleFactor + 0.055);
        if (FY > RestY) {
            FSpeed += 6;
            FY = std::max(double(RestY), FY - FSpeed);
        }
        // Once at rest the three poppers are armed, one after the other.
        if (FY <= RestY && !FPoppers[0].Active() && !FPoppers[0].Begun())
            for (int i = 0; i < 3; ++i) FPoppers[i].PopAfter(PopSprites[i].DelayFrames * FrameMilliseconds);
        // Phase 1 lasts at least 21 frames, the time alpha needs to climb to 1 in steps of 0.048.
        if (FAlphaFactor >= 1.0 && FScaleFactor >= 1.0 && FY <= RestY) {
            FPhase = 2;
            FTimer = 0;
        }
        break;
    case 2:
        // With AutoHiding off, the timer stays where it is and the window waits for EndShowTime.
        if (AutoHiding) FTimer += FrameMilliseconds;
        if (FTimer >= ShowingTime) {
            FPhase = 3;
            FSpeed = OrigMoveStep;
            if (OnStartHiding) OnStartHiding();
        }
        break;
    case 3:
        FSpeed += 3;
        FY -= FSpeed;
        FAlphaFactor = std::max(0.0, FAlphaFactor - 0.12);
        FScaleFactor = std::max(0.0, FScaleFactor - 0.04);
        break;
    default:
        break;
    }
    Draw();
    if (FPhase == 3 && FY <= -ShadowHeight) {
        FPhase = 0;
        if (OnHidingComplete) OnHidingComplete();
    }
}

double TPlantAnnouncer::PopAlpha(int Which) const {
    // While hiding, every sprite follows the window's fade. Before that, one not yet begun shows
    // at most its PreviewAlpha, and one that has begun is opaque.
    if (FPhase == 3) return FAlphaFactor;
    const TSpritePopper& p = FPoppers[Which];
    return p.Begun() ? 1.0 : std::min(FAlphaFactor, PopSprites[Which].PreviewAlpha);
}

void TPlantAnnouncer::Draw() {
    if (!Visible || !VrtImgList || FPhase == 0) return;
    TVortanImageList& images = *VrtImgList;
    const float x = float(FX), y = float(FY);
    // The objective window's plate, grown round everything the window shows (its title above the
    // picture, the name below): taller than it stands under the objectives.
    const float sx = float(ShadowScaleX * FScaleFactor), sy = float(ShadowScaleY * FScaleFactor);
    // Subtracting half the plate's size puts its unscaled middle at ShadowCentreX, ShadowCentreY
    // from the window's position; at full fade-in its alpha is 180 of 255.
    const float pw = float(images.PatternWidth("ObjInfoShadow", 308)),
                ph = float(images.PatternHeight("ObjInfoShadow", 200));
    images.DrawRGBA("ObjInfoShadow", x + ShadowCentreX - pw / 2, y + ShadowCentreY - ph / 2, 0, 0.5f, 0.5f,
                    sx, sy, 255, 255, 255, AlphaByte(180.0 / 255.0 * FAlphaFactor), 0, 0);
    const float ts = FPoppers[0].Scale(), ds = FPoppers[1].Scale();
    images.DrawRGBA("PlantAnnouncerTitle", x + TitleX, y + TitleY, 0, 0.5f, 0.5f, ts, ts, 255, 255, 255,
                    AlphaByte(PopAlpha(0)), 0, 0);
    images.DrawRGBA("PlantAnnouncerDesc", x + DescX, y + DescY, 0, 0.5f, 0.5f, ds, ds, 255, 255, 255,
                    AlphaByte(PopAlpha(1)), 0, 0);
    // Without a picture, neither it nor the name is drawn.
    if (!FPicture.Image) return;
    const double a = PopAlpha(2);
    // Picture scale times popper scale: for example, 0.74 * 1.15 = 0.851 for the big tree at the
    // picture popper's highest ratio.
    const float ps = FPicture.Scale * FPoppers[2].Scale();
    const float px = x + float(FPicture.OffsetX), py = y + float(FPicture.OffsetY);
    // An offset copy 3 pixels down and right, with its blue at 0 and drawn at 225/255 of the
    // picture's alpha, goes under the picture.
    images.DrawSmoothBlend(FPicture.Image, px + 3, py + 3, 0, 0.5f, 0.5f, ps, ps, 255, 255, 0,
                           AlphaByte(225.0 / 255.0 * a), 0, 2);
    images.DrawSmooth(FPicture.Image, px, py, 0, 0.5f, 0.5f, ps, ps, 255, 255, 255, AlphaByte(a), 0);
    if (!GlobGameText || FName.empty()) return;
    TGlobalGameText& text = *GlobGameText;
    const int halfCell = text.OrigLetterWidth / 2;
    // Centres the name on NameCentreX and adds half a letter cell back. Example: a width of 200
    // and a letter width of 20 give 280 - 100 + 10 = 190.
    const float nx = x + float(NameCentreX - text.TextWidth(FName, 0, 1.0f) / 2 + halfCell);
    // A shadow copy 3 pixels off at 135/255 of the alpha comes first, then the name at 225/255, so
    // even fully shown the name is not opaque.
    text.DrawText(nx + 3, y + NameY + 3, FName, 1.0f, 0, AlphaByte(135.0 / 255.0 * a), 0, 2);
    text.DrawText(nx, y + NameY, FName, 1.0f, 0, AlphaByte(225.0 / 255.0 * a), 0, 1);
}
