// fuzz-sources: engine scene
//
// Feeds arbitrary bytes to the scene document reader as if they were a file
// being opened, and puts every document it accepts through the same road as
// LoadScene: rebuilding ten fruit lists over a picture list, then using them.
// The same bytes are also parsed as if they were already inflated, so that
// the layout checks meet mutated layouts and not only broken zlib streams.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/Drawing.h"
#include "engine/ListOfImages.h"
#include "scene/SceneDocument.h"

namespace {

using namespace pomarelle;

constexpr std::int32_t kPaletteBase = 2;
constexpr std::int32_t kPaletteCount = 11;
// A screen a little too small for the design, so that positions truncate.
constexpr double kScale = 1.25;

class QuietMessages : public IMessages {
public:
    void ShowMessage(const std::string&, const std::string&, MessageIcon) override {}
};

// The play window's state that outlives one document.
struct Window {
    Window() {
        pictures.Scale = kScale;
        for (std::int32_t i = 0; i < kPaletteBase + kPaletteCount; ++i) {
            pictures.AddBlank(5 + i, 7 + i, 0x336699);
        }
        for (std::size_t f = 0; f < kFruitCount; ++f) {
            owned[f] = std::make_unique<TListOfLayers>(pictures);
            fruits[f] = owned[f].get();
        }
    }
    QuietMessages messages;
    TListOfImages pictures{messages};
    std::array<std::unique_ptr<TListOfLayers>, kFruitCount> owned;
    TFruitLists fruits{};
};

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

void Exercise(Window& window, const TSceneDecodeResult& decoded) {
    (void)decoded.Describe();
    if (!decoded.Ok()) {
        for (const auto& fruit : decoded.Document.Fruits) {
            Check(fruit.empty());
        }
        return;
    }
    RebuildFruits(decoded.Document, window.fruits, kPaletteBase);

    // What was rebuilt is what the document said, in its order.
    for (std::size_t f = 0; f < kFruitCount; ++f) {
        const auto& records = decoded.Document.Fruits[f];
        TListOfLayers& list = *window.fruits[f];
        Check(list.Count() == std::int32_t(records.size()));
        Check(!list.CanUndo() && !list.CanRedo());
        std::size_t i = 0;
        for (const TLayer* l = list.FirstLayer(); l != nullptr;
             l = TListOfLayers::NextLayer(l), ++i) {
            Check(l->Image == records[i].Image + kPaletteBase);
            Check(l->Mode == records[i].Mode);
            Check(l->Flags == lfMovable);
        }
    }

    // Writing the lists back gives a document the reader accepts again.
    const TSceneDecodeResult again =
        ParseScene(SerializeScene(CaptureScene(window.fruits, kPaletteBase)), kPaletteCount);
    Check(again.Ok() && again.UnusedBytes == 0);
    for (std::size_t f = 0; f < kFruitCount; ++f) {
        Check(again.Document.Fruits[f].size() == decoded.Document.Fruits[f].size());
    }

    // A child's first gestures on the fruit on show.
    TListOfLayers& shown = *window.fruits[0];
    shown.BeginChange();
    shown.BringToFront(shown.BottomLayer());
    (void)shown.LayerAt(100, 100, true);
    shown.EndChange(true);
    shown.Undo();
    shown.Redo();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Window window;
    Exercise(window, DecodeScene({data, size}, kPaletteCount));
    Exercise(window, ParseScene({data, size}, kPaletteCount));
    return 0;
}
