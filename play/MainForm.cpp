/*
 * Runs the play window: it routes pointer, touch, key and timer events to its helpers, carries out
 * the commands and paints the stage. Changes to the picture go through Mark or MarkAll, which
 * gather one dirty box that the next Paint redraws in the back buffer. A sticker drag opens a
 * change in the current fruit's list on the press and closes it in ReleaseSticker. Commands that
 * replace the stickers first end a drag or a hold by key, then forget references to stickers, and
 * only then touch the list. History changes end in MarkHistoryButtons, which also wakes the
 * autosave.
 */
#include "play/MainForm.h"

#include <algorithm>

#include "engine/Drawing.h"
#include "engine/Numbers.h"
#include "play/Autosave.h"
#include "play/CommandTable.h"
#include "play/FocusRingPicture.h"
#include "play/ParentLock.h"
#include "play/PictureExport.h"
#include "scene/LayerDrawing.h"

namespace pomarelle {

namespace {

// Takes null as having no flags, and a mask of several flags matches when one of them is set.
bool Has(const TLayer* layer, std::uint32_t flag) {
    return layer != nullptr && (layer->Flags & flag) != 0;
}

// The back buffer keeps the design size at full size and below; a stage
// scaled up needs its client area.
std::unique_ptr<TGraphicsEx> BackBufferFor(const TStage& stage) {
    // The buffer can therefore be larger than the client area, which is why dirty boxes are
    // clipped to the buffer and not to the client size.
    const Point client = stage.ClientSize();
    return std::make_unique<TGraphicsEx>(std::max(kDesignWidth, client.X),
                                         std::max(kDesignHeight, client.Y) + 1);
}

} // namespace

TMainForm::TMainForm(PlayPorts ports)
    : TMainForm(ports, ComputeScale(ports.Screen.Width(), ports.Screen.Height())) {}

// When a stage is handed in, scale goes unused and the stage's own counts. The helpers and the
// back buffer are built from stage_, so it has to exist before them. hover_ is given settings_ by
// reference, and FormCreate loads the values afterwards.
TMainForm::TMainForm(PlayPorts ports, double scale, TFormStart made)
    : ports_(ports), help_(ports.Desktop, ports.Files),
      hover_(ports.Window, ports.Hint, ports.Sound, ports.Files, settings_),
      ownStage_(made.Stage ? std::move(made.Stage)
                           : std::make_unique<TStage>(scale, ports.Messages)),
      stage_(*ownStage_), pointer_(ports.Window, ports.Timer, stage_.Pictures(), *this),
      backBuffer_(made.BackBuffer ? std::move(made.BackBuffer) : BackBufferFor(stage_)),
      ring_(stage_), keys_(stage_, ring_, *this), accessibility_(stage_, ring_) {
    FormCreate();
}

TMainForm::~TMainForm() = default;

// ---- start-up -------------------------------------------------------------

void TMainForm::FormCreate() {
    LoadSettings(settings_, ports_.Store, ports_.Files);
    ports_.Dialogs.SetInitialFolder(settings_.stnDirectory);
    changePending_ = false;
    // Noted before a dialog can run, so that OpenCommand can go back to it.
    startDirectory_ = ports_.Files.CurrentFolder();
    const TRGBPicter& backdrop = stage_.Backdrop();
    clientSize_ = stage_.ClientSize();
    ports_.Window.SetClientSize(clientSize_.X, clientSize_.Y);
    // The zone reaches ten pixels past the backdrop's right edge; OffStage measures against it.
    dropZone_ = {0, 0, backdrop.Width + 10, backdrop.Height};
    // Everything counts as changed, so the first paint fills the whole buffer.
    dirty_ = PixelBox::Of(backBuffer_->Picter());
    ports_.Timer.Start();
}

void TMainForm::FormShow() {
    const Point size = clientSize_;
    Point place{(ports_.Screen.MaximizedWidth() - size.X) / 2,
                (ports_.Screen.MaximizedHeight() - size.Y) / 2};
    // Only the top is held inside: a window 720 high in an area 700 high would start at -10 and is
    // put at 0. One too wide hangs over equally on both sides.
    if (place.Y < 0) {
        place.Y = 0;
    }
    ports_.Window.MoveTo(place);

    const double scale = stage_.Scale();
    const TRGBPicter& backdrop = stage_.Backdrop();
    const auto e = std::int32_t(kShapeEllipseExtent / static_cast<long double>(scale));
    using K = ShapePiece::Kind;
    using C = ShapePiece::Combine;
    // The ellipse, cut to the client area, gives the backdrop its round outline. The strip to the
    // right of the backdrop and the one below it are then added whole, so they keep their square
    // corners.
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
        // The order is the stacking: buttons over the background, stickers over buttons, the focus
        // ring over them all. Each step is confined to dirty_, so dirty_ may be emptied only after
        // the last of them.
        DrawPicterInBox(0, 0, stage_.Background(), dmCopy, buffer, dirty_);
        RenderLayers(buffer, stage_.ButtonLayers(), dirty_);
        RenderLayers(buffer, stage_.CurrentFruitLayers(), dirty_);
        // Without a focused control the box is empty, and Right equals Left.
        if (const Rect ring = keys_.RingBox(); ring.Right > ring.Left) {
            DrawFocusRing(buffer, ring, keys_.RingLook(), dirty_);
        }
        dirty_ = {};
        closeHold_.Draw(buffer);
    }
    return backBuffer_->Picter();
}

void TMainForm::MarkAll() {
    dirty_ = PixelBox::Of(backBuffer_->Picter());
    ports_.Window.InvalidateAll();
    // Whole repaints follow rebuilt lists and switched fruits, so the accessibility listener hears
    // of them here. Mark does not tell it; callers that change items do so themselves.
    TellItemsChanged();
}
void TMainForm::Mark(const Rect& area) {
    const PixelBox box{area.Left, area.Top, area.Right, area.Bottom};
    // Only one box is kept: marks from 0 to 10 and from 90 to 100 make a box from 0 to 100, with
    // all between redrawn too. Clipping matters because a sticker may reach outside the buffer,
    // even to negative places.
    dirty_ = dirty_.Around(box.Within(PixelBox::Of(backBuffer_->Picter())));
    ports_.Window.Invalidate(area);
}

// ---- pointer --------------------------------------------------------------

TLayer* TMainForm::FindLayerAt(std::int32_t x, std::int32_t y) const {
    const TListOfLayers& stickers = stage_.CurrentFruitLayers();
    const TListOfLayers& palette = stage_.PaletteLayers();
    // Two passes, told apart by the last argument. A button hit in the first pass wins over a
    // sticker or palette part that only the second would find; buttons have no second pass.
    if (TLayer* l = stickers.LayerAt(x, y, true)) {
        return l;
    }
    if (TLayer* l = palette.LayerAt(x, y, true)) {
        return l;
    }
    if (TLayer* l = stage_.ButtonLayers().LayerAt(x, y, true)) {
        return l;
    }
    if (TLayer* l = stickers.LayerAt(x, y, false)) {
        return l;
    }
    return palette.LayerAt(x, y, false);
}

Rect TMainForm::DirtyRect(const TLayer* a, const TLayer* b) const {
    // With no layer at all the whole client area is returned; with one, that layer's own box.
    if (a == nullptr && b == nullptr) {
        return {0, 0, clientSize_.X, clientSize_.Y};
    }
    if (a == nullptr) {
        a = b;
    }
    if (b == nullptr) {
        b = a;
    }
    // The box spans both layers and grows by one pixel on each side, though a left or top edge at
    // 0 or below stays. Layers from 10 to 30 and from 50 to 70 give 9 to 71.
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
    // Moves by the pointer's step since the last event, so the sticker keeps its place under the
    // pointer. lastPointer_ must have been set by the press.
    layer->Left += x - lastPointer_.X;
    layer->Top += y - lastPointer_.Y;
    lastPointer_ = {x, y};
    Rect r;
    // Covers the old and the new place, so that the trail is redrawn. A sticker 40 wide going from
    // 100 to 107 gives 99 to 148.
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

void TMainForm::LookChanged(const TLayer& layer) {
    Mark(DirtyRect(&layer, &layer));
}

void TMainForm::HoverMoved(const TLayer* from, const TLayer* to) {
    Mark(DirtyRect(from, to));
}

Rect TMainForm::DragBand(const TLayer& strip) const {
    return {strip.Left, strip.Top, strip.Left + strip.Width, strip.Top + strip.Height};
}

void TMainForm::EnteredLayer(const TLayer& layer) {
    // Over a sticker or palette part the pointer becomes the grab hand; for a button this method
    // leaves the shape alone.
    if (!Has(&layer, lfButton)) {
        ports_.Window.SetPointerShape(PointerShape::GrabHand);
    }
    hover_.Restart();
}

void TMainForm::LeftLayer(const TLayer&) {
    hover_.HideHint();
}

void TMainForm::Clicked(TLayer& button) {
    RunCommand(button.Id, &button);
}

void TMainForm::FormMouseDown(std::int32_t x, std::int32_t y, bool leftHeld) {
    if (leftHeld) {
        // Comes before Press because putting down may delete a sticker that is off the stage, and
        // because the change opened by key must be closed before a drag opens its own.
        keys_.PutDown(); // a sticker picked up by key stays where it is
    }
    if (!pointer_.Press(x, y, leftHeld)) {
        return;
    }
    if (ring_.Focused() != nullptr) {
        // The pointer takes over: the ring would not follow a drag.
        Mark(keys_.RingBox());
        ring_.Focus(nullptr);
        FocusChanged();
    }
    hover_.HideHint();
    lastPointer_ = {x, y};
    TLayer* pressed = pointer_.Pressed();
    if (locked_ && Has(pressed, lfButton) && pressed->Id == cmClose) {
        BeginCloseHold();
    }
    // A button needs no more on the press; its command runs through Clicked.
    if (pressed == nullptr || Has(pressed, lfButton)) {
        return;
    }
    if (Has(pressed, lfTemplate) || Has(pressed, lfMovable)) {
        // Opened before the copy is added and before the sticker comes to the front, so that both
        // belong to the same history step as the drag. changePending_ tells ReleaseSticker to
        // close it.
        stage_.CurrentFruitLayers().BeginChange();
        changePending_ = true;
    }
    if (Has(pressed, lfTemplate)) {
        // A template is never moved: the press pulls a copy out of it.
        const TLayer& t = *pressed;
        pressed = stage_.CurrentFruitLayers().AddLayer(t.Left, t.Top, t.Image, t.Mode, lfMovable);
    }
    if (!Has(pressed, lfMovable)) {
        pressed = nullptr;
    }
    // From here on moves and the release work on the copy, not on the template that was pressed.
    pointer_.SetPressed(pressed);
    stage_.CurrentFruitLayers().BringToFront(pressed);
    Mark(DirtyRect(pressed, pressed));
}

void TMainForm::FormMouseMove(std::int32_t x, std::int32_t y, bool leftHeld) {
    // A move that FollowPress takes for itself neither drags a sticker nor changes the hover.
    if (pointer_.FollowPress(x, y, leftHeld)) {
        return;
    }
    if (TLayer* pressed = pointer_.Pressed(); Has(pressed, lfMovable)) {
        Mark(DragSticker(x, y, pressed));
    }
    pointer_.Hover(x, y, leftHeld);
}

void TMainForm::ReleaseSticker() {
    // Callers make sure that a movable layer is pressed, as the pointer is used here without a
    // test.
    TLayer* sticker = pointer_.Pressed();
    // The area is taken while the layer still exists, since it may be deleted next.
    Mark(DirtyRect(sticker, sticker));
    if (OffStage(*sticker)) {
        StickerGoing(*sticker);
        stage_.CurrentFruitLayers().DeleteLayer(sticker);
    }
    pointer_.SetPressed(nullptr);
    // Closed after a possible deletion, so dragging a sticker off the stage is one history step.
    // UpdateHistoryButtons clears changePending_.
    if (changePending_) {
        stage_.CurrentFruitLayers().EndChange(true);
        UpdateHistoryButtons();
    }
    TellItemsChanged();
}

bool TMainForm::OffStage(const TLayer& sticker) const {
    // Left and top are strict, right and bottom go by the sticker's middle. With the zone ending
    // at 610, a sticker 80 wide stays at Left 570, where its middle is 610, and goes at 571; at
    // Left -1 it goes as well.
    return sticker.Left < dropZone_.Left || sticker.Top < dropZone_.Top ||
           sticker.Left + sticker.Width / 2 > dropZone_.Right ||
           sticker.Top + sticker.Height / 2 > dropZone_.Bottom;
}

void TMainForm::StickerGoing(const TLayer& sticker) {
    // Has to run before the layer is deleted. Both the mouse release and the keyboard's throwing
    // away come through here.
    if (pointer_.Hovered() == &sticker) {
        // The pointer rested on it before the press: forget it with it.
        pointer_.ForgetHovered();
    }
    ring_.Forget(&sticker);
}

void TMainForm::FormMouseUp(std::int32_t x, std::int32_t y, bool leftHeld) {
    if (!leftHeld) {
        EndCloseHold(); // let go before the ring was full: nothing happens
    }
    if (pointer_.Release(x, y, leftHeld) != nullptr) {
        // The pointer still rests on the button just used, so its hint and name are held back.
        hover_.Quiet();
        return;
    }
    if (!leftHeld && Has(pointer_.Pressed(), lfMovable)) {
        // A finger's press named the part it took; the name goes as it lets go.
        hover_.HideHint();
        ReleaseSticker();
    }
}

void TMainForm::EndDragBeforeRebuild() {
    // Closes an open change by mouse or by key, so that what follows works on a finished list. A
    // sticker held off the stage is deleted by this.
    if (Has(pointer_.Pressed(), lfMovable)) {
        ReleaseSticker();
    }
    keys_.PutDown();
}

void TMainForm::ForgetStickerReferences() {
    // Must run while the old stickers still exist, because their flags are read here. References
    // to buttons and palette parts are kept, as those lists are not rebuilt.
    if (Has(ring_.Focused(), lfMovable)) {
        Mark(keys_.RingBox());
        ring_.ForgetStickers();
        FocusChanged();
    }
    if (Has(pointer_.Pressed(), lfMovable)) {
        pointer_.SetPressed(nullptr);
    }
    if (Has(pointer_.Hovered(), lfMovable)) {
        pointer_.ForgetHovered();
        ports_.Window.SetPointerShape(PointerShape::None);
        hover_.HideHint();
    }
}

// ---- commands -------------------------------------------------------------

void TMainForm::RunCommand(std::int32_t id, TLayer* layer) {
    // Comes before the lock's test, so the fruits can still be switched while locked. A fruit
    // needs its button, which a click hands over; commands started by a key pass none.
    if (id >= 1 && id <= kLastFruitId) {
        SwitchFruit(layer);
        return;
    }
    if (locked_ && TParentLock::Refuses(id)) {
        return;
    }
    switch (id) {
    case cmClose:
        // Locked, only a hold long enough closes (FollowCloseHold).
        if (!locked_) {
            ports_.Window.Close();
        }
        break;
    case cmNew:
        EndDragBeforeRebuild();
        ForgetStickerReferences();
        stage_.CurrentFruitLayers().Clear();
        // The history goes with the stickers, so New is not a step that Undo could take back.
        stage_.CurrentFruitLayers().ClearHistory();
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
        // A drag still under way is closed as a step of its own first, and Undo then takes back
        // that step.
        EndDragBeforeRebuild();
        ForgetStickerReferences();
        if (id == cmUndo) {
            stage_.CurrentFruitLayers().Undo();
        } else {
            stage_.CurrentFruitLayers().Redo();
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
    SetLayerState(button, lsHot, stage_.Pictures());
    MarkAll();
    // Shows the button's hot look at once, before the work of switching begins.
    ports_.Window.RepaintNow();
    SetLayerState(button, lsUp, stage_.Pictures());
    const std::int32_t id = button->Id;
    if (id == stage_.CurrentFruit()) {
        return;
    }
    // Both calls work on the current fruit's stickers, so they must come before ShowFruit makes
    // another fruit current.
    EndDragBeforeRebuild();
    ForgetStickerReferences();
    MarkHistoryButtons(stage_.ShowFruit(id));
    MarkAll();
}

void TMainForm::UpdateHistoryButtons() {
    MarkHistoryButtons(stage_.FollowHistory());
}

void TMainForm::MarkHistoryButtons(const std::array<TLayer*, 2>& changed) {
    for (const TLayer* button : changed) {
        // An empty entry stands for a button that needs no redrawing.
        if (button != nullptr) {
            Mark(DirtyRect(button, button));
        }
    }
    changePending_ = false;
    // Every recorded change, New, Undo, Redo, Open and fruit switch ends
    // here: the autosave writes the scene on a later tick, never in the
    // pointer event itself.
    if (autosave_) {
        autosave_->Changed();
        ports_.Timer.Start();
    }
}

bool TMainForm::FormKeyDown(std::int32_t key, KeyShift shift) {
    const std::optional<std::int32_t> command = CommandForKey(key, shift);
    if (!command) {
        // Keyboard play waits while the mouse drags a sticker.
        return !Has(pointer_.Pressed(), lfMovable) && keys_.KeyDown(key, shift);
    }
    // Done before the test below, because putting the sticker down can itself create the step to
    // undo.
    if (*command == cmUndo || *command == cmRedo) {
        keys_.PutDown(); // a pick-up by key is a step of its own to undo
    }
    // Undo and redo keys are used up even when there is nothing to step to.
    if ((*command == cmUndo && !stage_.CurrentFruitLayers().CanUndo()) ||
        (*command == cmRedo && !stage_.CurrentFruitLayers().CanRedo())) {
        return true;
    }
    RunCommand(*command, nullptr);
    return true;
}

// ---- keyboard and touch -----------------------------------------------------

void TMainForm::HistoryChanged() {
    UpdateHistoryButtons();
    TellItemsChanged();
}

void TMainForm::FocusChanged() {
    // The last control's hint goes first, also when the focus is now on a sticker or on nothing,
    // neither of which is announced. The listener is told in each case.
    hover_.HideHint();
    if (const TLayer* focused = ring_.Focused(); Has(focused, lfButton | lfTemplate)) {
        // The hint goes below the ring, where the pointer's would go below the pointer.
        const Point window = ports_.Window.ScreenPosition();
        const Rect ring = keys_.RingBox();
        hover_.AnnounceAt(*focused, {window.X + ring.Left, window.Y + ring.Bottom + 2});
    }
    if (listener_ != nullptr) {
        listener_->FocusMoved(accessibility_.FocusedItem());
    }
}

void TMainForm::TellItemsChanged() {
    if (listener_ != nullptr) {
        listener_->ItemsChanged();
    }
}

void TMainForm::FormTouchDown(std::int32_t x, std::int32_t y) {
    // Brings the hover to the finger's place first, as a mouse would have done by moving there.
    FormMouseMove(x, y, false);
    // What the finger came down on, before the press may put a copy over it.
    TLayer* under = FindLayerAt(x, y);
    const bool announced = Has(under, lfButton | lfTemplate) && under->Id != cmDragWindow;
    FormMouseDown(x, y, true);
    if (announced) {
        const Point window = ports_.Window.ScreenPosition();
        // Announced after the press, because FormMouseDown hides the hint. The press deletes no
        // button or palette part, so `under` still holds. The offsets are those PopUpHint uses
        // below a pointing hand.
        hover_.AnnounceAt(*under, {window.X + x - 16, window.Y + y + 23});
    }
}

// ---- hover ----------------------------------------------------------------

void TMainForm::TimerTick() {
    // Goes first, so that the hover count works with the layer the pointer rests on after this
    // tick.
    pointer_.TimerTick();
    hover_.mainTimerTimer(pointer_.Hovered());
    FollowCloseHold();
    if (autosave_) {
        autosave_->Tick(Has(pointer_.Pressed(), lfMovable));
    }
    // The hover stops the timer when the pointer rests on nothing; a save
    // that waits, or a hold under way, still needs its ticks.
    if ((autosave_ && autosave_->Waiting()) || closeHold_.Active()) {
        ports_.Timer.Start();
    }
}

// ---- autosave and the parent's lock ------------------------------------------

void TMainForm::KeepWith(TAutosave& autosave) {
    // Only the address is kept: the autosave belongs to the caller and must live as long as the
    // form uses it.
    autosave_ = &autosave;
}

void TMainForm::Lock() {
    locked_ = true;
    TParentLock::DimButtons(stage_);
    MarkAll();
}

void TMainForm::BeginCloseHold() {
    // The press has just been checked to be on the close button, so there is a layer to take.
    closeHold_.Begin(*pointer_.Pressed());
    hover_.Quiet(); // no hint or sound comes up while the button is held
    ports_.Timer.Start();
    Mark(closeHold_.Area());
}

void TMainForm::FollowCloseHold() {
    if (!closeHold_.Active()) {
        return;
    }
    const TLayer* pressed = pointer_.Pressed();
    // The pointer slid off the button: the hold is over, as a release is.
    if (!Has(pressed, lfButton) || pressed->Id != cmClose || pressed->State != lsDown) {
        EndCloseHold();
        return;
    }
    if (closeHold_.Tick()) {
        // The hold is noted and ended before Close, so whatever closing asks of the form finds it
        // finished.
        closeHeld_ = true;
        EndCloseHold();
        ports_.Window.Close();
        return;
    }
    Mark(closeHold_.Area());
}

void TMainForm::EndCloseHold() {
    // May be called with no hold under way, as each release of the left button does. The area is
    // read after Cancel, and marking it lets the next paint remove what the hold had drawn.
    if (closeHold_.Active()) {
        closeHold_.Cancel();
        Mark(closeHold_.Area());
    }
}

// ---- files, export, printing -----------------------------------------------

void TMainForm::RememberFolderOf(const std::string& fileName) {
    // The slash is kept: "a/b/c" leaves "a/b/". A name without a slash leaves an empty folder.
    const auto slash = fileName.find_last_of('/');
    settings_.stnDirectory = slash == std::string::npos ? "" : fileName.substr(0, slash + 1);
    SaveSettings(settings_, ports_.Store);
}

void TMainForm::SaveCommand() {
    // A sticker still in hand is put down first, so its change is closed before the dialog opens
    // and the file is written.
    EndDragBeforeRebuild();
    const std::optional<SaveChoice> choice = ports_.Dialogs.AskSaveFile();
    if (!choice) {
        return;
    }
    // The chosen type alone decides what is written, whatever the extension.
    switch (choice->Kind) {
    case SaveKind::Scene:
        stage_.SaveScene(choice->FileName);
        break;
    case SaveKind::Picture:
        stage_.ExportPicture(choice->FileName);
        break;
    case SaveKind::Fruit:
        stage_.ExportFruit(choice->FileName);
        break;
    case SaveKind::PicturePng:
        stage_.ExportPicture(choice->FileName, PictureFormat::Png);
        break;
    case SaveKind::FruitPng:
        stage_.ExportFruit(choice->FileName, PictureFormat::Png);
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
    // Goes back to the folder noted at start-up, wherever choosing or opening the file has left
    // the current one.
    ports_.Files.SetCurrentFolder(startDirectory_);
    RememberFolderOf(*fileName);
}

void TMainForm::OpenSceneAtStart(const std::string& fileName) {
    // As Open, minus the dialog: the remembered folder stays the user's own.
    EndDragBeforeRebuild();
    OpenScene(fileName);
}

void TMainForm::OpenScene(const std::string& fileName) {
    // Opening replaces the stickers, so references go first. An open drag or hold is not ended
    // here; both callers do that beforehand.
    ForgetStickerReferences();
    stage_.OpenScene(fileName);
    UpdateHistoryButtons();
    MarkAll();
}

void TMainForm::ExportPicture(const std::string& fileName) {
    stage_.ExportPicture(fileName);
}

void TMainForm::ExportFruit(const std::string& fileName) {
    stage_.ExportFruit(fileName);
}

std::optional<DeviceBitmap> TMainForm::BuildPrintBitmap() {
    return stage_.BuildPrintBitmap();
}

void TMainForm::PrintPicture() {
    EndDragBeforeRebuild();
    // Built before the dialog, so that with no bitmap the user is not asked at all.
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
    // The bitmap's height is stored negative, as for rows running from the top down, and is turned
    // positive for the fit.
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
