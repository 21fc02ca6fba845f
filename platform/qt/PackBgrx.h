#pragma once

#include <cstddef>
#include <cstdint>

namespace pomarelle {

// Widens `rows` rows of `width` 3-byte pixels (blue, green, red), the first
// at `first` and each `stride` bytes after the one before, into 32-bit
// pixels with blue in the low byte and zero in the high one, row after row
// without gaps from `out`. Reads no byte outside the rows' pixels.
void PackBgrx(const std::uint8_t* first, std::size_t stride, int width, int rows,
              std::uint32_t* out);

// The ways of packing: PackBgrx takes the widest the processor has. Each
// gives the same pixels.
enum class PackWay { Plain, Shuffled, Wide };

// Packs the given way; false, with nothing written, where the processor
// lacks it.
bool PackBgrxThe(PackWay way, const std::uint8_t* first, std::size_t stride, int width, int rows,
                 std::uint32_t* out);

} // namespace pomarelle
