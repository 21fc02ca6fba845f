#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace pomarelle {
namespace {

// The floor every figure is read against: copying the same number of bytes.
void BM_Memcpy(benchmark::State& state) {
    const auto bytes = std::size_t(state.range(0));
    std::vector<std::uint8_t> a(bytes, 1), b(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
}
BENCHMARK(BM_Memcpy)
    ->Arg(848 * 714 * 3)  // the back buffer
    ->Arg(848 * 713 * 3)  // the background
    ->Arg(100 * 100 * 3)  // a sticker
    ->Arg(40 + 100 * 56); // an inflated scene document of 10 x 10 stickers

} // namespace
} // namespace pomarelle
