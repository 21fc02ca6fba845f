#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/GraphicsEx.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Hint.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"
#include "platform/SideWindows.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/Window.h"

namespace pomarelle::cli {

// The desk that the play window's logic sees when it runs without a display:
// a screen of a chosen size, message boxes collected as lines of text, an open
// dialog that answers with a file chosen beforehand, and nothing else.

// A window nobody sees: repaints, shapes and pointer shapes go nowhere.
class HeadlessWindow : public IWindow {
public:
    void Invalidate(const Rect&) override {}
    void InvalidateAll() override {}
    void RepaintNow() override {}
    Point ScreenPosition() const override { return {}; }
    void MoveTo(Point) override {}
    void SetClientSize(std::int32_t, std::int32_t) override {}
    void SetShape(const std::vector<ShapePiece>&) override {}
    void SetPointerShape(PointerShape) override {}
    PointerShape CurrentPointerShape() const override { return PointerShape::None; }
    Point PointerScreenPosition() const override { return {}; }
    Rect ScreenArea() const override { return {}; }
    void Close() override {}
};

// The screen whose size decides the display scale.
class HeadlessScreen : public IScreen {
public:
    HeadlessScreen(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}
    std::int32_t Width() const override { return width_; }
    std::int32_t Height() const override { return height_; }
    std::int32_t MaximizedWidth() const override { return width_; }
    std::int32_t MaximizedHeight() const override { return height_; }

private:
    std::int32_t width_;
    std::int32_t height_;
};

class HeadlessTimer : public ITimer {
public:
    void Start() override {}
    void Stop() override {}
    bool Running() const override { return false; }
};

class HeadlessHint : public IHint {
public:
    void Show(const std::string&, Point) override {}
    void Hide() override {}
};

class HeadlessSound : public ISound {
public:
    void PlayWave(std::span<const std::uint8_t>) override {}
};

// Every message box becomes a line for the caller to report; a message box is
// how the logic tells of a failed file operation, so any line means failure.
class CollectedMessages : public IMessages {
public:
    void ShowMessage(const std::string& text, const std::string&, MessageIcon) override {
        lines_.push_back(text);
    }
    const std::vector<std::string>& Lines() const { return lines_; }
    void Forget() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

// The open dialog "chooses" the file set beforehand; saving and printing are
// always cancelled, so nothing the logic asks here writes anywhere.
class PresetDialogs : public IDialogs {
public:
    void ChooseForOpen(std::string fileName) { openFile_ = std::move(fileName); }
    void SetInitialFolder(const std::string&) override {}
    std::optional<SaveChoice> AskSaveFile() override { return std::nullopt; }
    std::optional<std::string> AskOpenFile() override { return openFile_; }
    bool AskPrint() override { return false; }

private:
    std::optional<std::string> openFile_;
};

class HeadlessPrinter : public IPrinter {
public:
    bool Begin() override { return false; }
    std::int32_t PageWidth() const override { return 0; }
    std::int32_t PageHeight() const override { return 0; }
    void Draw(const DeviceBitmap&, std::int32_t, std::int32_t) override {}
    void End() override {}
};

// No settings are read or kept: the companion must not touch the user's own.
class HeadlessSettingsStore : public ISettingsStore {
public:
    std::unique_ptr<ISettingsKey> OpenForReading(const std::string&) override { return nullptr; }
    std::unique_ptr<ISettingsKey> OpenForWriting(const std::string&) override { return nullptr; }
};

class HeadlessDesktop : public IDesktop {
public:
    void OpenAddress(const std::string&) override {}
    bool OpenDocument(const std::string&) override { return false; }
};

// The logic restores the current folder after an open; here it never moves.
class HeadlessFileSystem : public IFileSystem {
public:
    std::string CurrentFolder() const override { return {}; }
    void SetCurrentFolder(const std::string&) override {}
    bool Exists(const std::string&) const override { return false; }
    std::string ProgramFolder() const override { return {}; }
};

class HeadlessSideWindows : public ISideWindows {
public:
    void ShowAbout() override {}
    void ShowSettings() override {}
};

// Every port at once, as the play window takes them.
struct HeadlessDesk {
    HeadlessDesk(std::int32_t screenWidth, std::int32_t screenHeight)
        : Screen(screenWidth, screenHeight) {}
    HeadlessWindow Window;
    HeadlessScreen Screen;
    HeadlessTimer Timer;
    HeadlessHint Hint;
    HeadlessSound Sound;
    CollectedMessages Messages;
    PresetDialogs Dialogs;
    HeadlessPrinter Printer;
    HeadlessSettingsStore Store;
    HeadlessDesktop Desktop;
    HeadlessFileSystem Files;
    HeadlessSideWindows SideWindows;
};

} // namespace pomarelle::cli
