/*
 * Measures drawing one picture onto another, copied or keyed, at the size of the whole buffer and
 * of a sticker, and sharpening a background-sized picture. The pictures are made before the timed
 * loops, so only the engine's calls are counted.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Drawing.h"
#include "engine/SharpenFilter.h"

namespace pomarelle {
namespace {

PicterPtr Filled(int w, int h) {
    auto p = NewPicter(w, h, 0);
    for (std::size_t i = 0; i < std::size_t(w) * h * 3; ++i) {
        // Multiplying comes before the shift, and the cast keeps the low eight bits: the first
        // bytes are 0, 187 and 119. The same size always gives the same picture.
        p->Pixels[i] = std::uint8_t(i * 2654435761u >> 13);
    }
    return p;
}

void BM_DrawPicter(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    const int mode = int(state.range(2));
    auto source = Filled(w, h);
    // Taking the key from the first pixel ensures that keyed drawing meets at least one matching
    // pixel.
    source->KeyBlue = source->Pixels[0];
    source->KeyGreen = source->Pixels[1];
    source->KeyRed = source->Pixels[2];
    auto target = Filled(848, 714);
    // A sticker is drawn away from the origin so the general path runs.
    const int x = w == 848 ? 0 : 300, y = w == 848 ? 0 : 200;
    for (auto _ : state) {
        DrawPicter(x, y, *source, mode, *target);
        benchmark::DoNotOptimize(target->Pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * w * h * 3);
}
BENCHMARK(BM_DrawPicter)
    ->ArgNames({"w", "h", "mode"})
    ->Args({848, 714, dmCopy})
    ->Args({848, 714, dmKeyed})
    ->Args({100, 100, dmCopy})
    ->Args({100, 100, dmKeyed});

void BM_SharpenPicter(benchmark::State& state) {
    auto picture = Filled(848, 713);
    for (auto _ : state) {
        // The picture is not refilled, so each round works on what the last one left.
        SharpenPicter(*picture);
        benchmark::DoNotOptimize(picture->Pixels.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * 848 * 713 * 3);
}
BENCHMARK(BM_SharpenPicter)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pomarelle
