/*
 * Shows hints through the page, turning screen positions into canvas ones: x 130 with the window
 * at 100 becomes 30.
 */
#include "platform/web/WebHint.h"

#include "platform/web/PageBridge.h"

namespace pomarelle {

void WebHint::Show(const std::string& text, Point screenTopLeft) {
    const Point origin = window_.ScreenPosition();
    page::ShowHint(text, screenTopLeft.X - origin.X, screenTopLeft.Y - origin.Y);
}

void WebHint::Hide() {
    page::HideHint();
}

} // namespace pomarelle
