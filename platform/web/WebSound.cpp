/*
 * Hands the wave file's bytes to the page as pointer and length.
 */
#include "platform/web/WebSound.h"

#include "platform/web/PageBridge.h"

namespace pomarelle {

void WebSound::PlayWave(std::span<const std::uint8_t> waveFile) {
    page::PlayWave(waveFile.data(), waveFile.size());
}

} // namespace pomarelle
