#pragma once

#include <memory>
#include <string>

#include "platform/qt/PrintDevice.h"

namespace pomarelle {

// Prints through the print module, which is loaded when the print dialog is
// first asked for or a job first begins: Qt's print support and the print
// system's libraries are of no use to the first frame. Without the module
// the dialog is never shown and no job begins.
class LazyPrinter : public IPrintDevice {
public:
    LazyPrinter();
    ~LazyPrinter() override;
    LazyPrinter(const LazyPrinter&) = delete;
    LazyPrinter& operator=(const LazyPrinter&) = delete;

    bool AskPrint(QWidget* parent) override;
    void PrintToPdf(const std::string& fileName) override;

    bool Begin() override;
    std::int32_t PageWidth() const override;
    std::int32_t PageHeight() const override;
    void Draw(const DeviceBitmap& bitmap, std::int32_t right, std::int32_t bottom) override;
    void End() override;

private:
    // The module's printer, loaded on first use; null without the module.
    IPrintDevice* Device();

    bool tried_ = false;
    std::string pdfFileName_;
    std::unique_ptr<IPrintDevice> printer_;
};

} // namespace pomarelle
