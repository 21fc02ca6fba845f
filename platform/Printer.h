#pragma once

#include <cstdint>

namespace pomarelle {

struct DeviceBitmap;

// A print job on the printer chosen in the print dialog.
class IPrinter {
public:
    virtual ~IPrinter() = default;
    virtual bool Begin() = 0;
    virtual std::int32_t PageWidth() const = 0; // printable area, device pixels
    virtual std::int32_t PageHeight() const = 0;
    // Draws the bitmap stretched into (0, 0)-(right, bottom), exclusive.
    virtual void Draw(const DeviceBitmap& bitmap, std::int32_t right, std::int32_t bottom) = 0;
    virtual void End() = 0;
};

} // namespace pomarelle
