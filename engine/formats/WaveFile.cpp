/*
 * Walks the chunks of a RIFF file in memory and returns its format with a view of its samples,
 * copying nothing. The walk ends once a format and a data chunk are both found, in either order,
 * and the format's ranges are checked only after it. The result points into the caller's bytes, so
 * these must outlive it.
 */
#include "engine/formats/WaveFile.h"

#include <cstring>

namespace pomarelle {

namespace {

std::uint32_t ReadU32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t ReadU16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

bool HasTag(const std::uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kRiffHeader = 12;
constexpr std::size_t kPcmFormatBytes = 16;

} // namespace

std::optional<WaveSound> ParseWave(std::span<const std::uint8_t> file) {
    if (file.size() < kRiffHeader || !HasTag(file.data(), "RIFF") ||
        !HasTag(file.data() + 8, "WAVE")) {
        return std::nullopt;
    }
    // A RIFF size that claims less than the buffer limits the chunks to it;
    // one that claims more is common in truncated files and is clipped.
    std::size_t end = file.size();
    // The size field leaves out the 8 bytes of the tag and itself. The sum is 64-bit because
    // 0xFFFFFFFF + 8 would wrap to 7 in 32 bits.
    const std::uint64_t riffEnd = std::uint64_t(ReadU32(file.data() + 4)) + kChunkHeader;
    if (riffEnd < end) {
        end = std::size_t(riffEnd);
    }

    std::optional<WaveFormat> format;
    std::optional<std::span<const std::uint8_t>> data;
    std::size_t at = kRiffHeader;
    while (at + kChunkHeader <= end && !(format && data)) {
        const std::uint8_t* chunk = file.data() + at;
        const std::size_t size = ReadU32(chunk + 4);
        const std::size_t bodyAt = at + kChunkHeader;
        // Cannot wrap below zero: the loop condition keeps bodyAt at or before end.
        const std::size_t available = end - bodyAt;
        if (HasTag(chunk, "fmt ")) {
            if (size < kPcmFormatBytes || size > available) {
                return std::nullopt;
            }
            const std::uint8_t* body = chunk + kChunkHeader;
            WaveFormat f;
            const std::uint16_t tag = ReadU16(body);
            f.Channels = ReadU16(body + 2);
            f.SampleRate = ReadU32(body + 4);
            f.BitsPerSample = ReadU16(body + 14);
            if (tag != kFormatPcm && tag != kFormatExtensible) {
                return std::nullopt;
            }
            format = f;
        } else if (HasTag(chunk, "data")) {
            // A data chunk cut short by the end of the file still plays what is there.
            data = file.subspan(bodyAt, size < available ? size : available);
        }
        // A chunk that overruns the end is the last one; nothing can follow it.
        if (size > available) {
            break;
        }
        // A 5-byte chunk at 12 has its body at 20, so the next header is at 20 + 5 + 1 = 26.
        at = bodyAt + size + (size & 1); // chunks are padded to even lengths
    }
    if (!format || !data) {
        return std::nullopt;
    }
    const WaveFormat& f = *format;
    if (f.Channels == 0 || f.Channels > 2 || f.SampleRate == 0 || f.SampleRate > 192000 ||
        (f.BitsPerSample != 8 && f.BitsPerSample != 16)) {
        return std::nullopt;
    }
    // The checks above keep this from being zero, which the remainder below needs. For 16-bit
    // stereo it is 4, so 10 data bytes give 8.
    const std::size_t frameBytes = std::size_t(f.Channels) * (f.BitsPerSample / 8);
    const std::size_t whole = data->size() - data->size() % frameBytes;
    return WaveSound{f, data->first(whole)};
}

} // namespace pomarelle
