#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pomarelle {

// What the save dialog's chosen file type writes; the values are the types'
// 1-based places in the dialog's list.
enum class SaveKind : std::int32_t {
    Scene = 1,      // the scene document of all ten fruits
    Picture = 2,    // the whole picture on show
    Fruit = 3,      // the current fruit alone
    PicturePng = 4, // the whole picture on show, as PNG
    FruitPng = 5,   // the current fruit alone, as PNG
};

struct SaveChoice {
    std::string FileName; // full path as confirmed
    SaveKind Kind;        // the chosen file type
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
