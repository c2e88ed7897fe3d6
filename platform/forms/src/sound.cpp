#include "forms/sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>
namespace forms {

using rt::WaveBytes;
using rt::WaveInfo;

namespace {

std::optional<QAudioFormat> QtFormatOf(const WaveInfo& w) {
  QAudioFormat f;
  f.setChannelCount(w.channels);
  f.setSampleRate(static_cast<int>(w.sampleRate));
  if (w.formatTag == 3) f.setSampleFormat(QAudioFormat::Float);
  else if (w.bitsPerSample == 8) f.setSampleFormat(QAudioFormat::UInt8);
  else if (w.bitsPerSample == 16) f.setSampleFormat(QAudioFormat::Int16);
  else f.setSampleFormat(QAudioFormat::Int32);
  if (!f.isValid()) return std::nullopt;
  return f;
}

}  // namespace

namespace detail {

// One clip on its way to the audio output. It holds the clip's bytes until it is
// deleted, and it is a child of the application, so it never outlives the Qt objects
// it uses.
class Playback : public QObject {
 public:
  Playback(WaveBytes wave, const WaveInfo& info, const QAudioDevice& device, const QAudioFormat& format)
      : QObject(QCoreApplication::instance()), wave_(std::move(wave)) {
    samples_.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(wave_->data() + info.dataOffset),
                                             static_cast<qsizetype>(info.dataSize)));
    samples_.open(QIODevice::ReadOnly);
    sink_ = new QAudioSink(device, format, this);
    connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State s) { OnState(s); });
    sink_->start(&samples_);
  }
  ~Playback() override {
    // Stop the sink before the samples it reads go away.
    if (sink_) {
      sink_->disconnect(this);
      sink_->stop();
      delete sink_;
    }
  }

 private:
  void OnState(QAudio::State s) {
    if (done_) return;
    if (s == QAudio::StoppedState || (s == QAudio::IdleState && samples_.atEnd())) {
      done_ = true;
      // The output still holds what it has buffered; let that play before letting go.
      qint64 tailMs = s == QAudio::IdleState ? sink_->format().durationForBytes(sink_->bufferSize()) / 1000 + 50 : 0;
      QTimer::singleShot(tailMs, this, [this] { deleteLater(); });
    }
  }

  WaveBytes wave_;
  QBuffer samples_;
  QAudioSink* sink_ = nullptr;
  bool done_ = false;
};

}  // namespace detail

QtSoundService::~QtSoundService() { StopPlaying(); }

void QtSoundService::StopPlaying() {
  if (playback_) delete playback_.data();
}

bool QtSoundService::Playing() const { return !playback_.isNull(); }

void QtSoundService::PlayWave(WaveBytes wave) {
  StopPlaying();
  if (!wave || !QCoreApplication::instance()) return;
  std::optional<WaveInfo> info = rt::ReadWave(wave->data(), wave->size());
  if (!info || info->dataSize == 0) return;
  std::optional<QAudioFormat> format = QtFormatOf(*info);
  if (!format) return;
  QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  playback_ = new detail::Playback(std::move(wave), *info, device, *format);
}

}  // namespace forms
