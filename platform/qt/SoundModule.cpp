/*
 * Exports the C entry point that makes a QtSound for the caller.
 */
#include "platform/qt/SoundModule.h"

#include "platform/qt/QtSound.h"

extern "C" __attribute__((visibility("default"))) void
PomarelleMakeSound(std::unique_ptr<pomarelle::ISound>& sound) {
    sound = std::make_unique<pomarelle::QtSound>();
}
