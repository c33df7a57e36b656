/*
 * Lays out every .png and .jpg under the game folder's Images tree, sorted by folder and then
 * name, on numbered 1600x1200 PNG pages. Each picture is drawn at its chosen scale over a
 * checkerboard, with its pattern grid drawn over it when it has more than one cell, and a label
 * below it. The lambdas newPage and flush share the current surface, context, cursor and page
 * number: newPage saves the previous page and starts a new one, and the final flush saves the last
 * page. An index.txt lists the page, the path and the grid of each picture.
 */
#include "core/ContactSheet.h"

#include "core/ImageFiles.h"
#include "core/Style.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

// One picture file found on disk; Cols and Rows stay 0 when neither the registry nor the manifest
// knows the picture, and the label then shows "?".
struct TEntry {
    std::string Name, Rel; // Rel: folder relative to the game folder
    std::string Path;
    int Cols = 0, Rows = 0;
};

const double PageW = 1600, PageH = 1200, Margin = 16, LabelH = 30, Gap = 14;

// Draws 8x8 squares in two greys, shifting every other row by 8, so transparent pixels of the
// picture painted over it show up. The clip keeps squares at the right and bottom edges from
// spilling past the picture.
void Checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.78, 0.80, 0.84);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.66, 0.69, 0.74);
    for (double yy = y; yy < y + h; yy += 8)
        for (double xx = x + (int((yy - y) / 8) % 2) * 8; xx < x + w; xx += 16)
            cairo_rectangle(cr, xx, yy, 8, 8);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

int MakeContactSheets(const std::vector<TPictureEntry>& images, const std::string& gameDir,
                      const TImageManifest& manifest, const std::string& outDir) {
    namespace fs = std::filesystem;
    // Keys are "folder/name", matching Rel + "/" + Name below. Registered images are inserted
    // after the manifest, so their grid overrides the manifest's for the same key.
    std::map<std::string, std::pair<int, int>> grids;
    for (const TManifestImage& r : manifest.Images)
        if (r.Shipped()) grids[r.Folder + "/" + r.Name] = {r.Cols, r.Rows};
    for (const TPictureEntry& s : images) grids[s.Folder + "/" + s.Name] = {s.Cols, s.Rows};

    std::vector<TEntry> entries;
    fs::path root(gameDir);
    if (!fs::exists(root / "Images")) {
        std::fprintf(stderr, "artgen: no Images folder in %s\n", gameDir.c_str());
        return 1;
    }
    for (const auto& e : fs::recursive_directory_iterator(root / "Images")) {
        if (!e.is_regular_file()) continue;
        std::string ext = e.path().extension().string();
        if (ext != ".png" && ext != ".jpg") continue;
        TEntry t;
        t.Name = e.path().stem().string();
        t.Rel = fs::relative(e.path().parent_path(), root).generic_string();
        t.Path = e.path().string();
        auto it = grids.find(t.Rel + "/" + t.Name);
        if (it != grids.end()) {
            t.Cols = it->second.first;
            t.Rows = it->second.second;
        }
        entries.push_back(t);
    }
    std::sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
        return a.Rel != b.Rel ? a.Rel < b.Rel : a.Name < b.Name;
    });
    // Old pages are removed so a shorter run leaves no stale contact-NN.png from an earlier,
    // longer one.
    fs::create_directories(outDir);
    for (const auto& e : fs::directory_iterator(outDir))
        if (e.path().extension() == ".png") fs::remove(e.path());

    int page = 0;
    std::ofstream index(outDir + "/index.txt"); // which picture is on which page
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    double x = Margin, y = Margin + 40, rowH = 0;
    // Destroys the context before saving and names the file after the current page number; it does
    // nothing when no page is open.
    auto flush = [&] {
        if (!surface) return;
        char name[64];
        std::snprintf(name, sizeof name, "/contact-%02d.png", page);
        cairo_destroy(cr);
        SavePng(surface, outDir + name);
        cairo_surface_destroy(surface);
        surface = nullptr;
    };
    auto newPage = [&] {
        flush();
        ++page;
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(PageW), int(PageH));
        cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
        cairo_paint(cr);
        TTextStyle title;
        title.Font = "PT Sans Bold 18";
        title.Fill = title.FillBottom = Pal::Gold;
        title.OutlineWidth = 0;
        title.Shadow = false;
        DrawText(cr, "Quillmere art - page " + std::to_string(page), PageW / 2, 22, title);
        x = Margin;
        y = Margin + 40;
        rowH = 0;
    };
    newPage();
    for (const TEntry& t : entries) {
        cairo_surface_t* img = LoadPicture(t.Path);
        if (!img) {
            std::fprintf(stderr, "artgen: cannot read %s\n", t.Path.c_str());
            continue;
        }
        double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        // Small pictures are shown twice as large so their detail can be judged; big ones shrink.
        double scale = (w <= 240 && h <= 160) ? 2.0 : 1.0;
        double maxW = PageW - 2 * Margin, maxH = 520;
        // For example, a 200x100 picture gets min(2, 1568/200, 520/100) = 2, so it is drawn at
        // 400x200. A 2000x1000 picture gets min(1, 0.784, 0.52) = 0.52, so it is drawn at
        // 1040x520.
        scale = std::min({scale, maxW / w, maxH / h});
        // The slot is at least 150 wide so the label has room, and LabelH is added below the
        // picture for the label.
        double dw = std::max(w * scale, 150.0), dh = h * scale + LabelH;
        // Wraps to a new row first; if that row would then run past the bottom margin, a new page
        // resets the cursor to its top left.
        if (x + dw > PageW - Margin) {
            x = Margin;
            y += rowH + Gap;
            rowH = 0;
        }
        if (y + dh > PageH - Margin) newPage();
        Checker(cr, x, y, w * scale, h * scale);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, img, 0, 0);
        // Nearest filtering only for the enlarged case keeps the original pixels visible; GOOD
        // smooths pictures that are kept at size or shrunk.
        cairo_pattern_set_filter(cairo_get_source(cr), scale >= 2 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        if (t.Cols > 0 && t.Rows > 0 && (t.Cols > 1 || t.Rows > 1)) {
            cairo_save(cr);
            cairo_set_source_rgba(cr, 0.2, 0.9, 1.0, 0.55);
            cairo_set_line_width(cr, 1);
            for (int c = 1; c < t.Cols; ++c) {
                // floor + 0.5 puts each 1-pixel line on a pixel centre so it stays sharp. For
                // example, with 4 columns over a 400-wide drawing, the lines fall at x+100.5,
                // x+200.5 and x+300.5.
                double gx = std::floor(x + w * scale * c / t.Cols) + 0.5;
                cairo_move_to(cr, gx, y);
                cairo_line_to(cr, gx, y + h * scale);
            }
            for (int r = 1; r < t.Rows; ++r) {
                double gy = std::floor(y + h * scale * r / t.Rows) + 0.5;
                cairo_move_to(cr, x, gy);
                cairo_line_to(cr, x + w * scale, gy);
            }
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        std::string grid = t.Cols > 0 ? std::to_string(t.Cols) + "x" + std::to_string(t.Rows) : "?";
        std::string label =
            t.Name + "  " + grid + "  " + std::to_string(int(w)) + "x" + std::to_string(int(h));
        // Rel starts with "Images", so dropping 7 characters turns "Images/ui" into "ui". Pictures
        // directly in Images get no folder tag.
        if (t.Rel != "Images") label += "  [" + t.Rel.substr(std::min<size_t>(7, t.Rel.size())) + "]";
        TTextStyle ls;
        ls.Font = "PT Sans 11";
        ls.Fill = ls.FillBottom = Pal::White;
        ls.OutlineWidth = 0;
        ls.Shadow = false;
        double lw, lh;
        MeasureText(cr, label, ls, lw, lh);
        // A label wider than the slot widens the step to the next picture.
        if (lw > dw) dw = lw;
        DrawText(cr, label, x + lw / 2, y + h * scale + 14, ls);
        cairo_surface_destroy(img);
        // The page number is padded to two digits, as in the %02d file name.
        index << "contact-" << (page < 10 ? "0" : "") << page << ".png\t" << t.Rel << "/" << t.Name << "\t"
              << grid << "\n";
        x += dw + Gap;
        rowH = std::max(rowH, dh);
    }
    flush();
    std::printf("artgen: %zu pictures on %d contact sheet(s) in %s\n", entries.size(), page, outDir.c_str());
    return 0;
}
