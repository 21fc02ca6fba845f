#include "platform/qt/WidgetWindow.h"

#include <QImage>
#include <QPixmap>

#include "engine/DataResources.h"
#include "engine/formats/CursorImage.h"

namespace pomarelle {

QCursor GrabHandCursor() {
    constexpr int kHotSpot = 16;
    // Raw pixels: decoding a PNG here would load every image format plugin
    // Qt has.
    QPixmap picture;
    if (const auto bytes = FindDataResource("curGrabHand")) {
        if (const auto cursor = DecodeCursorImage(*bytes)) {
            const QImage image(cursor->Pixels.data(), cursor->Width, cursor->Height,
                               cursor->Width * 4, QImage::Format_ARGB32_Premultiplied);
            picture = QPixmap::fromImage(image); // a deep copy
        }
    }
    if (picture.isNull()) {
        return QCursor(Qt::OpenHandCursor);
    }
    return QCursor(picture, kHotSpot, kHotSpot);
}

} // namespace pomarelle
