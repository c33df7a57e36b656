/*
 * Runs the game without a person at the controls, driven by command-line options and an optional
 * script, and reports through its exit status. RunDriver reads and parses the script, makes every
 * folder absolute, and builds the form on a headless window, a steady clock, an audio device and a
 * recording image list. TDriverRun then carries out each script command and runs frames; after
 * every frame it checks the board and the effect pools and feeds the stuck watch. With --bot, TBot
 * acts before each frame and TBotRounds counts after it and starts the next round. Expect
 * failures, rule violations and bot round problems each make the run fail.
 */
#include "app/shared/Driver.h"

#include "app/shared/Bot.h"
#include "app/shared/DriverChecks.h"
#include "app/shared/DriverRounds.h"
#include "app/shared/DriverScript.h"
#include "engine/General.h"
#include "engine/RecordingImageList.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HeadlessWindow.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/SdlAudioDevice.h"
#include "engine/platform/SdlRenderDevice.h"
#include "engine/platform/UserFolders.h"
#include "frame/FormMain.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// The whole string must be the number: "12x" stops with end short of the string's end and is
// refused. A leading '+' or space is refused too, since from_chars takes neither. Out-of-range
// values fail the low/high test, or from_chars reports the overflow.
bool ParseNumber(const std::string& s, long long low, long long high, long long& value) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size() && value >= low && value <= high;
}

// On any error the path comes back as given. Otherwise "." and ".." parts are folded away, so
// "./shots/../out" becomes the current folder's "out".
std::string Absolute(const std::string& path) {
    std::error_code error;
    fs::path p = fs::absolute(path, error);
    return error ? path : p.lexically_normal().string();
}

// Folders are later joined to names by plain string concatenation (shotFolder + c.Name), so each
// needs its trailing slash. An empty path stays empty.
std::string WithSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// Carries out script commands and runs checked frames for one driver run. It keeps references
// only, so the options, form, window and image list must outlive it.
class TDriverRun {
public:
    TDriverRun(const TDriverOptions& options, TFormMain& form, THeadlessWindow& window,
               TRecordingImageList& drawn, std::FILE* trace)
        : FOptions(options), FForm(form), FWindow(window), FDrawn(drawn), FTrace(trace) {}

    // Script expectations that did not hold; each Fail adds one, and any makes the run fail.
    int Failures = 0;
    // The bot and its rounds, when the bot plays.
    TBot* Bot = nullptr;
    // Both are set by RunDriver only when --bot is given. They are not owned here.
    TBotRounds* Rounds = nullptr;

    // The run has used up its --max-frames: no frame runs any more.
    bool Stopped() const { return FOptions.MaxFrames > 0 && FForm.FramesRun() >= FOptions.MaxFrames; }

    // Order matters. The bot acts first, on the frame's state. The recording is then cleared, so
    // FDrawn holds only this frame's draw calls for the checks and for expect-drawn. After the
    // frame comes the trace line, then the checks. Once Stopped, a call does nothing at all.
    void Frame() {
        if (Stopped()) return;
        if (Bot) Bot->BeforeFrame();
        int64_t before = FForm.FramesRun();
        FDrawn.Clear();
        // Real time applies only while the game's timer is enabled: idling waits until the frame
        // counter moves. Otherwise the timer's handler is called once directly, as fast as
        // possible.
        if (FOptions.Realtime && FForm.VortanTimer1.Enabled()) {
            while (FForm.FramesRun() == before) FForm.VortanTimer1.Idle();
        } else {
            FForm.VortanTimer1Timer();
        }
        if (FTrace)
            std::fprintf(FTrace, "%lld %s %u\n", (long long)FForm.FramesRun(),
                         GameSceneName(FForm.GameScene.Value()), FForm.Board.Checksum());
        // CheckBoard adds at most one per frame, so the bot rounds get 0 or 1 for this frame.
        const int before2 = Violations;
        CheckBoard();
        if (Rounds) Rounds->AfterFrame(Violations - before2);
    }

    // The board keeps its rules in every frame, with what it handed to the
    // falling fruits and what the frame drew; the effects keep to their
    // pools and nothing stays busy for good. The first broken rule of a run
    // is reported, and any makes the run fail.
    void CheckBoard() {
        // The first nonempty reason wins. The stuck watch is still called every frame, even when
        // an earlier check already failed, so its own frame counts keep going.
        std::string why = FForm.Board.RuleViolation(&FDrawn.Calls);
        if (why.empty()) why = PoolViolation(FForm);
        const std::string stuck = FStuck.AfterFrame(FForm);
        if (why.empty()) why = stuck;
        if (why.empty()) return;
        // Only the run's first violation is printed; later ones are only counted.
        if (Violations == 0)
            std::fprintf(stderr, "board invariant violated in frame %lld: %s\n", (long long)FForm.FramesRun(),
                         why.c_str());
        ++Violations;
    }
    // Broken rules over the whole run. RunDriver adds the bot rounds' own count to it at the end.
    int Violations = 0;

    // Carries out one parsed script command. Both folders already end in a slash.
    void Execute(const TScriptCommand& c, const std::string& shotFolder, const std::string& saveFolder) {
        switch (c.Kind) {
        case scFrames:
            for (int i = 0; i < c.Count; ++i) Frame();
            break;
        // Unlike PointAndClick, a scripted click sends no mouse move first.
        case scClick:
            FForm.HandleEvent(Event(TPlatformEventKind::MouseDown, c));
            FForm.HandleEvent(Event(TPlatformEventKind::MouseUp, c));
            break;
        case scPress:
            FForm.HandleEvent(Event(TPlatformEventKind::MouseDown, c));
            break;
        case scMove:
            FForm.HandleEvent(Event(TPlatformEventKind::MouseMove, c));
            break;
        case scRelease:
            FForm.HandleEvent(Event(TPlatformEventKind::MouseUp, c));
            break;
        case scKey:
        case scText:
            // key and text both arrive as a list of characters, each sent as its own Char event.
            for (uint32_t key : c.Keys) {
                TPlatformEvent e;
                e.Kind = TPlatformEventKind::Char;
                e.Char = key;
                FForm.HandleEvent(e);
            }
            break;
        case scShot: {
            TPixelImage frame;
            TSdlRenderDevice* device = FWindow.Device();
            // A no-draw run has no render pixels, so any shot fails.
            if (FOptions.NoDraw)
                Fail(c, "a logic-only run (--no-draw) has no pixels to write to " + shotFolder + c.Name);
            else if (!device || !device->ReadPixels(frame) || !WritePngFile(frame, shotFolder + c.Name))
                Fail(c, "cannot write the frame to " + shotFolder + c.Name);
            break;
        }
        case scExpectScene:
            if (FForm.GameScene.Value() != c.Scene)
                Fail(c, std::string("the scene is ") + GameSceneName(FForm.GameScene.Value()) + ", not " +
                            GameSceneName(c.Scene));
            break;
        case scWaitScene: {
            // Runs at most Count frames. If --max-frames is used up, Frame does nothing, the count
            // still runs out, and the command fails.
            int waited = 0;
            while (FForm.GameScene.Value() != c.Scene && waited < c.Count) {
                Frame();
                ++waited;
            }
            if (FForm.GameScene.Value() != c.Scene)
                Fail(c, std::string("the scene is still ") + GameSceneName(FForm.GameScene.Value()) +
                            " after " + std::to_string(waited) + " frames");
            break;
        }
        case scPlay:
            // Name is "I-LL" with a one-character island: "1-05" gives island 1 and level 5.
            FForm.PlayLevelAtOnce(std::stoi(c.Name.substr(0, 1)), std::stoi(c.Name.substr(2)));
            break;
        case scExpectFile: {
            std::error_code error;
            // The save folder already ends in a slash.
            if (!fs::is_regular_file(saveFolder + c.Name, error))
                Fail(c, "no file " + c.Name + " in the save folder");
            break;
        }
        case scClickHint:
            ClickHint();
            break;
        case scClickBug: {
            int x = 0, y = 0;
            if (FForm.Bonus.BestLadybugCentre(x, y)) PointAndClick(x, y);
            break;
        }
        case scExpectDrawn: {
            // A Count below zero accepts any pattern of the image.
            bool drawn = false;
            for (const TDrawCall& d : FDrawn.Calls)
                drawn = drawn || (d.Name == c.Name && (c.Count < 0 || d.PatternIndex == c.Count));
            if (!drawn)
                Fail(c, "the last frame drew no " + c.Name +
                            (c.Count < 0 ? std::string() : " pattern " + std::to_string(c.Count)));
            break;
        }
        case scWaitDrawn: {
            // NAME* stands for every image whose name starts with NAME.
            const bool prefix = !c.Name.empty() && c.Name.back() == '*';
            const std::string name = prefix ? c.Name.substr(0, c.Name.size() - 1) : c.Name;
            // Evaluated again after every frame, since each Frame clears and refills FDrawn.
            auto drawn = [&] {
                for (const TDrawCall& d : FDrawn.Calls)
                    if (prefix ? d.Name.starts_with(name) : d.Name == name) return true;
                return false;
            };
            int waited = 0;
            while (!drawn() && waited < c.Count) {
                Frame();
                ++waited;
            }
            if (!drawn()) Fail(c, "no frame drew " + c.Name + " in " + std::to_string(waited) + " frames");
            break;
        }
        case scClickButton:
        case scClickIsland:
        case scClickDot: {
            int x = 0, y = 0;
            bool found = false;
            if (c.Kind == scClickButton)
                found = FForm.VisibleButtonCentre(c.Name, x, y);
            else if (c.Kind == scClickIsland)
                found = FForm.Map.IslandCentre(c.Count, x, y);
            else
                found = FForm.Map.DotCentre(c.Count, x, y);
            if (!found) {
                // Each kind of target has its own reason for not being found.
                Fail(c, c.Kind == scClickButton ? "no visible, enabled button is drawn from " + c.Name
                        : c.Kind == scClickIsland
                            ? std::string("the map is not showing")
                            : "the level selection shows no level " + std::to_string(c.Count));
                break;
            }
            PointAndClick(x, y);
            break;
        }
        }
    }

    // What a player does: the mouse goes there, presses and lets go.
    void PointAndClick(int X, int Y) {
        // Only the position is set; the button is the command's default.
        TScriptCommand at;
        at.X = X;
        at.Y = Y;
        FForm.HandleEvent(Event(TPlatformEventKind::MouseMove, at));
        FForm.HandleEvent(Event(TPlatformEventKind::MouseDown, at));
        FForm.HandleEvent(Event(TPlatformEventKind::MouseUp, at));
    }

    // The move a player is shown: wait for the hint, at most one hint
    // interval, and click its two tiles. With no hint the board's one other
    // kind of move is taken: a hammer or multi-bubble is clicked and used
    // (a tile selected elsewhere is dropped first, as the first click on an
    // object only does then). Nothing happens outside a round in play.
    void ClickHint() {
        // A round is in play only in the main game scene before the rules call it over. It is
        // checked again after every wait frame.
        auto playing = [this] { return FForm.GameScene.Value() == gsMainGame && !FForm.Rules.RoundOver(); };
        if (!playing()) return;
        const TGameBoard& board = FForm.Board.GameBoard1;
        // Integer division: a part of a frame left over from the hint interval is dropped.
        const int frames = board.HintInterval / FrameMilliseconds;
        // Stops early once the hint shows or the round ends.
        for (int i = 0; i < frames && !board.HintShowing() && playing(); ++i) Frame();
        if (!playing()) return;
        if (board.HintShowing()) {
            const THintTilesPos hint = board.HintTiles();
            // A tile left selected by an earlier click would pair with the
            // first hinted tile: the hinted move starts from nothing selected.
            if (board.Selected()) FForm.Board.GameBoard1.ClearSelection();
            ClickTile(hint.Tile1);
            ClickTile(hint.Tile2);
            return;
        }
        // Scans column by column, so the first usable object in X-then-Y order is used.
        for (int X = 1; X <= BoardColumns; ++X)
            for (int Y = 1; Y <= BoardRows; ++Y) {
                const TTileRecord& t = board.Tile(X, Y);
                const bool object = t.FruitCode == fcHammer || t.FruitCode == fcMultiBubble;
                if (t.ObjectKind != okFruit || !object || t.Webbed || board.TileState(X, Y) != tsFree)
                    continue;
                // With a tile selected, the first click on the object only drops the selection, so
                // a second click uses it.
                if (board.Selected()) ClickTile({X, Y});
                ClickTile({X, Y});
                return;
            }
    }

private:
    // A left click in the middle of a board tile.
    void ClickTile(TPoint tile) {
        // Press and release at the tile's centre, with no mouse move first. Tile (1, 1) is at Left
        // + TileWidth/2, Top + TileHeight/2.
        const TGameBoard& board = FForm.Board.GameBoard1;
        TScriptCommand c;
        c.X = board.Left + TileWidth * (tile.X - 1) + TileWidth / 2;
        c.Y = board.Top + TileHeight * (tile.Y - 1) + TileHeight / 2;
        FForm.HandleEvent(Event(TPlatformEventKind::MouseDown, c));
        FForm.HandleEvent(Event(TPlatformEventKind::MouseUp, c));
    }
    // Only the position and button come from the command.
    static TPlatformEvent Event(TPlatformEventKind kind, const TScriptCommand& c) {
        TPlatformEvent e;
        e.Kind = kind;
        e.X = c.X;
        e.Y = c.Y;
        e.Button = c.Button;
        return e;
    }
    // Points at the script line and its text, and counts the failure.
    void Fail(const TScriptCommand& c, const std::string& what) {
        std::fprintf(stderr, "expect failed: %d: %s: %s\n", c.Line, c.Source.c_str(), what.c_str());
        ++Failures;
    }

    const TDriverOptions& FOptions;
    TFormMain& FForm;
    THeadlessWindow& FWindow;
    TRecordingImageList& FDrawn;
    std::FILE* FTrace;
    // Keeps its own state across frames, so it is fed once per frame by CheckBoard.
    TStuckWatch FStuck;
};

// The level files of the game folder as I-LL, in order.
std::vector<std::string> LevelFilesIn(const std::string& gameFolder) {
    // A missing or unreadable Levels folder sets the error, and the loop does not run, giving an
    // empty list. Sorting is plain string order, which is island then level for names shaped I-LL.
    std::vector<std::string> levels;
    std::error_code error;
    for (const auto& e : fs::directory_iterator(gameFolder + "Levels", error)) {
        const fs::path p = e.path();
        if (p.extension() == ".fll" && ValidLevelName(p.stem().string())) levels.push_back(p.stem().string());
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}
} // namespace

// The help text. It lists each option and script command with its defaults.
const char* DriverUsage() {
    return "usage: quillmere-driver [options]\n"
           "  --game-dir DIR    game folder with Images/ Levels/ Sounds/ Music/ (default: the driver's "
           "folder)\n"
           "  --save-dir DIR    save folder (default: a new empty temporary folder)\n"
           "  --seed N          seed of Random (default 1)\n"
           "  --script FILE     input script, '-' for stdin\n"
           "  --frames N        frames to run after the script (default 0)\n"
           "  --shot-dir DIR    where `shot` writes its PNG files (default: current folder)\n"
           "  --play I-LL       start level I-LL at once with the stored player (or a new default one);\n"
           "                    with --bot, 'all' plays every level file of the game folder in turn\n"
           "  --bot             the bot plays every round that is played (started by --play or by\n"
           "                    the script); one JSON line per round and a summary on stdout\n"
           "  --rounds N        with --bot: rounds to play after the script, each from its level file\n"
           "                    with seed N+1 after seed N (default 1; with --play all, N of each\n"
           "                    level; 0: no end but --max-frames)\n"
           "  --no-draw         logic only: every draw call recorded, no pixels (no shots)\n"
           "  --max-frames N    the run ends after N frames in all\n"
           "  --require-wins P  with --bot: fail unless every level played is won in P % of its\n"
           "                    rounds and at least once\n"
           "  --table           with --bot: the summary also as a table per level\n"
           "  --realtime        pace at 33 frames a second instead of as fast as possible\n"
           "  --trace FILE      one line per frame: frame number, scene name, board checksum\n"
           "script commands, one a line ('#' starts a comment):\n"
           "  frames N                 run N frames\n"
           "  click X Y [left|right]   press and release at X Y\n"
           "  press X Y [left|right]   press only; move X Y and release X Y likewise\n"
           "  key K                    escape, space, enter, backspace or one character\n"
           "  text STRING              every character typed in turn\n"
           "  shot NAME.png            the frame as a picture in the shot folder\n"
           "  expect-scene gsName      fail unless the scene is gsName\n"
           "  wait-scene gsName [MAX]  run frames until the scene is gsName (at most MAX, default 1000)\n"
           "  expect-file NAME         fail unless the save folder holds NAME\n"
           "  click-hint               in a round in play: wait for the board's hint (at most one\n"
           "                           hint interval of frames) and click its two tiles; with no\n"
           "                           hint, click a hammer or multi-bubble to use it\n"
           "  click-button NAME        move to, press and release the middle of the visible, enabled\n"
           "                           button the last frame drew from image NAME (the topmost);\n"
           "                           fails when there is none\n"
           "  click-island N           the same on island N (1..6) of the map; fails off the map\n"
           "  click-dot N              the same on the dot of level N of the level selection's island;\n"
           "                           fails when it shows no such level\n"
           "  expect-drawn NAME [P]    fail unless the last frame drew image NAME (its pattern P)\n"
           "  wait-drawn NAME [MAX]    run frames until one draws image NAME (at most MAX, default 1000);\n"
           "                           NAME* stands for every image whose name starts with NAME\n"
           "  click-ladybug            in a bonus stage in play: click the ladybug best clicked now (a\n"
           "                           letter carrier first, then one with a bag or a tool); nothing\n"
           "                           happens when none shows\n";
}

// Options are read in order, and a later one of the same name overwrites an earlier one. The value
// lambda takes the next argument by advancing i, so it is not read again as an option.
bool ParseDriverArguments(const std::vector<std::string>& args, TDriverOptions& options, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--game-dir") {
            if (!value(options.GameFolder)) return false;
        } else if (a == "--save-dir") {
            if (!value(options.SaveFolder)) return false;
        } else if (a == "--script") {
            if (!value(options.ScriptPath)) return false;
        } else if (a == "--shot-dir") {
            if (!value(options.ShotFolder)) return false;
        } else if (a == "--trace") {
            if (!value(options.TracePath)) return false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            // The range is exactly that of the uint32_t seed.
            if (!ParseNumber(v, 0, 0xFFFFFFFFll, n))
                return error = "--seed takes a number 0..4294967295", false;
            options.Seed = uint32_t(n);
        } else if (a == "--frames" || a == "--rounds" || a == "--require-wins") {
            if (!value(v)) return false;
            // --require-wins is a percentage, 0..100; --frames and --rounds go up to 100000000.
            if (!ParseNumber(v, 0, a == "--require-wins" ? 100 : 100000000, n))
                return error = a + (a == "--require-wins" ? " takes a percentage 0..100"
                                                          : " takes a whole number"),
                       false;
            (a == "--frames"   ? options.Frames
             : a == "--rounds" ? options.Rounds
                               : options.RequireWins) = int(n);
        } else if (a == "--max-frames") {
            if (!value(v)) return false;
            // At least 1, because a MaxFrames of 0 means no limit in Stopped.
            if (!ParseNumber(v, 1, 1000000000000ll, n))
                return error = "--max-frames takes a whole number", false;
            options.MaxFrames = n;
        } else if (a == "--play") {
            if (!value(options.Play)) return false;
            if (!ValidLevelName(options.Play) && options.Play != "all")
                return error = "--play takes a level I-LL, like 1-01, or all", false;
        } else if (a == "--bot") {
            options.Bot = true;
        } else if (a == "--no-draw") {
            options.NoDraw = true;
        } else if (a == "--table") {
            options.Table = true;
        } else if (a == "--realtime") {
            options.Realtime = true;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    // Bot-only options are refused without --bot. Rounds counts as given only when it differs from
    // its default of 1.
    if (options.Play == "all" && !options.Bot) return error = "--play all is for the bot (--bot)", false;
    if (!options.Bot && (options.Rounds != 1 || options.RequireWins > 0 || options.Table))
        return error = "--rounds, --require-wins and --table are for the bot (--bot)", false;
    return true;
}

// Loads the script, prepares folders and the trace, and builds the form and the services. It runs
// the script, the bot's rounds and the extra frames, then closes the form and cleans up. Returns a
// DriverExit status.
int RunDriver(const TDriverOptions& options) {
    std::vector<TScriptCommand> commands;
    if (!options.ScriptPath.empty()) {
        std::stringstream text;
        // "-" reads the whole script from standard input.
        if (options.ScriptPath == "-") {
            text << std::cin.rdbuf();
        } else {
            std::ifstream file(options.ScriptPath, std::ios::binary);
            if (!file) {
                std::fprintf(stderr, "quillmere-driver: cannot read the script %s\n",
                             options.ScriptPath.c_str());
                return DriverExitBadArguments;
            }
            text << file.rdbuf();
        }
        std::string error;
        if (!ParseDriverScript(text.str(), commands, error)) {
            std::fprintf(stderr, "quillmere-driver: %s: %s\n", options.ScriptPath.c_str(), error.c_str());
            return DriverExitBadArguments;
        }
    }

    // Every path is made absolute before the game makes its folder current.
    std::string shotFolder = WithSlash(Absolute(options.ShotFolder.empty() ? "." : options.ShotFolder));
    // The shot folder is made only when the script has a shot command. Errors are ignored here and
    // show up when a shot fails to write.
    for (const TScriptCommand& c : commands)
        if (c.Kind == scShot) {
            std::error_code ignored;
            fs::create_directories(shotFolder, ignored);
            break;
        }
    std::string gameFolder =
        options.GameFolder.empty() ? ProgramFolder() : WithSlash(Absolute(options.GameFolder));
    std::string saveFolder, temporary;
    if (options.SaveFolder.empty()) {
        // mkdtemp replaces the six X's with a new, unique folder name. Such a folder is removed at
        // the end of the run.
        std::string pattern = (fs::temp_directory_path() / "quillmere-save-").string() + std::string(6, 'X');
        if (!mkdtemp(pattern.data())) {
            std::fprintf(stderr, "quillmere-driver: cannot make a temporary save folder\n");
            return DriverExitFailed;
        }
        temporary = pattern;
        saveFolder = WithSlash(temporary);
    } else {
        saveFolder = WithSlash(Absolute(options.SaveFolder));
    }
    std::FILE* trace = nullptr;
    if (!options.TracePath.empty()) {
        trace = std::fopen(Absolute(options.TracePath).c_str(), "w");
        if (!trace) {
            std::fprintf(stderr, "quillmere-driver: cannot write the trace %s\n", options.TracePath.c_str());
            return DriverExitBadArguments;
        }
    }

    std::vector<std::string> levels;
    // The level list is read only for --play all, and an empty list is an argument error.
    if (options.Play == "all") {
        levels = LevelFilesIn(gameFolder);
        if (levels.empty()) {
            std::fprintf(stderr, "quillmere-driver: --play all: no level files in %sLevels\n",
                         gameFolder.c_str());
            if (trace) std::fclose(trace);
            return DriverExitBadArguments;
        }
    }

    // The game's Random is seeded from --seed before the form is created.
    RandomSeed(options.Seed);
    SetClockReseedAllowed(false);
    int status = DriverExitOk;
    {
        // Logic only: no surface, a device that keeps only texture sizes.
        THeadlessWindow window(!options.NoDraw);
        TSteadyClock clock;
        // Sound goes to SDL's silent driver unless the caller chose another.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        TSdlAudioDevice audio;
        // Every picture goes through a recording list, so that the checks
        // see what each frame drew.
        TRecordingImageList images;
        // In a no-draw run, draw calls are only recorded, not passed on.
        images.Forward = !options.NoDraw;
        TFormMainServices services;
        services.Window = &window;
        services.Clock = &clock;
        services.Audio = &audio;
        services.ImageList = &images;
        services.GameFolder = gameFolder;
        services.SaveFolder = saveFolder;
        TFormMain form(services);
        form.FormCreate();
        // A form that ends itself while being created fails the run before anything is played.
        if (form.Terminated()) {
            status = DriverExitFailed;
        } else {
            form.FormShow();
            TDriverRun run(options, form, window, images, trace);
            std::unique_ptr<TBot> bot;
            std::unique_ptr<TBotRounds> rounds;
            // The bot is seeded from --seed. The rounds tracker writes its JSON lines and summary
            // to stdout.
            if (options.Bot) {
                bot = std::make_unique<TBot>(form, options.Seed);
                rounds = std::make_unique<TBotRounds>(form, *bot, options, levels, stdout);
                run.Bot = bot.get();
                run.Rounds = rounds.get();
            }
            // With the bot, its rounds start the level (or the first of all levels). Without it,
            // "I-LL" is split at the dash and the level starts at once.
            if (rounds && !options.Play.empty()) {
                if (!rounds->StartFirstRound()) status = DriverExitFailed;
            } else if (!options.Play.empty()) {
                form.PlayLevelAtOnce(std::stoi(options.Play.substr(0, options.Play.find('-'))),
                                     std::stoi(options.Play.substr(options.Play.find('-') + 1)));
            }
            // Once the game has closed itself (its exit question) nothing more runs.
            for (const TScriptCommand& c : commands)
                if (!form.Terminated()) run.Execute(c, shotFolder, saveFolder);
            // The bot goes on with its rounds.
            while (rounds && !form.Terminated() && !run.Stopped() && rounds->BeforeFrame()) run.Frame();
            // The --frames extra frames run after the script and after the bot's rounds are over.
            for (int i = 0; i < options.Frames && !form.Terminated(); ++i) run.Frame();
            if (rounds) {
                // Finish gets the violation count before the rounds' own violations are added to
                // it.
                rounds->Finish(form.FramesRun(), run.Violations);
                run.Violations += rounds->Violations();
                if (rounds->LevelsShort() > 0 || rounds->Problems() > 0) status = DriverExitFailed;
            }
            // The end of the run closes the game as its window's close does:
            // the score is recorded and every file is written, so that the
            // save folder holds what a session leaves behind.
            form.FormClose();
            // Checked after FormClose, so violations from the rounds count too.
            if (run.Failures > 0 || run.Violations > 0) status = DriverExitFailed;
        }
    }
    // The trace is closed only after the form and its services have left their scope.
    if (trace) std::fclose(trace);
    // Only a temporary folder made by this run is removed; a save folder given by --save-dir is
    // kept.
    if (!temporary.empty()) {
        std::error_code ignored;
        fs::remove_all(temporary, ignored);
    }
    return status;
}
