/*
 * Runs the bonus stage's animals. While spawning is on, each UpdateAndDraw call spawns on timers,
 * moves the active animals and frees those that leave the field, plays the hit animations and then
 * drops hit animals until they pass DisappearVertPosY. Click turns each active animal under the
 * pointer into a hit. Hit pays the money, counts the tool or strikes the letter from
 * FLettersToFind, then tells OnHit. Animals live in a fixed pool that TakeSlot walks round-robin,
 * so a spawn is skipped when the next slot is still busy. ResetAnimals clears the pool and the
 * tally and shuffles the letters, and StartAnimals must follow before anything is drawn.
 */
#include "actors/BonusAnimals.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/AudioRoutines.h"
#include "engine/VortanImageList.h"

namespace {

// The island's money per animal, per bag and for the word, and its speed.
struct TIslandValues {
    int MoneyPerAnimal, MoneyBonusPerAnimal, LettersMoney;
    float SpeedRatio;
};
// Island n takes row n-1. For example, island 3 pays 6 per ladybug, 45 per bag and 650 for the
// word, at speed ratio 0.861.
constexpr TIslandValues IslandValues[5] = {
    {4, 35, 450, 0.63f},  {5, 40, 550, 0.749f}, {6, 45, 650, 0.861f},
    {7, 50, 750, 0.966f}, {8, 55, 850, 1.078f},
};

// Where a carrier appears: nearer the middle than a plain animal.
constexpr int PlainLeft = 200, PlainStepX = 24, PlainTop = 100, PlainStepY = 20;
constexpr int CarrierLeft = 330, CarrierStepX = 20, CarrierTop = 150, CarrierStepY = 20;
// A new animal fades in from alpha 0 and reaches 255 after 11 frames (24 * 11 = 264, capped).
constexpr int AlphaRise = 24;
// Degrees per frame of a fall's roll, so a full turn takes 30 frames.
constexpr int RollStep = 12;

// Money never wraps round, however long a stage is played.
int AddMoney(int Value, int Amount) {
    // The sum is taken in long long so it cannot overflow int before the clamp. For example,
    // INT32_MAX - 3 plus 8 stays INT32_MAX, and a negative result becomes 0.
    const long long sum = (long long)Value + Amount;
    return int(std::clamp<long long>(sum, 0, INT32_MAX));
}

// Random(n) = 0 with a chance of 1 in n; a chance of 0 or less is never.
bool OneIn(int n) {
    if (n <= 0) return false;
    return Random(n) == 0;
}

} // namespace

void TBonusAnimals::UseLadybugs(TToolKind UnlockedTools) {
    AnimalKind = anLadybugs;
    AnimalImage = "LadyBug";
    AnimalHitImage = "LadyBugHit";
    SpecialAnimalImage = "SpecialLadyBug";
    SpecialAnimalHitImage = "SpecialLadyBugHit";
    BonusImage = "BonusAnimalBonus";
    AnimSeqStr.clear();
    HitAnimSeqStr = "ABCDEFGHIJ";
    UseSpecialLongSeqStr = true;
    MaxLongSeqStrIdx = 30;
    CanPauseAnimation = false;
    CanChangeDir = false;
    DirChangeMinInterval = 500;
    RightDirFrameIdxAdd = 3;
    MaxToolKind = UnlockedTools;
    BonusIconAddHeight = 30;
    OneMoneyPerAnimalsProb = 12;
    OneMagicKeyPerAnimalsProb = 50;
    OneBroomPerAnimalsProb = 70;
    OneAerosolPerAnimalsProb = 60;
    MaxAcqMagicKeys = 2;
    MaxAcqBrooms = 1;
    MaxAcqAerosols = 1;
    MaxActiveAnimals = 8;
    SpecialKindEnabled = true;
    MaxActiveSpecialAnimals = 2;
    TriggerInterval = 250;
    SpecialTriggerInterval = 7000;
    Probability = 0.5;
}

void TBonusAnimals::ApplyIsland(int Island) {
    // Islands below 1 take the first row and islands above 5 take the last.
    const TIslandValues& v = IslandValues[std::clamp(Island, 1, 5) - 1];
    MoneyPerAnimal = v.MoneyPerAnimal;
    MoneyBonusPerAnimal = v.MoneyBonusPerAnimal;
    BONUSLettersMoney = v.LettersMoney;
    MoveSpeedRatio = v.SpeedRatio;
}

void TBonusAnimals::StartAnimals() {
    FStarted = true;
    FSpawning = true;
}

void TBonusAnimals::StopSpawning() {
    FSpawning = false;
}

// The letters go into the string one by one, each drawn from those left.
void TBonusAnimals::ResetAnimals() {
    // Default records are all asFree, so this frees every slot.
    for (TAnimal& a : FAnimals) a = TAnimal{};
    FNext = 0;
    FStarted = false;
    FSpawning = false;
    FSpawnTimer = FSpecialTimer = 0;
    FClicks = FHittingClicks = FAnimalsHit = FMoneyTotal = 0;
    FKeysWon = FBroomsWon = FAerosolsWon = 0;
    FTick = 0;
    std::string left = Word;
    FLettersToFind.clear();
    // Each pass moves one randomly chosen remaining letter to the end of FLettersToFind, so every
    // letter of Word appears in it once, in shuffled order.
    while (!left.empty()) {
        const size_t i = size_t(Random(int(left.size())));
        FLettersToFind += left[i];
        left.erase(i, 1);
    }
}

void TBonusAnimals::ReadAnimalSize() {
    if (!VrtImgList) return;
    AnimalWidth = VrtImgList->PatternWidth(AnimalImage, AnimalWidth);
    AnimalHeight = VrtImgList->PatternHeight(AnimalImage, AnimalHeight);
}

int TBonusAnimals::LetterIndex(char Letter) {
    // Linear search that returns the first match; for example, 'N' gives 2.
    for (int i = 0; i < WordLength; ++i)
        if (Word[i] == Letter) return i;
    return -1;
}

int TBonusAnimals::ActiveCount() const {
    return int(std::count_if(FAnimals.begin(), FAnimals.end(),
                             [](const TAnimal& a) { return a.State == asActive; }));
}

int TBonusAnimals::ActiveSpecialCount() const {
    return int(std::count_if(FAnimals.begin(), FAnimals.end(),
                             [](const TAnimal& a) { return a.State == asActive && a.Special; }));
}

int TBonusAnimals::InUseCount() const {
    return int(
        std::count_if(FAnimals.begin(), FAnimals.end(), [](const TAnimal& a) { return a.State != asFree; }));
}

int TBonusAnimals::ToolsWon(TBonusKind Tool) const {
    switch (Tool) {
    case boMagicKey:
        return FKeysWon;
    case boBroom:
        return FBroomsWon;
    case boAerosol:
        return FAerosolsWon;
    default:
        return 0;
    }
}

int TBonusAnimals::Accuracy() const {
    if (FClicks <= 0) return 0;
    // For example, 7 hitting clicks out of 9 gives 77.8, rounded to 78.
    return std::min(100, int(std::lround(double(FHittingClicks) / double(FClicks) * 100.0)));
}

// ----- Spawning -----------------------------------------------------------------

void TBonusAnimals::Spawn() {
    // Both timers count one frame's milliseconds per call, so spawning follows frames rather than
    // wall time.
    FSpawnTimer += FrameMilliseconds;
    if (FSpawnTimer >= TriggerInterval) {
        FSpawnTimer = 0;
        // Probability 0.5 gives 1 in 2, and 0.3 gives lround(3.33) = 3. A probability of 0 or less
        // gives 0, which OneIn treats as never.
        const int oneIn = Probability > 0 ? int(std::lround(1.0 / Probability)) : 0;
        // The chance is drawn before the count is checked, so each trigger consumes a random draw
        // even when the field is full.
        if (OneIn(oneIn) && ActiveCount() < MaxActiveAnimals) AddPlainAnimal();
    }
    if (!SpecialKindEnabled) return;
    FSpecialTimer += FrameMilliseconds;
    if (FSpecialTimer < SpecialTriggerInterval) return;
    FSpecialTimer = 0;
    // The special timer has already been reset, so a field full of carriers waits a whole
    // SpecialTriggerInterval before the next try.
    if (ActiveSpecialCount() >= MaxActiveSpecialAnimals) return;
    for (char letter : FLettersToFind)
        if (!LetterCarried(letter)) {
            AddSpecialAnimal();
            return;
        }
}

int TBonusAnimals::TakeSlot() {
    const int slot = FNext;
    // FNext advances even past a busy slot, so the next spawn tries the following slot; no search
    // is made for a free one.
    FNext = (FNext + 1) % PoolSize;
    return FAnimals[size_t(slot)].State == asFree ? slot : -1;
}

bool TBonusAnimals::ActiveCarrier(TBonusKind Kind) const {
    return std::any_of(FAnimals.begin(), FAnimals.end(),
                       [Kind](const TAnimal& a) { return a.State == asActive && a.Bonus == Kind; });
}

bool TBonusAnimals::LetterCarried(char Letter) const {
    return std::any_of(FAnimals.begin(), FAnimals.end(), [Letter](const TAnimal& a) {
        return a.State == asActive && a.Special && a.Letter == Letter;
    });
}

// The chance is drawn first, so that every spawn draws the same numbers
// whatever the player holds.
bool TBonusAnimals::ToolAllowed(TBonusKind Tool, int Prob, int Won, int MaxWon) const {
    if (!OneIn(Prob) || Won >= MaxWon || ActiveCarrier(Tool)) return false;
    bool mayAdd = true;
    // The handler may veto by clearing mayAdd; without a handler, or if it leaves the flag alone,
    // the tool is allowed.
    if (OnMayAddToolQuestion) OnMayAddToolQuestion(Tool, mayAdd);
    return mayAdd;
}

double TBonusAnimals::SpeedFactor(const TAnimal& A) const {
    // For example, a carrier on island 1 moves at 0.63 * 3 = 1.89 times the base speed.
    return A.Special ? double(MoveSpeedRatio) * double(SpecialMoveSpeedRatio) : double(MoveSpeedRatio);
}

void TBonusAnimals::DrawAcceleration(TAnimal& A) const {
    const double f = SpeedFactor(A);
    // Each axis gets (-8..8) * 0.1 = -0.8..0.8 pixels per frame per frame, scaled by the speed
    // factor.
    A.AX = 0.1 * (Random(9) - Random(9)) * f;
    A.AY = 0.1 * (Random(9) - Random(9)) * f;
}

void TBonusAnimals::AddPlainAnimal() {
    const int slot = TakeSlot();
    if (slot < 0) return;
    TAnimal a;
    a.State = asActive;
    a.Alpha = 0;
    a.Bonus = boScore;
    if (OneIn(OneMoneyPerAnimalsProb)) a.Bonus = boMoney;
    const bool anyTool = MaxToolKind == toMagicKey || MaxToolKind == toBroom || MaxToolKind == toAerosol;
    // Each tool's ToolAllowed is called, drawing its chance, before the unlock test. The checks
    // run broom, aerosol, key, and a later pass overrides an earlier one, so a key wins when
    // several pass. Any tool also replaces a money bag.
    if (ToolAllowed(boBroom, OneBroomPerAnimalsProb, FBroomsWon, MaxAcqBrooms) && anyTool) a.Bonus = boBroom;
    if (ToolAllowed(boAerosol, OneAerosolPerAnimalsProb, FAerosolsWon, MaxAcqAerosols) &&
        MaxToolKind == toAerosol)
        a.Bonus = boAerosol;
    if (ToolAllowed(boMagicKey, OneMagicKeyPerAnimalsProb, FKeysWon, MaxAcqMagicKeys) &&
        (MaxToolKind == toMagicKey || MaxToolKind == toAerosol))
        a.Bonus = boMagicKey;
    // Only a bag carries an amount, so a tool that replaced a bag pays none.
    a.BonusAmount = a.Bonus == boMoney ? MoneyBonusPerAnimal : 0;
    const double f = SpeedFactor(a);
    // VX spans -1.4..1.4 and VY -1.05..1.05 pixels per frame before the speed factor.
    a.VX = 0.35 * (Random(5) - Random(5)) * f;
    a.VY = 0.35 * (Random(4) - Random(4)) * f;
    // Plain animals start with X in 200..680 and Y in 100..500.
    a.X = PlainLeft + PlainStepX * Random(21);
    a.Y = PlainTop + PlainStepY * Random(21);
    DrawAcceleration(a);
    a.PrevX = a.X;
    a.PrevY = a.Y;
    FAnimals[size_t(slot)] = a;
}

// A carrier takes the last letter still to be found that no other carrier holds.
void TBonusAnimals::AddSpecialAnimal() {
    char letter = 0;
    for (auto it = FLettersToFind.rbegin(); it != FLettersToFind.rend(); ++it)
        if (!LetterCarried(*it)) {
            letter = *it;
            break;
        }
    // A letter of 0 means every remaining letter already has a carrier, or none remain.
    if (letter == 0) return;
    const int slot = TakeSlot();
    if (slot < 0) return;
    TAnimal a;
    a.State = asActive;
    a.Special = true;
    a.Bonus = boLetter;
    a.Letter = letter;
    const double f = SpeedFactor(a);
    a.VX = 0.35 * (Random(5) - Random(5)) * f;
    a.VY = 0.35 * (Random(4) - Random(4)) * f;
    // Carriers start nearer the middle, with X in 330..530 and Y in 150..330.
    a.X = CarrierLeft + CarrierStepX * Random(11);
    a.Y = CarrierTop + CarrierStepY * Random(10);
    DrawAcceleration(a);
    a.PrevX = a.X;
    a.PrevY = a.Y;
    FAnimals[size_t(slot)] = a;
    if (AnimalKind == anLadybugs) PlaySound("Ladybug");
}

void TBonusAnimals::PlaceAnimal(int Slot, const TAnimal& A) {
    // An out-of-range slot is ignored.
    if (Slot < 0 || Slot >= PoolSize) return;
    TAnimal& a = FAnimals[size_t(Slot)];
    a = A;
    a.State = asActive;
    a.PrevX = a.X;
    a.PrevY = a.Y;
}

// ----- Moving and hitting ----------------------------------------------------------

// The acceleration turns against the motion whenever the speed is beyond
// the limit, so that an animal slows down again rather than shaking about
// at its top speed.
void TBonusAnimals::Move(TAnimal& A) {
    A.PrevX = A.X;
    A.PrevY = A.Y;
    // The position moves by the old velocity before the velocity takes the acceleration, and the
    // acceleration is redrawn with a chance of 1 in 6 per frame.
    A.X += A.VX;
    A.Y += A.VY;
    A.VX += A.AX;
    A.VY += A.AY;
    if (Random(6) == 0) DrawAcceleration(A);
    const double limit = A.Special ? SpecialMoveStepSpeedLimit : MoveStepSpeedLimit;
    // For example, VX 7.3 against a limit of 7 with AX 0.4 makes AX -0.4.
    if (std::fabs(A.VX) > limit) A.AX = A.VX > 0 ? -std::fabs(A.AX) : std::fabs(A.AX);
    if (std::fabs(A.VY) > limit) A.AY = A.VY > 0 ? -std::fabs(A.AY) : std::fabs(A.AY);
    // Leaving the field frees the slot at once, without a draw; UpdateAndDraw checks State after
    // Move.
    if (A.X < FieldLeft || A.X > FieldRight || A.Y < FieldTop || A.Y > FieldBottom) {
        A.State = asFree;
        return;
    }
    A.Alpha = std::min(255, A.Alpha + AlphaRise);
    if (CanChangeDir) {
        A.FacingTimer += FrameMilliseconds;
        const bool right = A.VX > 0;
        // The animal turns only when it heads the other way and at least DirChangeMinInterval ms
        // have passed since its last turn; VX 0 keeps its facing.
        if (A.VX != 0 && right != A.FacingRight && A.FacingTimer >= DirChangeMinInterval) {
            A.FacingRight = right;
            A.FacingTimer = 0;
        }
    }
    const bool moved = std::lround(A.X) != std::lround(A.PrevX) || std::lround(A.Y) != std::lround(A.PrevY);
    // Positions are compared after rounding, so with CanPauseAnimation an animal that stays on the
    // same pixel keeps its walking frame.
    if (CanPauseAnimation && !moved) return;
    if (UseSpecialLongSeqStr) {
        // The index cycles 1..MaxLongSeqStrIdx; with 30, index 30 wraps to 1.
        A.LongSeqIdx = A.LongSeqIdx >= MaxLongSeqStrIdx ? 1 : A.LongSeqIdx + 1;
    } else if (!AnimSeqStr.empty()) {
        A.WalkFrame = A.WalkFrame >= int(AnimSeqStr.size()) ? 1 : A.WalkFrame + 1;
    }
}

TRect TBonusAnimals::HitBox(const TAnimal& A) const {
    TRect r;
    r.Left = int(std::lround(A.X));
    r.Top = int(std::lround(A.Y));
    r.Right = r.Left + AnimalWidth;
    const bool bagOrTool =
        A.Bonus == boMoney || A.Bonus == boMagicKey || A.Bonus == boBroom || A.Bonus == boAerosol;
    // The box grows down over a hanging bag or tool so that a click on it counts; a letter
    // carrier's box does not grow.
    r.Bottom = r.Top + AnimalHeight + (bagOrTool ? BonusIconAddHeight : 0);
    return r;
}

void TBonusAnimals::Click(int X, int Y, TMouseButton Button) {
    // Only left clicks while spawning are counted. A miss still adds to FClicks and so lowers
    // Accuracy.
    if (!FSpawning || Button != mbLeft) return;
    ++FClicks;
    bool any = false;
    // There is no break, so one click hits every overlapping animal but counts as a single hitting
    // click.
    for (TAnimal& a : FAnimals) {
        if (a.State != asActive) continue;
        const TRect box = HitBox(a);
        // The edges belong to the box.
        if (X < box.Left || X > box.Right || Y < box.Top || Y > box.Bottom) continue;
        Hit(a);
        any = true;
    }
    if (any) ++FHittingClicks;
}

void TBonusAnimals::Hit(TAnimal& A) {
    ++FAnimalsHit;
    A.State = asHit;
    A.HitPoint = TPoint{int(std::lround(A.X)), int(std::lround(A.Y))};
    A.HitFrame = 1;
    const int sound = Random(7);
    // Random(7) gives 0..6: 0 to 2 plays AnimalHit3 (3 in 7), 3 to 5 plays AnimalHit2, and 6 plays
    // AnimalHit1.
    PlaySound(sound <= 2 ? "AnimalHit3" : sound <= 5 ? "AnimalHit2" : "AnimalHit1");
    FMoneyTotal = AddMoney(FMoneyTotal, MoneyPerAnimal);
    switch (A.Bonus) {
    case boMoney:
        FMoneyTotal = AddMoney(FMoneyTotal, A.BonusAmount);
        break;
    case boMagicKey:
        ++FKeysWon;
        break;
    case boBroom:
        ++FBroomsWon;
        break;
    case boAerosol:
        ++FAerosolsWon;
        break;
    case boLetter:
        // Removes the first occurrence; a letter no longer in the string changes nothing.
        if (const size_t at = FLettersToFind.find(A.Letter); at != std::string::npos)
            FLettersToFind.erase(at, 1);
        break;
    default:
        break;
    }
    if (OnHit) OnHit(A.HitPoint, A.Bonus, A.BonusAmount, A.Bonus == boLetter ? A.Letter : char(0));
}

// ----- The bot's question -------------------------------------------------------------

bool TBonusAnimals::BestClickPoint(int& X, int& Y, const TRect& Area) const {
    if (!FSpawning) return false;
    // An empty or inverted Area means the whole screen.
    const bool anywhere = Area.Right <= Area.Left || Area.Bottom <= Area.Top;
    int best = -1;
    for (const TAnimal& a : FAnimals) {
        if (a.State != asActive) continue;
        // The middle of the animal's own picture: a click there hits it even
        // when the box grows down for a carried bag.
        const TRect box = HitBox(a);
        const int cx = box.Left + AnimalWidth / 2, cy = box.Top + AnimalHeight / 2;
        // Points off the 800 by 600 screen are skipped, even inside Area.
        if (cx < 0 || cx >= 800 || cy < 0 || cy >= 600) continue;
        if (!anywhere && (cx < Area.Left || cx >= Area.Right || cy < Area.Top || cy >= Area.Bottom)) continue;
        // The worth is 1000 for a letter, 100 for a plain animal and 500 for a bag or tool, plus
        // the worth of every other active animal whose box holds the point. For example, a plain
        // animal over a letter carrier scores 1100 and beats a lone bag at 500.
        int worth = a.Bonus == boLetter ? 1000 : a.Bonus == boScore ? 100 : 500;
        for (const TAnimal& other : FAnimals) {
            if (&other == &a || other.State != asActive) continue;
            const TRect o = HitBox(other);
            if (cx >= o.Left && cx <= o.Right && cy >= o.Top && cy <= o.Bottom)
                worth += other.Bonus == boLetter ? 1000 : other.Bonus == boScore ? 100 : 500;
        }
        // The strict comparison keeps the first animal found among equal worths.
        if (worth > best) {
            best = worth;
            X = cx;
            Y = cy;
        }
    }
    // best stays -1 only when no animal qualified.
    return best >= 0;
}

// ----- Each frame -------------------------------------------------------------------

void TBonusAnimals::UpdateAndDraw() {
    // Nothing moves or draws until StartAnimals; FTick drives the swing of carried things.
    if (!FStarted) return;
    ++FTick;
    if (FSpawning) Spawn();
    const std::string& hitSeq = HitAnimSeqStr;
    for (TAnimal& a : FAnimals) {
        switch (a.State) {
        case asActive:
            Move(a);
            // Move may have freed the animal, so only one still active is drawn.
            if (a.State == asActive) Draw(a);
            break;
        case asHit:
            Draw(a);
            // With "ABCDEFGHIJ", HitFrame 1..10 is drawn over 10 frames, and then the fall starts
            // with the roll angle at 0.
            if (a.HitFrame >= int(hitSeq.size())) {
                a.RollAngle = 0;
                a.State = asFalling;
            } else {
                ++a.HitFrame;
            }
            break;
        case asFalling:
            // With FallingMoveStep 13 the animal drops 13 px per frame until it reaches
            // DisappearVertPosY, where its slot is freed without a draw.
            a.Y += FallingMoveStep;
            if (a.Y >= DisappearVertPosY) {
                a.State = asFree;
                break;
            }
            a.RollAngle += RollStep;
            if (a.RollAngle >= 360) a.RollAngle -= 360;
            Draw(a);
            // The dust callback fires only within DustEffectAfterHitRange px below the hit point;
            // 130 at 13 px per frame covers about 10 frames.
            if (OnFallingPosUpdate && a.Y - a.HitPoint.Y <= DustEffectAfterHitRange)
                OnFallingPosUpdate(TPoint{int(std::lround(a.X)), int(std::lround(a.Y))});
            break;
        default:
            break;
        }
    }
}
