// Image lookup by name (every draw of every frame does one) and loading the
// main picture set.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/SpriteTileCount.h"
#include "engine/VortanImageList.h"
#include "engine/platform/HeadlessWindow.h"
#include "engine/platform/ImageDecoder.h"
#include "frame/GameFolders.h"
#include "frame/ImageLoader.h"

namespace fs = std::filesystem;

namespace {

// About as many names as the main picture set has: the tile-count table's
// names and more beside them.
std::vector<std::string> MainSetNames() {
    TSpriteTileCount table;
    std::vector<std::string> names;
    for (int i = 0; i < table.Count(); ++i) names.push_back(table.Entry(i).Name);
    for (int i = 0; names.size() < 270; ++i) names.push_back("MainPanel" + std::to_string(i));
    return names;
}

struct TNamedSet {
    TVortanImageList List;
    std::vector<std::string> Names;
    std::vector<TImageListItem*> Linear;
    TNamedSet() {
        Names = MainSetNames();
        for (const auto& n : Names) Linear.push_back(List.ImageList.Add(n));
    }
    // The plain scan the index replaces.
    TImageListItem* LinearFind(const std::string& name) const {
        for (TImageListItem* item : Linear)
            if (item->Name == name) return item;
        return nullptr;
    }
};

void BM_FindIndexed(benchmark::State& state) {
    TNamedSet set;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(set.List.Find(set.Names[i]));
        i = (i + 1) % set.Names.size();
    }
}
BENCHMARK(BM_FindIndexed);

void BM_FindLinearScan(benchmark::State& state) {
    TNamedSet set;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(set.LinearFind(set.Names[i]));
        i = (i + 1) % set.Names.size();
    }
}
BENCHMARK(BM_FindLinearScan);

// A name that is not loaded (a lazy background before its first draw).
void BM_FindMissing(benchmark::State& state) {
    TNamedSet set;
    const std::string name = "NotLoadedBackground";
    for (auto _ : state) benchmark::DoNotOptimize(set.List.Find(name));
}
BENCHMARK(BM_FindMissing);

// The main set of the built game when it is there, else a stand-in set of
// small pictures written once into a temporary folder.
std::string MainImagesGameFolder() {
    const char* other = std::getenv("QM_ASSET_GAME_DIR");
    const std::string built = other && *other ? other : QM_GAME_DIR;
    if (TImageLoader::CountImageFiles(built + "/Images/") > 0) return built;
    struct TStandIn {
        fs::path Root;
        TStandIn() {
            Root = fs::temp_directory_path() / ("qm-bench-images-" + std::to_string(::getpid()));
            fs::create_directories(Root / "Images");
            TPixelImage p;
            p.Width = 138;
            p.Height = 46;
            p.Pixels.assign(size_t(p.Width) * p.Height, 0xFF80A040);
            for (const auto& n : MainSetNames()) SavePicturePng(p, (Root / "Images" / (n + ".png")).string());
        }
        ~TStandIn() {
            std::error_code ec;
            fs::remove_all(Root, ec);
        }
    };
    static const TStandIn standIn;
    return standIn.Root.string();
}

// Decoding and naming only (arg 0), or also making the textures on the
// headless software renderer (arg 1).
void BM_LoadMainImageSet(benchmark::State& state) {
    TGameFolders folders;
    folders.Build(MainImagesGameFolder());
    const int files = TImageLoader::CountImageFiles(folders.ImagesFolder);
    THeadlessWindow window;
    TVortanScreen screen;
    screen.BindWindow(&window);
    const bool textures = state.range(0) != 0 && screen.Initialize() == 0;
    for (auto _ : state) {
        TVortanImageList list;
        if (textures) list.VortanScreen = &screen;
        TSpriteTileCount table;
        TImageLoader loader;
        loader.VrtImgList = &list;
        loader.TileCount = &table;
        loader.Folders = &folders;
        loader.LoadMainImages();
        benchmark::DoNotOptimize(list.ImageList.Count());
    }
    state.counters["pictures"] = files;
}
BENCHMARK(BM_LoadMainImageSet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
