#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/Dialogs.h"

namespace pomarelle {

// The page's own file dialogs cannot block the logic that asks: a request
// with no answer at hand opens the page's dialog and gives "cancelled"; the
// page gives the user's answer with Answer...() and runs the command again,
// which then takes it.
class WebDialogs : public IDialogs {
public:
    // Where saved files are written before the page hands them out as a
    // download (the page's script names the same folder).
    static constexpr const char* kDownloads = "/tmp/downloads";

    void AnswerSave(SaveChoice choice) { save_ = std::move(choice); }
    void AnswerOpen(std::string fileName) { open_ = std::move(fileName); }

    // Downloads go where the browser puts them: no folder to start in.
    void SetInitialFolder(const std::string&) override {}
    std::optional<SaveChoice> AskSaveFile() override;
    std::optional<std::string> AskOpenFile() override;
    // The browser's print dialog comes when the picture is ready.
    bool AskPrint() override { return true; }

private:
    std::optional<SaveChoice> save_;
    std::optional<std::string> open_;
};

} // namespace pomarelle
