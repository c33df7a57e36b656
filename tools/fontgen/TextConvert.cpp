// textc: converts the game's UTF-8 texts into the font code.
//
//   qm_textc SOURCE_DIR OUT_DIR
//
// reads every SOURCE_DIR/*.txt (data/text/<language>/), checks it and writes
// OUT_DIR/<same name>.txt in the font code (engine/GameFontCode.h), the form
// the game reads. A text with a character that has no font code, or that the
// font named by its [font ...] line cannot draw, stops the build with the file,
// line and character.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/GameFont.h"
#include "engine/GameFontCode.h"
#include "engine/GameTexts.h"

namespace fs = std::filesystem;

namespace {

// The font of a [font ...] line; false for "none" (text drawn into pictures
// by the art generator) and for an unknown name (reported by the caller).
bool FontByName(const std::string& name, TGameFontKind& kind) {
    for (int k = 0; k < GameFontKindCount; ++k)
        if (GameFont(TGameFontKind(k)).KindName == name) {
            kind = TGameFontKind(k);
            return true;
        }
    return false;
}

bool ConvertFile(const fs::path& source, const fs::path& target) {
    std::ifstream in(source, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    std::vector<TTextEntry> entries;
    std::string error;
    const std::string name = source.filename().string();
    if (!in || !ParseTextFile(content.str(), entries, error)) {
        std::fprintf(stderr, "textc: %s: %s\n", name.c_str(), error.empty() ? "not readable" : error.c_str());
        return false;
    }
    bool ok = true;
    std::ostringstream out;
    out << "# " << name << " converted to the font code by textc\n";
    std::string font = "\x01";
    for (auto& e : entries) {
        auto report = [&](const std::string& what) {
            std::fprintf(stderr, "textc: %s:%d: %s: %s\n", name.c_str(), e.Line, e.Key.c_str(), what.c_str());
            ok = false;
        };
        std::string code;
        std::vector<std::string> unknown;
        if (!Utf8ToFontCode(e.Text, code, &unknown)) {
            std::string list;
            for (auto& u : unknown) list += " '" + u + "'";
            report("characters without a font code:" + list);
        }
        TGameFontKind kind;
        if (FontByName(e.Font, kind)) {
            const std::string glyphs = ConvertText(kind, code);
            std::string missing;
            for (size_t i = 0; i < glyphs.size(); ++i) {
                const unsigned char c = static_cast<unsigned char>(glyphs[i]);
                if (c != ' ' && c != '|' && GlyphIndex(kind, c) < 0)
                    missing += " '" + FontCodeToUtf8(code.substr(i, 1)) + "'";
            }
            if (!missing.empty()) report(e.Font + " has no glyph for" + missing);
            if (code.size() > 255) report("longer than 255 characters");
        } else if (!e.Font.empty() && e.Font != "none") {
            report("unknown font " + e.Font);
        }
        if (e.Font != font) {
            out << "[font " << (e.Font.empty() ? "none" : e.Font) << "]\n";
            font = e.Font;
        }
        out << e.Key << " = " << code << "\n";
    }
    if (!ok) return false;
    std::ofstream file(target, std::ios::binary);
    file << out.str();
    if (!file) {
        std::fprintf(stderr, "textc: cannot write %s\n", target.string().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qm_textc SOURCE_DIR OUT_DIR\n");
        return 2;
    }
    const fs::path source = argv[1], target = argv[2];
    std::error_code ec;
    fs::create_directories(target, ec);
    std::vector<fs::path> files;
    for (fs::directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".txt") files.push_back(it->path());
    if (ec) {
        std::fprintf(stderr, "textc: cannot read %s\n", source.string().c_str());
        return 1;
    }
    std::sort(files.begin(), files.end());
    bool ok = true;
    for (auto& f : files) ok = ConvertFile(f, target / f.filename()) && ok;
    if (ok) std::printf("textc: %zu text files converted into %s\n", files.size(), target.string().c_str());
    return ok ? 0 : 1;
}
