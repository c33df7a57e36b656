#pragma once
// TBonusAnimals: the animals of the bonus stage. They appear at random over
// the empty field, wander about with a jittery acceleration and wait to be
// clicked; a hit one plays its hit animation and falls off the screen
// rolling. Every hit pays score and money; some animals carry a money bag or
// a tool, and the special ones carry the letters of the word BONUS, each
// letter on one carrier at a time until it is found.
//
// The stage sets the animal (ladybugs) and the island's money and speed
// before it starts; the defaults are those of the spider stage. The animals
// keep a fixed pool of 30 records taken round-robin, and the stage's tally:
// clicks, hitting clicks, animals hit, the money they brought, the tools won
// and the letters still to be found.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/GameTypes.h"
#include "engine/General.h"

class TVortanImageList;

enum TBonusAnimalKind : uint8_t { anSpiders, anLadybugs };

class TBonusAnimals {
public:
    static constexpr int PoolSize = 30;
    // The word, in the order of the letters' pictures.
    static constexpr const char* Word = "BONUS";
    static constexpr int WordLength = 5;
    // Where a plain animal may appear, and where any animal is gone.
    static constexpr int FieldLeft = 40, FieldRight = 880, FieldTop = -80, FieldBottom = 680;

    enum TAnimalState : uint8_t { asFree, asActive, asHit, asFalling };

    struct TAnimal {
        double X = 0, Y = 0;   // top-left of the animal's picture
        double VX = 0, VY = 0; // pixels per frame
        double AX = 0, AY = 0; // pixels per frame, per frame
        double PrevX = 0, PrevY = 0;
        TAnimalState State = asFree;
        bool Special = false; // a letter carrier
        bool FacingRight = false;
        int FacingTimer = 0; // ms since the last turn
        int WalkFrame = 1;   // position in AnimSeqStr, 1-based
        int Alpha = 0;
        int LongSeqIdx = 1; // 1..MaxLongSeqStrIdx
        TBonusKind Bonus = boScore;
        int BonusAmount = 0;
        char Letter = 0;
        double RollAngle = 0;
        int HitFrame = 1; // position in HitAnimSeqStr, 1-based
        TPoint HitPoint;
    };

    // Published (the spider stage's defaults; the ladybug stage sets its own).
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    TBonusAnimalKind AnimalKind = anSpiders;
    std::string AnimalImage = "SpiderWalking";
    std::string AnimalHitImage;
    std::string SpecialAnimalImage, SpecialAnimalHitImage;
    std::string BonusImage = "BonusAnimalBonus";
    std::string AnimSeqStr = "1122334455";
    std::string HitAnimSeqStr = "ABCDEF";
    bool UseSpecialLongSeqStr = false;
    int MaxLongSeqStrIdx = 0;
    bool CanPauseAnimation = true;
    bool CanChangeDir = false;
    int DirChangeMinInterval = 500;
    int RightDirFrameIdxAdd = 3;
    TToolKind MaxToolKind = toAerosol;
    int MoneyPerAnimal = 2;
    int MoneyBonusPerAnimal = 25;
    int BONUSLettersMoney = 250;
    int AnimalWidth = 50, AnimalHeight = 30;
    int BonusIconAddHeight = 30;
    int BonusShineAdjustX = -13, BonusShineAdjustY = -4;
    int FallingMoveStep = 13;
    int AnimalRollAdjX = 15, AnimalRollAdjY = 0;
    int OneMoneyPerAnimalsProb = 10;
    int OneMagicKeyPerAnimalsProb = 35;
    int OneBroomPerAnimalsProb = 40;
    int OneAerosolPerAnimalsProb = 40;
    int MaxAcqMagicKeys = 2, MaxAcqBrooms = 2, MaxAcqAerosols = 1;
    int MaxActiveAnimals = 20;
    bool SpecialKindEnabled = false;
    int MaxActiveSpecialAnimals = 2;
    int TriggerInterval = 250;
    int SpecialTriggerInterval = 3000;
    double Probability = 0.5;
    float MoveStepSpeedLimit = 7.0f, SpecialMoveStepSpeedLimit = 11.0f;
    float MoveSpeedRatio = 1.0f;
    float SpecialMoveSpeedRatio = 3.0f;
    int DisappearVertPosY = 600;
    int DustEffectAfterHitRange = 130;

    // A hit: where (the animal's top-left), what it carried, the bag's money
    // and the letter (0 unless a letter carrier).
    std::function<void(TPoint HitPos, TBonusKind BonusKind, int BonusAmount, char BonusLetter)> OnHit;
    // Each frame of a fall, while the animal is near where it was hit.
    std::function<void(TPoint APos)> OnFallingPosUpdate;
    // May a new animal carry this tool (the player may hold no more)?
    std::function<void(TBonusKind ToolKind, bool& MayAdd)> OnMayAddToolQuestion;

    // The ladybug stage: its pictures, animation and chances. The tools the
    // ladybugs may carry are the player's unlocked ones.
    void UseLadybugs(TToolKind UnlockedTools);
    // The island's money per ladybug, per bag, for the word and its speed
    // (islands 1..5; any other island takes the nearest).
    void ApplyIsland(int Island);

    // Drawing and spawning on.
    void StartAnimals();
    // No new animals and clicks ignored; those on the field go on moving.
    void StopSpawning();
    // Every slot free, the tally 0, a new order of the letters; nothing drawn
    // until StartAnimals.
    void ResetAnimals();
    void UpdateAndDraw();
    // A left click hits every active animal under it.
    void Click(int X, int Y, TMouseButton Button);
    // Hitting clicks in per cent of all clicks, 0 without clicks.
    int Accuracy() const;
    // The hit box takes the size of the animal's picture.
    void ReadAnimalSize();

    bool Started() const { return FStarted; }
    bool Spawning() const { return FSpawning; }
    const TAnimal& Animal(int i) const { return FAnimals[size_t(i)]; }
    int ActiveCount() const;
    int ActiveSpecialCount() const;
    // Slots in use: active, hit or falling.
    int InUseCount() const;
    const std::string& LettersToFind() const { return FLettersToFind; }
    int Clicks() const { return FClicks; }
    int HittingClicks() const { return FHittingClicks; }
    int AnimalsHit() const { return FAnimalsHit; }
    // The money of every hit animal and every bag this stage.
    int MoneyTotal() const { return FMoneyTotal; }
    // Tools won this stage (boMagicKey, boBroom or boAerosol).
    int ToolsWon(TBonusKind Tool) const;
    // The hit box of an animal (on its rounded position).
    TRect HitBox(const TAnimal& A) const;

    // Where a player does best to click now: on a letter carrier first, then
    // on a bag or a tool, then on any animal, preferring a point where
    // animals overlap; only points inside Area count (the screen when it is
    // empty). False when no active animal has such a point or the stage is
    // not taking clicks.
    bool BestClickPoint(int& X, int& Y, const TRect& Area = TRect{}) const;

    // The index of a letter in the word (B 0 .. S 4), -1 for any other.
    static int LetterIndex(char Letter);

    // A prepared animal at a place (tests and what the stage needs to show
    // one exactly where it wants): the slot's record as given, made active.
    void PlaceAnimal(int Slot, const TAnimal& A);

private:
    void Spawn();
    void AddPlainAnimal();
    void AddSpecialAnimal();
    // The slot of the next animal, or -1 when it is in use.
    int TakeSlot();
    bool ToolAllowed(TBonusKind Tool, int Prob, int Won, int MaxWon) const;
    bool ActiveCarrier(TBonusKind Kind) const;
    bool LetterCarried(char Letter) const;
    void DrawAcceleration(TAnimal& A) const;
    void Move(TAnimal& A);
    void Hit(TAnimal& A);
    void Draw(const TAnimal& A) const;
    void DrawCarried(const TAnimal& A) const;
    int WalkingPattern(const TAnimal& A) const;
    int LastHitPattern() const;
    double SpeedFactor(const TAnimal& A) const;

    std::array<TAnimal, PoolSize> FAnimals{};
    int FNext = 0;
    bool FStarted = false;
    bool FSpawning = false;
    int FSpawnTimer = 0, FSpecialTimer = 0;
    int FClicks = 0, FHittingClicks = 0, FAnimalsHit = 0, FMoneyTotal = 0;
    int FKeysWon = 0, FBroomsWon = 0, FAerosolsWon = 0;
    std::string FLettersToFind;
    int FTick = 0; // frames drawn; the carried items swing with it
};
