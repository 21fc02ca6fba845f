/*
 * Puts the browser behind several ports: hints, sound, messages, file dialogs, printing, opening
 * addresses and files. Arguments are adapted and passed to the page's functions, while file checks
 * go to std::filesystem and take its errors as codes rather than exceptions. The file dialogs need
 * two passes, the first to ask the page and the second to collect the stored answer.
 */
#include "platform/web/WebPorts.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/GraphicsEx.h"
#include "platform/web/PageBridge.h"
#include "side/Help.h"

namespace pomarelle {

namespace fs = std::filesystem;

void WebHint::Show(const std::string& text, Point screenTopLeft) {
    const Point origin = window_.ScreenPosition();
    page::ShowHint(text, screenTopLeft.X - origin.X, screenTopLeft.Y - origin.Y);
}

void WebHint::Hide() {
    page::HideHint();
}

void WebSound::PlayWave(std::span<const std::uint8_t> waveFile) {
    page::PlayWave(waveFile.data(), waveFile.size());
}

void WebMessages::ShowMessage(const std::string& text, const std::string& caption,
                              MessageIcon icon) {
    page::ShowMessage(text, caption, icon == MessageIcon::Error);
}

std::optional<SaveChoice> WebDialogs::AskSaveFile() {
    if (!save_) {
        page::AskSave(folder_);
        return std::nullopt;
    }
    std::error_code error;
    fs::create_directories(kDownloads, error);
    std::optional<SaveChoice> answer = std::move(save_);
    // A moved-from optional still counts as holding a value, so it is emptied here; otherwise the
    // next request would skip the page.
    save_.reset();
    return answer;
}

std::optional<std::string> WebDialogs::AskOpenFile() {
    if (!open_) {
        page::AskOpen();
        return std::nullopt;
    }
    std::optional<std::string> answer = std::move(open_);
    open_.reset();
    return answer;
}

void WebPrinter::Draw(const DeviceBitmap& bitmap, std::int32_t right, std::int32_t) {
    const std::int32_t w = bitmap.Info.Width;
    const std::int32_t h = bitmap.Info.Height < 0 ? -bitmap.Info.Height : bitmap.Info.Height;
    // Full rows for the whole height, padding included, have to be present before any is read. A
    // short or empty bitmap shows nothing.
    if (w <= 0 || h <= 0 || bitmap.Bits.size() < std::size_t(bitmap.RowBytes) * std::size_t(h)) {
        return;
    }
    std::vector<std::uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4);
    std::uint8_t* out = rgba.data();
    for (std::int32_t y = 0; y < h; ++y) {
        // Rows are stored bottom up unless the height is negative.
        const std::int32_t row = bitmap.Info.Height < 0 ? y : h - 1 - y;
        // Rows are RowBytes apart, which may be more than w * 3. A bitmap of height 3 stored
        // bottom up is read as rows 2, 1, 0.
        const std::uint8_t* in = bitmap.Bits.data() + std::size_t(row) * bitmap.RowBytes;
        for (std::int32_t x = 0; x < w; ++x, in += 3, out += 4) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = 255;
        }
    }
    // The width as a percentage of the page, rounded down: right at 992 of 1984 gives 50. The
    // product is taken in 64 bits so that it cannot overflow.
    page::ShowPrint(w, h, rgba.data(), std::int32_t(std::int64_t(right) * 100 / kPageWidth));
}

void WebDesktop::OpenAddress(const std::string& address) {
    page::OpenAddress(address);
}

bool WebDesktop::OpenDocument(const std::string& path) {
    const std::string folder = WebFileSystem::kProgramFolder;
    if (path.rfind(folder, 0) != 0) {
        return false;
    }
    page::OpenAddress(path.substr(folder.size()));
    return true;
}

std::string WebFileSystem::CurrentFolder() const {
    std::error_code error;
    const fs::path folder = fs::current_path(error);
    // An unreadable current folder comes back as an empty string.
    return error ? std::string() : folder.string();
}

void WebFileSystem::SetCurrentFolder(const std::string& folder) {
    std::error_code error;
    // On failure the current folder stays as it was, and the caller is not told.
    fs::current_path(folder, error);
}

bool WebFileSystem::Exists(const std::string& path) const {
    // The help document is served beside the page, not held in memory.
    const std::string help = std::string(kProgramFolder) + THelp::kDocument + "/";
    if (path.rfind(help, 0) == 0) {
        return true;
    }
    std::error_code error;
    // An error while looking counts as not there.
    return !path.empty() && fs::exists(path, error);
}

} // namespace pomarelle
