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

// The sink is stopped only after its buffer has had time to sound out,
// whatever the format, and never at once.
TEST(QtSoundTest, WaitsForTheBufferToSoundOutBeforeStopping) {
    struct Case {
        int Rate;
        QAudioFormat::SampleFormat Samples;
        qsizetype BufferBytes;
        long long AtLeastMs;
    };
    const Case cases[] = {
        {44100, QAudioFormat::UInt8, 6395, 145},   // what the audio server gives for the names
        {22050, QAudioFormat::Int16, 44100, 1000}, // a second's worth
        {44100, QAudioFormat::UInt8, 0, 1},        // no buffer known
    };
    for (const Case& c : cases) {
        QAudioFormat format;
        format.setSampleRate(c.Rate);
        format.setChannelCount(1);
        format.setSampleFormat(c.Samples);
        const auto wait = QtSound::DrainTime(format, c.BufferBytes);
        EXPECT_GE(wait.count(), c.AtLeastMs) << c.Rate << " Hz, " << c.BufferBytes << " bytes";
        EXPECT_LE(wait.count(), c.AtLeastMs + 250);
    }
    EXPECT_GT(QtSound::DrainTime(QAudioFormat(), 6395).count(), 0);
}

} // namespace
} // namespace pomarelle
