#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pomarelle {

struct SaveChoice {
    std::string FileName;   // full path as confirmed
    std::int32_t TypeIndex; // 1-based index of the chosen file type
};

// The modal file and print dialogs.
class IDialogs {
public:
    virtual ~IDialogs() = default;
    // Where both file dialogs start; given once when the main window is made.
    virtual void SetInitialFolder(const std::string& folder) = 0;
    virtual std::optional<SaveChoice> AskSaveFile() = 0;
    virtual std::optional<std::string> AskOpenFile() = 0;
    virtual bool AskPrint() = 0;
};

} // namespace pomarelle
