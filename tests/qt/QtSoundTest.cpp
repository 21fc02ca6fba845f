#include <gtest/gtest.h>

#include <QCoreApplication>

#include "engine/DataResources.h"
#include "platform/qt/QtSound.h"

namespace pomarelle {
namespace {

// With or without an audio server, playing returns at once and never fails;
// a damaged file is ignored.
TEST(QtSoundTest, PlaysAndReplacesSoundsWithoutFailing) {
    QtSound sound;
    const std::uint8_t garbage[] = {'R', 'I', 'F', 'F', 0xFF, 0xFF, 0xFF, 0xFF, 'W', 'A'};
    sound.PlayWave(garbage);
    sound.PlayWave({});
    for (const char* name : {"SndLemon", "SndPear", "SndLemon"}) {
        const auto bytes = FindDataResource(name);
        ASSERT_TRUE(bytes);
        sound.PlayWave(*bytes);
        QCoreApplication::processEvents();
    }
}

} // namespace
} // namespace pomarelle
