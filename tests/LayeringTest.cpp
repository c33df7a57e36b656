// Who may include whom, checked over every file of src/: one table of
// folders and the include paths each may not use. A file is judged by the
// most specific folder of the table that holds it; a file in a folder the
// table does not know fails, so a new folder gets its rule when it comes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TLayerRule {
    const char* Folder; // under src/
    bool HeadersOnly;   // the rule judges only the folder's headers
    std::vector<std::string> Forbidden;
    std::vector<std::string> Allowed; // exceptions to Forbidden
};

const std::vector<std::string> Components = {"board/", "actors/", "round/", "progress/", "effects/"};
// The SDL implementations of the platform interfaces; only the programs' entry points make them.
const std::vector<std::string> PlatformMakers = {"engine/platform/Sdl", "engine/platform/Headless"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A component includes engine/, widgets/ and its own folder; of another
// component only the board's shared data types.
TLayerRule ComponentRule(const char* folder) {
    std::vector<std::string> others;
    for (const std::string& c : Components)
        if (c != folder) others.push_back(c);
    return {folder, false, Join({{"SDL", "app/", "frame/"}, others, PlatformMakers}), {"board/BoardTypes.h"}};
}

std::vector<TLayerRule> Rules() {
    return {
        // The programs reach the components only through the window.
        {"app/", false, Join({{"SDL"}, Components}), {}},
        {"frame/", false, Join({{"SDL", "app/"}, PlatformMakers}), {}},
        // A controller's header knows no other controller: they meet in the window's sources.
        {"frame/controllers/", true, Join({{"SDL", "app/", "frame/controllers/"}, PlatformMakers}), {}},
        {"widgets/", false, Join({{"SDL", "app/", "frame/"}, Components, PlatformMakers}), {}},
        ComponentRule("board/"),
        ComponentRule("actors/"),
        ComponentRule("round/"),
        ComponentRule("progress/"),
        ComponentRule("effects/"),
        {"engine/", false, Join({{"SDL", "app/", "frame/", "widgets/"}, Components, PlatformMakers}), {}},
        // The platform stands below everything: its headers and sources know only their own folder.
        {"engine/platform/",
         false,
         Join({{"app/", "frame/", "widgets/", "engine/"}, Components}),
         {"engine/platform/"}},
    };
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

bool IsHeader(const fs::path& p) {
    return p.extension() == ".h";
}

const TLayerRule* RuleFor(const std::vector<TLayerRule>& rules, const std::string& file, bool header) {
    const TLayerRule* best = nullptr;
    for (const TLayerRule& r : rules) {
        if (!StartsWith(file, r.Folder) || (r.HeadersOnly && !header)) continue;
        if (!best || std::string(r.Folder).size() > std::string(best->Folder).size()) best = &r;
    }
    return best;
}

struct TInclude {
    int Line;
    std::string Path;
};

// The #include lines of a file: "x" and <x> alike.
std::vector<TInclude> Includes(const fs::path& file) {
    std::vector<TInclude> found;
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line.compare(at, 8, "#include") != 0) continue;
        size_t open = line.find_first_of("\"<", at + 8);
        if (open == std::string::npos) continue;
        size_t close = line.find(line[open] == '"' ? '"' : '>', open + 1);
        if (close == std::string::npos) continue;
        found.push_back({n, line.substr(open + 1, close - open - 1)});
    }
    return found;
}

// What is wrong with one include of a file under the rule, or empty.
std::string Violation(const TLayerRule& rule, const std::string& include) {
    if (include.find("..") != std::string::npos) return "climbs out with ..";
    for (const std::string& allowed : rule.Allowed)
        if (StartsWith(include, allowed)) return "";
    for (const std::string& forbidden : rule.Forbidden)
        if (StartsWith(include, forbidden)) return std::string(rule.Folder) + " may not include " + forbidden;
    return "";
}

std::vector<fs::path> SourceFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(QM_SOURCE_DIR) / "src"))
        if (e.is_regular_file() && (e.path().extension() == ".h" || e.path().extension() == ".cpp"))
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Relative(const fs::path& file) {
    return fs::relative(file, fs::path(QM_SOURCE_DIR) / "src").generic_string();
}

} // namespace

TEST(Layering, TheRuleTableJudgesTheFoldersItNames) {
    const auto rules = Rules();
    struct Case {
        const char* File;
        bool Header;
        const char* Include;
        bool Allowed;
    } cases[] = {
        {"engine/platform/SdlWindow.cpp", false, "SDL.h", true},
        {"engine/VortanScreen.cpp", false, "SDL.h", false},
        {"engine/platform/RenderDevice.h", true, "engine/VortanScreen.h", false},
        {"engine/platform/RenderDevice.h", true, "engine/platform/PlatformTypes.h", true},
        {"engine/VortanScreen.cpp", false, "engine/platform/RenderDevice.h", true},
        {"engine/VortanScreen.cpp", false, "engine/platform/SdlRenderDevice.h", false},
        {"widgets/GameButton.cpp", false, "engine/AudioRoutines.h", true},
        {"widgets/GameButton.cpp", false, "frame/GameScene.h", false},
        {"progress/ObjectiveInfo.h", true, "widgets/SpritePopper.h", true},
        {"progress/ObjectiveInfo.h", true, "frame/FormMain.h", false},
        {"actors/Worms.h", true, "board/BoardTypes.h", true},
        {"actors/Worms.h", true, "board/GameBoard.h", false},
        {"board/GameBoard.cpp", false, "board/LevelFile.h", true},
        {"board/GameBoard.cpp", false, "round/Score.h", false},
        {"frame/controllers/MenuController.h", true, "frame/controllers/BoardController.h", false},
        {"frame/controllers/MenuController.cpp", false, "frame/controllers/MenuController.h", true},
        {"frame/FormMainMedia.cpp", false, "engine/platform/SdlAudioDevice.h", false},
        {"frame/FormMain.h", true, "app/shared/Driver.h", false},
        {"app/shared/Driver.cpp", false, "engine/platform/SdlAudioDevice.h", true},
        {"app/shared/Driver.cpp", false, "board/BoardInvariants.h", false},
        {"app/shared/Driver.cpp", false, "board/../frame/FormMain.h", false},
    };
    for (const Case& c : cases) {
        const TLayerRule* rule = RuleFor(rules, c.File, c.Header);
        ASSERT_TRUE(rule) << c.File;
        EXPECT_EQ(Violation(*rule, c.Include).empty(), c.Allowed) << c.File << " including " << c.Include;
    }
    EXPECT_FALSE(RuleFor(rules, "tools/Thing.cpp", false));
}

TEST(Layering, EverySourceFileIncludesOnlyWhatItsFolderMay) {
    const auto rules = Rules();
    const auto files = SourceFiles();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        const std::string name = Relative(file);
        const TLayerRule* rule = RuleFor(rules, name, IsHeader(file));
        if (!rule) {
            ADD_FAILURE() << name << " lies in a folder the layering table does not know";
            continue;
        }
        for (const TInclude& inc : Includes(file)) {
            std::string why = Violation(*rule, inc.Path);
            EXPECT_TRUE(why.empty()) << name << ":" << inc.Line << ": #include " << inc.Path << ": " << why;
        }
    }
}

TEST(Layering, NoSourceFileIsLongerThan800Lines) {
    for (const fs::path& file : SourceFiles()) {
        std::ifstream in(file);
        int lines = 0;
        for (std::string line; std::getline(in, line);) ++lines;
        EXPECT_LE(lines, 800) << Relative(file);
    }
}
