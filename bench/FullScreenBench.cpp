#include <benchmark/benchmark.h>

#include "play/Autosave.h"
#include "play/FullScreenHost.h"
#include "play/MainForm.h"
#include "support/FakePorts.h"
#include "support/ScratchFolder.h"

namespace pomarelle {
namespace {

// The play window filling a 1920 x 1080 screen through the full-screen host.
struct WholeScreenToy {
    static constexpr std::int32_t kWidth = 1920, kHeight = 1080;
    testing::FakeDesk desk{kWidth, kHeight};
    TFullScreenHost host{desk.Window, kWidth, kHeight};
    TMainForm form{PlayPorts{host, desk.Screen, desk.Timer, desk.Hint, desk.Sound, desk.Messages,
                             desk.Dialogs, desk.Printer, desk.Store, desk.Desktop, desk.Files,
                             desk.SideWindows},
                   ComputeFillScale(kWidth, kHeight)};

    WholeScreenToy() {
        host.Host(form);
        host.Paint();
    }
    void AddStickers(int count) {
        TLayer* t = form.PaletteLayers().FirstLayer();
        for (int i = 0; i < count; ++i) {
            form.CurrentFruitLayers().AddLayer(300 + (i % 10) * 45, 220 + (i / 10) * 100, t->Image,
                                               t->Mode, lfMovable);
            t = TListOfLayers::NextLayer(t) ? TListOfLayers::NextLayer(t)
                                            : form.PaletteLayers().FirstLayer();
        }
    }
};

// One drag step with 50 stickers, scaled up to a 1920 x 1080 screen: the
// move, the composition of the sticker's old and new place, and the copy of
// that box into the screen's frame. Read against BM_DragStep at full size.
void BM_FullScreenDragStep(benchmark::State& state) {
    WholeScreenToy toy;
    toy.AddStickers(50);
    TLayer* top = toy.form.CurrentFruitLayers().TopLayer();
    const Point o = toy.host.Offset();
    const std::int32_t x = o.X + top->Left + top->Width / 2, y = o.Y + top->Top + top->Height / 2;
    toy.host.FormMouseDown(x, y, true);
    int step = 0;
    for (auto _ : state) {
        const int dx = (step++ & 1) ? 1 : -1;
        toy.host.FormMouseMove(x + dx, y, true);
        benchmark::DoNotOptimize(toy.host.Paint().Pixels.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * (top->Width + 3) *
                            (top->Height + 2) * 3);
}
BENCHMARK(BM_FullScreenDragStep)->Unit(benchmark::kMicrosecond);

// A fruit switch scaled up: the background of 1284 x 1079 composed and
// sharpened again, and the whole play area copied into the frame.
void BM_FullScreenFruitSwitch(benchmark::State& state) {
    WholeScreenToy toy;
    std::int32_t fruit = 3;
    for (auto _ : state) {
        fruit = fruit % 10 + 1;
        toy.form.SwitchFruit(toy.form.ButtonLayers().LayerWithId(fruit));
        benchmark::DoNotOptimize(toy.host.Paint().Pixels.data());
    }
}
BENCHMARK(BM_FullScreenFruitSwitch)->Unit(benchmark::kMillisecond);

// One autosave of ten fruits with 20 stickers each: the document encoded and
// written atomically (its fsync included) on the temporary folder's disk.
void BM_AutosaveWrite(benchmark::State& state) {
    testing::FakeDesk desk;
    TMainForm form{PlayPorts{desk.Window, desk.Screen, desk.Timer, desk.Hint, desk.Sound,
                             desk.Messages, desk.Dialogs, desk.Printer, desk.Store, desk.Desktop,
                             desk.Files, desk.SideWindows}};
    for (std::int32_t id = 1; id <= kLastFruitId; ++id) {
        TListOfLayers& fruit = form.FruitLayers(id);
        for (int i = 0; i < 20; ++i) {
            fruit.AddLayer(200 + i * 10, 150 + i * 12, form.PaletteBase() + i, dmKeyed, lfMovable);
        }
    }
    testing::ScratchFolder folder("pomarelle-bench-autosave");
    TAutosave autosave(form.Stage(), folder.Path());
    for (auto _ : state) {
        autosave.Changed();
        autosave.EndRun(); // writes what waits, as a tick would
    }
}
BENCHMARK(BM_AutosaveWrite)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pomarelle
