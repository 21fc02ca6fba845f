#include "platform/qt/QtPrinter.h"

#include <cstdlib>

#include <QImage>

#include "engine/GraphicsEx.h"

namespace pomarelle {

QtPrinter::QtPrinter() : printer_(QPrinter::HighResolution) {}

QtPrinter::~QtPrinter() {
    End();
}

void QtPrinter::PrintToPdf(const std::string& fileName) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(QString::fromStdString(fileName));
}

bool QtPrinter::Begin() {
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        painter_.reset();
        return false;
    }
    // Otherwise pictures reach PDF output as lossy JPEG.
    painter_->setRenderHint(QPainter::LosslessImageRendering);
    return true;
}

std::int32_t QtPrinter::PageWidth() const {
    return static_cast<std::int32_t>(printer_.pageRect(QPrinter::DevicePixel).width());
}

std::int32_t QtPrinter::PageHeight() const {
    return static_cast<std::int32_t>(printer_.pageRect(QPrinter::DevicePixel).height());
}

void QtPrinter::Draw(const DeviceBitmap& bitmap, std::int32_t right, std::int32_t bottom) {
    if (!painter_ || bitmap.Bits.empty()) {
        return;
    }
    const QImage picture(bitmap.Bits.data(), bitmap.Info.Width, std::abs(bitmap.Info.Height),
                         bitmap.RowBytes, QImage::Format_BGR888);
    painter_->drawImage(QRect(0, 0, right, bottom), picture);
}

void QtPrinter::End() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

} // namespace pomarelle
