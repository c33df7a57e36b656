// The headless driver as a program: options, script commands, output and
// exit status.
#include "TempFolder.h"
#include "app/shared/DriverScript.h"
#include "engine/platform/PngFile.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
bool LevelsBuilt() {
    return fs::exists(fs::path(QM_DRIVER_PATH).parent_path() / "Levels" / "1-01.fll");
}

struct DriverFixture : ::testing::Test {
    std::string Folder;
    void SetUp() override {
        const fs::path folder = NewTempFolder("qm-driver-");
        ASSERT_FALSE(folder.empty());
        Folder = folder.string() + "/";
    }
    void TearDown() override { fs::remove_all(Folder); }

    // Runs the driver with a script; returns the exit status, stderr in err.
    int Drive(const std::string& args, const std::string& script, std::string& err) {
        std::ofstream(Folder + "s.txt") << script;
        std::string command = "cd '" + Folder + "' && timeout 60 '" QM_DRIVER_PATH "' --script s.txt " +
                              args + " 2>'" + Folder + "err.txt' >/dev/null";
        int status = std::system(command.c_str());
        std::stringstream text;
        text << std::ifstream(Folder + "err.txt").rdbuf();
        err = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};
} // namespace

TEST_F(DriverFixture, ScriptCommandsOptionsAndExitStatus) {
    const struct {
        const char* args;
        const char* script;
        int status;
        const char* err; // a part of stderr, "" for none expected
    } cases[] = {
        {"", "frames 3\nexpect-scene gsCompanyLogos # the first scene\n", 0, ""},
        {"",
         "# comment only\n\nclick 400 300\nclick 10 10 right\npress 1 2 left\nmove 5 6\nrelease 5 6\n"
         "key escape\nkey space\nkey enter\nkey backspace\nkey q\ntext Hello # not a comment\n",
         0, ""},
        {"", "expect-scene gsMenu\n", 1,
         "expect failed: 1: expect-scene gsMenu: the scene is gsCompanyLogos"},
        {"", "frames 1\nwait-scene gsMenu 5\n", 1,
         "expect failed: 2: wait-scene gsMenu 5: the scene is still "
         "gsCompanyLogos after 5 frames"},
        {"", "expect-file Missing.dat\n", 1, "expect failed: 1: expect-file Missing.dat"},
        // The game writes its options and lists at its start.
        {"", "expect-file Options.dat\nexpect-file Names.dat\nexpect-file HighScores.dat\n", 0, ""},
        {"", "play 1-1\n", 2, "line 1: expected: play I-LL, like 1-01"},
        {"--save-dir save", "expect-file Kept.dat\n", 0, ""},
        {"", "jump 3\n", 2, "line 1: unknown command jump"},
        {"", "frames -1\n", 2, "line 1: expected: frames N"},
        {"", "click 1\n", 2, "line 1: expected: click X Y [left|right]"},
        {"", "key escapes\n", 2, "a key is escape, space, enter, backspace or one character"},
        {"", "expect-scene gsNowhere\n", 2, "no scene is called gsNowhere"},
        {"", "shot ../a.png\n", 2, "a plain file name"},
        {"--bogus", "", 2, "unknown option --bogus"},
        {"--frames x", "", 2, "--frames takes a whole number"},
        // Without built levels the level start refuses with the file's path.
        {"--play 1-01", "expect-scene gsObjectiveInfo\n", LevelsBuilt() ? 0 : 1,
         LevelsBuilt() ? "" : "Level file not found: "},
        // The bot needs a round to play; its options need the bot.
        {"--bot", "", 1, "bot: no round was started to play"},
        {"--play all", "", 2, "--play all is for the bot (--bot)"},
        {"--rounds 3", "", 2, "--rounds, --require-wins and --table are for the bot (--bot)"},
        {"--bot --require-wins 101", "", 2, "--require-wins takes a percentage 0..100"},
        {"--max-frames 0", "", 2, "--max-frames takes a whole number"},
        // Logic only has no pixels to write.
        {"--no-draw", "frames 1\nshot a.png\n", 1, "a logic-only run (--no-draw) has no pixels"},
        {"--no-draw --max-frames 5", "frames 10\nexpect-scene gsCompanyLogos\n", 0, ""},
        // Clicks on what a player sees: nothing of it is there at the company logos.
        {"", "frames 2\nclick-button PlayButton\n", 1,
         "expect failed: 2: click-button PlayButton: no visible, enabled button is drawn from PlayButton"},
        {"", "click-island 1\n", 1, "expect failed: 1: click-island 1: the map is not showing"},
        {"", "click-dot 2\n", 1, "expect failed: 1: click-dot 2: the level selection shows no level 2"},
        {"", "click-button\n", 2, "line 1: expected: click-button NAME"},
        {"", "click-island 7\n", 2, "line 1: expected: click-island N, N from 1 to 6"},
        {"", "click-dot 0\n", 2, "line 1: expected: click-dot N, N from 1 to 30"},
        {"", "frames 1\nexpect-drawn WhiteRect\nexpect-drawn WhiteRect 3\n", 1,
         "expect failed: 3: expect-drawn WhiteRect 3: the last frame drew no WhiteRect pattern 3"},
        {"", "expect-drawn X -1\n", 2, "line 1: expected: expect-drawn NAME [PATTERN]"},
        {"", "wait-drawn White* 5\nwait-drawn WhiteRect\nwait-drawn NoSuchImage 3\n", 1,
         "expect failed: 3: wait-drawn NoSuchImage 3: no frame drew NoSuchImage in 3 frames"},
        {"", "wait-drawn\n", 2, "line 1: expected: wait-drawn NAME [MAXFRAMES]"},
        {"--play 9", "", 2, "--play takes a level I-LL"},
    };
    fs::create_directories(Folder + "save");
    std::ofstream(Folder + "save/Kept.dat") << "x";
    for (auto c : cases) {
        std::string err;
        EXPECT_EQ(Drive(c.args, c.script, err), c.status) << c.args << " / " << c.script << "\n" << err;
        if (*c.err)
            EXPECT_NE(err.find(c.err), std::string::npos) << c.script << "\n" << err;
        else
            EXPECT_EQ(err, "") << c.script;
    }
}

// The end of a run closes the game as its window's close does: the player
// started by --play is saved, and a second run with the same save folder
// finds the player with its progress.
TEST_F(DriverFixture, TheRunEndsAsTheWindowClosesAndTheSaveFolderKeepsThePlayer) {
    if (!LevelsBuilt()) GTEST_SKIP() << "the game's levels are not built";
    std::string err;
    ASSERT_EQ(Drive("--save-dir save --play 1-01 --frames 5", "", err), 0) << err;
    for (const char* file : {"Names.dat", "Options.dat", "HighScores.dat", "VODUZ.sav"})
        EXPECT_TRUE(fs::is_regular_file(Folder + "save/" + file)) << file;
    EXPECT_EQ(fs::file_size(Folder + "save/VODUZ.sav"), 1360u);
    EXPECT_EQ(fs::file_size(Folder + "save/Names.dat"), 102u);
    // The list holds the player; the second run starts with it and makes no other.
    ASSERT_EQ(Drive("--save-dir save",
                    "wait-scene gsSplash 400\nframes 170\nclick 400 300\nwait-scene gsMenu 200\n", err),
              0)
        << err;
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(Folder + "save")) ++files;
    EXPECT_EQ(files, 4);
}

TEST_F(DriverFixture, ShotWritesTheCurrentFrameAsAn800x600Png) {
    std::string err;
    ASSERT_EQ(Drive("--frames 40 --shot-dir shots", "frames 2\nshot a.png\n", err), 0) << err;
    TPixelImage image;
    ASSERT_TRUE(ReadPngFile(Folder + "shots/a.png", image));
    EXPECT_EQ(image.Width, 800);
    EXPECT_EQ(image.Height, 600);
    // The logos' first frame: opaque everywhere, black without pictures and
    // near-white over the white backdrop once the logo pictures exist.
    EXPECT_EQ(image.Pixels[0] >> 24, 0xFFu);
    EXPECT_EQ(image.Pixels[0], image.Pixels[799]);
}

TEST_F(DriverFixture, TraceHasOneLinePerFrame) {
    std::string err;
    ASSERT_EQ(Drive("--frames 4 --trace trace.txt --seed 7", "frames 3\n", err), 0) << err;
    std::ifstream trace(Folder + "trace.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(trace, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 7u);
    // The board waits untouched behind the logos: one checksum throughout.
    std::string checksum = lines.front().substr(lines.front().rfind(' ') + 1);
    EXPECT_EQ(lines.front(), "1 gsCompanyLogos " + checksum);
    EXPECT_EQ(lines.back(), "7 gsCompanyLogos " + checksum);
    EXPECT_NE(checksum, "0");
}

TEST_F(DriverFixture, ScriptFromStandardInput) {
    std::string command =
        "echo 'expect-scene gsSplash' | timeout 60 '" QM_DRIVER_PATH "' --script - 2>/dev/null";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST(DriverScript, TextKeepsItsCharactersAndKeysBecomeCodes) {
    std::vector<TScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(ParseDriverScript("text Ёлка # 1\nkey enter\nkey Я\nwait-scene gsMap\n", commands, error))
        << error;
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].Keys, (std::vector<uint32_t>{0x401, 0x43B, 0x43A, 0x430, ' ', '#', ' ', '1'}));
    EXPECT_EQ(commands[1].Keys, (std::vector<uint32_t>{KeyEnter}));
    EXPECT_EQ(commands[2].Keys, (std::vector<uint32_t>{0x42F}));
    EXPECT_EQ(commands[3].Scene, gsMap);
    EXPECT_EQ(commands[3].Count, DefaultWaitSceneFrames);
    EXPECT_EQ(commands[3].Line, 4);
}
