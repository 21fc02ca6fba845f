/*
 * Forwards message boxes to the page, reducing the icon to a flag: error or anything else.
 */
#include "platform/web/WebMessages.h"

#include "platform/web/PageBridge.h"

namespace pomarelle {

void WebMessages::ShowMessage(const std::string& text, const std::string& caption,
                              MessageIcon icon) {
    page::ShowMessage(text, caption, icon == MessageIcon::Error);
}

} // namespace pomarelle
