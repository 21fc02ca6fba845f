#include "platform/qt/LazySound.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QString>

#include "platform/qt/SoundModule.h"

namespace pomarelle {

namespace {

constexpr const char* kModuleName = "libpomarelle_sound.so";

// The module beside the program (a build tree), then in the program's
// library folder (an installation). It is never unloaded: Qt Multimedia
// keeps threads and plugins of its own for the rest of the run.
std::unique_ptr<ISound> LoadSoundModule() {
    const QString folder = QCoreApplication::applicationDirPath();
    for (const QString& path :
         {folder + QLatin1Char('/') + QLatin1String(kModuleName),
          folder + QLatin1String("/" POMARELLE_SOUND_MODULE_DIR "/") + QLatin1String(kModuleName)}) {
        void* module = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            continue;
        }
        const auto make =
            reinterpret_cast<MakeSoundFunction>(dlsym(module, POMARELLE_SOUND_MODULE_ENTRY));
        std::unique_ptr<ISound> sound;
        if (make != nullptr) {
            make(sound);
        }
        return sound;
    }
    return nullptr;
}

} // namespace

LazySound::LazySound() = default;
LazySound::~LazySound() = default;

void LazySound::PlayWave(std::span<const std::uint8_t> waveFile) {
    if (!tried_) {
        tried_ = true;
        sound_ = LoadSoundModule();
    }
    if (sound_) {
        sound_->PlayWave(waveFile);
    }
}

} // namespace pomarelle
