/*
 * Renders an 800x600 still of one island's round from the pictures in a built game folder and
 * writes it as a PNG. TPictures indexes the picture entries by name and loads each file on its
 * first draw. It caches the loaded surface, or the failure, so each file is read at most once and
 * each unreadable picture is counted once. Make decides each tile of the 10x10 board from its
 * position alone, so the first board pass and the later frame pass agree. MakeBoardShot paints the
 * background, the tiles, the frames, the selection and the surrounding panels in that order, then
 * saves the page and returns 0 on success or 1 on failure.
 */
#include "core/BoardShot.h"

#include "core/ImageFiles.h"
#include "core/Style.h"

#include <cairo.h>
#include <cstdio>
#include <map>

namespace {

// Picture cache shared by every draw of one still. It keeps pointers into `images`, so that vector
// must outlive it.
class TPictures {
public:
    TPictures(const std::vector<TPictureEntry>& images, const std::string& gameDir) : GameDir(gameDir) {
        // When two entries share a name, the last one wins.
        for (const auto& s : images) Specs[s.Name] = &s;
    }
    // Failed loads are stored as null, so only real surfaces are destroyed.
    ~TPictures() {
        for (auto& [name, s] : Loaded)
            if (s) cairo_surface_destroy(s);
    }
    // Draws pattern `index` of the named picture with its top-left at (x, y); -1 draws it whole.
    void Draw(cairo_t* cr, const std::string& name, int index, double x, double y, double alpha = 1.0) {
        auto it = Specs.find(name);
        // A name with no entry draws nothing and does not count as missing.
        if (it == Specs.end()) return;
        cairo_surface_t* s = Get(*it->second);
        if (!s) return;
        const TPictureEntry& image = *it->second;
        int pw = image.PatternW, ph = image.PatternH;
        cairo_save(cr);
        if (index < 0) {
            cairo_set_source_surface(cr, s, x, y);
        } else {
            // Patterns are numbered row by row across the sheet. With Cols 6, index 8 is column 2
            // of row 1. The clip keeps one pattern rectangle, and the sheet is shifted back by
            // that cell's offset so only that pattern shows.
            int col = index % image.Cols, row = index / image.Cols;
            cairo_rectangle(cr, x, y, pw, ph);
            cairo_clip(cr);
            cairo_set_source_surface(cr, s, x - col * pw, y - row * ph);
        }
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }
    // Number of distinct pictures whose file could not be loaded.
    int Missing = 0;

private:
    cairo_surface_t* Get(const TPictureEntry& image) {
        auto it = Loaded.find(image.Name);
        if (it != Loaded.end()) return it->second;
        std::string path = GameDir + "/" + image.Folder + "/" + image.Name + (image.Jpeg ? ".jpg" : ".png");
        cairo_surface_t* s = LoadPicture(path);
        if (!s) ++Missing;
        // A failure is stored too, so later draws neither retry the file nor count it again.
        Loaded[image.Name] = s;
        return s;
    }
    std::string GameDir;
    std::map<std::string, const TPictureEntry*> Specs;
    std::map<std::string, cairo_surface_t*> Loaded;
};

// One tile of the still: a closed locker (L), a fruit (F), or a special object in its box (S).
struct TTile {
    char Kind;
    int Colour; // locker colour 1..3
    int Code;   // fruit code, as on the board
    // Bomb and the special codes apply only to fruit tiles. Frame is drawn in a separate later
    // pass.
    bool Bomb = false, Mark = false, Frame = false, Eaten = false;
};

// The generator is seeded only from (x, y). MakeBoardShot calls Make a second time for the frame
// pass and expects the same tiles.
TTile Make(int x, int y) {
    // A fixed, hand-picked scene: lockers at the top (new tiles drop in there), opened fruits
    // below, a sprinkling of every special object.
    TRng rng(uint64_t(x * 131 + y * 17) * 2654435761u);
    rng.Next();
    TTile t{'F', 1 + rng.Int(3), 1 + rng.Int(6)};
    // Rows 1 to 3 are all lockers. In row 4, x = 3, 6 and 9 stay fruits. In row 5, lockers fill x
    // = 8 to 10.
    if (y <= 3 || (y == 4 && x % 3 != 0) || (x >= 8 && y == 5)) t.Kind = 'L';
    if (t.Kind == 'L' && ((x == 3 && y == 2) || (x == 8 && y == 3) || (x == 5 && y == 4))) t.Mark = true;
    if (t.Kind == 'F') {
        // Code 0 and the codes from 101 up replace the random fruit code with a special object.
        if (x == 2 && y == 6) t.Code = 0;
        if (x == 7 && y == 7) t.Code = 103;
        if (x == 4 && y == 9) t.Code = 101;
        if (x == 9 && y == 8) t.Code = 102;
        if (x == 1 && y == 9) t.Code = 104;
        if (x == 6 && y == 10) t.Code = 105;
        if (x == 10 && y == 10) t.Code = 106;
        if (x == 5 && y == 6) t.Bomb = true;
        if (x == 8 && y == 9) t.Eaten = true;
        if ((x == 3 || x == 4) && (y == 7 || y == 8)) t.Frame = true;
    }
    return t;
}

} // namespace

int MakeBoardShot(const std::vector<TPictureEntry>& images, const std::string& gameDir,
                  const std::string& out, int island) {
    TPictures pics(images, gameDir);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 600);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    pics.Draw(cr, "GameBG" + std::to_string(island), -1, 0, 0);
    // Tile (x, y) has its top-left at (215 + 46(x-1), 90 + 46(y-1)), so tile (10, 10) starts at
    // (629, 504).
    const int left = 215, top = 90, tw = 46;
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x) {
            TTile t = Make(x, y);
            double bx = left + (x - 1) * tw, by = top + (y - 1) * tw;
            if (t.Kind == 'L') {
                // Colours 1..3 pick closed-locker patterns 0..2. The open box below uses Colour +
                // 2, which gives patterns 3..5.
                pics.Draw(cr, "Lockers", t.Colour - 1, bx - 6, by - 2);
                if (t.Mark) pics.Draw(cr, "SpecialLockerMark", 0, bx - 9, by - 9);
                continue;
            }
            pics.Draw(cr, "Lockers", t.Colour + 2, bx - 6, by - 2);
            switch (t.Code) {
            case 0:
                // The pattern changes along the diagonals: tile (2, 6) gives 8 % 6 = 2.
                pics.Draw(cr, "UniFruitInside", (x + y) % 6, bx, by);
                break;
            case 101:
                pics.Draw(cr, "Hammer", 0, bx, by);
                break;
            case 102:
                pics.Draw(cr, "FlowersInside", 0, bx, by);
                break;
            case 103:
                pics.Draw(cr, "FruitBlastersInside", 3, bx, by);
                break;
            case 104:
            case 105:
            case 106:
                // Codes 104..106 map to icon patterns 0..2.
                pics.Draw(cr, "SmallToolIcons", t.Code - 104, bx, by);
                break;
            default:
                // Fruit code 1 uses pattern 0.
                pics.Draw(cr, t.Eaten ? "FruitsEaten" : "FruitsInside", t.Code - 1, bx, by);
                break;
            }
            if (t.Bomb) pics.Draw(cr, "FruitBomb", 0, bx + 4, by + 7);
        }
    // Frames reach 7 px left and 12 px above their tile. Drawing them after every tile keeps later
    // tiles from covering them. Tile (3, 7) takes pattern (15 + 21) % 18 = 0.
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x)
            if (Make(x, y).Frame)
                pics.Draw(cr, "LockerFrame", (x * 5 + y * 3) % 18, left + (x - 1) * tw - 7,
                          top + (y - 1) * tw - 12);
    // Selection over tile (6, 6).
    pics.Draw(cr, "TileSelection", 0, left + 5 * tw - 4, top + 5 * tw - 7);
    // the round's surroundings
    pics.Draw(cr, "LeftPanel", -1, 0, 0);
    pics.Draw(cr, "ShuffleButton", 0, 26, 369);
    // the button two-thirds full: the liquid clipped from the bottom, waves on its surface
    cairo_save(cr);
    // The clip starts 22 px below the liquid's top, so the top of the liquid is hidden. The waves
    // sit 7 px above the clip edge, at x 40, 60 and 76.
    cairo_rectangle(cr, 36, 382 + 22, 68, 40);
    cairo_clip(cr);
    pics.Draw(cr, "ShuffleButtonLiquid", -1, 36, 382);
    cairo_restore(cr);
    for (int i = 0; i < 3; ++i)
        pics.Draw(cr, "ShuffleWave", (i * 2) % 6, 40 + i * 20 - (i == 2 ? 4 : 0), 382 + 22 - 7);
    pics.Draw(cr, "ObjectiveLogo", 1, 46, 78);
    pics.Draw(cr, "InGameMenuButton", 0, 41, 548);
    for (int i = 0; i < 3; ++i)
        pics.Draw(cr, "LevelInfoDigit", i == 0 ? 1 : (i == 1 ? 0 : 7), i == 0 ? 35 : 89 + (i - 1) * 14, 33);
    const int score[5] = {1, 2, 4, 5, 0};
    // Five score digits on a 15 px pitch, from x 33.5 to x 93.5.
    for (int i = 0; i < 5; ++i) pics.Draw(cr, "Score", score[i], 71 - 37.5 + i * 15, 484);
    pics.Draw(cr, "TubeTimer", -1, 741, 111);
    pics.Draw(cr, "TubeTimerEnergy", -1, 741 + 23, 111 + 16);
    pics.Draw(cr, "MoneyPanel", -1, 643, 0);
    // fruit gather panel with three slots centred on 445
    double panelLeft = 445 - (124 + 121 * 2) / 2.0;
    pics.Draw(cr, "FruitPanel", 0, panelLeft, 0);
    pics.Draw(cr, "FruitPanel", 1, panelLeft + 124, 0);
    pics.Draw(cr, "FruitPanel", 2, panelLeft + 124 + 121, 0);
    for (int i = 0; i < 3; ++i)
        pics.Draw(cr, "FruitGather", i * 2, panelLeft + 18 + i * 121 + (i ? -3 : 0), 8);
    cairo_destroy(cr);
    bool ok = SavePng(surface, out);
    cairo_surface_destroy(surface);
    // Missing pictures are only reported; they do not change the exit code.
    if (pics.Missing)
        std::fprintf(stderr, "artgen: board still: %d picture(s) could not be read\n", pics.Missing);
    return ok ? 0 : 1;
}
