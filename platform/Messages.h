#pragma once

#include <string>

namespace pomarelle {

// How a message box presents itself.
enum class MessageIcon { None, Error };

// A modal message box. The logic reports file failures and unhandled errors
// through this port so that it never touches a window toolkit itself.
class IMessages {
public:
    virtual ~IMessages() = default;
    virtual void ShowMessage(const std::string& text, const std::string& caption,
                             MessageIcon icon) = 0;
};

} // namespace pomarelle
