// Tests of the audio generator's parts: the score notation and its errors,
// timing and looping of rendered scores, the synthesizer's finishing steps,
// the effects table and the Ogg Vorbis round trip.

#include "Effects.h"
#include "Music.h"
#include "OggFile.h"
#include "Synth.h"
#include "engine/SoundList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {
// Two 4-beat bars at tempo 120, so 4 s; one marimba note on the first beat.
const char* OneNote = R"(
tempo 120
voice lead marimba vol 0.8 oct 5
section A
chords C . . . | C . . .
lead c5:4 r r r | r r r r
)";

// Time of the first sample whose level passes a fraction of the peak.
double Onset(const TSound& s, size_t from = 0) {
    // The threshold is 20 % of the peak of the whole sound, searched from `from` in the left
    // channel only.
    double peak = PeakOf(s);
    for (size_t i = from; i < s.Length(); ++i)
        if (std::fabs(s.L[i]) > 0.2 * peak) return double(i) / SampleRate;
    // No sample passes the threshold.
    return -1;
}
} // namespace

// The looped length is the exact length of the form. The second case has 2 bars played 3 times,
// each of 3 beats at 90, giving 18 * 0.667 = 12 s; the third has 4 bars of 4 beats at 100, giving
// 16 * 0.6 = 9.6 s.
TEST(Score, LengthFollowsTempoBeatsAndForm) {
    struct TCase {
        std::string Text;
        double Seconds;
    } cases[] = {
        {OneNote, 4.0},
        {"tempo 90\nbeats 3\nvoice a pad\nsection A\nchords C . . | G . .\nform A A A\n", 6 * 3 * 60.0 / 90},
        {"tempo 100\n@kick x...\nsection A\nbars 4\n", 16 * 0.6},
    };
    for (const TCase& c : cases) {
        TSound out;
        std::string error;
        ASSERT_TRUE(RenderScoreText(c.Text, "test", true, out, error)) << error;
        EXPECT_EQ(out.Channels, 2);
        // Within one sample of the exact length.
        EXPECT_NEAR(out.Seconds(), c.Seconds, 1.0 / SampleRate) << c.Text;
    }
}

// Each score carries one mistake; the error must name it, often with its line, and start with the
// file name given to the renderer.
TEST(Score, MistakesAreReportedWithTheirLine) {
    struct TCase {
        std::string Text, Expected;
    } cases[] = {
        {"voice a marimba\nsection A\nchords C . . .\na c5:4 d e\n", "line 4: a has 3.000000 beats"},
        {"voice a kazoo\n", "line 1: unknown instrument kazoo"},
        {"voice a pad\nsection A\nchords C . . . | Hm . . .\n", "line 3: bad chord: Hm"},
        {"voice a pad\nsection A\nchords C . . . | Cm13 . . .\n", "line 3: unknown chord quality in Cm13"},
        {"voice a pad\nsection A\nchords C . .\n", "chords do not fill whole bars"},
        {"voice a pad\nsection A\nchords C . . .\nb c5:1\n", "line 4: unknown voice b"},
        {"voice a pad\nsection A\nchords C . . .\na c5:3\n", "bad length in c5:3"},
        {"voice a pad\nsection A\nchords C . . .\nform A B\n", "form names an unknown section B"},
        {"voice a pad\nsection B from A\n", "no earlier section A"},
        {"tempo 5\n", "tempo out of range"},
    };
    for (const TCase& c : cases) {
        TSound out;
        std::string error;
        // The first case has 3 beats of notes in a 4-beat bar.
        EXPECT_FALSE(RenderScoreText(c.Text, "bad.txt", true, out, error)) << c.Text;
        EXPECT_NE(error.find(c.Expected), std::string::npos) << error;
        // rfind at position 0 succeeds only when the error begins with "bad.txt: ".
        EXPECT_EQ(error.rfind("bad.txt: ", 0), 0u) << error;
    }
}

// Rendered without looping, so no tail is folded onto the start that could set off an early onset.
TEST(Score, NotesStartOnTheirBeat) {
    // At 120 the fourth quarter of the first bar starts at 1.5 s.
    std::string text = "tempo 120\nvoice lead marimba oct 5\nsection A\nchords C . . . | C . . .\n"
                       "lead r:4 r r c5:4 | r:1\n";
    TSound out;
    std::string error;
    ASSERT_TRUE(RenderScoreText(text, "test", false, out, error)) << error;
    // 10 ms allows for the attack before the level passes 20 % of the peak.
    EXPECT_NEAR(Onset(out), 1.5, 0.01);
}

// Accepts ties, chord notes joined by commas, accents, slash chords and a section copied and
// doubled. Form A A2 has 4 bars of 4 beats at 100, giving 9.6 s.
TEST(Score, TiesCommasAndCopiedSectionsAreAccepted) {
    std::string text = R"(
tempo 100
voice lead flute oct 5
voice two steelpan
section A
chords | F . Dm7 . | Bb/D . C7sus4 . |
lead c5:2 _:4 f#5:8! eb5:8? | c4,e,g:2+4 r:4' |
section A2 from A
double lead two 12
lead c5:1 | r:1 |
form A A2
)";
    TSound out;
    std::string error;
    EXPECT_TRUE(RenderScoreText(text, "test", true, out, error)) << error;
    EXPECT_NEAR(out.Seconds(), 16 * 0.6, 1.0 / SampleRate);
}

// The same score is rendered once looped and once not, so their lengths and edges can be compared.
TEST(Score, LoopedTrackFoldsItsTailOntoItsStart) {
    // A bell struck on the last beat rings past the end; looped, that ring is
    // heard at the start, and the first and last samples join smoothly.
    std::string text =
        "tempo 120\nreverb 0 0.5\nvoice b bell oct 5\nsection A\nchords C . . .\nb r:4 r r c6:4\n";
    TSound looped, once;
    std::string error;
    ASSERT_TRUE(RenderScoreText(text, "test", true, looped, error)) << error;
    ASSERT_TRUE(RenderScoreText(text, "test", false, once, error)) << error;
    // One 4-beat bar at 120 is exactly 2 s when looped; the one-shot render also keeps the ring
    // after the end.
    EXPECT_NEAR(looped.Seconds(), 2.0, 1.0 / SampleRate);
    EXPECT_GT(once.Seconds(), 2.0);
    double startLevel = 0;
    // The first 2000 samples are about 45 ms.
    for (size_t i = 0; i < 2000; ++i) startLevel = std::max(startLevel, double(std::fabs(looped.L[i])));
    EXPECT_GT(startLevel, 0.05 * PeakOf(looped));
    // The seam: the last sample must continue into the first one.
    EXPECT_LT(std::fabs(looped.L.front() - looped.L.back()), 0.02);
    // The one-shot version is silent before the bell and fades to rest.
    EXPECT_LT(std::fabs(once.L[100]), 1e-6);
    EXPECT_LT(std::fabs(once.L.back()), 1e-3);
}

TEST(Score, EveryTrackOfTheGameHasAScoreThatRenders) {
    for (const TMusicTrackInfo& track : MusicTracks) {
        // Each track in MusicTracks needs a score file named after it in QM_SCORE_DIR.
        std::filesystem::path path = std::filesystem::path(QM_SCORE_DIR) / (std::string(track.Name) + ".txt");
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
    }
    // Rendering every track is the build's job (checked by audiocheck); the jingle is quick.
    TSound out;
    std::string error;
    ASSERT_TRUE(RenderScoreFile(std::filesystem::path(QM_SCORE_DIR) / "GameOver.txt", false, out, error))
        << error;
    // The 3..6 s range is the one audiocheck demands of a track that does not loop.
    EXPECT_LE(PeakOf(out), DbToGain(-1.5) + 1e-6);
    EXPECT_GT(out.Seconds(), 3.0);
    EXPECT_LT(out.Seconds(), 6.0);
}

// The input sine peaks at 3.0, about +9.5 dBFS, so Master must pull it down to -1.8 dBFS.
TEST(Synth, MasteringLimitsPeaksAndFadesEnds) {
    TSound s(1, 0.2);
    for (size_t i = 0; i < s.Length(); ++i)
        s.L[i] = float(3.0 * std::sin(2 * Pi * 440 * double(i) / SampleRate));
    Master(s, -6, -1.8);
    EXPECT_LE(PeakOf(s), DbToGain(-1.8) + 1e-6);
    ApplyFades(s, 0.005, 0.01);
    // The fade-in must make the first sample exactly zero.
    EXPECT_EQ(s.L.front(), 0.0f);
    EXPECT_LT(std::fabs(s.L.back()), 1e-4);
}

TEST(Synth, EnvelopeRisesHoldsAndReleasesToSilence) {
    // Read from the checks: level 0 at time 0, full at 0.01 s, 0.5 by 0.5 s and held to the hold
    // time of 1 s, then falling to zero at 1.2 s and staying there.
    TAdsr env{0.01, 0.1, 0.5, 0.2};
    EXPECT_DOUBLE_EQ(env.Level(0, 1), 0);
    EXPECT_NEAR(env.Level(0.01, 1), 1.0, 1e-9);
    EXPECT_NEAR(env.Level(0.5, 1), 0.5, 1e-9);
    EXPECT_NEAR(env.Level(1.0, 1), 0.5, 1e-9);
    EXPECT_LT(env.Level(1.1, 1), 0.5);
    EXPECT_NEAR(env.Level(1.2, 1), 0, 1e-12);
    EXPECT_DOUBLE_EQ(env.Level(1.3, 1), 0);
}

// Checks both directions: every listed effect has a recipe that renders within the level limits,
// and every recipe name appears in the list.
TEST(Effects, EveryNameHasARecipeAndUnknownNamesHaveNone) {
    for (const TSoundEffectInfo& effect : SoundEffects) {
        std::string_view name = effect.Name;
        TSound s;
        ASSERT_TRUE(MakeEffect(name, s)) << name;
        EXPECT_GT(s.Length(), 0u) << name;
        EXPECT_LE(PeakOf(s), DbToGain(-1.8) + 1e-6) << name;
        EXPECT_EQ(s.L.front(), 0.0f) << name;
    }
    TSound s;
    EXPECT_FALSE(MakeEffect("NoSuchSound", s));
    // A recipe whose name is not in the sound list would never be made.
    for (std::string_view recipe : EffectRecipeNames())
        EXPECT_TRUE(std::any_of(std::begin(SoundEffects), std::end(SoundEffects),
                                [&](const TSoundEffectInfo& e) { return e.Name == recipe; }))
            << recipe << " has a recipe but is not in the sound list";
}

// Two renders of the same effect must match sample for sample.
TEST(Effects, SameNameGivesTheSameSamples) {
    TSound a, b;
    ASSERT_TRUE(MakeEffect("Fireworks", a));
    ASSERT_TRUE(MakeEffect("Fireworks", b));
    EXPECT_EQ(a.L, b.L);
    EXPECT_EQ(a.R, b.R);
}

TEST(OggFile, RoundTripKeepsLengthChannelsAndRate) {
    // One temporary file serves both channel counts and is removed afterwards.
    std::filesystem::path path = std::filesystem::temp_directory_path() / "audiogen_roundtrip.ogg";
    for (int channels : {1, 2}) {
        TSound s(channels, 0.5);
        for (size_t i = 0; i < s.Length(); ++i) {
            s.L[i] = float(0.5 * std::sin(2 * Pi * 440 * double(i) / SampleRate));
            if (channels == 2) s.R[i] = -s.L[i];
        }
        std::string error;
        ASSERT_TRUE(WriteOgg(path.string(), s, 0.4f, "test", error)) << error;
        TSound back;
        long rate = 0;
        ASSERT_TRUE(ReadOgg(path.string(), back, rate, error)) << error;
        EXPECT_EQ(rate, SampleRate);
        EXPECT_EQ(back.Channels, channels);
        EXPECT_EQ(back.Length(), s.Length());
        // Lossy encoding changes the peak, so only a 0.05 margin around the written 0.5 is
        // expected.
        EXPECT_NEAR(PeakOf(back), 0.5, 0.05);
    }
    std::filesystem::remove(path);
    TSound none;
    long rate = 0;
    std::string error;
    // A missing file must fail and leave a message in `error`.
    EXPECT_FALSE(ReadOgg("/nonexistent/file.ogg", none, rate, error));
    EXPECT_FALSE(error.empty());
}
