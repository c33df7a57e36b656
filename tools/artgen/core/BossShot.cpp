/*
 * Composes a review sheet of one island's boss as a grid of 3x4 cells, each 330x250 px. Each cell
 * shows the bottom of the round background with the boss in one pose. TSheets is a lazy, cached
 * picture lookup whose Draw can turn, scale and fade a pattern about a pivot. DrawPose builds each
 * rig part's transform through its chain of parents, computing each part once, then paints the
 * shadow and the parts in rig order. MakeBossShot picks each cell's pose, stand offsets and look,
 * optionally enlarges part of the top row, and saves the PNG. It returns 2 for a bad island, 1
 * when saving fails, and 0 otherwise.
 */
#include "core/BossShot.h"

#include "actors/BossRigs.h"
#include "core/ImageFiles.h"
#include "core/Style.h"

#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

const char* const MonsterNames[5] = {"Bird", "Lizard", "Kong", "Fish", "Lion"};
// Where each boss stands on the ground (its TopPos) and the offsets of its poses, as the game has them.
struct TStand {
    // TopPos sets the ground line, FrontAdjX and FrontAdjY shift the front pose, RightAdjX shifts
    // the right-facing side pose, and GroundDrop is how far the front pose sinks at a full
    // knock-out.
    int TopPos, FrontAdjX, FrontAdjY, RightAdjX, GroundDrop;
};
// Indexed by island - 1.
const TStand Stands[5] = {{440, 52, -3, 102, 40},
                          {460, 22, -2, 76, 0},
                          {420, 39, 94, 32, 50},
                          {430, 33, 0, 62, 55},
                          {420, 3, 3, 32, 10}};

class TSheets {
public:
    TSheets(const std::vector<TPictureEntry>& images, const std::string& gameDir) : GameDir(gameDir) {
        for (const auto& s : images) Specs[s.Name] = &s;
    }
    ~TSheets() {
        for (auto& [name, s] : Loaded)
            if (s) cairo_surface_destroy(s);
    }
    // Pattern `index` of the named picture drawn with its top-left at (x, y), turned by `angle` degrees
    // about the pivot (fractions of the pattern), with alpha.
    void Draw(cairo_t* cr, const std::string& name, int index, double x, double y, double angle, double px,
              double py, double sx = 1, double sy = 1, double alpha = 1) {
        auto it = Specs.find(name);
        if (it == Specs.end()) return;
        cairo_surface_t* s = Get(*it->second);
        if (!s) return;
        const TPictureEntry& image = *it->second;
        const double pw = image.PatternW, ph = image.PatternH;
        const int col = index < 0 ? 0 : index % image.Cols, row = index < 0 ? 0 : index / image.Cols;
        cairo_save(cr);
        cairo_translate(cr, x + pw * px, y + ph * py);
        cairo_rotate(cr, angle * M_PI / 180);
        cairo_scale(cr, sx, sy);
        cairo_translate(cr, -pw * px, -ph * py);
        cairo_rectangle(cr, 0, 0, pw, ph);
        cairo_clip(cr);
        cairo_set_source_surface(cr, s, -col * pw, -row * ph);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }
    // An unknown name reports a 1x1 pattern.
    int Width(const std::string& name) const {
        auto it = Specs.find(name);
        return it == Specs.end() ? 1 : it->second->PatternW;
    }
    int Height(const std::string& name) const {
        auto it = Specs.find(name);
        return it == Specs.end() ? 1 : it->second->PatternH;
    }
    int Missing = 0;

private:
    cairo_surface_t* Get(const TPictureEntry& image) {
        auto it = Loaded.find(image.Name);
        if (it != Loaded.end()) return it->second;
        cairo_surface_t* s =
            LoadPicture(GameDir + "/" + image.Folder + "/" + image.Name + (image.Jpeg ? ".jpg" : ".png"));
        if (!s) ++Missing;
        Loaded[image.Name] = s;
        return s;
    }
    std::string GameDir;
    std::map<std::string, const TPictureEntry*> Specs;
    std::map<std::string, cairo_surface_t*> Loaded;
};

struct TLook {
    // The swing factor is (Bob + 4) * (1 - KO). The default Bob of -4 gives no swing, -8 gives -4
    // and 0 gives 4. At full KO the swing fades to 0. Absorb and KO run from 0 to 1 and blend in
    // each part's absorb and knock-out offsets and angles.
    double Bob = -4, Tilt = 0, Absorb = 0, KO = 0;
    bool Flutter = false;
};

// The game's placement (TBossMonster::DrawPose): each part turned about its pivot, following the
// parts it hangs from, the figure tilted about its feet, mirrored for the side pose facing right.
void DrawPose(cairo_t* cr, TSheets& sheets, const TRigPose& pose, double ox, double oy, double groundY,
              bool mirrored, const TLook& look) {
    const double sw = sheets.Width("MonsterShadow"), sh = sheets.Height("MonsterShadow");
    // The shadow is centred at this x, at ShadowY below the ground line, drawn at alpha 100/255.
    // In the mirrored pose, ShadowX is measured back from MirrorWidth.
    const double sx = ox + (mirrored ? pose.MirrorWidth - pose.ShadowX : pose.ShadowX - pose.OriginX);
    sheets.Draw(cr, "MonsterShadow", 0, sx - sw / 2, groundY + pose.ShadowY - sh / 2, 0, 0.5, 0.5,
                pose.ShadowScaleX, pose.ShadowScaleY, 100 / 255.0);
    const double swing = (look.Bob + 4) * (1 - look.KO);
    // At most 32 parts are placed and drawn; both loops stop at 32 even if Count is larger.
    cairo_matrix_t m[32];
    bool done[32] = {};
    // The lambda places a part's parent first, so m[Parent] is ready when it is read. done[] makes
    // a part shared by several children get computed once. A part whose Parent is outside
    // 0..Count-1 is a root: it hangs from the figure's tilt, a rotation by look.Tilt about (TiltX,
    // TiltY).
    auto place = [&](auto&& self, int i) -> void {
        if (done[i]) return;
        const TRigPart& p = pose.Parts[i];
        cairo_matrix_t parent;
        if (p.Parent >= 0 && p.Parent < pose.Count) {
            self(self, p.Parent);
            parent = m[p.Parent];
        } else {
            cairo_matrix_init_translate(&parent, pose.TiltX, pose.TiltY);
            cairo_matrix_rotate(&parent, look.Tilt * M_PI / 180);
            cairo_matrix_translate(&parent, -pose.TiltX, -pose.TiltY);
        }
        const double angle = p.Swing * swing + (look.Flutter ? p.Flutter : 0) + p.AbsorbAngle * look.Absorb +
                             p.KOAngle * look.KO;
        cairo_matrix_t local;
        // The part moves by its blended absorb and KO offsets, then turns by `angle` about its own
        // pivot.
        cairo_matrix_init_translate(&local, p.AbsorbDX * look.Absorb + p.KODX * look.KO + p.PivotX,
                                    p.AbsorbDY * look.Absorb + p.KODY * look.KO + p.PivotY);
        cairo_matrix_rotate(&local, angle * M_PI / 180);
        cairo_matrix_translate(&local, -p.PivotX, -p.PivotY);
        // Local first, then the parent transform. A part turns in its parent's frame and follows
        // every turn above it.
        cairo_matrix_multiply(&m[i], &local, &parent);
        done[i] = true;
    };
    for (int i = 0; i < pose.Count && i < 32; ++i) place(place, i);
    for (int i = 0; i < pose.Count && i < 32; ++i) {
        const TRigPart& p = pose.Parts[i];
        cairo_save(cr);
        cairo_translate(cr, ox, oy);
        // The mirrored pose maps x to ox + MirrorWidth - x. The plain pose maps x to ox + x -
        // OriginX. Both shift up by OriginY.
        if (mirrored) {
            cairo_translate(cr, pose.MirrorWidth, 0);
            cairo_scale(cr, -1, 1);
        } else {
            cairo_translate(cr, -pose.OriginX, 0);
        }
        cairo_translate(cr, 0, -pose.OriginY);
        cairo_transform(cr, &m[i]);
        // A mirrored part is the right-facing pattern of its sheet, flipped back by the mirror above;
        // drawing pattern 0 under the mirror shows the same pixels.
        sheets.Draw(cr, p.Image, 0, p.X, p.Y, 0, 0, 0);
        cairo_restore(cr);
    }
}

} // namespace

int MakeBossShot(const std::vector<TPictureEntry>& images, const std::string& gameDir, const std::string& out,
                 int island, int zoom) {
    // Only the five islands have rigs and stands.
    if (island < 1 || island > 5) {
        std::fprintf(stderr, "artgen: --boss-shot needs --island 1..5\n");
        return 2;
    }
    const int k = island - 1;
    const TBossRig& rig = BossRigs[k];
    const TStand& st = Stands[k];
    TSheets sheets(images, gameDir);
    const int cellW = 330, cellH = 250, cols = 3;
    const int W = cellW * cols, H = cellH * 4;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(surface);
    // Each cell shows the bottom of the island's round background, where the boss walks.
    for (int cell = 0; cell < cols * 4; ++cell) {
        const int cx = (cell % cols) * cellW, cy = (cell / cols) * cellH;
        cairo_save(cr);
        cairo_rectangle(cr, cx, cy, cellW, cellH);
        cairo_clip(cr);
        // The background's bottom edge lands on the cell's bottom, with the background assumed 600
        // px tall. In the top row it is drawn at y = -350, so its rows 350..599 show. It is also
        // shifted 200 px left.
        sheets.Draw(cr, "GameBG" + std::to_string(island), -1, cx - 200, cy - 600 + cellH, 0, 0, 0);
        cairo_restore(cr);
    }
    // The feet stand 50 px into the cell, at the same height above the cell's bottom as TopPos
    // sits above the bottom of a 600 px screen. Island 1 (TopPos 440) in the top row gives by =
    // 250 - 160 = 90.
    auto at = [&](int cell, double& bx, double& by) {
        bx = (cell % cols) * cellW + 50;
        by = (cell / cols) * cellH + cellH - (600 - st.TopPos);
    };
    auto side = [&](int cell, bool right, TLook look) {
        double bx, by;
        at(cell, bx, by);
        cairo_save(cr);
        cairo_rectangle(cr, (cell % cols) * cellW, (cell / cols) * cellH, cellW, cellH);
        cairo_clip(cr);
        // The figure's origin moves with Bob, but groundY stays at `by`, so bobbing lifts the
        // figure while its shadow stays on the ground.
        DrawPose(cr, sheets, rig.Side, right ? bx + st.RightAdjX : bx, by + look.Bob, by, right, look);
        cairo_restore(cr);
    };
    auto front = [&](int cell, TLook look) {
        double bx, by;
        at(cell, bx, by);
        cairo_save(cr);
        cairo_rectangle(cr, (cell % cols) * cellW, (cell / cols) * cellH, cellW, cellH);
        cairo_clip(cr);
        // At a knock-out the front pose sinks by GroundDrop * KO and ignores Bob. With KO 0 it
        // bobs like the side pose.
        const double drop = st.GroundDrop * look.KO;
        DrawPose(cr, sheets, rig.Front, bx + st.FrontAdjX,
                 by + (look.KO > 0 ? drop : look.Bob) + st.FrontAdjY, by + st.FrontAdjY, false, look);
        cairo_restore(cr);
    };
    // Top row: the side pose facing left and facing right, then the front pose at rest. Second
    // row: absorbing, the side pose tilted 26 degrees, and the full knock-out.
    side(0, false, {});
    side(1, true, {});
    front(2, {});
    front(3, {.Absorb = 1});
    side(4, false, {.Tilt = 26});
    front(5, {.KO = 1});
    // The walk cycle: the bobbing value from -8 to 0 and back, a frame every 8 ticks.
    const double bobs[6] = {0, -2, -4, -6, -8, -4};
    for (int i = 0; i < 6; ++i) {
        const int cell = 6 + i;
        TLook look;
        look.Bob = bobs[i];
        // Flutter is set for i = 2 and i = 5. It reaches only the side frame, because the front
        // frames are given a fresh TLook.
        look.Flutter = i % 3 == 2;
        if (i < 3)
            side(cell, false, look);
        else
            front(cell, look.Bob == -8 ? TLook{.Bob = -8, .Absorb = 1}
                                       : TLook{.Bob = look.Bob, .KO = (i - 2) / 3.0});
    }
    cairo_destroy(cr);
    // Only the top row's first two cells are kept, scaled zoom times with nearest-pixel filtering.
    // The rest of the sheet is dropped.
    if (zoom > 1) {
        // Enlarged: the side pose and the front pose of the first row.
        cairo_surface_t* big =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2 * cellW * zoom, cellH * zoom);
        cairo_t* bc = cairo_create(big);
        cairo_scale(bc, zoom, zoom);
        cairo_set_source_surface(bc, surface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(bc), CAIRO_FILTER_NEAREST);
        cairo_rectangle(bc, 0, 0, cellW, cellH);
        cairo_fill(bc);
        // The source is shifted by -cellW in unzoomed units, so cell 1 lands just right of cell 0.
        cairo_set_source_surface(bc, surface, -cellW, 0);
        cairo_pattern_set_filter(cairo_get_source(bc), CAIRO_FILTER_NEAREST);
        cairo_rectangle(bc, cellW, 0, cellW, cellH);
        cairo_fill(bc);
        cairo_destroy(bc);
        cairo_surface_destroy(surface);
        surface = big;
    }
    const bool ok = SavePng(surface, out);
    cairo_surface_destroy(surface);
    // Missing pictures are only reported; they do not change the exit code.
    if (sheets.Missing)
        std::fprintf(stderr, "artgen: %d picture(s) missing from %s\n", sheets.Missing, gameDir.c_str());
    return ok ? 0 : 1;
}
