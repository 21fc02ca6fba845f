#pragma once

namespace pomarelle {

// Shows the small modal side windows; each returns when its window closes.
class ISideWindows {
public:
    virtual ~ISideWindows() = default;
    virtual void ShowAbout() = 0;
    virtual void ShowSettings() = 0;
};

} // namespace pomarelle
