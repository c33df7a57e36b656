// Who may include whom, checked over every file of src/: one table of
// folders and the include paths each may not use. A file is judged by the
// most specific folder of the table that holds it; a file in a folder the
// table does not know fails, so a new folder gets its rule when it comes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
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

// One #include directive read from a line: its path and whether it was
// quoted. A line that is no include directive gives nothing; an include
// whose target is neither "x" nor <x> (a macro) gives an empty path.
struct TInclude {
    bool Found = false;
    bool Quoted = false;
    std::string Path;
};

// Reads `#include`, `# include` and `#\tinclude` alike, as the preprocessor does.
TInclude ParseInclude(const std::string& line) {
    TInclude inc;
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return inc;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return inc;
    inc.Found = true;
    size_t open = line.find_first_not_of(" \t", at + 7);
    if (open == std::string::npos || (line[open] != '"' && line[open] != '<')) return inc;
    size_t close = line.find(line[open] == '"' ? '"' : '>', open + 1);
    if (close == std::string::npos) return inc;
    inc.Quoted = line[open] == '"';
    inc.Path = line.substr(open + 1, close - open - 1);
    return inc;
}

// Whether a path relative to src/ names a file there.
using TExists = std::function<bool(const std::string&)>;

// What is wrong with one include of a file under the rule, or empty.
std::string Violation(const TLayerRule& rule, const std::string& include) {
    if (include.find("..") != std::string::npos) return "climbs out with ..";
    for (const std::string& allowed : rule.Allowed)
        if (StartsWith(include, allowed)) return "";
    for (const std::string& forbidden : rule.Forbidden)
        if (StartsWith(include, forbidden)) return std::string(rule.Folder) + " may not include " + forbidden;
    return "";
}

// What is wrong with one line of the file `file` (a path under src/), or
// empty. A quoted include is looked up first beside the including file, so
// one that names a file there reaches it without its folder showing in the
// text; every include of the project's own files must therefore be written
// as a path from src/, and that path is then judged by the rule table.
std::string JudgeLine(const std::vector<TLayerRule>& rules, const std::string& file, const std::string& line,
                      const TExists& exists) {
    const TInclude inc = ParseInclude(line);
    if (!inc.Found) return "";
    if (inc.Path.empty()) return "an include that is neither \"x\" nor <x> cannot be judged";
    const TLayerRule* rule = RuleFor(rules, file, fs::path(file).extension() == ".h");
    if (!rule) return file + " lies in a folder the layering table does not know";
    const std::string folder = fs::path(file).parent_path().generic_string();
    const std::string beside = (fs::path(folder) / inc.Path).lexically_normal().generic_string();
    if (inc.Quoted && !folder.empty() && exists(beside))
        return "names " + beside + " from beside it; write the path from src/";
    return Violation(*rule, inc.Path);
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

TEST(Layering, TheCheckerReadsIncludeLinesAsTheCompilerDoes) {
    const auto rules = Rules();
    const std::set<std::string> tree = {"frame/controllers/BoardController.h",
                                        "frame/controllers/MenuController.h",
                                        "engine/platform/SdlWindow.h",
                                        "engine/platform/RenderDevice.h",
                                        "engine/VortanScreen.h",
                                        "board/GameBoard.h"};
    const TExists exists = [&](const std::string& p) { return tree.count(p) > 0; };
    struct Case {
        const char* File;
        const char* Line;
        bool Allowed;
    } cases[] = {
        // The folder left out: the compiler finds the file beside the includer.
        {"frame/controllers/MenuController.h", "#include \"BoardController.h\"", false},
        {"engine/VortanScreen.cpp", "#include \"platform/SdlWindow.h\"", false},
        {"engine/platform/SdlWindow.cpp", "#include \"RenderDevice.h\"", false},
        {"engine/VortanScreen.cpp", "#include \"./VortanScreen.h\"", false},
        // Spaces and tabs around the directive hide nothing.
        {"engine/VortanScreen.cpp", "  #  include \"SDL.h\"", false},
        {"engine/VortanScreen.cpp", "#\tinclude <SDL.h>", false},
        {"actors/Worms.h", "# include \"board/GameBoard.h\"", false},
        {"actors/Worms.h", "#include<board/GameBoard.h>", false},
        {"engine/VortanScreen.cpp", "#include SOME_HEADER", false},
        // Paths from src/ are judged by the table; files outside src/ pass.
        {"engine/VortanScreen.cpp", "# include \"engine/platform/RenderDevice.h\"", true},
        {"frame/controllers/MenuController.cpp", "#include \"frame/controllers/MenuController.h\"", true},
        {"engine/VortanScreen.cpp", "#include \"SoundEffects.inc\"", true},
        {"engine/VortanScreen.cpp", "#include <vector>", true},
        {"engine/VortanScreen.cpp", "// #include \"SDL.h\" is not here", true},
        {"engine/VortanScreen.cpp", "#define INCLUDE_ME 1", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JudgeLine(rules, c.File, c.Line, exists).empty(), c.Allowed) << c.File << ": " << c.Line;
}

TEST(Layering, EverySourceFileIncludesOnlyWhatItsFolderMay) {
    const auto rules = Rules();
    const auto files = SourceFiles();
    ASSERT_FALSE(files.empty());
    const fs::path src = fs::path(QM_SOURCE_DIR) / "src";
    const TExists exists = [&](const std::string& p) { return fs::is_regular_file(src / p); };
    for (const fs::path& file : files) {
        const std::string name = Relative(file);
        if (!RuleFor(rules, name, IsHeader(file))) {
            ADD_FAILURE() << name << " lies in a folder the layering table does not know";
            continue;
        }
        std::ifstream in(file);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::string why = JudgeLine(rules, name, line, exists);
            EXPECT_TRUE(why.empty()) << name << ":" << n << ": " << line << ": " << why;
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
