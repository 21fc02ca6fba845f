#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Drawing.h"
#include "engine/GraphicsEx.h"
#include "engine/ListOfImages.h"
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
#include "play/PlayGeometry.h"
#include "scene/ListOfLayers.h"
#include "scene/SceneDocument.h"
#include "side/Help.h"
#include "side/Settings.h"

namespace pomarelle {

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

// The play window's logic: start-up and geometry, the composed scene and its
// painting, the pointer, the commands with their keys, hints and sounds, and
// the file commands. A window host delivers the events (IFormEvents).
class TMainForm : public IFormEvents {
public:
    // Runs the whole start-up: the scale from the screen, the pictures, the
    // layer lists from the layout tables, the background, then FormCreate.
    explicit TMainForm(PlayPorts ports);
    ~TMainForm() override;
    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    // IFormEvents
    void FormShow() override;
    void FormMouseDown(std::int32_t x, std::int32_t y, bool leftHeld) override;
    void FormMouseMove(std::int32_t x, std::int32_t y, bool leftHeld) override;
    void FormMouseUp(std::int32_t x, std::int32_t y, bool leftHeld) override;
    bool FormKeyDown(std::int32_t key, KeyShift shift) override;
    void TimerTick() override { mainTimerTimer(); }
    const TRGBPicter& Paint() override;

    // Commands, by the id a button carries; layer is the clicked button or none.
    void RunCommand(std::int32_t id, TLayer* layer);
    void SwitchFruit(TLayer* button);
    void UpdateHistoryButtons();
    void mainTimerTimer();
    void AnnounceLayer(const TLayer& layer);
    void PopUpHint(const std::string& text);
    void HideHint();
    void PlaySoundResource(const std::string& name);

    // The play window's hit test and its repaint areas.
    TLayer* FindLayerAt(std::int32_t x, std::int32_t y) const;
    Rect DirtyRect(const TLayer* a, const TLayer* b) const;
    Rect DragSticker(std::int32_t x, std::int32_t y, TLayer* layer);
    void EnterLayer(TLayer* layer);
    void LeaveLayer(TLayer* layer);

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

    // State, readable by tests and tools.
    double Scale() const { return pictures_.Scale; }
    TListOfImages& Pictures() { return pictures_; }
    const TRGBPicter& BackBuffer() const { return backBuffer_->Picter(); }
    const TRGBPicter& Background() const { return pictures_.Item(kBackgroundSlot); }
    std::int32_t CurrentFruit() const { return currentFruit_; }
    TListOfLayers& BackLayers() { return *backLayers_; }
    TListOfLayers& FrameLayers() { return *frameLayers_; }
    TListOfLayers& PaletteLayers() { return *paletteLayers_; }
    TListOfLayers& ButtonLayers() { return *buttonLayers_; }
    TListOfLayers& FruitLayers(std::int32_t id) { return *fruitLayers_.at(std::size_t(id - 1)); }
    TListOfLayers& CurrentFruitLayers() { return *currentFruitLayers_; }
    TLayer* UndoButton() const { return undoButton_; }
    TLayer* RedoButton() const { return redoButton_; }
    TLayer* PressedLayer() const { return pressedLayer_; }
    TLayer* HoveredLayer() const { return hoveredLayer_; }
    std::int32_t PaletteBase() const { return paletteBase_; }
    std::int32_t PaletteCount() const { return paletteCount_; }
    std::int32_t HoverTicks() const { return hoverTicks_; }
    Rect DropZone() const { return dropZone_; }
    bool BufferDirty() const { return !dirty_.Empty(); }
    TSettings& Settings() { return settings_; }
    THelp& Help() { return help_; }
    Point ClientSize() const { return clientSize_; }
    TFruitLists AllFruitLayers() const;

    static constexpr std::int32_t kBackdropSlot = 0;
    static constexpr std::int32_t kFruitSlot = 2;
    static constexpr std::int32_t kBackgroundSlot = 7;

private:
    void SetupPlayWindow(std::int32_t designWidth, std::int32_t designHeight);
    void FormCreate();
    void AddPanelFrames();
    void ComposeBackground();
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

    PlayPorts ports_;
    TSettings settings_;
    THelp help_;
    TListOfImages pictures_;
    std::unique_ptr<TGraphicsEx> backBuffer_;
    std::unique_ptr<TListOfLayers> backLayers_, frameLayers_, paletteLayers_, buttonLayers_;
    std::array<std::unique_ptr<TListOfLayers>, kFruitCount> fruitLayers_;
    TListOfLayers* currentFruitLayers_ = nullptr;

    std::int32_t currentFruit_ = 3;
    std::int32_t paletteBase_ = -1;
    std::int32_t paletteCount_ = 0;
    std::int32_t undoPicture_ = -1;
    std::int32_t redoPicture_ = -1;
    TLayer* undoButton_ = nullptr;
    TLayer* redoButton_ = nullptr;
    Rect dropZone_;
    Point clientSize_;
    std::string startDirectory_;

    TLayer* pressedLayer_ = nullptr;
    TLayer* hoveredLayer_ = nullptr;
    bool leftDown_ = false; // a left press has counted and its release has not come
    bool hintShown_ = false;
    // Where the back buffer differs from what the layers show: the next
    // paint composes this box and nothing else.
    PixelBox dirty_;
    bool changePending_ = false;
    Point lastPointer_;
    Point dragAnchor_;
    int moveGuard_ = 0;
    std::int32_t hoverTicks_ = 0;
};

} // namespace pomarelle
