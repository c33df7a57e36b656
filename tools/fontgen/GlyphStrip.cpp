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

// How far the shadow's blur reaches: one pass of a radius-1 box, so the shadow ends one pixel
// beyond the offset letter and the letters keep their size in their cells.
int ShadowReach(double radius) {
    return radius > 0.25 ? 1 : 0;
}

// Box-blur passes of radius 1 each way over an A8 surface.
void BlurAlpha(cairo_surface_t* s, double radius) {
    const int r = 1, rounds = ShadowReach(radius);
    if (rounds == 0) return;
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
    for (int round = 0; round < rounds; ++round) {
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
    // Unhinted outlines: the letters keep their drawn shapes at every size.
    face.CairoFace = cairo_ft_font_face_create_for_ft_face(face.Face, FT_LOAD_NO_HINTING);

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

    // Room round the letters: the outline, the shadow (offset, then blurred) where it reaches
    // further, and a clear border so that nothing touches the cell's edge pixels.
    const bool hasShadow = ((style.ShadowColor >> 24) & 255) != 0;
    const double reach = hasShadow ? ShadowReach(style.ShadowBlur) : 0, o = style.Outline;
    const double border = 1.05;
    const double padLeft = border + std::max(o, hasShadow ? o + reach - style.ShadowDX : 0);
    const double padRight = border + std::max(o, hasShadow ? o + reach + style.ShadowDX : 0);
    const double padTop = border + std::max(o, hasShadow ? o + reach - style.ShadowDY : 0);
    const double padBottom = border + std::max(o, hasShadow ? o + reach + style.ShadowDY : 0);
    const double availW = cellW - padLeft - padRight, availH = cellH - padTop - padBottom;

    // The outlines' own extents at a given size. They are measured at the size the letters are
    // drawn at: the face's outlines do not scale exactly linearly from a large measuring size.
    std::vector<cairo_text_extents_t> ink(glyphs.size());
    double maxUp = 0, maxDown = 0, maxWidth = 0;
    auto measure = [&](double fontSize) {
        cairo_set_font_size(cr, fontSize);
        maxUp = maxDown = maxWidth = 0;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            cairo_glyph_t g{index[i], 0, 0};
            cairo_new_path(cr);
            cairo_glyph_path(cr, &g, 1);
            double x0, y0, x1, y1;
            cairo_path_extents(cr, &x0, &y0, &x1, &y1);
            cairo_new_path(cr);
            ink[i].x_bearing = x0;
            ink[i].y_bearing = y0;
            ink[i].width = x1 - x0;
            ink[i].height = y1 - y0;
            maxUp = std::max(maxUp, -y0);
            maxDown = std::max(maxDown, y1);
            maxWidth = std::max(maxWidth, x1 - x0);
        }
    };
    // The tallest and deepest letters fill the height; the widest may be narrowed down to
    // MinSqueeze. A few rounds settle the size the measured letters fit at.
    double size = MeasureSize;
    for (int round = 0; round < 4; ++round) {
        measure(size);
        double fit = std::min(availH / (maxUp + maxDown), availW / (maxWidth * style.MinSqueeze));
        if (round == 0) fit *= style.SizeFactor;
        if (round > 0 && fit >= 1) break;
        size *= round == 0 ? fit : fit * 0.995;
    }
    measure(size);
    double capTop = 0;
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

    const double leftover = std::max(0.0, availH - (maxUp + maxDown));
    const double baseline = padTop + maxUp + leftover / 2;
    result.Baseline = baseline;
    result.PixelSize = size;
    result.SpaceAdvance = std::max(1, int(std::lround(size * style.SpaceWidth)));
    result.Advances.clear();

    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    for (size_t i = 0; i < glyphs.size(); ++i) {
        const double inkW = ink[i].width;
        const double squeeze = std::min(1.0, availW / std::max(inkW, 0.01));
        const double originX = cellW * double(i) + padLeft - ink[i].x_bearing * squeeze;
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
        cairo_rectangle(cr, cellW * double(i), 0, cellW, cellH);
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
        const double top = baseline - capTop;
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
