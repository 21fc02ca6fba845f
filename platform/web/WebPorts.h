#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Hint.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/Sound.h"

namespace pomarelle {

// The hint: a small element that the page places over the canvas.
class WebHint : public IHint {
public:
    explicit WebHint(const IWindow& window) : window_(window) {}
    void Show(const std::string& text, Point screenTopLeft) override;
    void Hide() override;

private:
    const IWindow& window_; // relates screen positions to the canvas
};

// Sounds through Web Audio; the page stays silent until the first tap or
// key, as browsers require, and a new sound stops the one playing.
class WebSound : public ISound {
public:
    void PlayWave(std::span<const std::uint8_t> waveFile) override;
};

// A message box: a modal <dialog> of the page.
class WebMessages : public IMessages {
public:
    void ShowMessage(const std::string& text, const std::string& caption,
                     MessageIcon icon) override;
};

// The page's own file dialogs cannot block the logic that asks: a request
// with no answer at hand opens the page's dialog and gives "cancelled"; the
// page gives the user's answer with Answer...() and runs the command again,
// which then takes it.
class WebDialogs : public IDialogs {
public:
    // Where saved files are written before the page hands them out as a
    // download, and where opened files are put when the page reads them.
    static constexpr const char* kDownloads = "/tmp/downloads";
    static constexpr const char* kUploads = "/tmp/uploads";

    void AnswerSave(SaveChoice choice) { save_ = std::move(choice); }
    void AnswerOpen(std::string fileName) { open_ = std::move(fileName); }

    void SetInitialFolder(const std::string& folder) override { folder_ = folder; }
    std::optional<SaveChoice> AskSaveFile() override;
    std::optional<std::string> AskOpenFile() override;
    // The browser's print dialog comes when the picture is ready.
    bool AskPrint() override { return true; }

private:
    std::string folder_;
    std::optional<SaveChoice> save_;
    std::optional<std::string> open_;
};

// Printing through the browser: the picture goes into a page element that
// alone shows in print, at the width the logic gives it on a page of A4
// proportions, and the browser's print dialog opens.
class WebPrinter : public IPrinter {
public:
    static constexpr std::int32_t kPageWidth = 1984; // A4 at 240 dots an inch
    static constexpr std::int32_t kPageHeight = 2806;
    bool Begin() override { return true; }
    std::int32_t PageWidth() const override { return kPageWidth; }
    std::int32_t PageHeight() const override { return kPageHeight; }
    void Draw(const DeviceBitmap& bitmap, std::int32_t right, std::int32_t bottom) override;
    void End() override {}
};

// Addresses open in a new tab; the help pages ship beside the page.
class WebDesktop : public IDesktop {
public:
    void OpenAddress(const std::string& address) override;
    bool OpenDocument(const std::string& path) override;
};

// The page's file system (Emscripten's, in memory; the home folder kept in
// the browser's storage). The program's folder stands for the page's own
// address, where the help pages are served.
class WebFileSystem : public IFileSystem {
public:
    static constexpr const char* kProgramFolder = "/pomarelle/";
    std::string CurrentFolder() const override;
    void SetCurrentFolder(const std::string& folder) override;
    bool Exists(const std::string& path) const override;
    std::string ProgramFolder() const override { return kProgramFolder; }
};

} // namespace pomarelle
