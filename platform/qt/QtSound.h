#pragma once

#include <chrono>
#include <memory>

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QObject>
#include <QTimer>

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

    // How long a sink still sounds once it reports idle: idle means the last
    // bytes were handed to the audio server, which holds up to a buffer of
    // them, and its output lags a little behind that.
    static std::chrono::milliseconds DrainTime(const QAudioFormat& format, qsizetype bufferBytes);

private:
    void StopPlaying();
    void SinkStateChanged(QAudio::State state);

    // The sink reads from the buffer: it is declared after it, so it goes first.
    std::unique_ptr<QBuffer> samples_;
    std::unique_ptr<QAudioSink> sink_;
    QTimer drained_; // stops the sink once its last samples have been heard
};

} // namespace pomarelle
