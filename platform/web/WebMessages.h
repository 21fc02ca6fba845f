#pragma once

#include <string>

#include "platform/Messages.h"

namespace pomarelle {

// A message box: a modal <dialog> of the page.
class WebMessages : public IMessages {
public:
    void ShowMessage(const std::string& text, const std::string& caption,
                     MessageIcon icon) override;
};

} // namespace pomarelle
