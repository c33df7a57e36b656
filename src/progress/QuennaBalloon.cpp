/*
 * Picks and shows the heroine's lines. Comment gathers candidate keys from the garden's stage and
 * from ten hint conditions that ask the shop's state through OnItemStatusQuestion; every speaking
 * method ends in Say, which keeps the text and splits it into views. UpdateAndDraw then carries
 * the line through waiting, showing and fading, while the popper and the breathing value scale the
 * balloon; EndLine and Reset cut it short. FLines point into FText, so the two are only ever
 * replaced together in Say.
 */
#include "progress/QuennaBalloon.h"

#include <algorithm>
#include <cmath>

#include "engine/GameTexts.h"
#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {

// The hints, each a line for something the shop could add next.
const char* const ConditionKeys[TQuennaBalloon::ConditionCount] = {
    "Balloon.HintA", "Balloon.HintB", "Balloon.HintC", "Balloon.HintD", "Balloon.HintE",
    "Balloon.HintF", "Balloon.HintG", "Balloon.HintH", "Balloon.HintI", "Balloon.HintJ",
};
// Indexed by the stage, held to 0..8 by CommentCandidates.
const char* const StageKeys[TQuennaBalloon::StageLineCount] = {
    "Balloon.Stage0", "Balloon.Stage1", "Balloon.Stage2", "Balloon.Stage3", "Balloon.Stage4",
    "Balloon.Stage5", "Balloon.Stage6", "Balloon.Stage7", "Balloon.Stage8",
};
// Drawn at random by SayCompletedType for kinds without lines of their own.
const char* const GeneralKeys[TQuennaBalloon::GeneralLineCount] = {
    "Balloon.General1", "Balloon.General2", "Balloon.General3", "Balloon.General4", "Balloon.General5",
    "Balloon.General6", "Balloon.General7", "Balloon.General8", "Balloon.General9", "Balloon.General10",
};

// The kinds with lines of their own when all of them are bought.
bool HasOwnLines(TQuennaIslandItemType Type) {
    switch (Type) {
    case aiBerryBush:
    case aiFacedOakTree:
    case aiStandingRoot:
    case aiRedFlowers:
    case aiPinkFurballs:
    case aiBonsai:
    case aiBalloonCactus:
    case aiCastleRoof:
    case aiCastleTower:
    case aiCastleLogo:
    case aiCastleFlags:
    case aiStone:
    case aiPinkButterflies:
    case aiBlueButterflies:
    case aiRainbow:
    case aiSmallFairies:
        return true;
    default:
        return false;
    }
}

// Text starts partly visible and brightens faster per frame than the balloon's default step of 8.
constexpr int TextStartingAlpha = 30, TextAlphaStep = 12;

} // namespace

TQuennaBalloon::TQuennaBalloon() {
    FText1.FontKind = fkComic;
    FText1.OrigLetterWidth = 16;
    FText1.OrigLetterHeight = 20;
    FPopper.MaxRatio = 1.1f;
    FPopper.UpStep = 0.022f;
    FPopper.DownStep = 0.02f;
    // The breathing starts only once the delayed pop happens, so the balloon does not breathe
    // before it pops.
    FPopper.OnDelayedPopHappens = [this] { FBreath.RestartUp(); };
    FBreath.Setup(-0.015f, 0.015f, 0.0012f, 0.0012f);
    FBreath.Value = 0;
}

void TQuennaBalloon::ResolveSize() {
    FText1.VrtImgList = VrtImgList;
    if (!VrtImgList) return;
    FText1.LoadLetterSize();
    FImageWidth = VrtImgList->PatternWidth("QuennaBalloon", FImageWidth);
    FImageHeight = VrtImgList->PatternHeight("QuennaBalloon", FImageHeight);
}

// ----- What she says -------------------------------------------------------------

void TQuennaBalloon::Status(TQuennaIslandItemType Type, bool& Unlocked, bool& AnyBought,
                            bool& AllBought) const {
    // Without a handler every kind reads as locked and unbought, so only the conditions that test
    // for nothing bought can hold.
    Unlocked = AnyBought = AllBought = false;
    if (OnItemStatusQuestion) OnItemStatusQuestion(Type, Unlocked, AnyBought, AllBought);
}

bool TQuennaBalloon::Condition(int Which) const {
    bool unlocked = false, any = false, all = false;
    // The three helpers share one set of flags, each call overwriting what the previous one asked.
    auto unlockedNone = [&](TQuennaIslandItemType t) {
        Status(t, unlocked, any, all);
        return unlocked && !any;
    };
    auto isUnlocked = [&](TQuennaIslandItemType t) {
        Status(t, unlocked, any, all);
        return unlocked;
    };
    auto noneBought = [&](TQuennaIslandItemType t) {
        Status(t, unlocked, any, all);
        return !any;
    };
    switch (Which) {
    case 0:
        return unlockedNone(aiBlueButterflies);
    case 1:
        return unlockedNone(aiCastleBase);
    case 2:
        return isUnlocked(aiSunFlowers) && unlockedNone(aiSmallFairies);
    case 3:
        return isUnlocked(aiBlueButterflies) && noneBought(aiPond);
    case 4:
        return isUnlocked(aiStandingRoot) && noneBought(aiRedFlowers);
    case 5:
        // Holds when something of the faced oak is bought and the stone is unlocked with nothing
        // of it bought.
        return !noneBought(aiFacedOakTree) && unlockedNone(aiStone);
    case 6:
        return unlockedNone(aiPinkFurballs);
    case 7:
        return isUnlocked(aiPinkFurballs) && noneBought(aiAppleTree);
    case 8:
        return isUnlocked(aiYellowBush) && noneBought(aiPineTree);
    case 9:
        return unlockedNone(aiBerryBush);
    default:
        return false;
    }
}

int TQuennaBalloon::CommentCandidates(int Stage,
                                      std::array<std::string_view, 1 + ConditionCount>& Keys) const {
    int count = 0;
    // The stage line always comes first, so count is at least 1; e.g. stage 12 is held to the line
    // of stage 8.
    Keys[size_t(count++)] = StageKeys[std::clamp(Stage, 0, StageLineCount - 1)];
    for (int c = 0; c < ConditionCount; ++c)
        if (Condition(c)) Keys[size_t(count++)] = ConditionKeys[c];
    return count;
}

void TQuennaBalloon::Comment(int Stage) {
    std::array<std::string_view, 1 + ConditionCount> keys{};
    const int count = CommentCandidates(Stage, keys);
    std::string_view pick = keys[size_t(Random(count))];
    // Up to nine more draws try to avoid repeating the last key; with a single candidate the
    // repeat is said.
    for (int draw = 1; draw < 10 && count > 1 && pick == FLastKey; ++draw) pick = keys[size_t(Random(count))];
    SayKey(pick);
}

void TQuennaBalloon::SayCompletedType(TQuennaIslandItemType Type) {
    if (!HasOwnLines(Type)) {
        SayKey(GeneralKeys[Random(GeneralLineCount)]);
        return;
    }
    // Kinds with own lines use "Balloon.Done" plus the kind's garden key, followed by "Castle" or
    // by a numbered suffix.
    std::string key = "Balloon.Done" + GardenItemKey(Type);
    // The emblem and the flags finish the castle when the other is there already.
    if (Type == aiCastleLogo || Type == aiCastleFlags) {
        bool unlocked = false, any = false, all = false;
        // Asks about the other of the emblem and the flags; when all of that one is bought too,
        // the castle line is said instead.
        Status(Type == aiCastleLogo ? aiCastleFlags : aiCastleLogo, unlocked, any, all);
        if (all) {
            SayKey(key + "Castle");
            return;
        }
    }
    SayKey(key + std::to_string(1 + Random(2)));
}

void TQuennaBalloon::SayGreeting(bool Story) {
    SayKey(Story ? "Balloon.GreetStory" : "Balloon.GreetNew");
}

void TQuennaBalloon::SayKey(std::string_view Key) {
    Say(std::string(Key), GameText(Key));
}

void TQuennaBalloon::Say(const std::string& Key, const std::string& Text) {
    FKey = Key;
    // FLastKey is what Comment tries not to repeat; it changes for every line, also greetings and
    // completed kinds.
    FLastKey = Key;
    FText = Text;
    // The lines as views into the kept text: nothing is allocated while it shows.
    FLineCount = 0;
    FChars = 0;
    FTextWidth = 0;
    // Lines are split on '|', e.g. "Hello|there" gives two lines and 10 counted characters; text
    // after the sixth line is not kept.
    std::string_view rest = FText;
    while (FLineCount < MaxLines) {
        const size_t bar = rest.find('|');
        const std::string_view line = rest.substr(0, bar);
        FLines[size_t(FLineCount++)] = line;
        FChars += int(line.size());
        // The box is sized by the widest line.
        FTextWidth = std::max(FTextWidth, FText1.TextWidth(line, 0, 1.0f));
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    // A new line always restarts from waiting, replacing whatever was showing.
    FPhase = bpWaiting;
    FTimer = 0;
    FBalloonAlpha = float(BalloonStartingAlpha);
    FTextAlpha = float(TextStartingAlpha);
    FPopper.Reset();
    FBreath.Value = 0;
}

int TQuennaBalloon::LineTimeFor(int Characters, int APerChar, int MinTime) {
    // Example with 180 ms per character and a 3000 ms minimum: 10 characters give 3000, 25 give
    // 4500.
    return std::max(Characters * APerChar, MinTime);
}

int TQuennaBalloon::LineTime() const {
    return LineTimeFor(FChars, TimePerChar, MinBalloonTime);
}

void TQuennaBalloon::EndLine() {
    // A line still waiting disappears without ever showing; a showing line fades; a fading or idle
    // balloon is left as it is.
    if (FPhase == bpWaiting) {
        Reset();
        return;
    }
    if (FPhase == bpShowing) FPhase = bpFading;
}

void TQuennaBalloon::Reset() {
    FPhase = bpIdle;
    FTimer = 0;
    FBalloonAlpha = 0;
    FTextAlpha = 0;
    FPopper.Reset();
    FBreath.Value = 0;
}

// ----- Each frame ------------------------------------------------------------------

void TQuennaBalloon::UpdateAndDraw() {
    // Phases run idle, waiting for SayDelayTime, showing for LineTime, fading until both alphas
    // reach 0, then idle again; the waiting phase draws nothing until its delay has passed.
    switch (FPhase) {
    case bpIdle:
        return;
    case bpWaiting:
        FTimer += FrameMilliseconds;
        if (FTimer < SayDelayTime) return;
        FPhase = bpShowing;
        FTimer = 0;
        FPopper.PopAfter(PopperDelay);
        break;
    case bpShowing:
        FTimer += FrameMilliseconds;
        // The text also stops at BalloonMaxAlpha: from 30 by 12 it reaches 200 after 15 frames,
        // the balloon from 0 by 8 after 25.
        FBalloonAlpha = std::min(float(BalloonMaxAlpha), FBalloonAlpha + float(BalloonAlphaInc));
        FTextAlpha = std::min(float(BalloonMaxAlpha), FTextAlpha + float(TextAlphaStep));
        // The timer restarted at the switch to showing, so LineTime counts from the first shown
        // frame and the fade comes after it.
        if (FTimer >= LineTime()) FPhase = bpFading;
        break;
    case bpFading:
        FBalloonAlpha = std::max(0.0f, FBalloonAlpha - float(BalloonAlphaDec));
        FTextAlpha = std::max(0.0f, FTextAlpha - float(BalloonAlphaDec));
        if (FBalloonAlpha <= 0 && FTextAlpha <= 0) {
            Reset();
            return;
        }
        break;
    }
    FPopper.Update();
    // The breathing moves only once the popper has begun.
    if (FPopper.Begun()) FBreath.Step();
    if (!VrtImgList) return;
    const int w = FTextWidth, n = FLineCount;
    const int boxW = BoxWidth(), boxH = BoxHeight();
    // Example: a 170-pixel wide text with the default edge gives a box of 226, so bx is Left + 12
    // - 113 = Left - 101.
    const float bx = float(Left + int(std::lround(w * 12.0 / 170.0 - boxW / 2)));
    const float by = float(Top - boxH / 2);
    // The breathing adds up to ±0.015 to the popper's scale.
    const float s = FPopper.Scale() + FBreath.Value;
    // The image is stretched to the box size, then scaled about the pivot at 0.5 and 0.43 of the
    // image.
    VrtImgList->DrawSmooth("QuennaBalloon", bx, by, 0, 0.5f, 0.43f, float(boxW) / float(FImageWidth) * s,
                           float(boxH) / float(FImageHeight) * s, 255, 255, 255,
                           uint8_t(std::lround(FBalloonAlpha)), 0);
    // The text is centred on the balloon's pivot.
    const int textX = int(bx) + FImageWidth / 2 - w / 2;
    // The lines are stacked so their block is centred on the pivot's height, 0.43 of the image.
    const int textY = int(by) + int(std::lround(FImageHeight * 0.43)) - (n * LineHeight) / 2;
    const int halfW = FText1.OrigLetterWidth / 2, halfH = FText1.OrigLetterHeight / 2;
    const uint8_t alpha = uint8_t(std::lround(FTextAlpha));
    for (int i = 0; i < n; ++i) {
        const std::string_view line = FLines[size_t(i)];
        // Each line centred within the widest one.
        const int lx = textX + (w - FText1.TextWidth(line, 0, 1.0f)) / 2;
        FText1.DrawText(float(lx + halfW), float(textY + i * LineHeight + halfH), line, 1.0f, 0, alpha, 0, 0);
    }
}
