#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pomarelle {

// The offset added to every byte of a layout table's text, modulo 256, before
// it is compressed. The build's packer and the loader share this one value.
inline constexpr std::uint8_t kLayoutScrambleOffset = 0x4D;

// A record has at most ten fields.
using LayoutFields = std::array<std::string, 10>;

// Splits one record at its commas into fields; "//" ends the record's data
// and drops the field it stands in. Returns how many fields the record has;
// only the first ten are stored (a longer record is a fault of the table,
// which the build refuses).
std::int32_t SplitFields(std::string_view recordText, LayoutFields& fields);

// The kinds of layout table.
enum LayoutKind : std::int32_t { lkPalette = 1, lkButtons = 2, lkBackdrop = 4 };

// Parses a field as a signed decimal integer, the whole field and nothing else.
bool ParseLayoutInteger(std::string_view text, std::int32_t& value);

} // namespace pomarelle
