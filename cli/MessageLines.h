#pragma once

#include <string>
#include <vector>

#include "platform/Messages.h"

namespace pomarelle::cli {

// The companion's message boxes: each becomes a line for the caller to
// report. A message box is how the logic tells of a failed file operation or
// a picture that did not load, so any line means failure.
class TMessageLines : public IMessages {
public:
    void ShowMessage(const std::string& text, const std::string&, MessageIcon) override {
        lines_.push_back(text);
    }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

} // namespace pomarelle::cli
