// The sound list against the game's code: every sound a call to PlaySound or PlayWidgetSound names
// in src/ is an effect of the list (a misspelt name would play nothing, silently).

#include "engine/SoundList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Scans SoundEffects from start to end and compares each Name exactly, so case and spacing must
// match.
bool IsListedEffect(const std::string& name) {
    return std::any_of(std::begin(SoundEffects), std::end(SoundEffects),
                       [&](const TSoundEffectInfo& e) { return e.Name == name; });
}

// Used to reject a match whose call name is only the tail of a longer identifier.
bool IdentifierChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The string literals in the arguments of every call to one of `functions` in `code`.
std::vector<std::string> NamesPassedTo(const std::string& code, const std::vector<std::string>& functions) {
    std::vector<std::string> names;
    for (const std::string& function : functions) {
        const std::string call = function + "(";
        // After each match the search restarts one character further on, so calls that sit next to
        // each other or inside each other are each found.
        for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
            // Skips matches such as MyPlaySound( that are really calls to a different function.
            if (at > 0 && IdentifierChar(code[at - 1])) continue;
            int depth = 0;
            // The scan starts on the call's own '(' so that depth becomes 1 at once, and it ends
            // at the matching ')'. Literals inside nested calls, such as Name("Click"), are
            // therefore collected too.
            for (size_t i = at + call.size() - 1; i < code.size(); ++i) {
                char c = code[i];
                if (c == '(') ++depth;
                if (c == ')' && --depth == 0) break;
                if (c != '"') continue;
                std::string literal;
                // The inner loop reads the whole literal. A '(' or ')' inside quotes therefore
                // never changes depth.
                for (++i; i < code.size() && code[i] != '"'; ++i) {
                    // A backslash takes the next character as it stands, so \" stays part of the
                    // literal: Locker\"Swap gives Locker"Swap.
                    if (code[i] == '\\' && i + 1 < code.size()) ++i;
                    literal += code[i];
                }
                names.push_back(literal);
            }
        }
    }
    return names;
}

} // namespace

TEST(SoundList, FindsTheNamesInACall) {
    std::string code = "PlaySound(fruits ? \"FruitSwap\" : \"Locker\\\"Swap\");\n"
                       "MyPlaySound(\"Other\"); PlayWidgetSound(Name(\"Click\")); PlaySound(name);";
    EXPECT_EQ(NamesPassedTo(code, {"PlaySound", "PlayWidgetSound"}),
              (std::vector<std::string>{"FruitSwap", "Locker\"Swap", "Click"}));
}

TEST(SoundList, EverySoundTheGameCodeNamesIsListed) {
    std::set<std::string> seen;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(QM_SOURCE_DIR) + "/src")) {
        std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        std::stringstream code;
        code << in.rdbuf();
        for (const std::string& name : NamesPassedTo(code.str(), {"PlaySound", "PlayWidgetSound"})) {
            seen.insert(name);
            EXPECT_TRUE(IsListedEffect(name)) << entry.path().string() << " plays \"" << name
                                              << "\", which is not an effect of data/audio/manifest.tsv";
        }
    }
    // Without this check, a renamed call would find nothing and the test would pass without
    // checking anything.
    EXPECT_FALSE(seen.empty()) << "the scan found no sound names: has PlaySound been renamed?";
}
