/*
 * Keeps one list of command ids and uses it twice: to answer whether a command is refused, and to
 * dim and disable the matching buttons. Each dimmed button gets a faded copy of its picture, so
 * the original entry in the image list keeps its pixels, and the stage is recomposed once at the
 * end.
 */
#include "play/ParentLock.h"

#include <algorithm>
#include <array>

#include "engine/Drawing.h"
#include "play/CommandTable.h"

namespace pomarelle {

namespace {

constexpr std::array<std::int32_t, 6> kRefused = {cmOpen,     cmSave, cmPrint,
                                                  cmSettings, cmHelp, cmAbout};

// A copy of the picture faded three quarters of the way towards the panel colour; its key
// colour stays, so the button keeps its outline.
void FadeTowardsPanel(TRGBPicter& picture) {
    const std::uint8_t kb = std::uint8_t(picture.KeyBlue);
    const std::uint8_t kg = std::uint8_t(picture.KeyGreen);
    const std::uint8_t kr = std::uint8_t(picture.KeyRed);
    const std::uint8_t fill[3] = {PanelColours::Fill[2], PanelColours::Fill[1],
                                  PanelColours::Fill[0]}; // blue, green, red
    for (std::int32_t y = 0; y < picture.Height; ++y) {
        std::uint8_t* p = picture.Row(y);
        for (std::int32_t x = 0; x < picture.Width; ++x, p += 3) {
            if (p[0] == kb && p[1] == kg && p[2] == kr) {
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                // Weights of one to three, rounded down: 100 over a fill of 200 gives (100 + 600)
                // / 4 = 175. The sum can reach 1020, so it is narrowed only after the division.
                p[c] = std::uint8_t((p[c] + 3 * fill[c]) / 4);
            }
        }
    }
}

} // namespace

bool TParentLock::Refuses(std::int32_t id) {
    return std::find(kRefused.begin(), kRefused.end(), id) != kRefused.end();
}

void TParentLock::DimButtons(TStage& stage) {
    TListOfImages& pictures = stage.Pictures();
    for (std::int32_t id : kRefused) {
        TLayer* button = stage.ButtonLayers().LayerWithId(id);
        if (button == nullptr || button->ImageUp < 0 || button->ImageUp >= pictures.Count()) {
            continue;
        }
        const TRGBPicter& look = pictures.Item(button->ImageUp);
        const std::int32_t dimmed = pictures.AddBlank(look.Width, look.Height, 0);
        if (dimmed < 0) {
            continue;
        }
        TRGBPicter& copy = pictures.Change(dimmed);
        copy = pictures.Item(button->ImageUp);
        FadeTowardsPanel(copy);
        // ImageUp now names the faded copy, so a second call would fade that copy further and add
        // another picture.
        button->ImageUp = button->ImageHot = button->ImageDown = dimmed;
        button->Image = dimmed;
        button->State = lsUp;
        button->Flags |= lfDisabled;
    }
    stage.Recompose();
}

} // namespace pomarelle
