// artgen: paints every registered picture of the game into the game folder, or lays the pictures of
// a built game folder out on contact sheets for review.
//
//   qm_artgen --game DIR [--only NAME,NAME] [--jobs N]     paint into DIR/<folder>/<name>.png|jpg
//             [--text DIR]                                    captions from these Russian text files
//   qm_artgen --list                                          list the registered pictures
//   qm_artgen --game DIR --contact OUT                        contact sheets OUT/contact-NN.png
//   qm_artgen --game DIR --board-shot OUT.png [--island N]   a composed still of a round
//   qm_artgen --game DIR --boss-shot OUT.png --island N [--zoom N]   the island's boss assembled in
//                                                             its poses and in motion
//   qm_artgen --preview OUT.png --only NAMES [--zoom N]       enlarged preview while painting
//   qm_artgen --game DIR --captions OUT.png                   every lettered picture and bitmap font
//                                                             on one page, to read letter by letter
//
// Every mode first checks the families against the image manifest (--manifest FILE, by default the
// source tree's data/images/manifest.tsv) and stops, naming each picture, when they disagree.

#include "core/BoardShot.h"
#include "core/BossShot.h"
#include "core/CaptionSheet.h"
#include "core/ContactSheet.h"
#include "core/GameText.h"
#include "core/ImageFiles.h"
#include "core/Registry.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Runs every family against the manifest; false after printing each picture that disagrees with it.
bool CollectImages(const TImageManifest& manifest, const std::string& manifestPath,
                   std::vector<TPictureEntry>& images) {
    TArtSink sink(manifest);
    for (const TFamily& f : Families()) {
        sink.CurrentFamily = f.Name;
        f.Build(sink);
    }
    sink.CheckEveryListedPictureIsPainted();
    for (const std::string& e : sink.Errors) std::fprintf(stderr, "artgen: %s\n", e.c_str());
    if (!sink.Errors.empty()) {
        std::fprintf(stderr, "artgen: %zu picture(s) disagree with %s; nothing painted\n", sink.Errors.size(),
                     manifestPath.c_str());
        return false;
    }
    images = std::move(sink.Images);
    return true;
}

std::set<std::string> SplitList(const std::string& s) {
    std::set<std::string> out;
    std::stringstream ss(s);
    std::string item;
    while (std::getline(ss, item, ','))
        if (!item.empty()) out.insert(item);
    return out;
}

// Renders the chosen pictures, enlarged `zoom` times, stacked on a checker of two warm tones, so a
// painter can judge small sprites while working on them.
int Preview(const std::vector<TPictureEntry>& images, const std::string& out, int zoom) {
    int w = 0, h = 0;
    std::vector<cairo_surface_t*> rendered;
    for (const TPictureEntry& s : images) {
        rendered.push_back(RenderImage(s));
        w = std::max(w, s.Cols * s.PatternW * zoom);
        h += s.Rows * s.PatternH * zoom + 8;
    }
    if (rendered.empty()) return 1;
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(page);
    for (int y = 0; y < h; y += 16)
        for (int x = 0; x < w; x += 16) {
            bool odd = ((x + y) / 16) % 2;
            cairo_set_source_rgb(cr, odd ? 0.55 : 0.6, odd ? 0.42 : 0.47, odd ? 0.28 : 0.32);
            cairo_rectangle(cr, x, y, 16, 16);
            cairo_fill(cr);
        }
    double y = 0;
    for (cairo_surface_t* s : rendered) {
        cairo_save(cr);
        cairo_translate(cr, 0, y);
        cairo_scale(cr, zoom, zoom);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        y += cairo_image_surface_get_height(s) * zoom + 8;
        cairo_surface_destroy(s);
    }
    cairo_destroy(cr);
    bool ok = SavePng(page, out);
    cairo_surface_destroy(page);
    return ok ? 0 : 1;
}

int Paint(const std::vector<TPictureEntry>& images, const std::string& gameDir, unsigned jobs) {
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex outMutex;
    auto worker = [&] {
        for (;;) {
            size_t i = next++;
            if (i >= images.size()) return;
            const TPictureEntry& image = images[i];
            std::filesystem::path dir = std::filesystem::path(gameDir) / image.Folder;
            std::error_code ec;
            std::filesystem::create_directories(dir, ec);
            std::string path = (dir / (image.Name + (image.Jpeg ? ".jpg" : ".png"))).string();
            cairo_surface_t* s = RenderImage(image);
            bool ok = image.Jpeg ? SaveJpeg(s, path, 90) : SavePng(s, path);
            cairo_surface_destroy(s);
            if (!ok) {
                std::lock_guard<std::mutex> lock(outMutex);
                std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
                ++failures;
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < jobs; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string gameDir, contactDir, only, preview, boardShot, bossShot, captions;
#ifdef QM_IMAGE_MANIFEST
    std::string manifestPath = QM_IMAGE_MANIFEST;
#else
    std::string manifestPath = "data/images/manifest.tsv";
#endif
#ifdef QM_TEXT_DIR
    std::string textDir = QM_TEXT_DIR;
#else
    std::string textDir = "data/text/ru";
#endif
    int island = 1;
    int zoom = 3;
    bool zoomGiven = false;
    bool list = false;
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "artgen: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--game")
            gameDir = value();
        else if (a == "--contact")
            contactDir = value();
        else if (a == "--manifest")
            manifestPath = value();
        else if (a == "--only")
            only = value();
        else if (a == "--jobs")
            jobs = std::max(1, std::atoi(value().c_str()));
        else if (a == "--preview")
            preview = value();
        else if (a == "--zoom") {
            zoom = std::max(1, std::atoi(value().c_str()));
            zoomGiven = true;
        } else if (a == "--board-shot")
            boardShot = value();
        else if (a == "--boss-shot")
            bossShot = value();
        else if (a == "--captions")
            captions = value();
        else if (a == "--island")
            island = std::atoi(value().c_str());
        else if (a == "--text")
            textDir = value();
        else if (a == "--list")
            list = true;
        else {
            std::fprintf(stderr, "artgen: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    FcInit(); // before any worker thread touches fonts
    SetGameTextFolder(textDir);
    TImageManifest manifest;
    std::vector<std::string> manifestErrors;
    if (!LoadImageManifest(manifestPath, manifest, manifestErrors)) {
        for (const std::string& e : manifestErrors)
            std::fprintf(stderr, "artgen: %s: %s\n", manifestPath.c_str(), e.c_str());
        return 1;
    }
    std::vector<TPictureEntry> images;
    if (!CollectImages(manifest, manifestPath, images)) return 1;
    if (list) {
        for (const TPictureEntry& s : images)
            std::printf("%s\t%s\t%s\t%dx%d\t%dx%d\t%s\n", s.Name.c_str(), s.Folder.c_str(),
                        s.Jpeg ? "jpg" : "png", s.Cols, s.Rows, s.PatternW, s.PatternH, s.Family.c_str());
        return 0;
    }
    if (!only.empty()) {
        // A word names an image; when no image has that name it names a family.
        std::set<std::string> wanted = SplitList(only), names;
        for (auto& s : images) names.insert(s.Name);
        std::vector<TPictureEntry> chosen;
        for (auto& s : images)
            if (wanted.count(s.Name) || (wanted.count(s.Family) && !names.count(s.Family)))
                chosen.push_back(s);
        if (contactDir.empty()) images = std::move(chosen);
    }
    if (!preview.empty()) return Preview(images, preview, zoom);
    if (gameDir.empty()) {
        std::fprintf(stderr,
                     "usage: qm_artgen [--manifest FILE] --game DIR [--only NAMES] [--jobs N] | --list | "
                     "--game DIR --contact OUT\n");
        return 2;
    }
    if (!captions.empty()) return MakeCaptionSheet(images, gameDir, textDir, captions);
    if (!boardShot.empty()) return MakeBoardShot(images, gameDir, boardShot, island);
    if (!bossShot.empty()) return MakeBossShot(images, gameDir, bossShot, island, zoomGiven ? zoom : 1);
    if (!contactDir.empty()) return MakeContactSheets(images, gameDir, manifest, contactDir);
    return Paint(images, gameDir, jobs);
}
