#pragma once

#include "platform/SettingsStore.h"
#include "side/Settings.h"
#include "side/SideForm.h"

namespace pomarelle {

struct SettingsPorts {
    IWindow& Window;
    ITimer& Timer;
    IMessages& Messages;
    ISettingsStore& Store;
};

// The Settings window: two check boxes for the sounds and
// hints flags, OK to keep them, Cancel to leave everything as it was.
class TfrmSettings : public TSideForm {
public:
    static constexpr std::int32_t kWindowWidth = 304;
    static constexpr std::int32_t kButtonGap = 8;

    // Edits settings in place; owner is the main window's rectangle on the screen.
    TfrmSettings(SettingsPorts ports, TSettings& settings, Rect owner);

    void Click(std::string_view name) override;

private:
    SettingsPorts ports_;
    TSettings& settings_;
};

} // namespace pomarelle
