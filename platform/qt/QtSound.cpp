#include "platform/qt/QtSound.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include "engine/formats/WaveFile.h"

namespace pomarelle {

namespace {

// What the audio server's output may lag behind the end of its buffer.
constexpr std::chrono::milliseconds kOutputLag{100};

} // namespace

QtSound::QtSound(QObject* parent) : QObject(parent) {
    drained_.setSingleShot(true);
    connect(&drained_, &QTimer::timeout, this, [this] {
        if (sink_ && sink_->state() == QAudio::IdleState && samples_ && samples_->atEnd()) {
            StopPlaying();
        }
    });
}

QtSound::~QtSound() {
    StopPlaying();
}

std::chrono::milliseconds QtSound::DrainTime(const QAudioFormat& format, qsizetype bufferBytes) {
    const qint64 buffered = format.isValid() && bufferBytes > 0
                                ? format.durationForBytes(qint32(bufferBytes)) / 1000
                                : 0;
    return std::chrono::milliseconds(buffered) + kOutputLag;
}

void QtSound::StopPlaying() {
    drained_.stop();
    if (sink_) {
        sink_->stop(); // throws away whatever the server still holds
    }
    sink_.reset();
    samples_.reset();
}

void QtSound::SinkStateChanged(QAudio::State state) {
    if (state == QAudio::IdleState && sink_) {
        // Stopping now would cut off the end of the sound that is still queued.
        drained_.start(DrainTime(sink_->format(), sink_->bufferSize()));
    } else {
        drained_.stop(); // playing again after a stall, or stopped
    }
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
    // At the end of the samples the sink idles; once they have drained out of
    // the server, stopping it gives the stream back.
    connect(sink_.get(), &QAudioSink::stateChanged, this, &QtSound::SinkStateChanged);
    sink_->start(samples_.get());
}

} // namespace pomarelle
