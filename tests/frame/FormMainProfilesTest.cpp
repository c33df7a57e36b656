// Players and their files in the main window: the first start, the name
// entry, the player window, and what each moment of the game leaves in the
// save folder, also when a write fails.
#include "frame/FormHarness.h"

#include "engine/GameFontCode.h"
#include "engine/Utf8.h"
#include "progress/PlayerNames.h"
#include "progress/SaveFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::string Code(const std::string& utf8) {
    std::string code;
    Utf8ToFontCode(utf8, code);
    return code;
}

struct TProfilesForm : TFormHarness {
    TFormMain* F = nullptr;

    TProfilesForm() {
        for (auto name : {"CompanyLogo1", "CompanyLogo2", "WhiteRect"})
            Picture("Images/Logo/" + std::string(name) + ".jpg");
        Picture("Images/Splash/SplashBG.jpg");
        Picture("Images/Splash/LoadingBarFill.png");
        for (auto name : {"MenuPanel", "WelcomePanel"}) Picture("Images/Menu/" + std::string(name) + ".png");
        for (auto name :
             {"ConfirmWindow", "WindowYesButton", "WindowNoButton", "NameListWindow", "AddNameWindow"})
            Picture("Images/" + std::string(name) + ".png");
        // The window's buttons at their size (four patterns each), so that none covers another.
        for (auto name : {"NameListNewButton", "NameListDeleteButton"})
            Picture("Images/" + std::string(name) + ".png", 76, 160);
        for (auto name : {"WindowOKButton", "WindowCancelButton"})
            Picture("Images/" + std::string(name) + ".png", 100, 160);
    }
    ~TProfilesForm() { SetWriteFaultForTests(wfNone); }

    // Logos, splash, and the click that leaves it: the menu, or the first
    // player's name entry.
    void Start() {
        F = &Create();
        ASSERT_GT(FramesUntil(gsSplash), 0);
        for (int i = 0; i < 200 && !F->Media.LoadingBar1.LoadingFinished(); ++i) Frames(1);
        Click(400, 300);
        for (int i = 0;
             i < 100 && F->GameScene.Value() != gsMenu && F->GameScene.Value() != gsAddInitialPlayer; ++i)
            Frames(1);
        Frames(30);
    }
    void Type(const std::string& utf8) {
        size_t pos = 0;
        while (pos < utf8.size()) F->FormKeyPress(DecodeUtf8(utf8, pos));
    }
    void Press(const TGameButton& b) { Click(b.Left + 5, b.Top + 5); }
    // Answers the question that is open and lets its window go.
    void Answer(bool yes) {
        Frames(10);
        TGameConfirmWindow& w = F->Confirm.ConfirmWindow1;
        Press(yes ? w.PositiveButton() : w.NegativeButton());
        Frames(10);
    }
    std::string SavePath(const std::string& name) const { return (Root / "save" / name).string(); }
    std::vector<uint8_t> Saved(const std::string& name) const {
        std::vector<uint8_t> bytes;
        ReadFileStart(SavePath(name), 100000, bytes);
        return bytes;
    }
    TPlayerSaveRecord SavedPlayer(const std::string& name) const {
        const std::vector<uint8_t> bytes = Saved(name);
        TPlayerSaveRecord r;
        EXPECT_TRUE(ReadPlayerSave(bytes.data(), bytes.size(), r)) << name;
        return r;
    }
    void SavePlayerFile(const std::string& name, const TPlayerSaveRecord& r) {
        SaveFile(name, EncodePlayerSave(r));
    }
    void Close() { F->HandleEvent(TPlatformEvent{TPlatformEventKind::CloseRequest}); }
};

} // namespace

// The first start asks for a name; the new player is loaded at once, so the
// money earned before closing is saved.
TEST(FormMainProfiles, FirstStartMakesTheTypedPlayerAndClosingSavesIt) {
    TProfilesForm f;
    f.Start();
    ASSERT_EQ(f.F->GameScene.Value(), gsAddInitialPlayer);
    TProfilesController& p = f.F->Profiles;
    EXPECT_TRUE(p.FirstRun);
    EXPECT_TRUE(p.AddNameOKButton.Enabled);
    EXPECT_FALSE(p.AddNameCancelButton.Enabled);
    f.F->FormKeyPress(KeyEscape); // no cancel at the first start
    f.Frames(10);
    EXPECT_EQ(f.F->GameScene.Value(), gsAddInitialPlayer);
    f.Type("Мила Ёлкина");
    f.F->FormKeyPress(KeyEnter);
    EXPECT_GT(f.FramesUntil(gsMenu, 30), 0);
    EXPECT_EQ(p.LoadedPlayerName, Code("МИЛА ЁЛКИНА"));
    EXPECT_TRUE(p.PlayerDataLoaded);
    EXPECT_FALSE(p.FirstRun);
    EXPECT_EQ(f.F->Menu.CurrentPlayerName, "МИЛА ЁЛКИНА");
    f.F->Rules.Money1.Add(500);
    f.Close();
    ASSERT_TRUE(f.F->Terminated());
    EXPECT_EQ(f.SavedPlayer("МИЛА ЁЛКИНА.sav").Money, 500);
    EXPECT_EQ(f.Saved("Names.dat"), EncodeNameList({Code("МИЛА ЁЛКИНА"), "", "", "", "", ""}));
    EXPECT_EQ(f.F->SaveProblemsShown(), 0);
}

TEST(FormMainProfiles, AFirstStartNameWhoseSaveIsThereLoadsIt) {
    TProfilesForm f;
    TPlayerSaveRecord old;
    old.Score = 777;
    old.BestTimes[0] = 55;
    f.SavePlayerFile("ANNA.sav", old);
    f.Start();
    ASSERT_EQ(f.F->GameScene.Value(), gsAddInitialPlayer);
    f.Type("anna");
    f.F->FormKeyPress(KeyEnter);
    EXPECT_GT(f.FramesUntil(gsMenu, 30), 0);
    EXPECT_EQ(f.F->Rules.Score1.Value(), 777);
    f.Close();
    EXPECT_EQ(f.SavedPlayer("ANNA.sav").Score, 777);
    EXPECT_EQ(f.SavedPlayer("ANNA.sav").BestTimes[0], 55);
}

TEST(FormMainProfiles, AnEmptyFirstNameIsTheDefaultPlayer) {
    TProfilesForm f;
    f.Start();
    f.Type("   ");
    f.F->FormKeyPress(KeyEnter);
    EXPECT_GT(f.FramesUntil(gsMenu, 30), 0);
    EXPECT_EQ(f.F->Profiles.LoadedPlayerName, "VODUZ");
}

// Names typed into the entry over the player window: what the list gains,
// or which question opens.
TEST(FormMainProfiles, TypedNamesTable) {
    const struct {
        const char* Typed;
        std::string Added; // font code; empty: none
        int Question;      // 0 none, 3 taken, 8 refused
    } cases[] = {
        {"A/B", "AB", 0},
        {"A\\B", "AB", 0},
        {"..\\X", "..X", 0},
        {"CON", "", 8},
        {"nul", "", 8},
        {"COM1", "", 8},
        {"A\x01"
         "B",
         "AB", 0},
        {"A\tB", "AB", 0},
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP", 0},
        {"мила", Code("МИЛА"), 0},
        {"anna", "", 3}, // ANNA is listed already
        {"", "", 3},     // an empty name matches a free slot
        {"  bob  ", "BOB", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        TProfilesForm f;
        f.Players({"ANNA"});
        f.Start();
        ASSERT_EQ(f.F->GameScene.Value(), gsMenu);
        TProfilesController& p = f.F->Profiles;
        f.Press(f.F->Menu.ChangePlayerLink);
        f.Frames(10);
        ASSERT_EQ(f.F->GameScene.Value(), gsPlayerSelect);
        f.Press(p.NameListNewButton);
        ASSERT_EQ(f.F->GameScene.Value(), gsAddPlayer);
        f.Frames(10);
        f.Type(c.Typed);
        f.Press(p.AddNameOKButton);
        f.Frames(10);
        EXPECT_EQ(p.NameList1.Count(), c.Added.empty() ? 1 : 2);
        EXPECT_EQ(p.NameList1.Name(2), c.Added);
        if (c.Question) {
            ASSERT_EQ(f.F->GameScene.Value(), gsConfirmWindow);
            EXPECT_EQ(f.F->Confirm.ConfirmKind(), c.Question);
            // Yes: the entry again, with what was typed.
            f.Answer(true);
            EXPECT_EQ(f.F->GameScene.Value(), gsAddPlayer);
        } else {
            EXPECT_EQ(f.F->GameScene.Value(), gsPlayerSelect);
        }
    }
}

// The special names switch the game's debug modes and add no player.
TEST(FormMainProfiles, SpecialNamesSwitchModesAndAddNobody) {
    TProfilesForm f;
    f.Players({"ANNA"});
    f.Start();
    TProfilesController& p = f.F->Profiles;
    for (const char* name : {"brisk stage", "Silver Meadows", "FINISHED ROADS", "steady stage"}) {
        f.Press(f.F->Menu.ChangePlayerLink);
        f.Frames(10);
        f.Press(p.NameListNewButton);
        f.Frames(10);
        f.Sounds.clear();
        f.Type(name);
        f.F->FormKeyPress(KeyEnter);
        f.Frames(10);
        EXPECT_EQ(f.F->GameScene.Value(), gsPlayerSelect) << name;
        EXPECT_EQ(p.NameList1.Count(), 1);
        EXPECT_TRUE(
            TFormHarness::Drew(f.Sounds, std::string(name) == "steady stage" ? "NotifyLow" : "NotifyHigh"))
            << name;
        if (std::string(name) == "brisk stage") {
            EXPECT_TRUE(f.F->Round.QuickLevels);
        }
        f.Press(p.NameListOKButton);
        f.Frames(10);
    }
    EXPECT_FALSE(f.F->Round.QuickLevels);
    EXPECT_TRUE(p.FullMoney);
    EXPECT_TRUE(p.AllLevels);
    f.File("Levels/1-01.fll", std::string(2276, '\0'));
    p.ApplyDebugSwitches();
    EXPECT_EQ(f.F->Rules.Money1.Value(), 250000);
    EXPECT_EQ(p.Progress1.BestTime(1, 1), 1);
    EXPECT_EQ(p.Progress1.BestTime(1, 2), 0); // no such level
    EXPECT_EQ(p.Progress1.Record.IslandsUnlocked[4], 1);
    EXPECT_EQ(p.Progress1.Record.TrophiesOwned[18], 1);
}

// What closing leaves on disk after the player window was used.
TEST(FormMainProfiles, SavingFollowsTheLoadedPlayerNotTheHighlightedOne) {
    {
        SCOPED_TRACE("another player highlighted, then closed");
        TProfilesForm f;
        f.Players({"ANNA", "BOB"});
        f.Start();
        TProfilesController& p = f.F->Profiles;
        EXPECT_EQ(p.LoadedPlayerName, "ANNA");
        f.F->Rules.Money1.Add(300);
        f.Press(f.F->Menu.ChangePlayerLink);
        f.Frames(10);
        EXPECT_EQ(f.SavedPlayer("ANNA.sav").Money, 300); // saved at the change of player
        f.F->Rules.Money1.Add(20);
        f.Click(p.NameList1.Left + 10, p.NameList1.Top + 28 + 5);
        EXPECT_EQ(p.NameList1.SelectedName(), "BOB");
        f.Close();
        EXPECT_EQ(f.SavedPlayer("ANNA.sav").Money, 320);
        EXPECT_FALSE(fs::exists(f.SavePath("BOB.sav")));
        EXPECT_EQ(f.F->Options.HighScores1.EntryName(1), "ANONYMOUS");
    }
    {
        SCOPED_TRACE("the loaded player deleted, then closed");
        TProfilesForm f;
        f.Players({"ANNA", "BOB"});
        TPlayerSaveRecord bob;
        bob.Money = 9;
        f.SavePlayerFile("BOB.sav", bob);
        f.Start();
        TProfilesController& p = f.F->Profiles;
        f.F->Rules.Score1.Add(50);
        f.Press(f.F->Menu.ChangePlayerLink);
        f.Frames(10);
        ASSERT_TRUE(fs::exists(f.SavePath("ANNA.sav")));
        f.Press(p.NameListDeleteButton);
        ASSERT_EQ(f.F->Confirm.ConfirmKind(), 2);
        f.Answer(true);
        EXPECT_EQ(f.F->GameScene.Value(), gsPlayerSelect);
        EXPECT_FALSE(fs::exists(f.SavePath("ANNA.sav")));
        EXPECT_TRUE(p.LoadedPlayerName.empty());
        EXPECT_EQ(p.NameList1.SelectedName(), "BOB");
        f.Close();
        EXPECT_FALSE(fs::exists(f.SavePath("ANNA.sav")));
        EXPECT_EQ(f.SavedPlayer("BOB.sav").Money, 9); // never written with ANNA's data
        EXPECT_EQ(f.Saved("Names.dat"), EncodeNameList({"BOB", "", "", "", "", ""}));
    }
    {
        SCOPED_TRACE("a name above the loaded player deleted, then closed");
        TProfilesForm f;
        f.Players({"ANNA", "BOB", "CARL"});
        f.Start();
        TProfilesController& p = f.F->Profiles;
        p.LoadPlayer("CARL");
        ASSERT_EQ(p.LoadedPlayerName, "CARL");
        p.NameList1.SetSelectedIndex(1);
        p.NameList1.DeleteSelected();
        f.Close();
        // CARL moved up to the second slot: the next start loads him again.
        EXPECT_EQ(f.Saved("Names.dat"), EncodeNameList({"BOB", "CARL", "", "", "", ""}));
        EXPECT_EQ(f.F->Options.GameOptions1.PlayerIndex, 2);
    }
    {
        SCOPED_TRACE("another player chosen: loaded, the first kept");
        TProfilesForm f;
        f.Players({"ANNA", "BOB"});
        TPlayerSaveRecord bob;
        bob.Money = 9;
        f.SavePlayerFile("BOB.sav", bob);
        f.Start();
        TProfilesController& p = f.F->Profiles;
        f.F->Rules.Money1.Add(300);
        f.Press(f.F->Menu.ChangePlayerLink);
        f.Frames(10);
        f.Click(p.NameList1.Left + 10, p.NameList1.Top + 28 + 5);
        f.Press(p.NameListOKButton);
        EXPECT_GT(f.FramesUntil(gsMenu, 60), 0);
        EXPECT_EQ(p.LoadedPlayerName, "BOB");
        EXPECT_EQ(f.F->Rules.Money1.Value(), 9);
        EXPECT_EQ(f.F->Options.GameOptions1.PlayerIndex, 2);
        f.Close();
        EXPECT_EQ(f.SavedPlayer("ANNA.sav").Money, 300);
        EXPECT_EQ(f.SavedPlayer("BOB.sav").Money, 9);
        // The next start selects the player chosen last.
        TProfilesForm g;
        fs::copy(f.Root / "save", g.Root / "save",
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        g.Start();
        EXPECT_EQ(g.F->Profiles.LoadedPlayerName, "BOB");
    }
}

// A write that fails keeps the old file, shows one message and never stops the game.
TEST(FormMainProfiles, AFailedSaveKeepsTheOldFileAndSaysSoOnce) {
    for (TWriteFault fault : {wfWrite, wfCrashBeforeRename, wfCreate}) {
        SCOPED_TRACE(int(fault));
        TProfilesForm f;
        f.Players({"ANNA"});
        TPlayerSaveRecord old;
        old.Money = 40;
        f.SavePlayerFile("ANNA.sav", old);
        f.Start();
        f.F->Rules.Money1.Add(1000);
        SetWriteFaultForTests(fault);
        f.Close();
        SetWriteFaultForTests(wfNone);
        EXPECT_TRUE(f.F->Terminated());
        EXPECT_EQ(f.SavedPlayer("ANNA.sav").Money, 40);
        EXPECT_EQ(f.F->SaveProblemsShown(), 1);
        EXPECT_NE(f.F->LastSaveProblem().find("ANNA.sav"), std::string::npos) << f.F->LastSaveProblem();
        EXPECT_NE(f.F->LastSaveProblem().find("Names.dat"), std::string::npos);
    }
    {
        SCOPED_TRACE("a read-only save");
        TProfilesForm f;
        f.Players({"ANNA"});
        TPlayerSaveRecord old;
        old.Money = 40;
        f.SavePlayerFile("ANNA.sav", old);
        ::chmod(f.SavePath("ANNA.sav").c_str(), 0444);
        f.Start();
        EXPECT_EQ(f.F->Rules.Money1.Value(), 40);
        f.F->Rules.Money1.Add(1);
        f.Press(f.F->Menu.ChangePlayerLink); // a moment of saving in the game
        EXPECT_EQ(f.F->SaveProblemsShown(), 1);
        EXPECT_NE(f.F->LastSaveProblem().find("read-only"), std::string::npos);
        EXPECT_EQ(f.SavedPlayer("ANNA.sav").Money, 40);
        EXPECT_EQ(f.F->GameScene.Value(), gsPlayerSelect); // the game goes on
        ::chmod(f.SavePath("ANNA.sav").c_str(), 0644);
    }
}

// A save that does not load leaves the player with a fresh record; its bytes
// are kept before the first save writes over it.
TEST(FormMainProfiles, AnUnreadableSaveIsKeptBeforeItIsWrittenOver) {
    TProfilesForm f;
    f.Players({"ANNA"});
    f.SaveFile("ANNA.sav", std::vector<uint8_t>(1000, 7));
    f.Start();
    EXPECT_EQ(f.F->Rules.Money1.Value(), 0);
    EXPECT_EQ(f.F->Profiles.Progress1.Record.MagicKeyCount, 3); // a new player's record
    f.F->Rules.Money1.Add(5);
    f.Close();
    EXPECT_EQ(f.Saved("ANNA.sav.bak"), std::vector<uint8_t>(1000, 7));
    EXPECT_EQ(f.Saved("ANNA.sav").size(), 1360u);
    EXPECT_EQ(f.SavedPlayer("ANNA.sav").Money, 5);
}

// The two reserved bytes of a player's file survive a load and a save.
TEST(FormMainProfiles, ReservedBytesSurviveALoadAndASave) {
    TProfilesForm f;
    f.Players({"ANNA"});
    TPlayerSaveRecord old;
    old.Reserved = {0x12, 0x34};
    old.StoriesSeen = {1, 0, 1, 0, 0, 0};
    old.ShopItemStates[5] = 1;
    f.SavePlayerFile("ANNA.sav", old);
    f.Start();
    EXPECT_TRUE(f.F->Menu.IntroStoryShown);
    f.Close();
    EXPECT_EQ(f.Saved("ANNA.sav"), EncodePlayerSave(old));
}

// A won round hands its time to the player's progress, scores and saves.
TEST(FormMainProfiles, AWonRoundKeepsTheBestTimeScoresAndSaves) {
    TProfilesForm f;
    f.Players({"ANNA"});
    f.Start();
    TProfilesController& p = f.F->Profiles;
    f.F->Rules.Score1.Add(1200);
    p.RoundWon(1, 3, 95);
    EXPECT_EQ(f.SavedPlayer("ANNA.sav").BestTimes[SaveLevelIndex(1, 3)], 95);
    EXPECT_EQ(f.SavedPlayer("ANNA.sav").Score, 1200);
    EXPECT_EQ(f.F->Options.HighScores1.EntryName(1), "ANNA");
    EXPECT_EQ(f.F->Options.HighScores1.EntryScore(1), 1200);
    p.RoundWon(1, 3, 120); // slower: the best stays
    EXPECT_EQ(p.Progress1.BestTime(1, 3), 95);
    p.RoundWon(1, 3, 80);
    EXPECT_EQ(f.SavedPlayer("ANNA.sav").BestTimes[SaveLevelIndex(1, 3)], 80);
    // A lost round's time-up submits the score.
    f.F->Rules.Score1.Add(100);
    f.F->GameScene.SetValue(gsTimeUp);
    EXPECT_EQ(f.F->Options.HighScores1.EntryScore(1), 1300);
    // A won round's result comes through the results' hooks: the best time
    // asked for the window, then the time, the score and the file kept.
    EXPECT_EQ(f.F->Results.OnBestTimeQuestion(1, 3), 80);
    f.F->Rules.Score1.Add(100);
    TRoundResult won;
    won.Island = 1;
    won.Level = 4;
    won.PlayingTime = 70;
    f.F->Results.OnRoundResult(won);
    EXPECT_EQ(f.SavedPlayer("ANNA.sav").Score, 1400);
    EXPECT_EQ(f.SavedPlayer("ANNA.sav").BestTimes[SaveLevelIndex(1, 4)], 70);
}

// The board asks the player's tool counts before it hides a tool in a
// locker; a collected tool counts up to 9; the unlocked kind is held to the
// known kinds.
TEST(FormMainProfiles, ToolsCollectedCountForThePlayerUpToNine) {
    TProfilesForm f;
    f.Players({"ANNA"});
    f.Start();
    TProfilesController& p = f.F->Profiles;
    TGameBoard& board = f.F->Board.GameBoard1;
    p.Progress1.Record.MagicKeyCount = 7;
    p.Progress1.Record.BroomCount = 0;
    int keys = -1, brooms = -1;
    board.OnAcquiredMagicKeysQuestion(keys);
    board.OnAcquiredBroomsQuestion(brooms);
    EXPECT_EQ(keys, 7);
    EXPECT_EQ(brooms, 0);
    for (int i = 0; i < 5; ++i) f.F->Board.GroupedFruitsEffect1.OnNewToolAcquired({3, 3}, fcMagicKey);
    EXPECT_EQ(p.Progress1.Record.MagicKeyCount, 9);
    f.F->Board.GroupedFruitsEffect1.OnNewToolAcquired({3, 4}, fcAerosol);
    EXPECT_EQ(p.Progress1.Record.AerosolCount, 4) << "three to start with, one collected";
    for (uint8_t kind : {uint8_t(0), uint8_t(2), uint8_t(3), uint8_t(200)}) {
        p.Progress1.Record.MaxUnlockedToolKind = kind;
        EXPECT_EQ(p.MaxUnlockedToolKind(), kind <= 3 ? TToolKind(kind) : toAerosol);
    }
}

// The player's garden picture is used when it loads and ignored when it does not.
TEST(FormMainProfiles, APlayersPictureIsUsedOrIgnored) {
    for (bool good : {true, false}) {
        TProfilesForm f;
        f.Players({"ANNA"});
        if (good)
            f.Picture("save/ANNA.bmp", 80, 60);
        else
            f.File("save/ANNA.bmp", "not a picture");
        f.Start();
        EXPECT_FALSE(f.F->Terminated());
        EXPECT_EQ(f.F->Profiles.PictureName(), good ? "ANNA.bmp" : "");
        EXPECT_EQ(TFormHarness::Drew(f.FrameDraws(), "ANNA.bmp"), good);
    }
}

// The damaged files kept with the tests (tests/progress/corpus), each in its
// place in the save folder: the game starts and closes without a crash, every
// file it leaves has its record's size, and a damaged file's bytes are kept
// as its ".bak" before anything is written over them.
TEST(FormMainProfiles, DamagedFilesCorpusIsReadWithoutACrashOrALoss) {
    const fs::path corpus = fs::path(QM_SOURCE_DIR) / "tests" / "progress" / "corpus";
    const struct {
        const char* File;
        const char* As; // its name in the save folder
        bool Backup;
    } cases[] = {
        {"names-short.dat", "Names.dat", true},
        {"names-length200.dat", "Names.dat", true},
        {"names-unsafe.dat", "Names.dat", true},
        {"names-doubles-and-gaps.dat", "Names.dat", true},
        {"names-garbage.dat", "Names.dat", true},
        {"names-long.dat", "Names.dat", false},
        {"sav-short.sav", "ANNA.sav", true},
        {"sav-empty.sav", "ANNA.sav", false},
        {"sav-out-of-range.sav", "ANNA.sav", true},
        {"sav-garbage.sav", "ANNA.sav", true},
        {"sav-long.sav", "ANNA.sav", false},
        {"options-short.dat", "Options.dat", true},
        {"options-garbage.dat", "Options.dat", true},
        {"options-out-of-range.dat", "Options.dat", true},
        {"highscores-short.dat", "HighScores.dat", true},
        {"highscores-garbage.dat", "HighScores.dat", true},
        {"highscores-disorder.dat", "HighScores.dat", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        TProfilesForm f;
        if (std::string(c.As) != "Names.dat") f.Players({"ANNA"});
        fs::copy_file(corpus / c.File, f.Root / "save" / c.As, fs::copy_options::overwrite_existing);
        std::vector<uint8_t> original;
        ReadFileStart((corpus / c.File).string(), 100000, original);
        f.Start();
        ASSERT_FALSE(f.F->Terminated());
        const TNameList& list = f.F->Profiles.NameList1;
        for (int slot = 1; slot <= NameSlotCount; ++slot)
            if (!list.Name(slot).empty()) {
                EXPECT_EQ(PlayerNameProblem(list.Name(slot)), npNone);
            }
        const TGameOptions& options = f.F->Options.GameOptions1;
        EXPECT_TRUE(options.SFXVolume >= 0 && options.SFXVolume <= 100 && options.PlayerIndex >= 1 &&
                    options.PlayerIndex <= 6);
        for (int n = 1; n < HighScoreCount; ++n)
            EXPECT_GE(f.F->Options.HighScores1.EntryScore(n), f.F->Options.HighScores1.EntryScore(n + 1));
        if (f.F->GameScene.Value() == gsAddInitialPlayer) {
            f.Type("ZED");
            f.F->FormKeyPress(KeyEnter);
            f.FramesUntil(gsMenu, 30);
        }
        f.Close();
        EXPECT_EQ(f.F->SaveProblemsShown(), 0) << f.F->LastSaveProblem();
        const std::vector<uint8_t> backup = f.Saved(std::string(c.As) + ".bak");
        EXPECT_EQ(fs::exists(f.SavePath(std::string(c.As) + ".bak")), c.Backup);
        if (c.Backup) {
            EXPECT_EQ(backup, original);
        }
        for (const auto& entry : fs::directory_iterator(f.Root / "save")) {
            const std::string name = entry.path().filename().string();
            if (name.size() > 4 && name.substr(name.size() - 4) == ".bak") continue;
            const size_t size = fs::file_size(entry.path());
            if (name == "Names.dat")
                EXPECT_EQ(size, 102u);
            else if (name == "Options.dat")
                EXPECT_EQ(size, 16u);
            else if (name == "HighScores.dat")
                EXPECT_EQ(size, 1300u);
            else
                EXPECT_EQ(size, 1360u) << name;
        }
    }
}

// Defaults that cannot be written at the start are used in memory, with one
// message for all of them.
TEST(FormMainProfiles, DefaultsThatCannotBeWrittenAreUsedWithOneMessage) {
    TProfilesForm f;
    fs::remove(f.SavePath("Options.dat"));
    SetWriteFaultForTests(wfCreate);
    f.Start();
    SetWriteFaultForTests(wfNone);
    EXPECT_FALSE(f.F->Terminated());
    EXPECT_EQ(f.F->SaveProblemsShown(), 1);
    for (const char* file : {"Options.dat", "HighScores.dat", "Names.dat"})
        EXPECT_NE(f.F->LastSaveProblem().find(file), std::string::npos) << file;
    EXPECT_EQ(f.F->Options.GameOptions1.SFXVolume, 80);
    EXPECT_EQ(f.F->Options.HighScores1.EntryName(1), "ANONYMOUS");
    EXPECT_EQ(f.F->GameScene.Value(), gsAddInitialPlayer);
}
