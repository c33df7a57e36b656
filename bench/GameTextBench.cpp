// Speed of the bitmap-font text path: a window caption converted, measured
// and laid out glyph by glyph every frame.
#include <benchmark/benchmark.h>

#include "engine/GameFontCode.h"
#include "engine/GlobalGameText.h"
#include "engine/VortanImageList.h"

namespace {

const std::string& Caption() {
    static const std::string text = [] {
        std::string code;
        Utf8ToFontCode("Сыграть этот уровень ещё раз? Рекорд: 4:07", code);
        return code;
    }();
    return text;
}

void BM_TextWidth(benchmark::State& state) {
    TGlobalGameText text;
    for (auto _ : state) benchmark::DoNotOptimize(text.TextWidth(Caption(), -1, 0.75f));
}
BENCHMARK(BM_TextWidth);

// Layout and draw calls into a list without pictures: the text object's own cost.
void BM_DrawText(benchmark::State& state) {
    TVortanImageList list;
    TGlobalGameText text;
    text.VrtImgList = &list;
    for (auto _ : state) benchmark::DoNotOptimize(text.DrawText(260, 292, Caption(), 0.75f, -1, 255, 0, 0));
}
BENCHMARK(BM_DrawText);

} // namespace
