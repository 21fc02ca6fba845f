#include "play/MainForm.h"

#include <algorithm>

#include "engine/DataResources.h"
#include "engine/Drawing.h"
#include "engine/Numbers.h"
#include "engine/SharpenFilter.h"
#include "engine/formats/BmpFormat.h"
#include "play/CommandTable.h"
#include "play/LayoutLoader.h"
#include "play/PictureExport.h"
#include "scene/LayerDrawing.h"
#include "scene/SceneFile.h"
#include "side/TitleStripReach.h"

namespace pomarelle {

namespace {

bool Has(const TLayer* layer, std::uint32_t flag) {
    return layer != nullptr && (layer->Flags & flag) != 0;
}

} // namespace

TMainForm::TMainForm(PlayPorts ports)
    : ports_(ports), help_(ports.Desktop, ports.Files), pictures_(ports.Messages) {
    SetupPlayWindow(kDesignWidth, kDesignHeight + 1);
    FormCreate();
}

TMainForm::~TMainForm() = default;

TFruitLists TMainForm::AllFruitLayers() const {
    TFruitLists lists{};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        lists[i] = fruitLayers_[i].get();
    }
    return lists;
}

// ---- start-up -------------------------------------------------------------

void TMainForm::SetupPlayWindow(std::int32_t designWidth, std::int32_t designHeight) {
    paletteBase_ = -1;
    pictures_.Scale = ComputeScale(ports_.Screen.Width(), ports_.Screen.Height());
    backBuffer_ = std::make_unique<TGraphicsEx>(designWidth, designHeight);

    backLayers_ = std::make_unique<TListOfLayers>(pictures_);
    frameLayers_ = std::make_unique<TListOfLayers>(pictures_);
    paletteLayers_ = std::make_unique<TListOfLayers>(pictures_);
    buttonLayers_ = std::make_unique<TListOfLayers>(pictures_);
    for (auto& list : fruitLayers_) {
        list = std::make_unique<TListOfLayers>(pictures_);
    }
    currentFruitLayers_ = fruitLayers_[std::size_t(currentFruit_ - 1)].get();

    // The backdrop table names pictures by these slots, so their order is fixed.
    // The backdrop and the fruit are drawn only when the background or a
    // picture for export is composed: they are streamed from their
    // resources, never held.
    pictures_.LoadStreamedImage("abc11");
    pictures_.LoadImage("abc12");
    pictures_.LoadStreamedImage(FruitPictureName(currentFruit_));
    for (const char* name : {"abc13", "abc14", "abc15", "abc16"}) {
        pictures_.LoadImage(name);
    }
    pictures_.AddBlank(designWidth, designHeight - 1, 0xFFFFFF);

    LayoutTargets targets;
    targets.Backdrop = backLayers_.get();
    targets.Buttons = buttonLayers_.get();
    targets.Palette = paletteLayers_.get();
    targets.BackdropPicture = kBackdropSlot;
    LoadLayout("zzs", lkBackdrop, targets);
    AddPanelFrames();
    undoPicture_ = pictures_.LoadImage("abc18");
    redoPicture_ = pictures_.LoadImage("abc19");
    LoadLayout("zzx", lkButtons, targets);
    const std::int32_t beforePalette = pictures_.Count();
    LoadLayout("zzq", lkPalette, targets);
    paletteBase_ = targets.PaletteBase;
    paletteCount_ = pictures_.Count() - beforePalette;
    undoButton_ = targets.UndoButton;
    redoButton_ = targets.RedoButton;

    const double scale = pictures_.Scale;
    backLayers_->Rescale(scale);
    frameLayers_->Rescale(scale);
    paletteLayers_->Rescale(scale);
    buttonLayers_->Rescale(scale);
    ComposeBackground();
}

void TMainForm::FormCreate() {
    LoadSettings(settings_, ports_.Store, ports_.Files);
    ports_.Dialogs.SetInitialFolder(settings_.stnDirectory);
    changePending_ = false;
    startDirectory_ = ports_.Files.CurrentFolder();
    const TRGBPicter& backdrop = pictures_.Item(kBackdropSlot);
    const double scale = pictures_.Scale;
    clientSize_ = {backdrop.Width + TruncDiv(257, scale) - 1,
                   backdrop.Height + TruncDiv(40, scale)};
    ports_.Window.SetClientSize(clientSize_.X, clientSize_.Y);
    dropZone_ = {0, 0, backdrop.Width + 10, backdrop.Height};
    dirty_ = PixelBox::Of(backBuffer_->Picter());
    ports_.Timer.Start();
}

void TMainForm::AddPanelFrames() {
    for (const DesignRect& f : PanelFrames()) {
        frameLayers_->AddFrame(f.Left, f.Top, f.Width, f.Height);
    }
}

void TMainForm::ComposeBackground() {
    TRGBPicter& background = pictures_.Item(kBackgroundSlot);
    RenderLayers(background, *backLayers_);
    RenderLayers(background, *frameLayers_);
    RenderLayers(background, *buttonLayers_);
    RenderLayers(background, *paletteLayers_);
    const double scale = pictures_.Scale;
    SetDrawTarget(&background);
    DrawPanelFrame(0, TruncDiv(673, scale), TruncDiv(847, scale), TruncDiv(712, scale));
    SharpenPicter(background);
    // The templates go over their sharpened copies unfiltered.
    RenderLayers(background, *paletteLayers_);
}

void TMainForm::FormShow() {
    const Point size = clientSize_;
    Point place{(ports_.Screen.MaximizedWidth() - size.X) / 2,
                (ports_.Screen.MaximizedHeight() - size.Y) / 2};
    if (place.Y < 0) {
        place.Y = 0;
    }
    ports_.Window.MoveTo(place);

    const double scale = pictures_.Scale;
    const TRGBPicter& backdrop = pictures_.Item(kBackdropSlot);
    const auto e = std::int32_t(kShapeEllipseExtent / static_cast<long double>(scale));
    using K = ShapePiece::Kind;
    using C = ShapePiece::Combine;
    ports_.Window.SetShape({
        {K::Ellipse, C::Start, {TruncDiv(6, scale), TruncDiv(3, scale), e, e}, 0, 0},
        {K::Rectangle, C::Intersect, {0, 0, size.X, size.Y}, 0, 0},
        {K::Rectangle, C::Unite, {backdrop.Width, 0, size.X, size.Y}, 0, 0},
        {K::Rectangle, C::Unite, {0, backdrop.Height, size.X, size.Y}, 0, 0},
    });
}

// ---- painting -------------------------------------------------------------

const TRGBPicter& TMainForm::Paint() {
    if (!dirty_.Empty()) {
        // Only what changed since the last paint: the rest of the buffer
        // already shows the layers as they are.
        TRGBPicter& buffer = backBuffer_->Picter();
        DrawPicterInBox(0, 0, pictures_.Item(kBackgroundSlot), dmCopy, buffer, dirty_);
        RenderLayers(buffer, *buttonLayers_, dirty_);
        RenderLayers(buffer, *currentFruitLayers_, dirty_);
        dirty_ = {};
    }
    return backBuffer_->Picter();
}

void TMainForm::MarkAll() {
    dirty_ = PixelBox::Of(backBuffer_->Picter());
    ports_.Window.InvalidateAll();
}
void TMainForm::Mark(const Rect& area) {
    const PixelBox box{area.Left, area.Top, area.Right, area.Bottom};
    dirty_ = dirty_.Around(box.Within(PixelBox::Of(backBuffer_->Picter())));
    ports_.Window.Invalidate(area);
}

// ---- pointer --------------------------------------------------------------

TLayer* TMainForm::FindLayerAt(std::int32_t x, std::int32_t y) const {
    if (TLayer* l = currentFruitLayers_->LayerAt(x, y, true)) {
        return l;
    }
    if (TLayer* l = paletteLayers_->LayerAt(x, y, true)) {
        return l;
    }
    if (TLayer* l = buttonLayers_->LayerAt(x, y, true)) {
        return l;
    }
    if (TLayer* l = currentFruitLayers_->LayerAt(x, y, false)) {
        return l;
    }
    return paletteLayers_->LayerAt(x, y, false);
}

Rect TMainForm::DirtyRect(const TLayer* a, const TLayer* b) const {
    if (a == nullptr && b == nullptr) {
        return {0, 0, clientSize_.X, clientSize_.Y};
    }
    if (a == nullptr) {
        a = b;
    }
    if (b == nullptr) {
        b = a;
    }
    Rect r{std::min(a->Left, b->Left), std::min(a->Top, b->Top),
           std::max(a->Left + a->Width, b->Left + b->Width),
           std::max(a->Top + a->Height, b->Top + b->Height)};
    if (r.Left > 0) {
        --r.Left;
    }
    if (r.Top > 0) {
        --r.Top;
    }
    ++r.Right;
    ++r.Bottom;
    return r;
}

Rect TMainForm::DragSticker(std::int32_t x, std::int32_t y, TLayer* layer) {
    if (layer == nullptr) {
        return {0, 0, clientSize_.X, clientSize_.Y};
    }
    const Point old{layer->Left, layer->Top};
    layer->Left += x - lastPointer_.X;
    layer->Top += y - lastPointer_.Y;
    lastPointer_ = {x, y};
    Rect r;
    r.Left = std::min(old.X, layer->Left);
    if (r.Left > 0) {
        --r.Left;
    }
    r.Right = std::max(old.X, layer->Left) + 1 + layer->Width;
    r.Top = std::min(old.Y, layer->Top);
    if (r.Top > 0) {
        --r.Top;
    }
    r.Bottom = std::max(old.Y, layer->Top) + 1 + layer->Height;
    return r;
}

void TMainForm::EnterLayer(TLayer* layer) {
    if (layer == nullptr) {
        return;
    }
    if (Has(layer, lfButton)) {
        SetLayerState(layer, lsHot, pictures_);
        if (layer->Id != cmDragWindow) {
            ports_.Window.SetPointerShape(PointerShape::PointingHand);
        }
    } else {
        ports_.Window.SetPointerShape(PointerShape::GrabHand);
    }
    hoverTicks_ = 0;
    ports_.Timer.Start();
}

void TMainForm::LeaveLayer(TLayer* layer) {
    if (layer == nullptr) {
        return;
    }
    if (Has(layer, lfButton)) {
        SetLayerState(layer, lsUp, pictures_);
    }
    ports_.Window.SetPointerShape(PointerShape::None);
    ports_.Timer.Stop();
    HideHint();
}

void TMainForm::FormMouseDown(std::int32_t x, std::int32_t y, bool leftHeld) {
    // Only the left button's own press counts. Another button pressed while
    // the left one is held arrives with the left bit set too; taking it as a
    // new press would restart the drag and its undo snapshot at that point.
    if (!leftHeld || leftDown_) {
        return;
    }
    leftDown_ = true;
    HideHint();
    lastPointer_ = {x, y};
    const Point window = ports_.Window.ScreenPosition();
    dragAnchor_ = {x + window.X, y + window.Y};
    ports_.Timer.Stop();
    pressedLayer_ = FindLayerAt(x, y);
    if (pressedLayer_ == nullptr) {
        return;
    }
    if (Has(pressedLayer_, lfButton)) {
        SetLayerState(pressedLayer_, lsDown, pictures_);
        if (pressedLayer_->Image != -1) {
            Mark(DirtyRect(pressedLayer_, pressedLayer_));
        }
        return;
    }
    if (Has(pressedLayer_, lfTemplate) || Has(pressedLayer_, lfMovable)) {
        currentFruitLayers_->BeginChange();
        changePending_ = true;
    }
    if (Has(pressedLayer_, lfTemplate)) {
        // A template is never moved: the press pulls a copy out of it.
        const TLayer& t = *pressedLayer_;
        pressedLayer_ = currentFruitLayers_->AddLayer(t.Left, t.Top, t.Image, t.Mode, lfMovable);
    }
    if (!Has(pressedLayer_, lfMovable)) {
        pressedLayer_ = nullptr;
    }
    currentFruitLayers_->BringToFront(pressedLayer_);
    Mark(DirtyRect(pressedLayer_, pressedLayer_));
}

void TMainForm::FormMouseMove(std::int32_t x, std::int32_t y, bool leftHeld) {
    if (!leftHeld) {
        leftDown_ = false; // a release that never reached the window
    }
    if (Has(pressedLayer_, lfButton)) {
        if (pressedLayer_->Id == cmDragWindow) {
            ++moveGuard_;
            const Point p = ports_.Window.PointerScreenPosition();
            if (moveGuard_ != 2) {
                moveGuard_ = 1;
                const TLayer& strip = *pressedLayer_;
                DragWindowBy(
                    ports_.Window, p, dragAnchor_,
                    {strip.Left, strip.Top, strip.Left + strip.Width, strip.Top + strip.Height});
                moveGuard_ = 0;
            } else {
                dragAnchor_ = p;
            }
            return;
        }
        const std::int32_t wanted = FindLayerAt(x, y) == pressedLayer_ ? lsDown : lsUp;
        if (wanted != pressedLayer_->State) {
            SetLayerState(pressedLayer_, wanted, pictures_);
            Mark(DirtyRect(pressedLayer_, pressedLayer_));
            ports_.Window.SetPointerShape(wanted == lsDown ? PointerShape::PointingHand
                                                           : PointerShape::None);
        }
    }
    if (Has(pressedLayer_, lfMovable)) {
        Mark(DragSticker(x, y, pressedLayer_));
    }
    if (leftHeld) {
        return;
    }
    TLayer* hit = FindLayerAt(x, y);
    if (hit == hoveredLayer_) {
        return;
    }
    LeaveLayer(hoveredLayer_);
    EnterLayer(hit);
    Mark(DirtyRect(hoveredLayer_, hit));
    hoveredLayer_ = hit;
}

void TMainForm::ReleaseSticker() {
    TLayer* sticker = pressedLayer_;
    Mark(DirtyRect(sticker, sticker));
    const bool dropped = sticker->Left < dropZone_.Left || sticker->Top < dropZone_.Top ||
                         sticker->Left + sticker->Width / 2 > dropZone_.Right ||
                         sticker->Top + sticker->Height / 2 > dropZone_.Bottom;
    if (dropped) {
        if (hoveredLayer_ == sticker) {
            // The pointer rested on it before the press: forget it with it.
            hoveredLayer_ = nullptr;
        }
        currentFruitLayers_->DeleteLayer(sticker);
    }
    pressedLayer_ = nullptr;
    if (changePending_) {
        currentFruitLayers_->EndChange(true);
        UpdateHistoryButtons();
    }
}

void TMainForm::FormMouseUp(std::int32_t x, std::int32_t y, bool leftHeld) {
    if (!leftHeld) {
        leftDown_ = false;
    }
    if (pressedLayer_ == nullptr || leftHeld) {
        return;
    }
    if (Has(pressedLayer_, lfMovable)) {
        ReleaseSticker();
        return;
    }
    if (Has(pressedLayer_, lfButton)) {
        TLayer* button = pressedLayer_;
        if (FindLayerAt(x, y) == button) {
            // The command may rebuild lists or close side windows; the button
            // itself belongs to a list that never changes.
            RunCommand(button->Id, button);
            EnterLayer(button);
            hoverTicks_ = 50; // no hint or sound right after a click
            hoveredLayer_ = button;
        }
        pressedLayer_ = nullptr;
    }
}

void TMainForm::EndDragBeforeRebuild() {
    if (Has(pressedLayer_, lfMovable)) {
        ReleaseSticker();
    }
}

void TMainForm::ForgetStickerReferences() {
    if (Has(pressedLayer_, lfMovable)) {
        pressedLayer_ = nullptr;
    }
    if (Has(hoveredLayer_, lfMovable)) {
        hoveredLayer_ = nullptr;
        ports_.Window.SetPointerShape(PointerShape::None);
        HideHint();
    }
}

// ---- commands -------------------------------------------------------------

void TMainForm::RunCommand(std::int32_t id, TLayer* layer) {
    if (id >= 1 && id <= kLastFruitId) {
        SwitchFruit(layer);
        return;
    }
    switch (id) {
    case cmClose:
        ports_.Window.Close();
        break;
    case cmNew:
        EndDragBeforeRebuild();
        ForgetStickerReferences();
        currentFruitLayers_->Clear();
        currentFruitLayers_->ClearHistory();
        UpdateHistoryButtons();
        MarkAll();
        break;
    case cmSave:
        SaveCommand();
        break;
    case cmPrint:
        PrintPicture();
        break;
    case cmUndo:
    case cmRedo:
        EndDragBeforeRebuild();
        ForgetStickerReferences();
        if (id == cmUndo) {
            currentFruitLayers_->Undo();
        } else {
            currentFruitLayers_->Redo();
        }
        UpdateHistoryButtons();
        MarkAll();
        break;
    case cmOpen:
        OpenCommand();
        break;
    case cmSettings:
        ports_.SideWindows.ShowSettings();
        break;
    case cmHelp:
        help_.ShowHelp();
        break;
    case cmAbout:
        ports_.SideWindows.ShowAbout();
        break;
    default:
        break;
    }
}

void TMainForm::SwitchFruit(TLayer* button) {
    if (button == nullptr) {
        return;
    }
    SetLayerState(button, lsHot, pictures_);
    MarkAll();
    ports_.Window.RepaintNow();
    SetLayerState(button, lsUp, pictures_);
    const std::int32_t id = button->Id;
    if (id == currentFruit_) {
        return;
    }
    EndDragBeforeRebuild();
    ForgetStickerReferences();
    pictures_.LoadStreamedImage(&pictures_.Item(kFruitSlot), FruitPictureName(id));
    currentFruit_ = id;
    const double scale = pictures_.Scale;
    const DesignPoint place = kFruitPositions[std::size_t(id)];
    backLayers_->MovePicture(kFruitSlot, TruncDiv(place.Left, scale), TruncDiv(place.Top, scale));
    currentFruitLayers_ = fruitLayers_[std::size_t(id - 1)].get();
    UpdateHistoryButtons();
    ComposeBackground();
    MarkAll();
}

void TMainForm::UpdateHistoryButtons() {
    const auto follow = [this](TLayer* button, std::int32_t& spare, bool possible) {
        if (button == nullptr) {
            return;
        }
        const bool enabled = (button->Flags & lfDisabled) == 0;
        if (possible != enabled) {
            std::swap(button->ImageUp, spare);
            if (possible) {
                button->Flags &= ~std::uint32_t(lfDisabled);
            } else {
                button->Flags |= lfDisabled;
            }
            button->Image = button->ImageUp;
            Mark(DirtyRect(button, button));
        }
    };
    follow(undoButton_, undoPicture_, currentFruitLayers_->CanUndo());
    follow(redoButton_, redoPicture_, currentFruitLayers_->CanRedo());
    changePending_ = false;
}

bool TMainForm::FormKeyDown(std::int32_t key, KeyShift shift) {
    const std::optional<std::int32_t> command = CommandForKey(key, shift);
    if (!command) {
        return false;
    }
    // Undo and redo keys are used up even when there is nothing to step to.
    if ((*command == cmUndo && !currentFruitLayers_->CanUndo()) ||
        (*command == cmRedo && !currentFruitLayers_->CanRedo())) {
        return true;
    }
    RunCommand(*command, nullptr);
    return true;
}

// ---- hover ----------------------------------------------------------------

void TMainForm::mainTimerTimer() {
    const Point pointer = ports_.Window.PointerScreenPosition();
    const Point window = ports_.Window.ScreenPosition();
    TLayer* hit = FindLayerAt(pointer.X - window.X, pointer.Y - window.Y);
    if (hit != hoveredLayer_) {
        LeaveLayer(hoveredLayer_);
        if (Has(hoveredLayer_, lfButton)) {
            Mark(DirtyRect(hoveredLayer_, hoveredLayer_));
        }
        ports_.Timer.Stop();
        hoveredLayer_ = nullptr;
    } else if (Has(hoveredLayer_, lfButton) || Has(hoveredLayer_, lfTemplate)) {
        if (hoverTicks_ == 2) {
            AnnounceLayer(*hoveredLayer_);
        } else if (hoverTicks_ == 15) {
            HideHint();
        }
    }
    ++hoverTicks_;
}

void TMainForm::AnnounceLayer(const TLayer& layer) {
    if (settings_.stnShowHints) {
        const std::string text = HintText(layer.Id);
        if (!text.empty()) {
            PopUpHint(text);
        }
    }
    if (settings_.stnPlaySounds) {
        const std::string name = SoundName(layer.Id);
        if (!name.empty()) {
            PlaySoundResource(name);
        }
    }
}

void TMainForm::PopUpHint(const std::string& text) {
    const Point p = ports_.Window.PointerScreenPosition();
    // Below a button's pointing hand, or a little closer below the grab hand.
    const bool overButton = ports_.Window.CurrentPointerShape() == PointerShape::PointingHand;
    ports_.Hint.Show(text, {p.X - 16, p.Y + (overButton ? 23 : 7)});
    hintShown_ = true;
}

void TMainForm::HideHint() {
    if (hintShown_) {
        ports_.Hint.Hide();
        hintShown_ = false;
    }
}

void TMainForm::PlaySoundResource(const std::string& name) {
    if (const auto wave = FindDataResource(name)) {
        ports_.Sound.PlayWave(*wave);
    }
}

// ---- files, export, printing -----------------------------------------------

void TMainForm::RememberFolderOf(const std::string& fileName) {
    const auto slash = fileName.find_last_of('/');
    settings_.stnDirectory = slash == std::string::npos ? "" : fileName.substr(0, slash + 1);
    SaveSettings(settings_, ports_.Store);
}

void TMainForm::SaveCommand() {
    EndDragBeforeRebuild();
    const std::optional<SaveChoice> choice = ports_.Dialogs.AskSaveFile();
    if (!choice) {
        return;
    }
    // The chosen type alone decides what is written, whatever the extension.
    switch (choice->Kind) {
    case SaveKind::Scene:
        SaveScene(AllFruitLayers(), choice->FileName, paletteBase_, ports_.Messages);
        break;
    case SaveKind::Picture:
        ExportPicture(choice->FileName);
        break;
    case SaveKind::Fruit:
        ExportFruit(choice->FileName);
        break;
    }
    RememberFolderOf(choice->FileName);
}

void TMainForm::OpenCommand() {
    EndDragBeforeRebuild();
    const std::optional<std::string> fileName = ports_.Dialogs.AskOpenFile();
    if (!fileName) {
        return;
    }
    OpenScene(*fileName);
    ports_.Files.SetCurrentFolder(startDirectory_);
    RememberFolderOf(*fileName);
}

void TMainForm::OpenSceneAtStart(const std::string& fileName) {
    // As Open, minus the dialog: the remembered folder stays the user's own.
    EndDragBeforeRebuild();
    OpenScene(fileName);
}

void TMainForm::OpenScene(const std::string& fileName) {
    ForgetStickerReferences();
    LoadScene(AllFruitLayers(), fileName, paletteBase_, paletteCount_, ports_.Messages);
    UpdateHistoryButtons();
    MarkAll();
}

void TMainForm::ExportPicture(const std::string& fileName) {
    PicterPtr picture =
        ComposeWholePicture(pictures_.Item(kBackdropSlot), *backLayers_, *currentFruitLayers_);
    if (picture) {
        SavePicterToBmp(*picture, fileName, ports_.Messages);
    }
}

void TMainForm::ExportFruit(const std::string& fileName) {
    const double scale = pictures_.Scale;
    const DesignPoint place = kFruitPositions[std::size_t(currentFruit_)];
    PicterPtr picture = ComposeFruitPicture(pictures_.Item(kBackdropSlot), pictures_, kFruitSlot,
                                            TruncDiv(place.Left, scale), TruncDiv(place.Top, scale),
                                            *currentFruitLayers_);
    if (picture) {
        SavePicterToBmp(*picture, fileName, ports_.Messages);
    }
}

std::optional<DeviceBitmap> TMainForm::BuildPrintBitmap() {
    PicterPtr picture =
        ComposeWholePicture(pictures_.Item(kBackdropSlot), *backLayers_, *currentFruitLayers_);
    if (!picture) {
        return std::nullopt;
    }
    return PicterToBitmap(*picture);
}

void TMainForm::PrintPicture() {
    EndDragBeforeRebuild();
    const std::optional<DeviceBitmap> bitmap = BuildPrintBitmap();
    if (!bitmap) {
        return;
    }
    if (!ports_.Dialogs.AskPrint()) {
        return;
    }
    if (!ports_.Printer.Begin()) {
        return;
    }
    const PrintFit fit = ComputePrintFit(bitmap->Info.Width, -bitmap->Info.Height,
                                         ports_.Printer.PageWidth(), ports_.Printer.PageHeight());
    // The job is ended whatever the drawing does.
    struct EndJob {
        IPrinter& printer;
        ~EndJob() { printer.End(); }
    } end{ports_.Printer};
    ports_.Printer.Draw(*bitmap, fit.Right, fit.Bottom);
}

} // namespace pomarelle
