#include "platform/qt/WidgetWindow.h"

#include <QPixmap>

#include "engine/DataResources.h"

namespace pomarelle {

QCursor GrabHandCursor() {
    constexpr int kHotSpot = 16;
    QPixmap picture;
    if (const auto bytes = FindDataResource("curGrabHand")) {
        picture.loadFromData(bytes->data(), static_cast<uint>(bytes->size()), "PNG");
    }
    if (picture.isNull()) {
        return QCursor(Qt::OpenHandCursor);
    }
    return QCursor(picture, kHotSpot, kHotSpot);
}

} // namespace pomarelle
