#pragma once

#include <memory>

#include "platform/Sound.h"

// The entry of the sound module (libpomarelle_sound.so): Qt Multimedia and
// the audio client libraries live there, loaded on the first sound.
#define POMARELLE_SOUND_MODULE_ENTRY "PomarelleMakeSound"

namespace pomarelle {

using MakeSoundFunction = void (*)(std::unique_ptr<ISound>& sound);

} // namespace pomarelle
