// fontgen: renders the game's bitmap fonts and their tables into the game
// folder.
//
//   qm_fontgen GAME_DIR
//
// writes GAME_DIR/Images/<strip>.png (the story font into Images/Story/) and
// GAME_DIR/Fonts/<font>.txt, the conversion, pattern, advance and raise
// tables the game reads at start-up. The glyph sets and the conversion come
// from engine/GameFont.cpp, so the game and the strips can never disagree on
// the glyph order. Faces are the free ones Debian ships (fonts-paratype); a
// missing face or a missing glyph stops the build with a
// message.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>

#include "GlyphStrip.h"
#include "engine/GameFont.h"

namespace fs = std::filesystem;

namespace {

const char* const FaceFolders[] = {"/usr/share/fonts/truetype/", "/usr/local/share/fonts/"};

std::string FindFace(const std::string& relative) {
    for (const char* folder : FaceFolders) {
        std::string p = std::string(folder) + relative;
        if (fs::exists(p)) return p;
    }
    return {};
}

// The house style: warm, bright letters with a dark brown outline and a soft
// shadow, the comment letters large and glossy like candy. Every face has
// standard Russian letterforms (PT Sans Caption Bold for the big capitals).
TGlyphStyle CommentStyle() {
    TGlyphStyle s;
    s.FontFile = "paratype/PTC75F.ttf"; // PT Sans Caption Bold
    s.Outline = 2.6;
    s.OutlineColor = 0xFF5B2306;
    s.Fill = {{0, 0xFFFFF8B0}, {0.45, 0xFFFFD23A}, {1, 0xFFFF8A1C}};
    s.ShadowDX = 1.5;
    s.ShadowDY = 2.2;
    s.ShadowBlur = 1.6;
    s.ShadowColor = 0x8C2A1204;
    s.Gloss = 0.45;
    s.MinSqueeze = 0.85;
    s.SpaceWidth = 0.32;
    return s;
}

TGlyphStyle GlobalStyle(bool yellow) {
    TGlyphStyle s;
    s.FontFile = "paratype/PTS75F.ttf"; // PT Sans Bold
    s.Outline = 1.4;
    s.OutlineColor = 0xFF4A2410;
    if (yellow)
        s.Fill = {{0, 0xFFFFF59A}, {0.5, 0xFFFFD23C}, {1, 0xFFFFA51E}};
    else
        s.Fill = {{0, 0xFFFFFFFF}, {0.6, 0xFFFFFBF0}, {1, 0xFFFFE9C6}};
    s.ShadowDX = 0.7;
    s.ShadowDY = 1.1;
    s.ShadowBlur = 1.0;
    s.ShadowColor = 0x70200E04;
    s.MinSqueeze = 0.8;
    // Wide enough that a word space still reads where windows set the font
    // at three quarters with the letters drawn one pixel closer.
    s.SpaceWidth = 0.42;
    return s;
}

// The balloon text: plain dark brown ink on the light balloon, no outline.
TGlyphStyle ComicStyle() {
    TGlyphStyle s;
    s.FontFile = "paratype/PTS75F.ttf";
    s.Outline = 0;
    s.Fill = {{0, 0xFF5A3418}, {1, 0xFF3A1E0C}};
    s.ShadowDX = 0;
    s.ShadowDY = 0.6;
    s.ShadowBlur = 0.6;
    s.ShadowColor = 0x30000000;
    s.MinSqueeze = 0.82;
    s.SizeFactor = 0.95;
    s.SpaceWidth = 0.28;
    return s;
}

TGlyphStyle StoryStyle(bool capitals) {
    TGlyphStyle s;
    s.FontFile = "paratype/PTF75F.ttf"; // PT Serif Bold
    s.Outline = 1.5;
    s.OutlineColor = 0xFF3E1F0A;
    if (capitals)
        s.Fill = {{0, 0xFFFFE08A}, {0.55, 0xFFFFA43A}, {1, 0xFFE0531C}};
    else
        s.Fill = {{0, 0xFFFFFBEA}, {1, 0xFFF6D58E}};
    s.ShadowDX = 1.0;
    s.ShadowDY = 1.5;
    s.ShadowBlur = 1.2;
    s.ShadowColor = 0x78200E04;
    s.Gloss = capitals ? 0.3 : 0;
    s.MinSqueeze = 0.85;
    s.SizeFactor = capitals ? 1.0 : 0.92;
    s.SpaceWidth = 0.25;
    return s;
}

bool WriteTables(const TGameFont& font, const fs::path& folder) {
    std::ofstream out(folder / font.TableFile, std::ios::binary);
    out << font.SaveTables();
    return bool(out);
}

// Renders one strip of a font and writes the advances of its glyphs into the
// font's table.
bool RenderStrip(TGameFont& font, const std::vector<TGlyphEntry>& glyphs, const std::string& image, int cellW,
                 int cellH, TGlyphStyle style, const fs::path& imageFolder, TStripResult& result) {
    const std::string relative = style.FontFile;
    style.FontFile = FindFace(relative);
    if (style.FontFile.empty()) {
        std::fprintf(stderr, "fontgen: font face %s not found (Debian: fonts-paratype)\n", relative.c_str());
        return false;
    }
    std::string error;
    const fs::path path = imageFolder / (image + ".png");
    if (!RenderGlyphStrip(glyphs, cellW, cellH, style, path.string(), result, error)) {
        std::fprintf(stderr, "fontgen: %s: %s\n", image.c_str(), error.c_str());
        return false;
    }
    for (size_t i = 0; i < glyphs.size(); ++i) font.Advance[glyphs[i].Code] = uint8_t(result.Advances[i]);
    return true;
}

bool MakeFont(TGameFontKind kind, const fs::path& gameDir) {
    TGameFont font(kind);
    fs::path imageFolder = gameDir / "Images";
    if (!font.ImageFolder.empty()) imageFolder /= font.ImageFolder;
    fs::create_directories(imageFolder);

    TStripResult main, other;
    switch (kind) {
    case fkAirstripComment:
        if (!RenderStrip(font, font.Glyphs(), font.WhiteImage, font.CellWidth, font.CellHeight,
                         CommentStyle(), imageFolder, main))
            return false;
        break;
    case fkAirstripNormal:
    case fkAirStripNormalEN:
        if (!RenderStrip(font, font.Glyphs(), font.WhiteImage, font.CellWidth, font.CellHeight,
                         GlobalStyle(false), imageFolder, main) ||
            !RenderStrip(font, font.Glyphs(), font.YellowImage, font.CellWidth, font.CellHeight,
                         GlobalStyle(true), imageFolder, other))
            return false;
        break;
    case fkComic:
        if (!RenderStrip(font, font.Glyphs(), font.WhiteImage, font.CellWidth, font.CellHeight, ComicStyle(),
                         imageFolder, main))
            return false;
        break;
    case fkBlackadder:
        if (!RenderStrip(font, font.Glyphs(), font.WhiteImage, font.CellWidth, font.CellHeight,
                         StoryStyle(false), imageFolder, main) ||
            !RenderStrip(font, font.CapsGlyphs(), font.CapsImage, font.CapsCellWidth, font.CapsCellHeight,
                         StoryStyle(true), imageFolder, other))
            return false;
        // The capitals stand on a lower baseline in their taller letters;
        // the raise lifts them onto the small letters' line.
        for (auto& g : font.CapsGlyphs())
            font.Raise[g.Code] = int8_t(std::lround(main.Baseline - other.Baseline));
        break;
    }

    // The space and the codes the font has no glyph for: the space advances by
    // its own width; a missing printable character by an average letter, so a
    // measured width stays sensible; control codes advance nothing.
    const int average = int(std::lround(std::accumulate(main.Advances.begin(), main.Advances.end(), 0.0) /
                                        double(main.Advances.size())));
    for (int c = 0; c < 256; ++c) {
        if (font.Pattern[c] >= 0) continue;
        font.Advance[c] = c < 0x20 ? 0 : c == ' ' ? uint8_t(main.SpaceAdvance) : uint8_t(average);
    }

    fs::create_directories(gameDir / "Fonts");
    if (!WriteTables(font, gameDir / "Fonts")) {
        std::fprintf(stderr, "fontgen: cannot write %s\n",
                     (gameDir / "Fonts" / font.TableFile).string().c_str());
        return false;
    }
    std::printf("fontgen: %-20s %3zu glyphs, %.1f px, baseline %.0f\n", font.KindName.c_str(),
                font.Glyphs().size() + font.CapsGlyphs().size(), main.PixelSize, main.Baseline);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qm_fontgen GAME_DIR\n");
        return 2;
    }
    const fs::path gameDir = argv[1];
    for (int k = 0; k < GameFontKindCount; ++k)
        if (!MakeFont(TGameFontKind(k), gameDir)) return 1;
    return 0;
}
