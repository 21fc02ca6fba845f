/*
 * Opens the page's two dialogs through inline JavaScript and takes the Settings answer back:
 * Apply() changes the shared settings object first, then hands it to SaveSettings(). Until
 * SetSettings() has been called, ShowSettings() and Apply() do nothing.
 */
#include "platform/web/WebSideWindows.h"

#include <emscripten.h>

EM_JS(void, js_show_about, (const char* version),
      { PomarellePage.showAbout(UTF8ToString(version)); });
EM_JS(void, js_show_settings, (int sounds, int hints),
      { PomarellePage.showSettings(!!sounds, !!hints); });

namespace pomarelle {

void WebSideWindows::ShowAbout() {
    js_show_about(POMARELLE_VERSION);
}

void WebSideWindows::ShowSettings() {
    if (settings_ != nullptr) {
        js_show_settings(settings_->stnPlaySounds ? 1 : 0, settings_->stnShowHints ? 1 : 0);
    }
}

void WebSideWindows::Apply(bool playSounds, bool showHints) {
    if (settings_ == nullptr) {
        return;
    }
    settings_->stnPlaySounds = playSounds;
    settings_->stnShowHints = showHints;
    SaveSettings(*settings_, store_);
}

} // namespace pomarelle
