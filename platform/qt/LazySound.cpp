/*
 * Loads the sound module on the first PlayWave, then forwards each wave to its player.
 */
#include "platform/qt/LazySound.h"

#include "platform/qt/ProgramModule.h"
#include "platform/qt/SoundModule.h"

namespace pomarelle {

LazySound::LazySound() = default;
LazySound::~LazySound() = default;

void LazySound::PlayWave(std::span<const std::uint8_t> waveFile) {
    if (!tried_) {
        // One attempt only: after a failure, sound_ stays null and later calls do nothing.
        tried_ = true;
        if (const auto make = reinterpret_cast<MakeSoundFunction>(
                FindModuleEntry("libpomarelle_sound.so", POMARELLE_SOUND_MODULE_ENTRY))) {
            make(sound_);
        }
    }
    if (sound_) {
        sound_->PlayWave(waveFile);
    }
}

} // namespace pomarelle
