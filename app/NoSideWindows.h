#pragma once

#include "platform/SideWindows.h"

namespace pomarelle {

// Stands in for the About and Settings windows until their hosts exist: the
// commands that open them do nothing yet.
class NoSideWindows : public ISideWindows {
public:
    void ShowAbout() override {}
    void ShowSettings() override {}
};

} // namespace pomarelle
