#include "GlyphStrip.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

constexpr double MeasureSize = 100.0;

void SetSource(cairo_t* cr, uint32_t argb, double alphaScale = 1.0) {
    cairo_set_source_rgba(cr, ((argb >> 16) & 255) / 255.0, ((argb >> 8) & 255) / 255.0, (argb & 255) / 255.0,
                          ((argb >> 24) & 255) / 255.0 * alphaScale);
}

void AddStop(cairo_pattern_t* p, double at, uint32_t argb) {
    cairo_pattern_add_color_stop_rgba(p, at, ((argb >> 16) & 255) / 255.0, ((argb >> 8) & 255) / 255.0,
                                      (argb & 255) / 255.0, ((argb >> 24) & 255) / 255.0);
}

// Three box-blur passes each way over an A8 surface: close to a Gaussian.
void BlurAlpha(cairo_surface_t* s, double radius) {
    const int r = std::max(0, int(std::lround(radius)));
    if (r == 0) return;
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<int> line(std::max(w, h));
    auto pass = [&](int count, int length, auto at) {
        for (int i = 0; i < count; ++i) {
            for (int k = 0; k < length; ++k) line[k] = *at(i, k);
            for (int k = 0; k < length; ++k) {
                int sum = 0, n = 0;
                for (int d = -r; d <= r; ++d) {
                    const int j = k + d;
                    if (j >= 0 && j < length) sum += line[j];
                    ++n;
                }
                *at(i, k) = static_cast<unsigned char>(sum / n);
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(h, w, [&](int y, int x) { return data + y * stride + x; });
        pass(w, h, [&](int x, int y) { return data + y * stride + x; });
    }
    cairo_surface_mark_dirty(s);
}

struct TFace {
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    cairo_font_face_t* CairoFace = nullptr;
    ~TFace() {
        if (CairoFace) cairo_font_face_destroy(CairoFace);
        if (Face) FT_Done_Face(Face);
        if (Library) FT_Done_FreeType(Library);
    }
};

} // namespace

bool RenderGlyphStrip(const std::vector<TGlyphEntry>& glyphs, int cellW, int cellH, const TGlyphStyle& style,
                      const std::string& path, TStripResult& result, std::string& error) {
    TFace face;
    if (FT_Init_FreeType(&face.Library) || FT_New_Face(face.Library, style.FontFile.c_str(), 0, &face.Face)) {
        error = "cannot open the font face " + style.FontFile;
        return false;
    }
    face.CairoFace = cairo_ft_font_face_create_for_ft_face(face.Face, 0);

    std::vector<unsigned long> index(glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        index[i] = FT_Get_Char_Index(face.Face, glyphs[i].Char);
        if (index[i] == 0) {
            error = style.FontFile + " has no glyph for U+" + std::to_string(unsigned(glyphs[i].Char));
            return false;
        }
    }

    const int width = cellW * int(glyphs.size());
    cairo_surface_t* strip = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, cellH);
    cairo_t* cr = cairo_create(strip);
    cairo_set_font_face(cr, face.CairoFace);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);

    // Measure at a large size: ink boxes scale linearly with the size.
    cairo_set_font_size(cr, MeasureSize);
    std::vector<cairo_text_extents_t> ink(glyphs.size());
    double maxUp = 0, maxDown = 0, maxWidth = 0, capTop = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        cairo_glyph_t g{index[i], 0, 0};
        cairo_glyph_extents(cr, &g, 1, &ink[i]);
        maxUp = std::max(maxUp, -ink[i].y_bearing);
        maxDown = std::max(maxDown, ink[i].y_bearing + ink[i].height);
        maxWidth = std::max(maxWidth, ink[i].width);
    }
    {
        // The gradient runs over the capitals' height (or the small letters'
        // when the strip has no capitals), so every letter is coloured alike.
        const unsigned long probe[] = {FT_Get_Char_Index(face.Face, U'Н'), FT_Get_Char_Index(face.Face, U'H'),
                                       FT_Get_Char_Index(face.Face, U'н')};
        for (unsigned long p : probe) {
            if (!p) continue;
            cairo_glyph_t g{p, 0, 0};
            cairo_text_extents_t e;
            cairo_glyph_extents(cr, &g, 1, &e);
            capTop = -e.y_bearing;
            break;
        }
        if (capTop <= 0) capTop = maxUp;
    }

    // Every cell keeps a fully transparent 1-px border, so a glyph never bleeds into its
    // neighbour when the game cuts the strip or scales a letter. The letters and their outline
    // always fit inside it; only the outer tail of the offset shadow of the deepest and widest
    // glyphs (Щ, Д, Ж) may be trimmed by it, which keeps the letters as large as the cell allows.
    const double padTop = style.Outline + 1.5;
    const double padBottom = style.Outline + 1 + style.ShadowDY * 0.5;
    const double padSide = 2 * style.Outline + 2.5 + style.ShadowDX * 0.5;
    const double sizeV = MeasureSize * (cellH - padTop - padBottom) / (maxUp + maxDown);
    const double sizeH = MeasureSize * (cellW - padSide) / (maxWidth * style.MinSqueeze);
    const double size = std::min(sizeV, sizeH) * style.SizeFactor;
    const double k = size / MeasureSize;
    const double leftover = cellH - padTop - padBottom - (maxUp + maxDown) * k;
    const double baseline = std::round(padTop + maxUp * k + leftover / 2);
    result.Baseline = baseline;
    result.PixelSize = size;
    result.SpaceAdvance = std::max(1, int(std::lround(size * style.SpaceWidth)));
    result.Advances.clear();

    cairo_set_font_size(cr, size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    for (size_t i = 0; i < glyphs.size(); ++i) {
        const double inkW = ink[i].width * k;
        const double squeeze = std::min(1.0, (cellW - padSide) / std::max(inkW, 0.01));
        const double originX = cellW * double(i) + 1 + style.Outline + 0.5 - ink[i].x_bearing * k * squeeze;
        // The advance spans the ink and a little more than one outline: the next letter's
        // outline then meets this one's outline, never its fill, at spacing 0.
        result.Advances.push_back(std::max(1, int(std::lround(inkW * squeeze + 1.2 * style.Outline + 0.5))));

        auto glyphPath = [&](cairo_t* c, double dx, double dy) {
            cairo_save(c);
            cairo_translate(c, originX + dx, baseline + dy);
            cairo_scale(c, squeeze, 1);
            cairo_glyph_t g{index[i], 0, 0};
            cairo_new_path(c);
            cairo_glyph_path(c, &g, 1);
            cairo_restore(c); // the path stays; the pen width below is unscaled
        };

        cairo_save(cr);
        cairo_rectangle(cr, cellW * double(i) + 1, 1, cellW - 2, cellH - 2);
        cairo_clip(cr);

        // Soft drop shadow of the outlined letter.
        if (((style.ShadowColor >> 24) & 255) != 0) {
            cairo_surface_t* shadow = cairo_image_surface_create(CAIRO_FORMAT_A8, width, cellH);
            cairo_t* sc = cairo_create(shadow);
            cairo_set_font_face(sc, face.CairoFace);
            cairo_set_font_options(sc, options);
            cairo_set_font_size(sc, size);
            cairo_set_line_join(sc, CAIRO_LINE_JOIN_ROUND);
            glyphPath(sc, style.ShadowDX, style.ShadowDY);
            cairo_set_source_rgba(sc, 0, 0, 0, 1);
            cairo_fill_preserve(sc);
            if (style.Outline > 0) {
                cairo_set_line_width(sc, 2 * style.Outline);
                cairo_stroke(sc);
            }
            cairo_destroy(sc);
            BlurAlpha(shadow, style.ShadowBlur);
            SetSource(cr, style.ShadowColor | 0xFF000000u, ((style.ShadowColor >> 24) & 255) / 255.0);
            cairo_mask_surface(cr, shadow, 0, 0);
            cairo_surface_destroy(shadow);
        }

        // Outline, then the gradient fill over it.
        glyphPath(cr, 0, 0);
        if (style.Outline > 0) {
            SetSource(cr, style.OutlineColor);
            cairo_set_line_width(cr, 2 * style.Outline);
            cairo_stroke_preserve(cr);
        }
        const double top = baseline - capTop * k;
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, baseline);
        for (auto& [at, color] : style.Fill) AddStop(fill, at, color);
        cairo_set_source(cr, fill);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(fill);

        // Gloss: a soft white sheen over the upper part of the letter.
        if (style.Gloss > 0) {
            cairo_clip(cr);
            cairo_pattern_t* gloss = cairo_pattern_create_linear(0, top, 0, top + (baseline - top) * 0.55);
            cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, style.Gloss);
            cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0);
            cairo_set_source(cr, gloss);
            cairo_paint(cr);
            cairo_pattern_destroy(gloss);
        }
        cairo_new_path(cr);
        cairo_restore(cr);
    }

    cairo_font_options_destroy(options);
    cairo_destroy(cr);
    cairo_surface_flush(strip);
    const bool ok = cairo_surface_write_to_png(strip, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(strip);
    if (!ok) error = "cannot write " + path;
    return ok;
}
