#pragma once

#include <memory>
#include <string>

#include <QPainter>
#include <QPrinter>

#include "platform/Printer.h"

namespace pomarelle {

// A print job on the printer that the print dialog configures.
class QtPrinter : public IPrinter {
public:
    QtPrinter();
    ~QtPrinter() override;

    // The printer the print dialog works on.
    QPrinter& Device() { return printer_; }
    // Sends every job to a PDF file instead of a print queue (used by tests).
    void PrintToPdf(const std::string& fileName);

    bool Begin() override;
    std::int32_t PageWidth() const override;
    std::int32_t PageHeight() const override;
    void Draw(const DeviceBitmap& bitmap, std::int32_t right, std::int32_t bottom) override;
    void End() override;

private:
    QPrinter printer_;
    std::unique_ptr<QPainter> painter_;
};

} // namespace pomarelle
