#pragma once

#include <string>
#include <vector>

#include "platform/Messages.h"

namespace pomarelle::testing {

// Records every message box the code under test would have shown.
class FakeMessages : public IMessages {
public:
    struct Shown {
        std::string Text;
        std::string Caption;
        MessageIcon Icon;
    };
    void ShowMessage(const std::string& text, const std::string& caption,
                     MessageIcon icon) override {
        Messages.push_back({text, caption, icon});
    }
    std::vector<Shown> Messages;
};

} // namespace pomarelle::testing
