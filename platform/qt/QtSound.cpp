#include "platform/qt/QtSound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>

#include "engine/formats/WaveFile.h"

namespace pomarelle {

QtSound::QtSound(QObject* parent) : QObject(parent) {}

QtSound::~QtSound() {
    StopPlaying();
}

void QtSound::StopPlaying() {
    if (sink_) {
        sink_->stop();
    }
    sink_.reset();
    samples_.reset();
}

void QtSound::PlayWave(std::span<const std::uint8_t> waveFile) {
    StopPlaying(); // a new sound replaces the one still playing
    const auto wave = ParseWave(waveFile);
    if (!wave) {
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return;
    }
    QAudioFormat format;
    format.setSampleRate(static_cast<int>(wave->Format.SampleRate));
    format.setChannelCount(wave->Format.Channels);
    format.setSampleFormat(wave->Format.BitsPerSample == 8 ? QAudioFormat::UInt8
                                                           : QAudioFormat::Int16);
    // The caller's bytes need not outlive this call: the buffer keeps a copy.
    samples_ = std::make_unique<QBuffer>();
    samples_->setData(reinterpret_cast<const char*>(wave->Samples.data()),
                      static_cast<qsizetype>(wave->Samples.size()));
    samples_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    QAudioSink* sink = sink_.get();
    // At the end of the samples the sink idles; stopping it gives the stream back.
    connect(sink, &QAudioSink::stateChanged, this, [sink](QAudio::State state) {
        if (state == QAudio::IdleState) {
            sink->stop();
        }
    });
    sink->start(samples_.get());
}

} // namespace pomarelle
