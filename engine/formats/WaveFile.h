#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace pomarelle {

// The playable description of a RIFF WAVE file: uncompressed PCM only.
struct WaveFormat {
    std::uint16_t Channels = 0;
    std::uint32_t SampleRate = 0;
    std::uint16_t BitsPerSample = 0; // 8 (unsigned) or 16 (signed little-endian)
};

struct WaveSound {
    WaveFormat Format;
    std::span<const std::uint8_t> Samples; // whole sample frames inside the given bytes
};

// Reads the fmt and data chunks of a wave file held in memory. The bytes come
// from outside the program's own code, so every length is checked against the
// buffer; anything damaged or not plain 8- or 16-bit PCM gives none.
std::optional<WaveSound> ParseWave(std::span<const std::uint8_t> file);

} // namespace pomarelle
