/*
 * Builds the play window's pictures and layer lists once, then keeps a composed background in step
 * with the fruit on show. Layers refer to pictures by slot, so changing what a slot holds changes
 * what its layers show. Stickers stay in one list per fruit and are not part of the background;
 * exports and the print bitmap combine them with the backdrop in a new picture. Switching fruit
 * redirects the current list, updates the history buttons and then composes again.
 */
#include "play/Stage.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Drawing.h"
#include "engine/Numbers.h"
#include "engine/SharpenFilter.h"
#include "engine/formats/BmpFormat.h"
#include "engine/formats/PngFormat.h"
#include "play/LayoutLoader.h"
#include "play/PictureExport.h"
#include "play/PlayGeometry.h"
#include "scene/LayerDrawing.h"
#include "scene/SceneFile.h"

namespace pomarelle {

namespace {

// The pictures and tables the stage is made of. The backdrop table names
// pictures by their slots, so the order they are loaded in is fixed.
constexpr const char* kBackdropPicture = "abc11";
constexpr const char* kStagePicture = "abc12";
constexpr std::array<const char*, 4> kDecorations = {"abc13", "abc14", "abc15", "abc16"};
constexpr const char* kBackdropTable = "zzs";
constexpr const char* kUndoSpareLook = "abc18";
constexpr const char* kRedoSpareLook = "abc19";
constexpr const char* kButtonTable = "zzx";
constexpr const char* kPaletteTable = "zzq";

} // namespace

TStage::TStage(std::int32_t screenWidth, std::int32_t screenHeight, IMessages& messages)
    : TStage(ComputeScale(screenWidth, screenHeight), messages) {}

TStage::TStage(double scale, IMessages& messages) : messages_(messages), pictures_(messages) {
    // Set before anything is loaded, because ClientSize already reads it below when the background
    // is sized.
    pictures_.Scale = scale;

    backLayers_ = std::make_unique<TListOfLayers>(pictures_);
    frameLayers_ = std::make_unique<TListOfLayers>(pictures_);
    paletteLayers_ = std::make_unique<TListOfLayers>(pictures_);
    buttonLayers_ = std::make_unique<TListOfLayers>(pictures_);
    for (auto& list : fruitLayers_) {
        list = std::make_unique<TListOfLayers>(pictures_);
    }
    // Ids count from 1 and the array from 0: fruit 3 uses list 2.
    currentFruitLayers_ = fruitLayers_[std::size_t(currentFruit_ - 1)].get();

    // The backdrop table names pictures by these slots, so their order is fixed.
    // The backdrop and the fruit are drawn only when the background or a
    // picture for export is composed: they are streamed from their
    // resources, never held.
    pictures_.LoadStreamedImage(kBackdropPicture);
    pictures_.LoadImage(kStagePicture);
    pictures_.LoadStreamedImage(FruitPictureName(currentFruit_));
    // These take slots 3 to 6, after the backdrop in 0, the stage picture in 1 and the fruit in 2,
    // so the blank added next lands in slot 7, kBackgroundSlot. Another picture loaded before it
    // would shift that.
    for (const char* name : kDecorations) {
        pictures_.LoadImage(name);
    }
    // The design size holds the window at full size and below; scaled up,
    // the background grows to the client area.
    const Point client = ClientSize();
    pictures_.AddBlank(std::max(kDesignWidth, client.X), std::max(kDesignHeight, client.Y),
                       0xFFFFFF);

    LayoutTargets targets;
    targets.Backdrop = backLayers_.get();
    targets.Buttons = buttonLayers_.get();
    targets.Palette = paletteLayers_.get();
    targets.BackdropPicture = kBackdropSlot;
    LoadLayout(kBackdropTable, lkBackdrop, targets);
    AddPanelFrames();
    undoPicture_ = pictures_.LoadImage(kUndoSpareLook);
    redoPicture_ = pictures_.LoadImage(kRedoSpareLook);
    LoadLayout(kButtonTable, lkButtons, targets);
    // The growth in the picture count across the palette table is the number of palette pictures,
    // so nothing else may be loaded between the two counts.
    const std::int32_t beforePalette = pictures_.Count();
    LoadLayout(kPaletteTable, lkPalette, targets);
    paletteBase_ = targets.PaletteBase;
    paletteCount_ = pictures_.Count() - beforePalette;
    undoButton_ = targets.UndoButton;
    redoButton_ = targets.RedoButton;

    // The tables and panel frames are in design units, so the lists are scaled only once they are
    // filled, and before the first composition. The fruit lists are still empty and need no
    // scaling.
    backLayers_->Rescale(scale);
    frameLayers_->Rescale(scale);
    paletteLayers_->Rescale(scale);
    buttonLayers_->Rescale(scale);
    ComposeBackground();
}

TStage::~TStage() = default;

Point TStage::ClientSize() const {
    const double scale = pictures_.Scale;
    // Each part is truncated by itself, not the sum. At scale 1 a backdrop of 592 x 673 gives 592
    // + 257 - 1 = 848 by 673 + 40 = 713.
    return {Backdrop().Width + TruncDiv(257, scale) - 1, Backdrop().Height + TruncDiv(40, scale)};
}

TFruitLists TStage::AllFruitLayers() const {
    TFruitLists lists{};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        lists[i] = fruitLayers_[i].get();
    }
    return lists;
}

void TStage::AddPanelFrames() {
    for (const DesignRect& f : PanelFrames()) {
        frameLayers_->AddFrame(f.Left, f.Top, f.Width, f.Height);
    }
}

// Later lists cover earlier ones, and sharpening comes after the first pass so that it works on
// the finished picture.
void TStage::ComposeBackground() {
    TRGBPicter& background = pictures_.Change(kBackgroundSlot);
    RenderLayers(background, *backLayers_);
    RenderLayers(background, *frameLayers_);
    RenderLayers(background, *buttonLayers_);
    RenderLayers(background, *paletteLayers_);
    const double scale = pictures_.Scale;
    // DrawPanelFrame takes no picture and draws on the current target. Its corners are inclusive:
    // at scale 1, 0,673 to 847,712 frames the strip of 848 x 40.
    SetDrawTarget(&background);
    DrawPanelFrame(0, TruncDiv(673, scale), TruncDiv(847, scale), TruncDiv(712, scale));
    SharpenPicter(background);
    // The templates go over their sharpened copies unfiltered.
    RenderLayers(background, *paletteLayers_);
}

// The id is used unchecked as an index, so it must be 1 to 10. The new picture replaces the old
// one in the same slot, and the backdrop layer showing that slot is moved to the fruit's place:
// fruit 4 goes to 86,158 at scale 1. The current list has to be switched before FollowHistory,
// which asks that list what can be undone.
std::array<TLayer*, 2> TStage::ShowFruit(std::int32_t id) {
    pictures_.LoadStreamedImage(&pictures_.Change(kFruitSlot), FruitPictureName(id));
    currentFruit_ = id;
    const double scale = pictures_.Scale;
    const DesignPoint place = kFruitPositions[std::size_t(id)];
    backLayers_->MovePicture(kFruitSlot, TruncDiv(place.Left, scale), TruncDiv(place.Top, scale));
    currentFruitLayers_ = fruitLayers_[std::size_t(id - 1)].get();
    // The buttons are part of the background, so they follow first.
    const std::array<TLayer*, 2> changed = FollowHistory();
    ComposeBackground();
    return changed;
}

// The disabled flag records which look a button has, and the spare index holds the other one.
// Swapping only when flag and history disagree keeps the two paired, so a repeated call changes
// nothing and returns nulls. The background is not composed here; a caller other than ShowFruit
// does that through Recompose.
std::array<TLayer*, 2> TStage::FollowHistory() {
    const auto follow = [](TLayer* button, std::int32_t& spare, bool possible) -> TLayer* {
        if (button == nullptr) {
            return nullptr;
        }
        const bool enabled = (button->Flags & lfDisabled) == 0;
        if (possible == enabled) {
            return nullptr;
        }
        std::swap(button->ImageUp, spare);
        if (possible) {
            button->Flags &= ~std::uint32_t(lfDisabled);
        } else {
            button->Flags |= lfDisabled;
        }
        // The button returns to its resting look, even if it was showing the hot or pressed one.
        button->Image = button->ImageUp;
        return button;
    };
    return {follow(undoButton_, undoPicture_, currentFruitLayers_->CanUndo()),
            follow(redoButton_, redoPicture_, currentFruitLayers_->CanRedo())};
}

PicterPtr TStage::ComposeWhole() const {
    return ComposeWholePicture(Backdrop(), *backLayers_, *currentFruitLayers_);
}

// The place is computed just as in ShowFruit, so the stickers keep their position relative to the
// fruit.
PicterPtr TStage::ComposeFruitAlone() {
    const double scale = pictures_.Scale;
    const DesignPoint place = kFruitPositions[std::size_t(currentFruit_)];
    return ComposeFruitPicture(Backdrop(), pictures_, kFruitSlot, TruncDiv(place.Left, scale),
                               TruncDiv(place.Top, scale), *currentFruitLayers_);
}

namespace {

void SavePicture(const TRGBPicter& picture, const std::string& fileName, PictureFormat format,
                 IMessages& messages) {
    if (format == PictureFormat::Png) {
        SavePicterToPng(picture, fileName, messages);
    } else {
        SavePicterToBmp(picture, fileName, messages);
    }
}

} // namespace

void TStage::ExportPicture(const std::string& fileName, PictureFormat format) {
    // Without a picture nothing is written, and an existing file is left alone.
    if (PicterPtr picture = ComposeWhole()) {
        SavePicture(*picture, fileName, format, messages_);
    }
}

void TStage::ExportFruit(const std::string& fileName, PictureFormat format) {
    if (PicterPtr picture = ComposeFruitAlone()) {
        SavePicture(*picture, fileName, format, messages_);
    }
}

std::optional<DeviceBitmap> TStage::BuildPrintBitmap() const {
    PicterPtr picture = ComposeWhole();
    if (!picture) {
        return std::nullopt;
    }
    return PicterToBitmap(*picture);
}

void TStage::SaveScene(const std::string& fileName) {
    // The qualifier is needed: inside the class the plain name means this method, which hides the
    // free function. The lists are passed as plain pointers and stay owned by the stage.
    pomarelle::SaveScene(AllFruitLayers(), fileName, paletteBase_, messages_);
}

void TStage::OpenScene(const std::string& fileName) {
    // The palette's first slot and count go along so that the loader can relate the document's
    // pictures to this run's palette. Buttons and background are not updated here.
    LoadScene(AllFruitLayers(), fileName, paletteBase_, paletteCount_, messages_);
}

} // namespace pomarelle
