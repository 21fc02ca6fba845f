#include <benchmark/benchmark.h>

#include <chrono>

#include "play/MainForm.h"
#include "support/FakePorts.h"

namespace pomarelle {
namespace {

struct Toy {
    testing::FakeDesk desk{1024, 768};
    TMainForm form{PlayPorts{desk.Window, desk.Screen, desk.Timer, desk.Hint, desk.Sound,
                             desk.Messages, desk.Dialogs, desk.Printer, desk.Store, desk.Desktop,
                             desk.Files, desk.SideWindows}};

    TLayer* Button(std::int32_t id) { return form.ButtonLayers().LayerWithId(id); }
    // Fills the fruit on show with stickers copied from the palette's templates.
    void AddStickers(int count) {
        TLayer* t = form.PaletteLayers().FirstLayer();
        for (int i = 0; i < count; ++i) {
            form.CurrentFruitLayers().AddLayer(200 + (i % 10) * 30, 150 + (i / 10) * 70, t->Image,
                                               t->Mode, lfMovable);
            t = TListOfLayers::NextLayer(t) ? TListOfLayers::NextLayer(t)
                                            : form.PaletteLayers().FirstLayer();
        }
    }
};

// One step of a drag with 50 stickers on the fruit: the pointer move and the
// composition that the next paint makes, of the dragged sticker's old and new
// place only. Read against BM_Memcpy of the back buffer (848 x 714 x 3).
void BM_DragStep(benchmark::State& state) {
    Toy toy;
    toy.AddStickers(50);
    TLayer* top = toy.form.CurrentFruitLayers().TopLayer();
    const std::int32_t x = top->Left + top->Width / 2, y = top->Top + top->Height / 2;
    toy.form.FormMouseDown(x, y, true);
    int step = 0;
    for (auto _ : state) {
        const int dx = (step++ & 1) ? 1 : -1;
        toy.form.FormMouseMove(x + dx, y, true);
        benchmark::DoNotOptimize(toy.form.Paint().Pixels.data());
    }
    // The bytes of the box that a step composes.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * (top->Width + 3) *
                            (top->Height + 2) * 3);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

// Choosing another fruit: its picture loads, the background is composed and
// sharpened again, and the next paint composes the buffer.
void BM_FruitSwitch(benchmark::State& state) {
    Toy toy;
    std::int32_t fruit = 3;
    for (auto _ : state) {
        fruit = fruit % 10 + 1;
        toy.form.SwitchFruit(toy.Button(fruit));
        benchmark::DoNotOptimize(toy.form.Paint().Pixels.data());
    }
}
BENCHMARK(BM_FruitSwitch)->Unit(benchmark::kMillisecond);

// Start-up of the play window's logic up to its first painted frame.
void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Toy toy;
        toy.form.FormShow();
        benchmark::DoNotOptimize(toy.form.Paint().Pixels.data());
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pomarelle
