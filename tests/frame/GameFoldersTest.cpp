/*
 * Checks how the game's folder paths are built and how the save folder is chosen, created and
 * checked. TTempFolder gives each test its own folder under the system temp folder, which the
 * tests fill or break on purpose. The tests cover several cases: the fixed asset folders built
 * beside a program folder, the save root picked from the user folders, and creation failures
 * reported as numbered messages through OnMessage. A Names.dat that cannot be opened read-write
 * sends the save folder to the first numbered subfolder that fits. Each TGameFolders is fresh, so
 * no choice carries over from an earlier setup.
 */
#include "frame/GameFolders.h"

#include "engine/platform/UserFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A fresh folder under the system's temporary folder, removed at the end.
struct TTempFolder {
    fs::path Path;
    TTempFolder() {
        // The counter keeps names distinct within one process, and the process id keeps parallel
        // test processes apart.
        static int counter = 0;
        Path = fs::temp_directory_path() /
               ("qm-folders-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // Clears anything left under the same name by an earlier run before the folder is made
        // again.
        fs::remove_all(Path);
        fs::create_directories(Path);
    }
    ~TTempFolder() {
        std::error_code ec;
        // The error_code overloads keep the destructor from throwing. A failed permission change
        // or removal only leaves the folder behind.
        fs::permissions(Path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(Path, ec);
    }
    // Ends with '/', the same form as the folder strings TGameFolders builds, so the functions
    // under test can append file names directly.
    std::string Str() const { return Path.string() + "/"; }
};

void WriteFile(const fs::path& p, const std::string& text) {
    // The temporary stream flushes and closes at the end of the statement. Binary mode keeps
    // "\r\n" intact for the game name cases.
    std::ofstream(p, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // The extra parentheses around the first iterator keep this from parsing as a function
    // declaration.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Makes a "Names.dat" that cannot be opened for reading and writing. A
// read-only file does that for ordinary users; the superuser writes anyway,
// so under it a folder of that name stands in.
void MakeUnwritableNames(const fs::path& folder) {
    fs::path names = folder / "Names.dat";
    WriteFile(names, "players");
    fs::permissions(names, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The code under test decides whether the file is still usable. If it still opens read-write,
    // the file is replaced by a directory of the same name, which cannot be opened that way.
    if (CanOpenReadWrite(names.string())) {
        fs::remove(names);
        fs::create_directories(names);
    }
}

} // namespace

TEST(GameFolders, FolderSetBesideTheProgram) {
    TGameFolders f;
    // The program folder is given without a trailing '/', and every built path gains one.
    f.Build("/opt/game");
    EXPECT_EQ(f.GameFolder, "/opt/game/");
    EXPECT_EQ(f.LevelsFolder, "/opt/game/Levels/");
    EXPECT_EQ(f.ImagesFolder, "/opt/game/Images/");
    EXPECT_EQ(f.LateLoadImages, "/opt/game/Images/LateLoad/");
    EXPECT_EQ(f.IslandImages, "/opt/game/Images/QuennaIsland/");
    EXPECT_EQ(f.BonusStageImages, "/opt/game/Images/BonusStage/");
    EXPECT_EQ(f.MonsterImages[0], "/opt/game/Images/Monsters/Bird/");
    EXPECT_EQ(f.MonsterImages[4], "/opt/game/Images/Monsters/Lion/");
    EXPECT_EQ(f.SoundsFolder, "/opt/game/Sounds/");
    EXPECT_EQ(f.MusicFolder, "/opt/game/Music/");
    // NativePath only turns backslashes into '/'. It adds no root folder.
    EXPECT_EQ(NativePath("Images\\Story\\Scene1\\"), "Images/Story/Scene1/");
    EXPECT_FALSE(ProgramFolder().empty());
    EXPECT_EQ(ProgramFolder().back(), '/');
}

// The third case has both roots and expects AppData, so AppData wins over Documents. A root with
// or without a trailing '/' gives the same save folder.
TEST(GameFolders, SaveRootChoice) {
    struct Case {
        std::optional<std::string> documents, appData;
        bool ok;
        std::string saveFolder;
    } cases[] = {
        {"/home/a/Documents", std::nullopt, true, "/home/a/Documents/Quillmere Isles RU/"},
        {std::nullopt, "/home/a/.local/share/", true, "/home/a/.local/share/Quillmere Isles RU/"},
        {"/home/a/Documents", "/home/a/.local/share", true, "/home/a/.local/share/Quillmere Isles RU/"},
        {std::nullopt, std::nullopt, false, ""},
    };
    for (const Case& c : cases) {
        TGameFolders f;
        std::vector<std::string> messages;
        f.OnMessage = [&](const std::string& m) { messages.push_back(m); };
        // Only SetUpSaveFolder reports the missing roots through OnMessage, so the failing case
        // goes through it. The others check ChooseSaveRoot alone, without creating anything.
        if (!c.ok) {
            EXPECT_FALSE(f.SetUpSaveFolder(TUserFolders{c.documents, c.appData}));
            EXPECT_EQ(messages, std::vector<std::string>{"Error: could not access game save folder."});
            continue;
        }
        EXPECT_TRUE(f.ChooseSaveRoot(TUserFolders{c.documents, c.appData}));
        EXPECT_EQ(f.SaveFolder, c.saveFolder);
    }
}

TEST(GameFolders, UserFoldersFromTheEnvironment) {
    TTempFolder t;
    fs::path home = t.Path / "home";
    fs::create_directories(home);
    // With no XDG value, AppData falls back to home plus ".local/share" and that folder is
    // created. Documents is filled only once the folder exists.
    TUserFolders u = UserFoldersFrom(nullptr, home.c_str());
    ASSERT_TRUE(u.AppData);
    EXPECT_EQ(*u.AppData, (home / ".local/share").string());
    EXPECT_TRUE(fs::is_directory(*u.AppData));
    EXPECT_FALSE(u.Documents); // no ~/Documents yet

    fs::create_directories(home / "Documents");
    fs::path xdg = t.Path / "xdg";
    // An absolute XDG value is taken as the AppData folder as it stands.
    u = UserFoldersFrom(xdg.c_str(), home.c_str());
    EXPECT_EQ(*u.AppData, xdg.string());
    EXPECT_EQ(*u.Documents, (home / "Documents").string());

    // A relative XDG value and an empty home both leave both roots empty.
    u = UserFoldersFrom("relative/path", "");
    EXPECT_FALSE(u.AppData);
    EXPECT_FALSE(u.Documents);
}

TEST(GameFolders, CreatesTheSaveFoldersAndReportsFailures) {
    TTempFolder t;
    TGameFolders f;
    std::vector<std::string> messages;
    f.OnMessage = [&](const std::string& m) { messages.push_back(m); };
    // Neither "data" nor the game folder inside it exists yet, so both levels are created without
    // any message.
    ASSERT_TRUE(f.SetUpSaveFolder(TUserFolders{std::nullopt, (t.Path / "data").string()}));
    EXPECT_TRUE(fs::is_directory(t.Path / "data" / "Quillmere Isles RU"));
    EXPECT_TRUE(messages.empty());

    // A save root that is a plain file can be neither used nor created under.
    WriteFile(t.Path / "blocker", "x");
    TGameFolders g;
    g.OnMessage = f.OnMessage;
    // The root lies under a plain file, so nothing can be created. Both numbered errors are
    // reported, yet SetUpSaveFolder still returns true. The shared callback appends to the vector
    // that f left empty.
    ASSERT_TRUE(g.SetUpSaveFolder(TUserFolders{std::nullopt, (t.Path / "blocker" / "sub").string()}));
    EXPECT_EQ(messages, (std::vector<std::string>{"Error: could not create game save folder. (#1)",
                                                  "Error: could not create game save folder. (#2)"}));
}

TEST(GameFolders, UnwritablePlayerListMovesToNumberedFolder) {
    TTempFolder t;
    fs::path save = t.Path / "Quillmere Isles RU";
    fs::create_directories(save);
    // The save folder exists, but its player list is unusable.
    MakeUnwritableNames(save);

    TGameFolders f;
    ASSERT_TRUE(f.SetUpSaveFolder(TUserFolders{std::nullopt, t.Path.string()}));
    // The first numbered subfolder is chosen and created.
    EXPECT_EQ(f.SaveFolder, (save / "1").string() + "/");
    EXPECT_TRUE(fs::is_directory(save / "1"));

    // "1\" holding an unwritable list of its own is passed over for "2\".
    MakeUnwritableNames(save / "1");
    TGameFolders g;
    ASSERT_TRUE(g.SetUpSaveFolder(TUserFolders{std::nullopt, t.Path.string()}));
    EXPECT_EQ(g.SaveFolder, (save / "2").string() + "/");

    // A writable list in "1\" makes "1\" fit again.
    fs::remove_all(save / "1" / "Names.dat");
    WriteFile(save / "1" / "Names.dat", "ok");
    TGameFolders h;
    ASSERT_TRUE(h.SetUpSaveFolder(TUserFolders{std::nullopt, t.Path.string()}));
    // The lowest fitting number is chosen again, even though "2" now exists.
    EXPECT_EQ(h.SaveFolder, (save / "1").string() + "/");
}

TEST(GameFolders, WritableOrMissingPlayerListKeepsTheFolder) {
    TTempFolder t;
    fs::path save = t.Path / "Quillmere Isles RU";
    TGameFolders f;
    // A missing Names.dat counts as fitting, so the plain save folder is kept.
    ASSERT_TRUE(f.SetUpSaveFolder(TUserFolders{std::nullopt, t.Path.string()}));
    EXPECT_EQ(f.SaveFolder, save.string() + "/");
    WriteFile(save / "Names.dat", "abc");
    TGameFolders g;
    ASSERT_TRUE(g.SetUpSaveFolder(TUserFolders{std::nullopt, t.Path.string()}));
    EXPECT_EQ(g.SaveFolder, save.string() + "/");
    // A kept folder gets no numbered subfolder.
    EXPECT_FALSE(fs::exists(save / "1"));
}

TEST(GameFolders, ReadWriteProbeNeitherCreatesNorTruncates) {
    TTempFolder t;
    // A missing file gives false, and the probe leaves no empty file behind.
    EXPECT_FALSE(CanOpenReadWrite((t.Path / "absent.dat").string()));
    EXPECT_FALSE(fs::exists(t.Path / "absent.dat"));
    WriteFile(t.Path / "kept.dat", "content");
    EXPECT_TRUE(CanOpenReadWrite((t.Path / "kept.dat").string()));
    // A successful probe leaves the existing content untouched.
    EXPECT_EQ(ReadFile(t.Path / "kept.dat"), "content");
}

TEST(GameFolders, GameNameFile) {
    TTempFolder t;
    // With no GameName.txt the result is empty. An existing but empty file gives "" rather than
    // nothing.
    EXPECT_FALSE(ReadGameName(t.Str()));
    struct Case {
        std::string text, title;
    } cases[] = {
        {"Test", "Test"}, {"Test\r\nSecond line\r\n", "Test"}, {"", ""}, {"\xEF\xBB\xBFTitled\n", "Titled"}};
    for (const Case& c : cases) {
        WriteFile(t.Path / "GameName.txt", c.text);
        auto title = ReadGameName(t.Str());
        ASSERT_TRUE(title);
        EXPECT_EQ(*title, c.title);
    }
}

TEST(GameFolders, CurrentFolder) {
    TTempFolder t;
    fs::path before = fs::current_path();
    EXPECT_TRUE(MakeCurrentFolder(t.Str()));
    // Compared through canonical because the temp folder path may pass through a symbolic link.
    EXPECT_EQ(fs::current_path(), fs::canonical(t.Path));
    EXPECT_FALSE(MakeCurrentFolder((t.Path / "missing").string()));
    // Restores the working folder before the temp folder is removed, so later tests do not run
    // from a deleted folder.
    fs::current_path(before);
}
