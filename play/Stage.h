#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GraphicsEx.h"
#include "engine/ListOfImages.h"
#include "engine/RGBPicter.h"
#include "platform/Messages.h"
#include "platform/Window.h"
#include "scene/ListOfLayers.h"
#include "scene/SceneDocument.h"

namespace pomarelle {

// How an exported picture is written; both hold the same pixels.
enum class PictureFormat { Bmp, Png };

// What the play window shows, without the window: the pictures at the
// display scale, the layer lists from the layout tables, the ten fruits'
// stickers and which fruit is on show, the composed background, and the
// pictures, print bitmap and scene documents made from them. Failed file
// work and pictures that do not load are told through the messages port.
class TStage {
public:
    // Builds the stage for a primary screen of that size: the scale, the
    // pictures, the layer lists and the background.
    TStage(std::int32_t screenWidth, std::int32_t screenHeight, IMessages& messages);
    // The same at a display scale of the caller's choosing.
    TStage(double scale, IMessages& messages);
    ~TStage();
    TStage(const TStage&) = delete;
    TStage& operator=(const TStage&) = delete;

    // Puts fruit id (1 to 10) on show: its picture and place, its stickers,
    // the history buttons following its history, the background composed
    // again; gives the history buttons whose look changed. The caller checks
    // that the fruit is not already on show.
    std::array<TLayer*, 2> ShowFruit(std::int32_t id);
    // Lets the undo and redo buttons show whether the fruit on show can step
    // back or forward; gives the buttons whose look changed.
    std::array<TLayer*, 2> FollowHistory();

    // The whole picture as Export writes it, and the fruit alone with its
    // stickers; none without memory.
    PicterPtr ComposeWhole() const;
    PicterPtr ComposeFruitAlone();
    void ExportPicture(const std::string& fileName, PictureFormat format = PictureFormat::Bmp);
    void ExportFruit(const std::string& fileName, PictureFormat format = PictureFormat::Bmp);
    std::optional<DeviceBitmap> BuildPrintBitmap() const;
    // Composes the background again after a layer's look changed.
    void Recompose() { ComposeBackground(); }

    // Every fruit's stickers to and from a scene document. A document that
    // does not inflate throws ZlibError.
    void SaveScene(const std::string& fileName);
    void OpenScene(const std::string& fileName);

    double Scale() const { return pictures_.Scale; }
    TListOfImages& Pictures() { return pictures_; }
    const TListOfImages& Pictures() const { return pictures_; }
    const TRGBPicter& Backdrop() const { return pictures_.Item(kBackdropSlot); }
    const TRGBPicter& Background() const { return pictures_.Item(kBackgroundSlot); }
    std::int32_t CurrentFruit() const { return currentFruit_; }
    TListOfLayers& BackLayers() { return *backLayers_; }
    TListOfLayers& FrameLayers() { return *frameLayers_; }
    TListOfLayers& PaletteLayers() { return *paletteLayers_; }
    TListOfLayers& ButtonLayers() { return *buttonLayers_; }
    const TListOfLayers& PaletteLayers() const { return *paletteLayers_; }
    const TListOfLayers& ButtonLayers() const { return *buttonLayers_; }
    TListOfLayers& FruitLayers(std::int32_t id) { return *fruitLayers_.at(std::size_t(id - 1)); }
    TListOfLayers& CurrentFruitLayers() { return *currentFruitLayers_; }
    const TListOfLayers& CurrentFruitLayers() const { return *currentFruitLayers_; }
    TLayer* UndoButton() const { return undoButton_; }
    TLayer* RedoButton() const { return redoButton_; }
    std::int32_t PaletteBase() const { return paletteBase_; }
    std::int32_t PaletteCount() const { return paletteCount_; }
    TFruitLists AllFruitLayers() const;
    // The play window's client size at this scale: the backdrop with the
    // column of panels to its right and the strip below.
    Point ClientSize() const;

    // The fruit on show when the stage is made.
    static constexpr std::int32_t kFirstFruit = 3;

    static constexpr std::int32_t kBackdropSlot = 0;
    static constexpr std::int32_t kFruitSlot = 2;
    static constexpr std::int32_t kBackgroundSlot = 7;

private:
    void AddPanelFrames();
    void ComposeBackground();

    IMessages& messages_;
    TListOfImages pictures_;
    std::unique_ptr<TListOfLayers> backLayers_, frameLayers_, paletteLayers_, buttonLayers_;
    std::array<std::unique_ptr<TListOfLayers>, kFruitCount> fruitLayers_;
    TListOfLayers* currentFruitLayers_ = nullptr;

    std::int32_t currentFruit_ = kFirstFruit;
    std::int32_t paletteBase_ = -1;
    std::int32_t paletteCount_ = 0;
    // The picture each history button shows in the state it is not in.
    std::int32_t undoPicture_ = -1;
    std::int32_t redoPicture_ = -1;
    TLayer* undoButton_ = nullptr;
    TLayer* redoButton_ = nullptr;
};

} // namespace pomarelle
