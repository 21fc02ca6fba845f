// fuzz-sources: engine scene play/LayoutLoader.cpp
//
// Feeds arbitrary bytes to the layout-table reader as if a table resource
// had inflated to them; the first byte picks the kind of table. The lists
// sit over a picture list of blank pictures, as the play window's first
// slots are, and every layer that a table adds is then hit-tested, rescaled
// and walked. A number field that is not an integer throws LayoutError and a
// picture slot outside the list PictureIndexError: both are how the reader
// reports a bad table, not faults.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/ListOfImages.h"
#include "play/LayoutLoader.h"

namespace {

using namespace pomarelle;

constexpr LayoutKind kKinds[] = {lkPalette, lkButtons, lkBackdrop};
constexpr std::int32_t kBlankPictures = 8;

class QuietMessages : public IMessages {
public:
    void ShowMessage(const std::string&, const std::string&, MessageIcon) override {}
};

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// The chain of a list agrees with its count from both ends.
void CheckChain(const TListOfLayers& list) {
    std::int32_t up = 0;
    const TLayer* last = nullptr;
    for (const TLayer* l = list.BottomLayer(); l != nullptr; l = l->Prev(), ++up) {
        Check(l->Next() == last);
        last = l;
    }
    Check(last == list.TopLayer());
    std::int32_t down = 0;
    for (const TLayer* l = list.TopLayer(); l != nullptr; l = l->Next()) {
        ++down;
    }
    Check(up == list.Count() && down == list.Count());
}

void Exercise(TListOfLayers& list) {
    CheckChain(list);
    for (const TLayer* l = list.FirstLayer(); l != nullptr; l = TListOfLayers::NextLayer(l)) {
        (void)list.LayerAt(l->Left, l->Top, true);
        (void)list.LayerAt(l->Left + l->Width / 2, l->Top + l->Height / 2, false);
    }
    list.Rescale(1.25);
    CheckChain(list);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    QuietMessages messages;
    TListOfImages pictures(messages);
    for (std::int32_t i = 0; i < kBlankPictures; ++i) {
        pictures.AddBlank(3 + i, 4 + i, i == 0 ? 0 : 0x2AFF00);
    }
    TListOfLayers backdrop(pictures), buttons(pictures), palette(pictures);
    LayoutTargets targets;
    targets.Backdrop = &backdrop;
    targets.Buttons = &buttons;
    targets.Palette = &palette;

    const LayoutKind kind = kKinds[data[0] % std::size(kKinds)];
    try {
        ReadLayoutRecords(std::span(data + 1, size - 1), kind, targets);
    } catch (const LayoutError&) {
    } catch (const PictureIndexError&) {
    }
    // Whatever was read before a bad record stays usable.
    Check(targets.PaletteBase == -1 ||
          (targets.PaletteBase >= kBlankPictures && targets.PaletteBase < pictures.Count()));
    for (TListOfLayers* list : {&backdrop, &buttons, &palette}) {
        Exercise(*list);
    }
    Check(targets.UndoButton == nullptr || targets.UndoButton->Id == 17);
    Check(targets.RedoButton == nullptr || targets.RedoButton->Id == 18);
    return 0;
}
