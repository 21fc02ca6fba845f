#pragma once

#include <cstdint>

#include "platform/Printer.h"

namespace pomarelle {

// Printing through the browser: the picture goes into a page element that
// alone shows in print, at the width the logic gives it on a page of A4
// proportions, and the browser's print dialog opens.
class WebPrinter : public IPrinter {
public:
    static constexpr std::int32_t kPageWidth = 1984; // A4 at 240 dots an inch
    static constexpr std::int32_t kPageHeight = 2806;
    bool Begin() override { return true; }
    std::int32_t PageWidth() const override { return kPageWidth; }
    std::int32_t PageHeight() const override { return kPageHeight; }
    void Draw(const DeviceBitmap& bitmap, std::int32_t right, std::int32_t bottom) override;
    void End() override {}
};

} // namespace pomarelle
