/*
 * Measures the scene code at several depths: a press and release on one list, encoding and
 * decoding in memory, and saving and loading through a file. The benchmarks of the scene code
 * share a fixture that fills the fruits' lists with regular stickers. Sources, streams and files
 * to read are made before the timed loops. Throughput is counted in uncompressed document bytes,
 * so the figures can be set beside a plain memory copy.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

#include "engine/Drawing.h"
#include "engine/ListOfImages.h"
#include "scene/ListOfLayers.h"
#include "scene/SceneDocument.h"
#include "scene/SceneFile.h"
#include "support/FakeMessages.h"

namespace pomarelle {
namespace {

// The palette pictures are the first ones added to the fixture's list, so a sticker's image number
// is also its palette number. The count must match the pictures added, since the decoder is given
// it too.
constexpr std::int32_t kPaletteBase = 0;
constexpr std::int32_t kPaletteCount = 11;

// A play window's fruits, each with its share of stickers over one list of
// palette pictures.
struct Scene {
    explicit Scene(int stickersPerFruit, int fruitsUsed = int(kFruitCount)) {
        pictures.Scale = 1.25;
        for (std::int32_t i = 0; i < kPaletteCount; ++i) {
            // The sizes run from 40 x 30 to 50 x 40, so no two pictures are alike in size.
            pictures.AddBlank(40 + i, 30 + i, 0x336699);
        }
        // Every fruit gets a list, even one left without stickers, so that no pointer in the array
        // handed to the scene functions stays null.
        for (std::size_t f = 0; f < kFruitCount; ++f) {
            owned[f] = std::make_unique<TListOfLayers>(pictures);
            fruits[f] = owned[f].get();
            if (int(f) < fruitsUsed) {
                for (int i = 0; i < stickersPerFruit; ++i) {
                    // The remainders bound the positions and reuse the pictures: sticker 49 lands
                    // at 333, 221 with picture 5.
                    owned[f]->AddLayer(17 * i % 500, 29 * i % 400, i % kPaletteCount, dmKeyed,
                                       lfMovable);
                }
            }
        }
    }
    testing::FakeMessages messages;
    // Declared after the messages it is built with and before the lists built over it. Members are
    // destroyed in reverse order, so the lists go first.
    TListOfImages pictures{messages};
    std::array<std::unique_ptr<TListOfLayers>, kFruitCount> owned;
    // Plain pointers into the owned lists, in the form the scene functions take.
    TFruitLists fruits{};
};

// The process number in the name keeps two runs at the same time from sharing a file.
std::string TempFile(const char* name) {
    return (std::filesystem::temp_directory_path() /
            ("pomarelle-bench-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

// A press and a release on the top sticker of a fruit with 50 stickers: the
// snapshot, the comparison, and nothing recorded.
void BM_PressReleaseSnapshot(benchmark::State& state) {
    Scene scene(50, 1);
    TListOfLayers& list = *scene.fruits[0];
    for (auto _ : state) {
        list.BeginChange();
        benchmark::DoNotOptimize(list.IsUnchanged());
        list.EndChange(true);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * 50 * 56);
}
BENCHMARK(BM_PressReleaseSnapshot);

// The floor of the cycle above: copying the 50 records once and comparing
// them once.
void BM_PressReleaseMemcpy(benchmark::State& state) {
    const std::size_t bytes = 50 * 56;
    std::vector<std::uint8_t> a(bytes, 1), b(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        // After the copy both buffers are equal, so the comparison cannot stop early and has to
        // cover all 2800 bytes.
        benchmark::DoNotOptimize(std::memcmp(a.data(), b.data(), bytes));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
}
BENCHMARK(BM_PressReleaseMemcpy);

// Ten fruits with ten stickers each: 5640 bytes before compression.
void BM_EncodeScene(benchmark::State& state) {
    Scene scene(10);
    for (auto _ : state) {
        // Capturing the lists into a document is timed together with the encoding.
        benchmark::DoNotOptimize(EncodeScene(CaptureScene(scene.fruits, kPaletteBase)));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * (40 + 100 * 56));
}
BENCHMARK(BM_EncodeScene);

void BM_SaveScene(benchmark::State& state) {
    Scene scene(10);
    const std::string file = TempFile("save.vmq");
    for (auto _ : state) {
        // Each round writes to the same path, so from the second on the file already exists.
        SaveScene(scene.fruits, file, kPaletteBase, scene.messages);
    }
    std::filesystem::remove(file);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * (40 + 100 * 56));
}
BENCHMARK(BM_SaveScene);

void BM_DecodeScene(benchmark::State& state) {
    Scene scene(10);
    const auto stream = EncodeScene(CaptureScene(scene.fruits, kPaletteBase));
    // Starts with empty lists, but is kept between rounds: later rounds rebuild lists that the
    // previous one filled.
    Scene target(0);
    for (auto _ : state) {
        const TSceneDecodeResult decoded = DecodeScene(stream, kPaletteCount);
        RebuildFruits(decoded.Document, target.fruits, kPaletteBase);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * (40 + 100 * 56));
}
BENCHMARK(BM_DecodeScene);

void BM_LoadScene(benchmark::State& state) {
    Scene scene(10);
    const std::string file = TempFile("load.vmq");
    // Written once, outside the timing; the loop then loads this one file by its path each time.
    SaveScene(scene.fruits, file, kPaletteBase, scene.messages);
    Scene target(0);
    for (auto _ : state) {
        LoadScene(target.fruits, file, kPaletteBase, kPaletteCount, target.messages);
    }
    std::filesystem::remove(file);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * (40 + 100 * 56));
}
BENCHMARK(BM_LoadScene);

} // namespace
} // namespace pomarelle
