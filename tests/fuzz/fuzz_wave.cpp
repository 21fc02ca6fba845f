// fuzz-sources: engine/formats/WaveFile.cpp
//
// Feeds arbitrary bytes to the wave reader as if they were a sound resource.
// Whatever it accepts must be a format the sound output can play and samples
// that lie inside the given bytes, in whole frames: the sound port hands
// them on to the audio device as they are.

#include <cstddef>
#include <cstdint>

#include "engine/formats/WaveFile.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto wave = pomarelle::ParseWave({data, size});
    if (!wave) {
        return 0;
    }
    const pomarelle::WaveFormat& f = wave->Format;
    Check(f.Channels == 1 || f.Channels == 2);
    Check(f.BitsPerSample == 8 || f.BitsPerSample == 16);
    Check(f.SampleRate > 0);
    const std::size_t frameBytes = std::size_t(f.Channels) * (f.BitsPerSample / 8);
    Check(wave->Samples.size() % frameBytes == 0);
    Check(wave->Samples.empty() || (wave->Samples.data() >= data &&
                                    wave->Samples.data() + wave->Samples.size() <= data + size));
    // Touch every sample byte, as the audio device would.
    std::uint8_t sum = 0;
    for (const std::uint8_t b : wave->Samples) {
        sum = std::uint8_t(sum + b);
    }
    volatile std::uint8_t sink = sum;
    (void)sink;
    return 0;
}
