#pragma once

#include <QWidget>

#include "platform/Messages.h"

namespace pomarelle {

// Modal message boxes over the active window.
class QtMessages : public IMessages {
public:
    void ShowMessage(const std::string& text, const std::string& caption,
                     MessageIcon icon) override;
};

} // namespace pomarelle
