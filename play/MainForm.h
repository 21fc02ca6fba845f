#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Drawing.h"
#include "engine/GraphicsEx.h"
#include "engine/ListOfImages.h"
#include "platform/Accessibility.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/FormEvents.h"
#include "platform/Hint.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"
#include "platform/SideWindows.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "play/CloseHold.h"
#include "play/FocusRing.h"
#include "play/FormStart.h"
#include "play/HoverAnnouncer.h"
#include "play/KeyboardPlay.h"
#include "play/PlayAccessibility.h"
#include "play/PlayGeometry.h"
#include "play/Stage.h"
#include "scene/ListOfLayers.h"
#include "scene/SceneDocument.h"
#include "side/Help.h"
#include "side/PointerTracker.h"
#include "side/Settings.h"

namespace pomarelle {

class TAutosave;

// Everything the play window asks of the desktop.
struct PlayPorts {
    IWindow& Window;
    IScreen& Screen;
    ITimer& Timer;
    IHint& Hint;
    ISound& Sound;
    IMessages& Messages;
    IDialogs& Dialogs;
    IPrinter& Printer;
    ISettingsStore& Store;
    IDesktop& Desktop;
    IFileSystem& Files;
    ISideWindows& SideWindows;
};

// The play window over its stage: start-up and geometry, painting, the
// stickers dragged, the commands with their keys, and the file commands'
// dialogs. Buttons, hover and the window drag go through a pointer tracker,
// hints and sounds through a hover announcer. A window host delivers the
// events (IFormEvents).
class TMainForm : public IFormEvents, private IPointerTarget, private IKeyboardPlayHost {
public:
    // Runs the whole start-up: the stage for the screen and the back buffer,
    // then FormCreate.
    explicit TMainForm(PlayPorts ports);
    // The same at a display scale of the caller's choosing (a whole screen),
    // with what start-up made ahead for that scale (TStageAhead), if anything.
    TMainForm(PlayPorts ports, double scale, TFormStart made = {});
    ~TMainForm() override;
    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    // IFormEvents
    void FormShow() override;
    void FormMouseDown(std::int32_t x, std::int32_t y, bool leftHeld) override;
    void FormMouseMove(std::int32_t x, std::int32_t y, bool leftHeld) override;
    void FormMouseUp(std::int32_t x, std::int32_t y, bool leftHeld) override;
    bool FormKeyDown(std::int32_t key, KeyShift shift) override;
    // A finger press announces a button or palette part at once.
    void FormTouchDown(std::int32_t x, std::int32_t y) override;
    // The hover timer: the pointer may have left, or rested long enough.
    void TimerTick() override;
    const TRGBPicter& Paint() override;
    bool FormCloseQuery() override { return !locked_ || closeHeld_; }

    // From now on every change is told to the autosave, which saves on ticks.
    void KeepWith(TAutosave& autosave);
    // A parent's lock: the commands that lead out of play are dimmed and do
    // nothing, and the close button closes only when held down.
    void Lock();
    bool Locked() const { return locked_; }
    const TCloseHold& CloseHold() const { return closeHold_; }

    // Commands, by the id a button carries; layer is the clicked button or none.
    void RunCommand(std::int32_t id, TLayer* layer);
    void SwitchFruit(TLayer* button);
    void UpdateHistoryButtons();

    // The play window's hit test and its repaint areas.
    TLayer* FindLayerAt(std::int32_t x, std::int32_t y) const;
    Rect DirtyRect(const TLayer* a, const TLayer* b) const;
    Rect DragSticker(std::int32_t x, std::int32_t y, TLayer* layer);

    // File commands and output.
    void SaveCommand();
    void OpenCommand();
    // Opens a document named on the command line as Open does, with the same
    // checks and messages, but leaves the remembered folder as it was.
    void OpenSceneAtStart(const std::string& fileName);
    void ExportPicture(const std::string& fileName);
    void ExportFruit(const std::string& fileName);
    std::optional<DeviceBitmap> BuildPrintBitmap();
    void PrintPicture();

    // The stage under the window, and state readable by tests and tools.
    TStage& Stage() { return stage_; }
    double Scale() const { return stage_.Scale(); }
    TListOfImages& Pictures() { return stage_.Pictures(); }
    const TRGBPicter& BackBuffer() const { return backBuffer_->Picter(); }
    const TRGBPicter& Background() const { return stage_.Background(); }
    std::int32_t CurrentFruit() const { return stage_.CurrentFruit(); }
    TListOfLayers& BackLayers() { return stage_.BackLayers(); }
    TListOfLayers& FrameLayers() { return stage_.FrameLayers(); }
    TListOfLayers& PaletteLayers() { return stage_.PaletteLayers(); }
    TListOfLayers& ButtonLayers() { return stage_.ButtonLayers(); }
    TListOfLayers& FruitLayers(std::int32_t id) { return stage_.FruitLayers(id); }
    TListOfLayers& CurrentFruitLayers() { return stage_.CurrentFruitLayers(); }
    TLayer* UndoButton() const { return stage_.UndoButton(); }
    TLayer* RedoButton() const { return stage_.RedoButton(); }
    TLayer* PressedLayer() const { return pointer_.Pressed(); }
    TLayer* HoveredLayer() const { return pointer_.Hovered(); }
    std::int32_t PaletteBase() const { return stage_.PaletteBase(); }
    std::int32_t PaletteCount() const { return stage_.PaletteCount(); }
    std::int32_t HoverTicks() const { return hover_.Ticks(); }
    Rect DropZone() const { return dropZone_; }
    bool BufferDirty() const { return !dirty_.Empty(); }
    TSettings& Settings() { return settings_; }
    THelp& Help() { return help_; }
    Point ClientSize() const { return clientSize_; }
    TFruitLists AllFruitLayers() const { return stage_.AllFruitLayers(); }

    // Keyboard play and the controls told to assistive technologies.
    TFocusRing& FocusRing() { return ring_; }
    TKeyboardPlay& KeyboardPlay() { return keys_; }
    const IAccessibleView& Accessibility() const { return accessibility_; }
    void SetAccessibilityListener(IAccessibilityListener* listener) { listener_ = listener; }

private:
    // IPointerTarget
    TLayer* LayerAt(std::int32_t x, std::int32_t y) const override { return FindLayerAt(x, y); }
    void LookChanged(const TLayer& layer) override;
    void HoverMoved(const TLayer* from, const TLayer* to) override;
    Rect DragBand(const TLayer& strip) const override;
    void EnteredLayer(const TLayer& layer) override;
    void LeftLayer(const TLayer& layer) override;
    void Clicked(TLayer& button) override;

    // IKeyboardPlayHost
    void MarkArea(const Rect& area) override { Mark(area); }
    void StickerGoing(const TLayer& sticker) override;
    void StickersRebuilding() override { ForgetStickerReferences(); }
    void PressButton(TLayer& button) override { RunCommand(button.Id, &button); }
    void HistoryChanged() override;
    void FocusChanged() override;
    bool OffStage(const TLayer& sticker) const override;
    void TellItemsChanged();

    void FormCreate();
    // Marks the history buttons whose look changed; the pending change is over.
    void MarkHistoryButtons(const std::array<TLayer*, 2>& changed);
    // Marks an area of the window for repainting and the same area of the
    // back buffer for composing at the next paint.
    void MarkAll();
    void Mark(const Rect& area);
    // Ends a sticker drag as a release would, before the list is rebuilt.
    void EndDragBeforeRebuild();
    // Forgets pointer references into the current fruit's list.
    void ForgetStickerReferences();
    void ReleaseSticker();
    void RememberFolderOf(const std::string& fileName);
    void OpenScene(const std::string& fileName);
    // The locked close button: a hold begun, followed on a tick, ended.
    void BeginCloseHold();
    void FollowCloseHold();
    void EndCloseHold();

    PlayPorts ports_;
    TSettings settings_;
    THelp help_;
    THoverAnnouncer hover_;
    std::unique_ptr<TStage> ownStage_;
    TStage& stage_;
    TPointerTracker pointer_;
    std::unique_ptr<TGraphicsEx> backBuffer_;
    TFocusRing ring_;
    TKeyboardPlay keys_;
    TPlayAccessibility accessibility_;
    IAccessibilityListener* listener_ = nullptr;
    Rect dropZone_;
    Point clientSize_;
    std::string startDirectory_;

    // Where the back buffer differs from what the layers show: the next
    // paint composes this box and nothing else.
    PixelBox dirty_;
    bool changePending_ = false;
    Point lastPointer_;

    TAutosave* autosave_ = nullptr;
    bool locked_ = false;
    bool closeHeld_ = false; // the locked close button was held long enough
    TCloseHold closeHold_;
};

} // namespace pomarelle
