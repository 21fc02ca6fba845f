#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/Zlib.h"
#include "play/MainForm.h"
#include "play/PictureExport.h"
#include "scene/SceneFile.h"
#include "support/ExtremeScenes.h"
#include "support/FakePorts.h"

namespace pomarelle {
namespace {

constexpr std::int32_t kTomato = 7;

// The play window on a screen of the benchmark's size (its two arguments),
// with a document opened and the Tomato on show.
struct Stage {
    Stage(std::int32_t width, std::int32_t height, const TSceneDocument& document)
        : desk(width, height),
          form(PlayPorts{desk.Window, desk.Screen, desk.Timer, desk.Hint, desk.Sound, desk.Messages,
                         desk.Dialogs, desk.Printer, desk.Store, desk.Desktop, desk.Files,
                         desk.SideWindows}) {
        const char* folder = std::getenv("TMPDIR");
        const std::string path = std::string(folder != nullptr ? folder : "/tmp") +
                                 "/pomarelle-bench-" + std::to_string(getpid()) + ".vmq";
        const std::vector<std::uint8_t> bytes = EncodeScene(document);
        if (FILE* f = std::fopen(path.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        LoadScene(form.AllFruitLayers(), path, form.PaletteBase(), form.PaletteCount(),
                  desk.Messages);
        std::remove(path.c_str());
        form.SwitchFruit(form.ButtonLayers().LayerWithId(kTomato));
    }
    testing::FakeDesk desk;
    TMainForm form;
};

// An ordinary full stage: ten stickers from the palette on the Tomato, as a
// child leaves them, all of them on the picture.
TSceneDocument OrdinaryStage() {
    TSceneDocument document;
    for (std::int32_t i = 0; i < 10; ++i) {
        TLayerRecord r;
        r.Image = i;
        r.Left = 250 + 40 * (i % 5);
        r.Top = 200 + 90 * (i / 5);
        r.Mode = dmKeyed;
        r.Flags = lfMovable;
        document.Fruits[std::size_t(kTomato - 1)].push_back(r);
    }
    return document;
}

// Composing the picture for export (and for printing) of the fruit on show.
void ComposeStage(benchmark::State& state, const TSceneDocument& document) {
    Stage stage(std::int32_t(state.range(0)), std::int32_t(state.range(1)), document);
    TMainForm& form = stage.form;
    if (form.CurrentFruitLayers().Count() != std::int32_t(document.Fruits[kTomato - 1].size())) {
        state.SkipWithError("the document did not load");
        return;
    }
    state.counters["stickers"] = form.CurrentFruitLayers().Count();
    for (auto _ : state) {
        PicterPtr picture = ComposeWholePicture(form.Pictures().Item(TStage::kBackdropSlot),
                                                form.BackLayers(), form.CurrentFruitLayers());
        benchmark::DoNotOptimize(picture->Pixels.data());
    }
}

void BM_ComposeOrdinaryStage(benchmark::State& state) {
    ComposeStage(state, OrdinaryStage());
}
BENCHMARK(BM_ComposeOrdinaryStage)
    ->Args({1024, 768})
    ->Args({100000, 100000})
    ->Unit(benchmark::kMillisecond);

// The Tomato with 100 frame stickers at the corners of the 32-bit range.
void BM_ComposeHundredExtremeFrames(benchmark::State& state) {
    ComposeStage(state, testing::HundredExtremeFrames());
}
BENCHMARK(BM_ComposeHundredExtremeFrames)
    ->Args({1024, 768})
    ->Args({100000, 100000})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pomarelle
