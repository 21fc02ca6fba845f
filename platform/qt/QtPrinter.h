#pragma once

#include <memory>
#include <string>

#include <QPainter>
#include <QPrinter>

#include "platform/qt/PrintDevice.h"

namespace pomarelle {

// A print job on the printer that the print dialog configures. The program
// reaches it through the print module (LazyPrinter); tests link it directly.
class QtPrinter : public IPrintDevice {
public:
    QtPrinter();
    ~QtPrinter() override;

    // The printer the print dialog works on. Made on first use: a printer
    // brings in the print system's libraries, which most runs never need.
    QPrinter& Device();
    bool AskPrint(QWidget* parent) override;
    void PrintToPdf(const std::string& fileName) override;

    bool Begin() override;
    std::int32_t PageWidth() const override;
    std::int32_t PageHeight() const override;
    void Draw(const DeviceBitmap& bitmap, std::int32_t right, std::int32_t bottom) override;
    void End() override;

private:
    std::unique_ptr<QPrinter> printer_;
    std::string pdfFileName_;
    std::unique_ptr<QPainter> painter_;
};

} // namespace pomarelle
