#pragma once

#include <string>
#include <vector>

#include "platform/Messages.h"

namespace pomarelle {

// A messages port for work done before the real one may be used (off the
// toolkit's thread, or before its windows exist): it holds what is shown
// until it is given the real port, then passes everything on.
class TDeferredMessages : public IMessages {
public:
    void ShowMessage(const std::string& text, const std::string& caption,
                     MessageIcon icon) override;

    // Shows what is held, in order, through the port, and sends every later
    // message straight to it. The port must outlive this object's use.
    void Forward(IMessages& target);
    // Forgets what is held, for work whose result is thrown away.
    void DropHeld() { held_.clear(); }
    bool Holds() const { return !held_.empty(); }

private:
    struct Held {
        std::string Text, Caption;
        MessageIcon Icon;
    };
    std::vector<Held> held_;
    IMessages* target_ = nullptr;
};

} // namespace pomarelle
