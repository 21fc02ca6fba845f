/*
 * Stands in for the real printer and forwards to it once the module is loaded. Device() loads it
 * for the dialog or a job; the other calls use only a printer that is already there.
 */
#include "platform/qt/LazyPrinter.h"

#include "platform/qt/PrintModule.h"
#include "platform/qt/ProgramModule.h"

namespace pomarelle {

LazyPrinter::LazyPrinter() = default;
LazyPrinter::~LazyPrinter() = default;

IPrintDevice* LazyPrinter::Device() {
    if (!tried_) {
        // Set before the attempt, so a missing module is not searched for again.
        tried_ = true;
        if (const auto make = reinterpret_cast<MakePrinterFunction>(
                FindModuleEntry("libpomarelle_print.so", POMARELLE_PRINT_MODULE_ENTRY))) {
            make(printer_);
        }
        // A PDF name given before loading was only stored; it is handed over now.
        if (printer_ && !pdfFileName_.empty()) {
            printer_->PrintToPdf(pdfFileName_);
        }
    }
    return printer_.get();
}

bool LazyPrinter::AskPrint(QWidget* parent) {
    IPrintDevice* printer = Device();
    return printer != nullptr && printer->AskPrint(parent);
}

void LazyPrinter::PrintToPdf(const std::string& fileName) {
    pdfFileName_ = fileName;
    if (printer_) {
        printer_->PrintToPdf(fileName);
    }
}

bool LazyPrinter::Begin() {
    IPrintDevice* printer = Device();
    return printer != nullptr && printer->Begin();
}

// Const, so it cannot load the module: the width is 0 until Device() has made a printer.
std::int32_t LazyPrinter::PageWidth() const {
    return printer_ ? printer_->PageWidth() : 0;
}

std::int32_t LazyPrinter::PageHeight() const {
    return printer_ ? printer_->PageHeight() : 0;
}

void LazyPrinter::Draw(const DeviceBitmap& bitmap, std::int32_t right, std::int32_t bottom) {
    if (printer_) {
        printer_->Draw(bitmap, right, bottom);
    }
}

void LazyPrinter::End() {
    if (printer_) {
        printer_->End();
    }
}

} // namespace pomarelle
