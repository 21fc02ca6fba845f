#pragma once

#include "platform/SettingsStore.h"
#include "platform/SideWindows.h"
#include "side/Settings.h"

namespace pomarelle {

// The About and Settings windows as dialogs of the page: About shows the
// toy's name and version, Settings the two switches, which the page hands
// back through Apply() when the user confirms.
class WebSideWindows : public ISideWindows {
public:
    explicit WebSideWindows(ISettingsStore& store) : store_(store) {}
    void SetSettings(TSettings& settings) { settings_ = &settings; }

    void ShowAbout() override;
    void ShowSettings() override;
    // The Settings dialog's answer: kept in the play form's settings and stored.
    void Apply(bool playSounds, bool showHints);

private:
    ISettingsStore& store_;
    TSettings* settings_ = nullptr;
};

} // namespace pomarelle
