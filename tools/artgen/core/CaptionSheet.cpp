/*
 * Builds one tall PNG, 1600 px wide, showing the game's lettering. It covers three kinds of item:
 * pictures that set text while they render, each bitmap font's glyph strips, and each game text
 * line set in its bitmap font. Every item becomes a TBlock, which holds a size and a closure that
 * draws it. All blocks are built first, then flowed left to right into rows, with headings on rows
 * of their own. Only then is the page created at the height the flow needs, and every closure is
 * run. The closures share ownership of the surfaces they paint, so those surfaces live until the
 * page is drawn. The text step reuses the tables and strips loaded by the font step, so the font
 * step must run first.
 */
#include "core/CaptionSheet.h"

#include "core/GameText.h"
#include "core/ImageFiles.h"
#include "core/Style.h"
#include "engine/GameFontCode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The usable width is 1600 - 32 = 1568 px.
const double PageW = 1600, Margin = 16, Gap = 18, MaxW = PageW - 2 * Margin;

// A piece of the page: its size and how to draw it with its top-left corner at (x, y).
struct TBlock {
    // The row flow sizes the page from these before anything is drawn.
    double W = 0, H = 0;
    std::function<void(cairo_t*, double, double)> Draw;
    bool OwnRow = false; // headings start and end a row
};

TTextStyle PlainStyle(double size, TColor color) {
    TTextStyle ts;
    // The font description is the family followed by std::to_string of the size, so 17 gives "PT
    // Sans 17.000000".
    ts.Font = "PT Sans " + std::to_string(size);
    ts.Fill = ts.FillBottom = color;
    ts.OutlineWidth = 0;
    ts.Shadow = false;
    return ts;
}

// Plain text with its top-left corner at (x, y).
void PlainText(cairo_t* cr, const std::string& text, double x, double y, const TTextStyle& ts) {
    double w, h;
    MeasureText(cr, text, ts, w, h);
    // DrawText takes a centre point, so half the measured size is added to turn the top-left into
    // a centre.
    DrawText(cr, text, x + w / 2, y + h / 2, ts);
}

double PlainWidth(const std::string& text, const TTextStyle& ts) {
    // A throwaway 4x4 surface is used because blocks are measured before the page exists.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* cr = cairo_create(s);
    double w, h;
    MeasureText(cr, text, ts, w, h);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return w;
}

void Checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.50, 0.56, 0.52);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.44, 0.50, 0.46);
    // The squares are 8 px. Every other 8 px band starts 8 px further right, which gives the
    // checker pattern that transparent pixels show against.
    for (double yy = y; yy < y + h; yy += 8)
        for (double xx = x + (int((yy - y) / 8) % 2) * 8; xx < x + w; xx += 16)
            cairo_rectangle(cr, xx, yy, 8, 8);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Paints `img` at (x, y) enlarged `zoom` times without smoothing, with its cols x rows grid.
void PaintPixels(cairo_t* cr, cairo_surface_t* img, double x, double y, int zoom, int cols, int rows) {
    const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    Checker(cr, x, y, w * zoom, h * zoom);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, zoom, zoom);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    // Grid lines are drawn only when the picture holds more than one pattern.
    if (cols <= 1 && rows <= 1) return;
    cairo_save(cr);
    cairo_set_source_rgba(cr, 0.2, 0.9, 1.0, 0.5);
    cairo_set_line_width(cr, 1);
    for (int c = 1; c < cols; ++c) {
        // Floor plus 0.5 puts each 1 px line on a single pixel column. For example, w = 100, zoom
        // 2 and cols 4 give lines at x + 50.5, x + 100.5 and x + 150.5.
        const double gx = std::floor(x + w * zoom * c / cols) + 0.5;
        cairo_move_to(cr, gx, y);
        cairo_line_to(cr, gx, y + h * zoom);
    }
    for (int r = 1; r < rows; ++r) {
        const double gy = std::floor(y + h * zoom * r / rows) + 0.5;
        cairo_move_to(cr, x, gy);
        cairo_line_to(cr, x + w * zoom, gy);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

TBlock Heading(const std::string& text) {
    TBlock b;
    b.W = MaxW;
    b.H = 36;
    b.OwnRow = true;
    // The gold title sits 6 px below the block's top, with a faint 1 px rule at y + 32.
    b.Draw = [text](cairo_t* cr, double x, double y) {
        PlainText(cr, text, x, y + 6, PlainStyle(17, Pal::Gold));
        cairo_rectangle(cr, x, y + 32, MaxW, 1);
        cairo_set_source_rgba(cr, 1, 0.8, 0.2, 0.5);
        cairo_fill(cr);
    };
    return b;
}

// The texts of a picture joined with a bullet and broken into lines no wider than `width`.
std::vector<std::string> WrapTexts(const std::vector<std::string>& texts, double width,
                                   const TTextStyle& ts) {
    // The wrap is greedy. A text that is wider than `width` on its own still gets a line to
    // itself. Empty input gives no lines.
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& t : texts) {
        const std::string joined = line.empty() ? t : line + "  \u2022  " + t;
        if (!line.empty() && PlainWidth(joined, ts) > width) {
            lines.push_back(line);
            line = t;
        } else {
            line = joined;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// One lettered picture: its name, the texts it sets, the picture itself.
TBlock PictureBlock(const TPictureEntry& picture, cairo_surface_t* img,
                    const std::vector<std::string>& texts) {
    const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    // Doubled only when the doubled picture fits 1568 px wide and 700 px tall.
    const int zoom = (w * 2 <= MaxW && h * 2 <= 700) ? 2 : 1;
    const TTextStyle nameStyle = PlainStyle(10, Hex(0x9FE8FF)), textStyle = PlainStyle(11, Pal::White);
    std::string name = picture.Name + "  " + std::to_string(picture.Cols) + "x" +
                       std::to_string(picture.Rows) + " of " + std::to_string(picture.PatternW) + "x" +
                       std::to_string(picture.PatternH);
    if (zoom > 1) name += "  (x2)";
    // The texts wrap to the picture's drawn width, but never narrower than 320 px.
    const std::vector<std::string> lines = WrapTexts(texts, std::max(double(w * zoom), 320.0), textStyle);
    double textW = PlainWidth(name, nameStyle);
    for (const std::string& t : lines) textW = std::max(textW, PlainWidth(t, textStyle));
    // 18 px for the name line plus 17 px for each text line.
    const double headH = 18 + 17 * double(lines.size());
    TBlock b;
    b.W = std::min(MaxW, std::max(double(w * zoom), textW));
    b.H = headH + h * zoom;
    // From here the block owns `img`. Each copy of the closure holds the pointer, and the surface
    // is destroyed with the last copy.
    std::shared_ptr<cairo_surface_t> keep(img, cairo_surface_destroy);
    const int cols = picture.Cols, rows = picture.Rows;
    b.Draw = [=](cairo_t* cr, double x, double y) {
        PlainText(cr, name, x, y, nameStyle);
        for (size_t i = 0; i < lines.size(); ++i)
            PlainText(cr, lines[i], x, y + 17 + 17 * double(i), textStyle);
        PaintPixels(cr, keep.get(), x, y + headH, zoom, cols, rows);
    };
    return b;
}

// A bitmap font's table as the game folder holds it (Fonts/<font>.txt).
struct TFontTable {
    int CellW = 0, CellH = 0;
    // Indexed by code 0..255. A Pattern of -1 means the code has no glyph.
    int Converted[256] = {}, Pattern[256] = {}, Advance[256] = {}, Raise[256] = {};
    // A "cell W H" line sets the cell size, and "code <code> <conv> <pattern> <advance> <raise>"
    // fills one code. Other lines, and code lines that are malformed or outside 0..255, are
    // ignored. Load fails when the file cannot be opened or no positive cell size was read.
    bool Load(const std::string& path) {
        std::ifstream in(path);
        if (!in) return false;
        // Codes that the file never names draw nothing.
        std::fill(std::begin(Pattern), std::end(Pattern), -1);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream ss(line);
            std::string word;
            ss >> word;
            if (word == "cell") ss >> CellW >> CellH;
            if (word != "code") continue;
            int code = -1, conv = 0, pattern = -1, advance = 0, raise = 0;
            if (ss >> code >> conv >> pattern >> advance >> raise && code >= 0 && code < 256) {
                // Masked to 0..255 so it can index the other arrays.
                Converted[code] = conv & 255;
                Pattern[code] = pattern;
                Advance[code] = advance;
                Raise[code] = raise;
            }
        }
        return CellW > 0 && CellH > 0;
    }
};

struct TFontInfo {
    // Kind is matched against the font named by each game text entry. Ground is painted behind
    // that font's set lines.
    const char* Kind;
    const char* Table;
    const char* Strip;     // relative to Images/
    const char* CapsStrip; // story capitals, codes 'A'..'Z', or nullptr
    int CapsW;
    TColor Ground;
};

const TFontInfo Fonts[] = {
    {"fkAirstripComment", "CommentFont.txt", "CommentFont", nullptr, 0, Hex(0x3E7A4A)},
    {"fkAirstripNormal", "GlobalFont.txt", "GlobalFontWhite", nullptr, 0, Hex(0x7A4A26)},
    {"fkComic", "ComicFont.txt", "ComicFont", nullptr, 0, Hex(0xFFF6E0)},
    {"fkBlackadder", "StoryFont.txt", "Story/StoryFont", "Story/StoryFont_Caps", 30, Hex(0x2A2A48)},
    {"fkAirStripNormalEN", "GlobalFontEN.txt", "GlobalFontWhiteEN", nullptr, 0, Hex(0x7A4A26)},
};

// Returns nullptr for an unknown kind.
const TFontInfo* FontByKind(const std::string& kind) {
    for (const TFontInfo& f : Fonts)
        if (kind == f.Kind) return &f;
    return nullptr;
}

using TSurfacePtr = std::shared_ptr<cairo_surface_t>;

TSurfacePtr LoadShared(const std::string& path) {
    cairo_surface_t* s = LoadPicture(path);
    // Returns a null pointer when the file cannot be read; otherwise the pointer destroys the
    // surface.
    return s ? TSurfacePtr(s, cairo_surface_destroy) : nullptr;
}

// One line of a game text set with a bitmap font at scale 1, the way the game's DrawText sets it:
// the pen advances by the table (no extra spacing) and each glyph cell is drawn half a cell left of
// the pen.
cairo_surface_t* SetLine(const TFontInfo& font, const TFontTable& table, cairo_surface_t* strip,
                         cairo_surface_t* caps, const std::string& code) {
    int width = 0;
    // Each byte goes through Converted before its advance is looked up, the same as in the drawing
    // loop below.
    for (char ch : code) width += table.Advance[table.Converted[static_cast<unsigned char>(ch)]];
    const int pad = 6, cellW = std::max(table.CellW, font.CapsW);
    // The 6 px pad on both sides plus one extra cell leaves room for the half-cell shift and for
    // the last glyph's full cell.
    const int w = std::max(1, width + cellW + 2 * pad), h = table.CellH + 2 * pad;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(out);
    SetColor(cr, font.Ground);
    cairo_paint(cr);
    // The pen starts half a cell in, so the first cell, drawn half a cell left of the pen, begins
    // at the pad. With CellW 20 the pen starts at 16 and the first cell at 6.
    int pen = pad + table.CellW / 2;
    for (char ch : code) {
        const int c = table.Converted[static_cast<unsigned char>(ch)];
        const int pattern = table.Pattern[c];
        // A capital is taken from the caps strip only when one was loaded and the converted code
        // is 'A'..'Z'. Its cell is CapsW wide.
        const bool isCaps = caps && c >= 'A' && c <= 'Z';
        const int cw = isCaps ? font.CapsW : table.CellW;
        if (pattern >= 0) {
            cairo_save(cr);
            cairo_translate(cr, pen - table.CellW / 2, pad + table.Raise[c]);
            cairo_rectangle(cr, 0, 0, cw, table.CellH);
            cairo_clip(cr);
            // The strips are one row of cells, so pattern 5 with a 20 px cell shows x 100..119 of
            // the strip.
            cairo_set_source_surface(cr, isCaps ? caps : strip, -pattern * cw, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        pen += table.Advance[c];
    }
    cairo_destroy(cr);
    return out;
}

// The game texts that bitmap fonts draw, by font kind, from the Russian text files; a text of
// several lines ("|" breaks them) gives one entry a line.
std::vector<std::pair<std::string, std::string>> FontTexts(const std::string& textDir) {
    std::vector<std::pair<std::string, std::string>> lines;
    std::vector<fs::path> files;
    std::error_code ec;
    // An unreadable directory gives an empty list rather than an exception. The files are sorted
    // so the order stays the same from run to run.
    for (const auto& e : fs::directory_iterator(textDir, ec))
        if (e.path().extension() == ".txt") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        std::vector<TTextEntry> entries;
        // A file that ReadGameTextFile rejects is skipped.
        if (!ReadGameTextFile(p.string(), entries)) continue;
        for (const TTextEntry& e : entries) {
            if (e.Font.empty() || e.Font == "none") continue;
            std::stringstream parts(e.Text);
            std::string part;
            while (std::getline(parts, part, '|'))
                if (!part.empty()) lines.push_back({e.Font, part});
        }
    }
    return lines;
}

// A game text in the font code, the way the text converter writes it for the game.
std::string FontCode(const std::string& utf8) {
    std::string code;
    Utf8ToFontCode(utf8, code);
    return code;
}

} // namespace

int MakeCaptionSheet(const std::vector<TPictureEntry>& images, const std::string& gameDir,
                     const std::string& textDir, const std::string& out) {
    std::vector<TBlock> blocks;
    blocks.push_back(Heading("Lettered pictures: the texts each one sets, then the picture as painted"));
    int lettered = 0;
    for (const TPictureEntry& picture : images) {
        std::vector<std::string> texts;
        // The recorder keeps each distinct text in the order it is first set. It is cleared right
        // after the render, because it refers to `texts`, which ends with this iteration.
        SetTextRecorder([&texts](const std::string& t) {
            if (std::find(texts.begin(), texts.end(), t) == texts.end()) texts.push_back(t);
        });
        cairo_surface_t* img = RenderImage(picture);
        SetTextRecorder(nullptr);
        if (texts.empty()) {
            // Pictures that set no text are left off the sheet and freed. Otherwise PictureBlock
            // takes ownership.
            cairo_surface_destroy(img);
            continue;
        }
        blocks.push_back(PictureBlock(picture, img, texts));
        ++lettered;
    }

    const fs::path root(gameDir);
    blocks.push_back(Heading("Bitmap font strips (x2)"));
    std::map<std::string, TSurfacePtr> strips;
    std::map<std::string, TFontTable> tables;
    for (const TFontInfo& f : Fonts) {
        TFontTable table;
        // When a font's table is missing, that font's strips and texts are left out.
        if (!table.Load((root / "Fonts" / f.Table).string())) {
            std::fprintf(stderr, "artgen: no font table %s in %s/Fonts\n", f.Table, gameDir.c_str());
            continue;
        }
        tables[f.Kind] = table;
        std::vector<std::pair<std::string, int>> names = {{f.Strip, table.CellW}};
        if (f.CapsStrip) names.push_back({f.CapsStrip, f.CapsW});
        // The white global fonts also show their yellow strip, with the same cell width.
        if (std::string(f.Strip) == "GlobalFontWhite") names.push_back({"GlobalFontYellow", table.CellW});
        if (std::string(f.Strip) == "GlobalFontWhiteEN") names.push_back({"GlobalFontYellowEN", table.CellW});
        for (const auto& [name, cellW] : names) {
            TSurfacePtr strip = LoadShared((root / "Images" / (name + ".png")).string());
            if (!strip) {
                std::fprintf(stderr, "artgen: cannot read the glyph strip Images/%s.png\n", name.c_str());
                continue;
            }
            strips[name] = strip;
            // The strip wrapped into rows of whole cells that fit the page at x2.
            const int cells = cairo_image_surface_get_width(strip.get()) / cellW;
            const int perRow = std::max(1, int(MaxW / (cellW * 2)));
            const int cellH = table.CellH;
            for (int first = 0; first < cells; first += perRow) {
                const int n = std::min(perRow, cells - first);
                TBlock b;
                b.W = n * cellW * 2;
                // Only the first row carries the 18 px label.
                b.H = cellH * 2 + (first == 0 ? 18 : 0);
                b.OwnRow = true;
                const std::string label = first == 0
                                              ? name + ".png  " + std::to_string(cells) + " glyphs of " +
                                                    std::to_string(cellW) + "x" + std::to_string(cellH)
                                              : std::string();
                // The closure holds a copy of `strip`, which keeps the strip alive until the page
                // is drawn.
                b.Draw = [=](cairo_t* cr, double x, double y) {
                    if (!label.empty()) PlainText(cr, label, x, y, PlainStyle(10, Hex(0x9FE8FF)));
                    const double top = y + (label.empty() ? 0 : 18);
                    // The sub-surface is copied into its own image surface because PaintPixels
                    // sizes its picture with the image-surface getters.
                    cairo_surface_t* part =
                        cairo_surface_create_for_rectangle(strip.get(), first * cellW, 0, n * cellW, cellH);
                    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, n * cellW, cellH);
                    cairo_t* cc = cairo_create(copy);
                    cairo_set_source_surface(cc, part, 0, 0);
                    cairo_paint(cc);
                    cairo_destroy(cc);
                    PaintPixels(cr, copy, x, top, 2, n, 1);
                    cairo_surface_destroy(copy);
                    cairo_surface_destroy(part);
                };
                blocks.push_back(b);
            }
        }
    }

    blocks.push_back(
        Heading("Game texts set in the bitmap fonts, as the game sets them (x2 where they fit)"));
    for (const auto& [kind, text] : FontTexts(textDir)) {
        const TFontInfo* font = FontByKind(kind);
        // A text is skipped when its font is unknown, its table failed to load or its main strip
        // is missing. A missing caps strip only means capitals come from the main strip.
        if (!font || !tables.count(kind) || !strips.count(font->Strip)) continue;
        cairo_surface_t* caps =
            font->CapsStrip && strips.count(font->CapsStrip) ? strips[font->CapsStrip].get() : nullptr;
        TSurfacePtr line(SetLine(*font, tables[kind], strips[font->Strip].get(), caps, FontCode(text)),
                         cairo_surface_destroy);
        const int w = cairo_image_surface_get_width(line.get()),
                  h = cairo_image_surface_get_height(line.get());
        // Doubled only when the doubled line fits the page width.
        const int zoom = w * 2 <= MaxW ? 2 : 1;
        TBlock b;
        // The block is as wide as the wider of the set line and its caption.
        b.W = std::max(double(w * zoom), PlainWidth(text, PlainStyle(11, Pal::White)));
        b.H = 18 + h * zoom;
        b.Draw = [=](cairo_t* cr, double x, double y) {
            PlainText(cr, text, x, y, PlainStyle(11, Pal::White));
            PaintPixels(cr, line.get(), x, y + 18, zoom, 1, 1);
        };
        blocks.push_back(b);
    }

    // Flow the blocks into rows, then paint them on one page as tall as they need.
    struct TPlaced {
        const TBlock* Block;
        double X, Y;
    };
    std::vector<TPlaced> placed;
    // The first row starts 40 px below the margin, leaving room for the page title drawn at y 12.
    double x = Margin, y = Margin + 40, rowH = 0;
    for (const TBlock& b : blocks) {
        // A heading, or a block that would pass the right margin, starts a new row. The row's
        // height and gap are added only when the row already holds something.
        if (b.OwnRow || x + b.W > PageW - Margin) {
            if (x > Margin) y += rowH + Gap;
            x = Margin;
            rowH = 0;
        }
        // `placed` keeps pointers into `blocks`, so `blocks` must not change after this loop.
        placed.push_back({&b, x, y});
        rowH = std::max(rowH, b.H);
        x += b.W + Gap;
        if (b.OwnRow) {
            // After a block with its own row, a taller block (more than 40 px, the strip rows) is
            // followed by a 4 px gap, and a heading by an 8 px gap.
            y += rowH + (b.H > 40 ? 4 : 8);
            x = Margin;
            rowH = 0;
        }
    }
    // The page ends one margin below the last row's bottom.
    const int pageH = int(std::ceil(y + rowH + Margin));
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(PageW), pageH);
    cairo_t* cr = cairo_create(page);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
    cairo_paint(cr);
    PlainText(cr, "Quillmere lettering: every Russian caption and bitmap font", Margin, 12,
              PlainStyle(20, Pal::Gold));
    for (const TPlaced& p : placed) p.Block->Draw(cr, p.X, p.Y);
    cairo_destroy(cr);
    std::error_code ec;
    // Errors creating the directory are ignored here. SavePng then fails and the function reports
    // it.
    if (fs::path(out).has_parent_path()) fs::create_directories(fs::path(out).parent_path(), ec);
    const bool ok = SavePng(page, out);
    cairo_surface_destroy(page);
    if (!ok) {
        std::fprintf(stderr, "artgen: cannot write %s\n", out.c_str());
        return 1;
    }
    // This counts the strip files that were loaded, not the wrapped rows.
    std::printf("artgen: %d lettered pictures and %zu font strips on %s\n", lettered, strips.size(),
                out.c_str());
    return 0;
}
