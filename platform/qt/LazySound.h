#pragma once

#include <memory>

#include "platform/Sound.h"

namespace pomarelle {

// Plays sounds through the sound module, which is loaded on the first sound:
// Qt Multimedia brings some twenty libraries (the audio client, its codecs,
// networking) that the first frame has no use for. Without the module, or
// with a damaged one, the toy stays silent.
class LazySound : public ISound {
public:
    LazySound();
    ~LazySound() override;
    LazySound(const LazySound&) = delete;
    LazySound& operator=(const LazySound&) = delete;

    void PlayWave(std::span<const std::uint8_t> waveFile) override;

private:
    bool tried_ = false;
    std::unique_ptr<ISound> sound_;
};

} // namespace pomarelle
