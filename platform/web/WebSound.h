#pragma once

#include <cstdint>
#include <span>

#include "platform/Sound.h"

namespace pomarelle {

// Sounds through Web Audio; the page stays silent until the first tap or
// key, as browsers require, and a new sound stops the one playing.
class WebSound : public ISound {
public:
    void PlayWave(std::span<const std::uint8_t> waveFile) override;
};

} // namespace pomarelle
