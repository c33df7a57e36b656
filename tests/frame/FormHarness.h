#pragma once
// The main window for tests, as the game runs it but on fakes: a clock that
// moves only when told, a window whose render device logs what it is asked,
// an audio device that records its streams, an image list that records
// every draw call, and a game folder that the test fills itself and that
// goes away with the harness. Every main-window test starts from here.

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "board/LevelFile.h"
#include "engine/AudioRoutines.h"
#include "engine/FakeAudioDevice.h"
#include "engine/RecordingImageList.h"
#include "engine/platform/FakePlatform.h"
#include "engine/platform/ImageDecoder.h"
#include "frame/FormMain.h"

// Closed lockers in stripes of the three locker colours over the whole
// grid: nothing groups by itself, so only what a test does counts.
inline void StripeLockers(TLevelRecord& Level) {
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            TTileRecord& t = Level.Grid.At(X, Y);
            t.ObjectKind = okLocker;
            t.LockerColor = uint8_t((X + 2 * Y) % 3 + 1);
            t.BlasterColor = 1;
        }
}

// Striped lockers with open fruits in columns 3..6 of rows 2..6, collecting
// the given number of bananas.
inline TLevelRecord StripedFruitLevel(int TargetBananas) {
    TLevelRecord level;
    level.Objective = goCollectFruits;
    level.TargetBananas = TargetBananas;
    StripeLockers(level);
    for (int X = 3; X <= 6; ++X)
        for (int Y = 2; Y <= 6; ++Y) level.Grid.At(X, Y).ObjectKind = okFruit;
    return level;
}

// The centre of a board tile on the screen.
inline int TileCentreX(int X) {
    return 215 + 46 * (X - 1) + 23;
}
inline int TileCentreY(int Y) {
    return 90 + 46 * (Y - 1) + 23;
}

struct TFormHarnessOptions {
    // FormCreate runs (the folders, the device, every subject); off: only constructed.
    bool FormCreate = true;
    // FormShow runs after FormCreate (the frame timer is on).
    bool Show = true;
    // The form draws into the recording image list; off: into a list of its
    // own (long runs, whose draw calls would pile up).
    bool RecordDraws = true;
    // The fake audio device; off: no device, the game is silent.
    bool WithAudio = true;
};

class TFormHarness {
public:
    std::filesystem::path Root; // the game folder; the save folder is Root/save
    TFakeClock Clock;
    TFakeWindow Window;
    TFakeAudioDevice Audio;
    TRecordingImageList Images;
    std::unique_ptr<TFormMain> Form;
    // Every PlayMusic request and PlaySound name while the harness lives.
    std::vector<int> Music;
    std::vector<std::string> Sounds;

    TFormHarness() {
        static int counter = 0;
        Root = std::filesystem::temp_directory_path() /
               ("qm-form-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(Root);
        for (auto folder : {"Images", "Sounds", "Music", "Levels", "save"})
            std::filesystem::create_directories(Root / folder);
        // The game starts windowed: the options of a player who chose a window
        // (a fresh game would switch to full screen on its first frame).
        TGameOptionsRecord options;
        options.FullScreen = false;
        SaveFile("Options.dat", EncodeGameOptions(options));
        Window.Clock = &Clock;
        PlayMusicListener = [this](int r) { Music.push_back(r); };
        PlaySoundListener = [this](const std::string& n) { Sounds.push_back(n); };
    }
    ~TFormHarness() {
        PlayMusicListener = nullptr;
        PlaySoundListener = nullptr;
        // The pictures' textures live on the form's screen: they go first.
        Images.ImageList.Clear();
        Form.reset();
        std::filesystem::remove_all(Root);
    }
    TFormHarness(const TFormHarness&) = delete;
    TFormHarness& operator=(const TFormHarness&) = delete;

    // A picture of one colour at a path under the game folder; ".jpg" or
    // ".png" by its extension.
    void Picture(const std::string& path, int width = 60, int height = 30) {
        std::filesystem::path p = Root / path;
        std::filesystem::create_directories(p.parent_path());
        TPixelImage image;
        image.Width = width;
        image.Height = height;
        image.Pixels.assign(size_t(width) * height, 0xFF406080);
        if (p.extension() == ".jpg")
            SavePictureJpg(image, p.string());
        else
            SavePicturePng(image, p.string());
    }
    void File(const std::string& path, const std::string& text = "") {
        std::filesystem::path p = Root / path;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // A file of the save folder with these bytes.
    void SaveFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(Root / "save" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // The player list of the save folder (font-code names, slot 1 first).
    void Players(const std::vector<std::string>& names) {
        std::array<std::string, NameSlotCount> slots;
        for (size_t i = 0; i < names.size() && i < slots.size(); ++i) slots[i] = names[i];
        SaveFile("Names.dat", EncodeNameList(slots));
    }
    void Level(int island, int level, const TLevelRecord& record) {
        WriteLevelFile((Root / "Levels" / LevelFileName(island, level)).string(), record);
    }

    // A new form on the folder (a form made before goes first).
    TFormMain& Create(TFormHarnessOptions options = {}) {
        if (Form) {
            Images.ImageList.Clear();
            Form.reset();
        }
        TFormMainServices services;
        services.Window = &Window;
        services.Clock = &Clock;
        services.GameFolder = Root.string() + "/";
        services.SaveFolder = (Root / "save").string();
        services.MakeGameFolderCurrent = false;
        if (options.WithAudio) services.Audio = &Audio;
        if (options.RecordDraws) services.ImageList = &Images;
        Form = std::make_unique<TFormMain>(services);
        if (options.FormCreate) {
            Form->FormCreate();
            if (options.Show) Form->FormShow();
        }
        return *Form;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Form->VortanTimer1Timer();
    }
    // Frames until the scene is reached: the frames taken, or -1.
    int FramesUntil(TGameSceneValues scene, int limit = 500) {
        for (int i = 1; i <= limit; ++i) {
            Form->VortanTimer1Timer();
            if (Form->GameScene.Value() == scene) return i;
        }
        return -1;
    }
    void Click(int x, int y, TMouseButton button = mbLeft) {
        Form->FormMouseDown(x, y, button);
        Form->FormMouseUp(x, y, button);
    }
    // The draw calls of the last frame, by image name in drawing order.
    std::vector<std::string> FrameDraws() {
        Images.Clear();
        Frames(1);
        return Images.Names();
    }
    static bool Drew(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};
