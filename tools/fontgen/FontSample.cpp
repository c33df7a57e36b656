// fontsample: lays out lines of text with the generated strips and tables the
// way the game's DrawText does (pen advances by the table, each glyph cell
// drawn at pen - half a cell), on the game's kind of backgrounds, so the fonts
// can be reviewed as the player will see them.
//
//   qm_fontsample GAME_DIR OUT.png

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "engine/GameFont.h"
#include "engine/GameFontCode.h"

namespace fs = std::filesystem;

namespace {

std::map<std::string, cairo_surface_t*> Strips;

// Cache of loaded strip surfaces, keyed by image name only, so two fonts that name the same image
// in different folders share whichever was loaded first. Every entry lives until the end of main,
// which destroys them all after the PNG is written.
cairo_surface_t* Strip(const fs::path& gameDir, const TGameFont& font, const std::string& image) {
    auto it = Strips.find(image);
    if (it != Strips.end()) return it->second;
    fs::path p = gameDir / "Images";
    if (!font.ImageFolder.empty()) p /= font.ImageFolder;
    p /= image + ".png";
    // Cairo hands back an error surface rather than null when the PNG cannot be read, and that
    // surface is cached and drawn like any other.
    cairo_surface_t* s = cairo_image_surface_create_from_png(p.string().c_str());
    Strips[image] = s;
    return s;
}

// Draws one line starting at pen x, with y as the vertical centre of the glyph cells. Each glyph
// is painted from its strip, then the pen moves on by the font's advance table.
void DrawLine(cairo_t* cr, const fs::path& gameDir, TGameFontKind kind, double x, double y, const char* utf8,
              double scale, int spacing, int colorKind) {
    const TGameFont& font = GameFont(kind);
    std::string code;
    // Text goes from UTF-8 to the font code, then through ConvertText to the per-font glyph codes
    // that GlyphIndex, ImageOf and GlyphAdvance look up.
    Utf8ToFontCode(utf8, code);
    const std::string glyphs = ConvertText(kind, code);
    // The half sizes come from the regular cell even when a glyph comes from the caps strip. For
    // example, a 40-px cell at scale 0.6 gives halfW = nearbyint(12) = 12.
    const int halfW = int(std::nearbyint(scale / 2 * font.CellWidth));
    const int halfH = int(std::nearbyint(scale / 2 * font.CellHeight));
    int pen = 0;
    for (char ch : glyphs) {
        const unsigned char c = static_cast<unsigned char>(ch);
        const int pattern = GlyphIndex(kind, c);
        // A negative pattern paints nothing, but the pen still advances below, which is how blanks
        // take up room.
        if (pattern >= 0) {
            const std::string& image = font.ImageOf(c, colorKind);
            cairo_surface_t* s = Strip(gameDir, font, image);
            // A glyph counts as a capital only when its image is the caps image, and then the caps
            // cell size cuts it out.
            const bool caps = image == font.CapsImage;
            const int cw = caps ? font.CapsCellWidth : font.CellWidth;
            const int chh = caps ? font.CapsCellHeight : font.CellHeight;
            cairo_save(cr);
            cairo_translate(cr, x + pen - halfW, y - halfH + GlyphRaise(kind, c) * scale);
            cairo_scale(cr, scale, scale);
            // The clip is set after scaling, in unscaled cell units, so exactly one cell of the
            // strip shows at the drawn size.
            cairo_rectangle(cr, 0, 0, cw, chh);
            cairo_clip(cr);
            // The strip is shifted left by whole cells so the wanted cell lands at the origin. For
            // example, pattern 3 with cw 40 gives an offset of -120.
            cairo_set_source_surface(cr, s, -pattern * cw, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        // The pen is an int and GlyphAdvance gets the scale, so rounding happens per glyph, as the
        // pen - half a cell rule needs.
        pen += GlyphAdvance(kind, c, spacing, float(scale));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qm_fontsample GAME_DIR OUT.png\n");
        return 2;
    }
    const fs::path gameDir = argv[1];
    std::string errors;
    // A failed font load is only reported; the sample is still drawn with whatever GameFont
    // returns.
    if (!LoadGameFonts((gameDir / "Fonts").string(), errors)) std::fprintf(stderr, "%s", errors.c_str());

    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 600);
    cairo_t* cr = cairo_create(out);
    // A warm garden-green backdrop with a wooden panel and a light balloon,
    // the three kinds of ground the fonts are drawn on.
    cairo_pattern_t* bg = cairo_pattern_create_linear(0, 0, 0, 600);
    cairo_pattern_add_color_stop_rgb(bg, 0, 0.45, 0.78, 0.92);
    cairo_pattern_add_color_stop_rgb(bg, 1, 0.25, 0.60, 0.30);
    cairo_set_source(cr, bg);
    cairo_paint(cr);
    cairo_pattern_destroy(bg);
    cairo_set_source_rgb(cr, 0.55, 0.33, 0.16);
    cairo_rectangle(cr, 20, 150, 500, 230);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1.0, 0.98, 0.90);
    cairo_rectangle(cr, 540, 150, 240, 230);
    cairo_fill(cr);

    DrawLine(cr, gameDir, fkAirstripComment, 40, 40, "ВПЕРЁД! НЕТ ХОДОВ", 1.0, 8, 0);
    DrawLine(cr, gameDir, fkAirstripComment, 40, 95, "ПЕРЕМЕШИВАЕМ! ВРЕМЯ ВЫШЛО", 0.6, 4, 0);
    DrawLine(cr, gameDir, fkAirstripNormal, 40, 175, "Начать уровень заново?", 1.0, 1, 0);
    DrawLine(cr, gameDir, fkAirstripNormal, 40, 205, "Съешь же ещё этих мягких булок!", 0.75, -1, 0);
    DrawLine(cr, gameDir, fkAirstripNormal, 40, 235, "Золото  Серебро  Бронза  4:07  $1250", 0.8, 1, 0);
    DrawLine(cr, gameDir, fkAirstripNormal, 40, 265, "$ 12 500 (+15%) - \"Щедрый урожай\"; ЖЁЛУДЬ", 0.85, 1,
             1);
    DrawLine(cr, gameDir, fkAirstripNormal, 40, 295, "Тёмный текст на светлом: ЙЦУКЕН", 1.0, 1, 2);
    DrawLine(cr, gameDir, fkAirStripNormalEN, 40, 330, "Quillmere Team - Art & Sound", 0.8, 1, 0);
    DrawLine(cr, gameDir, fkAirStripNormalEN, 40, 355, "Programming, Levels, Music", 0.7, 1, 1);
    DrawLine(cr, gameDir, fkComic, 556, 170, "Привет! Меня зовут", 1.0, 0, 0);
    DrawLine(cr, gameDir, fkComic, 556, 189, "фея сада. Собери", 1.0, 0, 0);
    DrawLine(cr, gameDir, fkComic, 556, 208, "три одинаковых", 1.0, 0, 0);
    DrawLine(cr, gameDir, fkComic, 556, 227, "фрукта - и они твои!", 1.0, 0, 0);
    DrawLine(cr, gameDir, fkComic, 556, 246, "Щука, ёжик, 100%.", 1.0, 0, 0);
    DrawLine(cr, gameDir, fkBlackadder, 40, 430, "Давным-давно, на Цветочном острове...", 1.0, 0, 0);
    DrawLine(cr, gameDir, fkBlackadder, 40, 470, "Жила-была добрая фея. Эта история", 1.0, 0, 0);
    DrawLine(cr, gameDir, fkAirstripNormal, 40, 520, "Жили-были: Ёжик, Йод, Щука, Юла. 0123456789", 1.0, 1,
             0);
    DrawLine(cr, gameDir, fkAirstripNormal, 40, 555, "абвгдеёжзийклмнопрстуфхцчшщъыьэюя", 1.0, 1, 1);

    cairo_destroy(cr);
    // The context is destroyed before the write. The exit code is 1 only when the PNG cannot be
    // written.
    const bool ok = cairo_surface_write_to_png(out, argv[2]) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(out);
    for (auto& [name, s] : Strips) cairo_surface_destroy(s);
    return ok ? 0 : 1;
}
