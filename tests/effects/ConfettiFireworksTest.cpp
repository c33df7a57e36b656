// The knock-out's confetti: a burst flies up towards the middle of the
// screen with its sound, flutters down and is gone in a few seconds; bursts
// share one fixed pool.
#include "effects/ConfettiFireworks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioRoutines.h"
#include "engine/General.h"
#include "engine/RecordingImageList.h"

TEST(ConfettiFireworks, BurstsFlyInwardsAndFadeAway) {
    std::vector<std::string> sounds;
    PlaySoundListener = [&](const std::string& n) { sounds.push_back(n); };
    RandomSeed(9);
    for (int x : {0, 800}) {
        SCOPED_TRACE(x);
        TRecordingImageList images;
        TConfettiFireworks c;
        c.VrtImgList = &images;
        sounds.clear();
        c.Start(x, 550);
        EXPECT_EQ(sounds, std::vector<std::string>{"Fireworks"});
        EXPECT_EQ(c.ActiveCount(), TConfettiFireworks::PiecesPerBurst);
        for (int i = 0; i < 20; ++i) c.UpdateAndDraw();
        // Twenty frames on, every piece has risen and flown in from its edge.
        images.Clear();
        c.UpdateAndDraw();
        ASSERT_EQ(int(images.Calls.size()), TConfettiFireworks::PiecesPerBurst);
        for (const TDrawCall& call : images.Calls) {
            EXPECT_EQ(call.Name, "Confetti");
            EXPECT_LT(call.Y, 550);
            EXPECT_TRUE(x == 0 ? call.X > 0 : call.X < 800) << call.X;
        }
        for (int i = 0; i < 200; ++i) c.UpdateAndDraw();
        EXPECT_EQ(c.ActiveCount(), 0);
    }
    // Three bursts at once never take more than the pool.
    TConfettiFireworks c;
    for (int i = 0; i < 3; ++i) c.Start(0, 550);
    EXPECT_EQ(c.ActiveCount(), TConfettiFireworks::PoolSize);
    PlaySoundListener = nullptr;
}
