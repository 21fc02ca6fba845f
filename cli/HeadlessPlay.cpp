/*
 * Starts the play form on a headless desk and works it through its own commands, as the dialog and
 * buttons would.
 */
#include "cli/HeadlessPlay.h"

#include <stdexcept>

#include "play/CommandTable.h"

namespace pomarelle::cli {

THeadlessPlay::THeadlessPlay(std::int32_t screenWidth, std::int32_t screenHeight)
    : desk_(screenWidth, screenHeight) {
    form_ = std::make_unique<TMainForm>(PlayPorts{
        desk_.Window, desk_.Screen, desk_.Timer, desk_.Hint, desk_.Sound, desk_.Messages,
        desk_.Dialogs, desk_.Printer, desk_.Store, desk_.Desktop, desk_.Files, desk_.SideWindows});
    form_->FormShow();
}

THeadlessPlay::~THeadlessPlay() = default;

void THeadlessPlay::OpenScene(const std::string& fileName) {
    // Set before the command runs, because AskOpenFile answers with this name.
    desk_.Dialogs.ChooseForOpen(fileName);
    form_->RunCommand(cmOpen, nullptr);
}

void THeadlessPlay::ShowFruit(std::int32_t id) {
    // An id out of range skips the lookup and ends in the same exception as a missing button.
    TLayer* button =
        id >= 1 && id <= kLastFruitId ? form_->ButtonLayers().LayerWithId(id) : nullptr;
    if (button != nullptr) {
        // What releasing the pointer over the button runs.
        form_->RunCommand(id, button);
        return;
    }
    throw std::out_of_range("no button for fruit " + std::to_string(id));
}

} // namespace pomarelle::cli
