/*
 * Runs a print job with a QPainter on one lazily made QPrinter, which the dialog and the job share
 * so that the choices made in the dialog reach the pages. The painter exists from a successful
 * Begin() to End().
 */
#include "platform/qt/QtPrinter.h"

#include <cstdlib>

#include <QImage>
#include <QPrintDialog>

#include "engine/GraphicsEx.h"

namespace pomarelle {

QtPrinter::QtPrinter() = default;

QPrinter& QtPrinter::Device() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!pdfFileName_.empty()) {
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setOutputFileName(QString::fromStdString(pdfFileName_));
        }
    }
    return *printer_;
}

QtPrinter::~QtPrinter() {
    End();
}

bool QtPrinter::AskPrint(QWidget* parent) {
    QPrintDialog dialog(&Device(), parent);
    return dialog.exec() == QDialog::Accepted;
}

// Works before or after the printer exists: the stored name is applied when Device() makes it, and
// an existing one is switched at once.
void QtPrinter::PrintToPdf(const std::string& fileName) {
    pdfFileName_ = fileName;
    if (printer_) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromStdString(fileName));
    }
}

bool QtPrinter::Begin() {
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&Device())) {
        painter_.reset();
        return false;
    }
    // Otherwise pictures reach PDF output as lossy JPEG.
    painter_->setRenderHint(QPainter::LosslessImageRendering);
    return true;
}

// Reads 0 until Device() has made the printer, which Begin() does.
std::int32_t QtPrinter::PageWidth() const {
    return printer_ ? static_cast<std::int32_t>(printer_->pageRect(QPrinter::DevicePixel).width())
                    : 0;
}

std::int32_t QtPrinter::PageHeight() const {
    return printer_ ? static_cast<std::int32_t>(printer_->pageRect(QPrinter::DevicePixel).height())
                    : 0;
}

void QtPrinter::Draw(const DeviceBitmap& bitmap, std::int32_t right, std::int32_t bottom) {
    if (!painter_ || bitmap.Bits.empty()) {
        return;
    }
    // The image borrows the bitmap's bytes without a copy; drawImage() then scales it to right by
    // bottom device pixels.
    const QImage picture(bitmap.Bits.data(), bitmap.Info.Width, std::abs(bitmap.Info.Height),
                         bitmap.RowBytes, QImage::Format_BGR888);
    painter_->drawImage(QRect(0, 0, right, bottom), picture);
}

void QtPrinter::End() {
    // After a normal End() the destructor's call finds no painter and does nothing.
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

} // namespace pomarelle
