#pragma once

#include <memory>

#include <QAudioSink>
#include <QBuffer>
#include <QObject>

#include "platform/Sound.h"

namespace pomarelle {

// Plays wave files from memory through Qt Multimedia. A damaged file or a
// missing audio device gives silence; nothing here waits for the sound.
class QtSound : public QObject, public ISound {
    Q_OBJECT
public:
    explicit QtSound(QObject* parent = nullptr);
    ~QtSound() override;

    void PlayWave(std::span<const std::uint8_t> waveFile) override;

private:
    void StopPlaying();

    // The sink reads from the buffer: it is declared after it, so it goes first.
    std::unique_ptr<QBuffer> samples_;
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace pomarelle
