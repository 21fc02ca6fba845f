/*
 * Hands over a file answer the page left earlier, or asks the page for one and returns nothing.
 */
#include "platform/web/WebDialogs.h"

#include <filesystem>
#include <system_error>

#include "platform/web/PageBridge.h"

namespace pomarelle {

namespace fs = std::filesystem;

std::optional<SaveChoice> WebDialogs::AskSaveFile() {
    if (!save_) {
        page::AskSave();
        return std::nullopt;
    }
    std::error_code error;
    fs::create_directories(kDownloads, error);
    std::optional<SaveChoice> answer = std::move(save_);
    // Moving from an optional leaves it engaged; without the reset the next save would take a
    // leftover answer instead of asking.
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

} // namespace pomarelle
