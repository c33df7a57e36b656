// The animals of the bonus stage: what a hit brings by what the animal
// carries, how clicks count for the accuracy, how the carriers of tools and
// letters are offered, and how a hit animal falls away.

#include "actors/BonusAnimals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/AudioRoutines.h"
#include "engine/RecordingImageList.h"

namespace {

struct THitRecord {
    TPoint Pos;
    TBonusKind Kind;
    int Amount;
    char Letter;
};

// A ladybug stage of island 1 with a 50 x 50 ladybug and every tool open.
struct TStage {
    TRecordingImageList Images;
    TBonusAnimals Animals;
    std::vector<THitRecord> Hits;

    TStage() {
        RandomSeed(7);
        Animals.VrtImgList = &Images;
        Animals.UseLadybugs(toAerosol);
        Animals.ApplyIsland(1);
        Animals.AnimalWidth = 50;
        Animals.AnimalHeight = 50;
        Animals.OnHit = [this](TPoint pos, TBonusKind kind, int amount, char letter) {
            Hits.push_back({pos, kind, amount, letter});
        };
        Animals.ResetAnimals();
        Animals.StartAnimals();
    }

    // A still animal at (X, Y) carrying Kind.
    void Place(int Slot, double X, double Y, TBonusKind Kind, char Letter = 0) {
        TBonusAnimals::TAnimal a;
        a.X = X;
        a.Y = Y;
        a.Bonus = Kind;
        a.BonusAmount = Kind == boMoney ? Animals.MoneyBonusPerAnimal : 0;
        a.Special = Kind == boLetter;
        a.Letter = Letter;
        a.Alpha = 255;
        Animals.PlaceAnimal(Slot, a);
    }
};

} // namespace

TEST(BonusAnimals, EachHitPaysByWhatTheLadybugCarried) {
    struct Case {
        TBonusKind Kind;
        char Letter;
        int Money; // the stage's money after the hit (island 1: 4 a ladybug, 35 a bag)
        int Keys, Brooms, Aerosols;
        const char* LettersLeftWithout; // the letter that goes, if any
    };
    const Case cases[] = {
        {boScore, 0, 4, 0, 0, 0, ""},     {boMoney, 0, 39, 0, 0, 0, ""},  {boMagicKey, 0, 4, 1, 0, 0, ""},
        {boBroom, 0, 4, 0, 1, 0, ""},     {boAerosol, 0, 4, 0, 0, 1, ""}, {boLetter, 'N', 4, 0, 0, 0, "N"},
        {boLetter, 'S', 4, 0, 0, 0, "S"},
    };
    for (const Case& c : cases) {
        TStage s;
        const std::string before = s.Animals.LettersToFind();
        s.Place(3, 300.4, 200.6, c.Kind, c.Letter);
        s.Animals.Click(320, 220, mbLeft);
        ASSERT_EQ(s.Hits.size(), 1u) << c.Kind;
        EXPECT_EQ(s.Hits[0].Kind, c.Kind);
        EXPECT_EQ(s.Hits[0].Pos, (TPoint{300, 201})); // the rounded position
        EXPECT_EQ(s.Hits[0].Amount, c.Kind == boMoney ? 35 : 0);
        EXPECT_EQ(s.Hits[0].Letter, c.Letter);
        EXPECT_EQ(s.Animals.MoneyTotal(), c.Money) << c.Kind;
        EXPECT_EQ(s.Animals.ToolsWon(boMagicKey), c.Keys);
        EXPECT_EQ(s.Animals.ToolsWon(boBroom), c.Brooms);
        EXPECT_EQ(s.Animals.ToolsWon(boAerosol), c.Aerosols);
        std::string expected = before;
        if (*c.LettersLeftWithout) expected.erase(expected.find(c.Letter), 1);
        EXPECT_EQ(s.Animals.LettersToFind(), expected);
        EXPECT_EQ(s.Animals.Animal(3).State, TBonusAnimals::asHit);
        EXPECT_EQ(s.Animals.AnimalsHit(), 1);
    }
}

TEST(BonusAnimals, TheHitBoxIsThePictureAndGrowsDownForABagOrATool) {
    struct Case {
        TBonusKind Kind;
        int X, Y;
        bool Hit;
    };
    const Case cases[] = {
        {boScore, 300, 200, true},    {boScore, 350, 250, true},    {boScore, 351, 250, false},
        {boScore, 299, 220, false},   {boScore, 320, 251, false},   {boMoney, 320, 280, true},
        {boMoney, 320, 281, false},   {boBroom, 320, 280, true},    {boLetter, 320, 251, false},
        {boAerosol, 300, 199, false}, {boMagicKey, 350, 280, true},
    };
    for (const Case& c : cases) {
        TStage s;
        s.Place(0, 300, 200, c.Kind, c.Kind == boLetter ? 'B' : 0);
        s.Animals.Click(c.X, c.Y, mbLeft);
        EXPECT_EQ(s.Hits.size(), c.Hit ? 1u : 0u) << c.Kind << " at " << c.X << "," << c.Y;
    }
}

TEST(BonusAnimals, ClicksCountForTheAccuracyEvenWhenTheyMiss) {
    TStage s;
    EXPECT_EQ(s.Animals.Accuracy(), 0); // no clicks yet
    s.Place(0, 300, 200, boScore);
    s.Place(1, 320, 210, boScore); // overlaps the first
    s.Place(2, 600, 400, boScore);
    s.Animals.Click(330, 230, mbLeft); // both overlapping ladybugs
    EXPECT_EQ(s.Animals.Clicks(), 1);
    EXPECT_EQ(s.Animals.HittingClicks(), 1);
    EXPECT_EQ(s.Animals.AnimalsHit(), 2);
    EXPECT_EQ(s.Animals.MoneyTotal(), 8);
    s.Animals.Click(100, 100, mbLeft);  // nothing there
    s.Animals.Click(620, 420, mbRight); // not the left button: not even a click
    EXPECT_EQ(s.Animals.Clicks(), 2);
    EXPECT_EQ(s.Animals.Accuracy(), 50);
    s.Animals.Click(620, 420, mbLeft);
    EXPECT_EQ(s.Animals.Accuracy(), 67); // 2 of 3, rounded
    // A hit ladybug is no longer there to be hit.
    s.Animals.Click(330, 230, mbLeft);
    EXPECT_EQ(s.Animals.AnimalsHit(), 3);
    EXPECT_EQ(s.Animals.Accuracy(), 50);
    // Once spawning stops, clicks are not counted at all.
    s.Animals.StopSpawning();
    s.Animals.Click(330, 230, mbLeft);
    EXPECT_EQ(s.Animals.Clicks(), 4);
}

TEST(BonusAnimals, AHitLadybugPlaysItsHitThenFallsRollingAndIsGone) {
    TStage s;
    std::vector<TPoint> falling;
    s.Animals.OnFallingPosUpdate = [&](TPoint p) { falling.push_back(p); };
    s.Animals.TriggerInterval = s.Animals.SpecialTriggerInterval = 1000000;
    s.Place(0, 300, 200, boScore);
    s.Animals.Click(310, 210, mbLeft);
    s.Animals.StopSpawning();
    std::vector<int> hitFrames;
    for (int i = 0; i < 10; ++i) {
        s.Images.Clear();
        s.Animals.UpdateAndDraw();
        for (const TDrawCall& d : s.Images.Calls)
            if (d.Name == "LadyBugHit") hitFrames.push_back(d.PatternIndex);
    }
    EXPECT_EQ(hitFrames, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(s.Animals.Animal(0).State, TBonusAnimals::asFalling);
    // Falling: 13 px a frame, turning 12 degrees, drawn as the last hit frame.
    s.Images.Clear();
    s.Animals.UpdateAndDraw();
    ASSERT_EQ(s.Images.Calls.size(), 1u);
    EXPECT_EQ(s.Images.Calls[0].PatternIndex, 9);
    EXPECT_FLOAT_EQ(s.Images.Calls[0].Angle, 12);
    EXPECT_FLOAT_EQ(s.Images.Calls[0].X, 315);
    EXPECT_FLOAT_EQ(s.Images.Calls[0].Y, 213);
    int frames = 1;
    while (s.Animals.Animal(0).State != TBonusAnimals::asFree && frames < 100) {
        s.Animals.UpdateAndDraw();
        ++frames;
    }
    // From 200 down to 600 in steps of 13: gone at 603, the 31st step.
    EXPECT_EQ(frames, 31);
    // The dust follows only the first 130 px of the fall.
    ASSERT_FALSE(falling.empty());
    EXPECT_EQ(falling.front().Y, 213);
    EXPECT_EQ(falling.back().Y, 330);
}

TEST(BonusAnimals, APlayerHoldingNineAerosolsNeverSeesAnAerosolCarrier) {
    TStage s;
    s.Animals.OnMayAddToolQuestion = [](TBonusKind tool, bool& may) { may = tool != boAerosol; };
    int aerosols = 0, brooms = 0, keys = 0;
    for (int frame = 0; frame < 40000; ++frame) {
        s.Animals.UpdateAndDraw();
        for (int i = 0; i < TBonusAnimals::PoolSize; ++i) {
            const TBonusAnimals::TAnimal& a = s.Animals.Animal(i);
            if (a.State != TBonusAnimals::asActive) continue;
            aerosols += a.Bonus == boAerosol;
            brooms += a.Bonus == boBroom;
            keys += a.Bonus == boMagicKey;
        }
    }
    EXPECT_EQ(aerosols, 0);
    EXPECT_GT(brooms, 0);
    EXPECT_GT(keys, 0);
}

// Ladybugs are clicked as they come: the stage's limits hold, and never do
// two ladybugs carry the same tool at once.
TEST(BonusAnimals, OneCarrierOfEachToolAtATimeAndNoMoreThanTheStageGives) {
    struct Case {
        TToolKind Unlocked;
        int Keys, Brooms, Aerosols; // most that can be won
    };
    const Case cases[] = {
        {toNone, 0, 0, 0},
        {toBroom, 0, 1, 0},
        {toMagicKey, 2, 1, 0},
        {toAerosol, 2, 1, 1},
    };
    for (const Case& c : cases) {
        TStage s;
        s.Animals.UseLadybugs(c.Unlocked);
        s.Animals.OneMagicKeyPerAnimalsProb = s.Animals.OneBroomPerAnimalsProb =
            s.Animals.OneAerosolPerAnimalsProb = 3;
        int most[6] = {};
        for (int frame = 0; frame < 20000; ++frame) {
            s.Animals.UpdateAndDraw();
            int carrying[6] = {};
            for (int i = 0; i < TBonusAnimals::PoolSize; ++i) {
                const TBonusAnimals::TAnimal& a = s.Animals.Animal(i);
                if (a.State == TBonusAnimals::asActive) ++carrying[a.Bonus];
            }
            for (int k = 0; k < 6; ++k) most[k] = std::max(most[k], carrying[k]);
            if (frame % 5 == 0) {
                int x, y;
                if (s.Animals.BestClickPoint(x, y)) s.Animals.Click(x, y, mbLeft);
            }
        }
        EXPECT_LE(most[boMagicKey], 1) << c.Unlocked;
        EXPECT_LE(most[boBroom], 1) << c.Unlocked;
        EXPECT_LE(most[boAerosol], 1) << c.Unlocked;
        EXPECT_EQ(s.Animals.ToolsWon(boMagicKey), c.Keys) << c.Unlocked;
        EXPECT_EQ(s.Animals.ToolsWon(boBroom), c.Brooms) << c.Unlocked;
        EXPECT_EQ(s.Animals.ToolsWon(boAerosol), c.Aerosols) << c.Unlocked;
    }
}

TEST(BonusAnimals, TheLettersComeInARandomOrderAndEachOnOneCarrierAtATime) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        RandomSeed(seed);
        TBonusAnimals animals;
        animals.ResetAnimals();
        std::string sorted = animals.LettersToFind();
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, "BNOSU");
    }
    TStage s;
    s.Animals.SpecialTriggerInterval = 30; // a carrier every frame it may
    s.Animals.MaxActiveSpecialAnimals = 5;
    for (int frame = 0; frame < 3; ++frame) s.Animals.UpdateAndDraw();
    std::string carried;
    for (int i = 0; i < TBonusAnimals::PoolSize; ++i)
        if (s.Animals.Animal(i).State == TBonusAnimals::asActive && s.Animals.Animal(i).Special)
            carried += s.Animals.Animal(i).Letter;
    // The last letters of the string come first, none twice.
    const std::string& order = s.Animals.LettersToFind();
    EXPECT_EQ(carried, std::string(order.rbegin(), order.rbegin() + 3));
}

TEST(BonusAnimals, OnceTheWordIsFoundNoCarrierComesAndALostCarrierKeepsItsLetter) {
    TStage s;
    s.Animals.TriggerInterval = 1000000; // only carriers
    s.Animals.SpecialTriggerInterval = 30;
    s.Animals.MaxActiveSpecialAnimals = 1;
    // A carrier walks off the field: its letter is still to be found and
    // comes again on the next carrier.
    s.Animals.UpdateAndDraw();
    int slot = -1;
    for (int i = 0; i < TBonusAnimals::PoolSize; ++i)
        if (s.Animals.Animal(i).State == TBonusAnimals::asActive) slot = i;
    ASSERT_GE(slot, 0);
    const char first = s.Animals.Animal(slot).Letter;
    TBonusAnimals::TAnimal away = s.Animals.Animal(slot);
    away.X = 870;
    away.VX = 20;
    s.Animals.PlaceAnimal(slot, away);
    s.Animals.UpdateAndDraw(); // leaves the field
    EXPECT_EQ(s.Animals.Animal(slot).State, TBonusAnimals::asFree);
    EXPECT_NE(s.Animals.LettersToFind().find(first), std::string::npos);
    s.Animals.UpdateAndDraw();
    bool again = false;
    for (int i = 0; i < TBonusAnimals::PoolSize; ++i)
        again = again ||
                (s.Animals.Animal(i).State == TBonusAnimals::asActive && s.Animals.Animal(i).Letter == first);
    EXPECT_TRUE(again);
    // Every carrier hit as it comes: the word is found, and no more carriers come.
    std::string found;
    for (int frame = 0; frame < 200 && !s.Animals.LettersToFind().empty(); ++frame) {
        for (int i = 0; i < TBonusAnimals::PoolSize; ++i) {
            const TBonusAnimals::TAnimal& a = s.Animals.Animal(i);
            if (a.State == TBonusAnimals::asActive) {
                const TRect box = s.Animals.HitBox(a);
                s.Animals.Click(box.Left + 1, box.Top + 1, mbLeft);
            }
        }
        s.Animals.UpdateAndDraw();
    }
    for (const THitRecord& h : s.Hits) found += h.Letter;
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, "BNOSU");
    for (int frame = 0; frame < 100; ++frame) s.Animals.UpdateAndDraw();
    EXPECT_EQ(s.Animals.ActiveSpecialCount(), 0);
}

TEST(BonusAnimals, LadybugsWanderInsideTheFieldAndFadeIn) {
    TStage s;
    int most = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        s.Animals.UpdateAndDraw();
        most = std::max(most, s.Animals.ActiveCount());
        for (int i = 0; i < TBonusAnimals::PoolSize; ++i) {
            const TBonusAnimals::TAnimal& a = s.Animals.Animal(i);
            if (a.State != TBonusAnimals::asActive) continue;
            EXPECT_GE(a.X, TBonusAnimals::FieldLeft);
            EXPECT_LE(a.X, TBonusAnimals::FieldRight);
            EXPECT_GE(a.Y, TBonusAnimals::FieldTop);
            EXPECT_LE(a.Y, TBonusAnimals::FieldBottom);
            const double limit = (a.Special ? 11.0 : 7.0) + 2.0;
            ASSERT_LE(std::abs(a.VX), limit);
            ASSERT_LE(std::abs(a.VY), limit);
        }
    }
    EXPECT_GT(most, 3);
    EXPECT_LE(most, 8 + 2); // eight plain ladybugs and two carriers at most
}

TEST(BonusAnimals, TheBestPointIsOnALetterCarrierThenOnABagThenAnywhere) {
    TStage s;
    int x = 0, y = 0;
    EXPECT_FALSE(s.Animals.BestClickPoint(x, y));
    s.Place(0, 300, 200, boScore);
    ASSERT_TRUE(s.Animals.BestClickPoint(x, y));
    EXPECT_EQ(x, 325);
    EXPECT_EQ(y, 225);
    s.Place(1, 500, 300, boMoney);
    ASSERT_TRUE(s.Animals.BestClickPoint(x, y));
    EXPECT_EQ(x, 525);
    s.Place(2, 100, 400, boLetter, 'O');
    ASSERT_TRUE(s.Animals.BestClickPoint(x, y));
    EXPECT_EQ(x, 125);
    // Outside the area that may be clicked it does not count.
    ASSERT_TRUE(s.Animals.BestClickPoint(x, y, TRect{140, 0, 800, 600}));
    EXPECT_EQ(x, 525);
    s.Animals.Click(x, y, mbLeft);
    ASSERT_EQ(s.Hits.size(), 1u);
    EXPECT_EQ(s.Hits[0].Kind, boMoney);
    s.Animals.StopSpawning();
    EXPECT_FALSE(s.Animals.BestClickPoint(x, y));
}

TEST(BonusAnimals, CarriedThingsHangBelowTheLadybugAndTheLetterGlows) {
    TStage s;
    s.Animals.TriggerInterval = s.Animals.SpecialTriggerInterval = 1000000;
    s.Place(0, 300, 200, boMoney);
    s.Place(1, 400, 300, boLetter, 'U');
    s.Animals.UpdateAndDraw();
    std::vector<std::string> names;
    for (const TDrawCall& d : s.Images.Calls) names.push_back(d.Name);
    // The bag: its thread, then the bag; the letter: its glow, then the letter.
    EXPECT_EQ(names, (std::vector<std::string>{"BonusAnimalBonus", "BonusAnimalBonus", "LadyBug",
                                               "BonusLetterShine", "BonusLetters", "SpecialLadyBug"}));
    const TDrawCall& thread = s.Images.Calls[0];
    EXPECT_EQ(thread.Kind, dkDrawPart);
    EXPECT_NEAR(thread.X, s.Animals.Animal(0).X + 25 - 1, 1e-3); // tied under the middle of the rear
    EXPECT_NEAR(thread.Y, s.Animals.Animal(0).Y + 50 - 6, 1e-3);
    const TDrawCall& bag = s.Images.Calls[1];
    EXPECT_EQ(bag.PatternIndex, 0);
    EXPECT_NEAR(bag.X, s.Animals.Animal(0).X + 10, 1e-3);
    EXPECT_NEAR(bag.Y, s.Animals.Animal(0).Y + 51, 1e-3);
    const TDrawCall& letter = s.Images.Calls[4];
    EXPECT_EQ(letter.PatternIndex, 5 + 3); // U, lit
    EXPECT_NEAR(letter.X, s.Animals.Animal(1).X + 12, 1e-3);
    EXPECT_NEAR(s.Images.Calls[3].X, s.Animals.Animal(1).X + 12 - 13, 1e-3);
    EXPECT_EQ(s.Images.Calls[3].Alpha(), 165);
}
