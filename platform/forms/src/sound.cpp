#include "forms/sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>
#include <cstring>

#include "rt/state.h"

namespace forms {

namespace {

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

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

struct State {
  std::shared_ptr<SoundService> installed;
};

State& Current() {
  static State* s = [] {
    auto* st = new State();
    rt::RegisterProcessReset([st] { st->installed.reset(); });
    return st;
  }();
  return *s;
}

}  // namespace

std::optional<WaveInfo> ReadWave(const uint8_t* data, size_t size) {
  if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
    return std::nullopt;
  // A RIFF size that claims more than the image holds is trusted only as far as the image goes.
  size_t end = std::min<size_t>(size, size_t{U32(data + 4)} + 8);
  WaveInfo w;
  bool haveFormat = false;
  bool haveData = false;
  size_t pos = 12;
  while (pos + 8 <= end && !(haveFormat && haveData)) {
    const uint8_t* chunk = data + pos;
    size_t length = U32(chunk + 4);
    size_t body = pos + 8;
    if (length > end - body) return std::nullopt;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (length < 16) return std::nullopt;
      w.formatTag = U16(data + body);
      w.channels = U16(data + body + 2);
      w.sampleRate = U32(data + body + 4);
      w.bitsPerSample = U16(data + body + 14);
      // WAVE_FORMAT_EXTENSIBLE names its real format in the first two bytes of its sub-format.
      if (w.formatTag == 0xFFFE && length >= 26) w.formatTag = U16(data + body + 24);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      w.dataOffset = body;
      w.dataSize = length;
      haveData = true;
    }
    pos = body + length + (length & 1);  // chunks are padded to even lengths
  }
  if (!haveFormat || !haveData) return std::nullopt;
  bool pcm = w.formatTag == 1 && (w.bitsPerSample == 8 || w.bitsPerSample == 16 || w.bitsPerSample == 32);
  bool flt = w.formatTag == 3 && w.bitsPerSample == 32;
  if (!(pcm || flt) || w.channels == 0 || w.channels > 8 || w.sampleRate == 0 || w.sampleRate > 384000)
    return std::nullopt;
  size_t frameBytes = size_t{w.channels} * (w.bitsPerSample / 8u);
  w.dataSize -= w.dataSize % frameBytes;
  return w;
}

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
  std::optional<WaveInfo> info = ReadWave(wave->data(), wave->size());
  if (!info || info->dataSize == 0) return;
  std::optional<QAudioFormat> format = QtFormatOf(*info);
  if (!format) return;
  QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  playback_ = new detail::Playback(std::move(wave), *info, device, *format);
}

void RecordingSoundService::PlayWave(WaveBytes wave) {
  if (playing_) cut_.push_back(played_.size() - 1);
  playing_ = std::move(wave);
  played_.push_back(playing_ ? *playing_ : std::vector<uint8_t>{});
}

SoundService& Sound() {
  State& s = Current();
  if (s.installed) return *s.installed;
  static QtSoundService qt;
  return qt;
}

void InstallSound(std::shared_ptr<SoundService> service) { Current().installed = std::move(service); }

}  // namespace forms
