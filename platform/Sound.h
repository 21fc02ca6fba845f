#pragma once

#include <cstdint>
#include <span>

namespace pomarelle {

// Plays a wave file held in memory, at once and asynchronously; a new sound
// replaces one still playing. No audio device means silence, not an error.
class ISound {
public:
    virtual ~ISound() = default;
    virtual void PlayWave(std::span<const std::uint8_t> waveFile) = 0;
};

} // namespace pomarelle
