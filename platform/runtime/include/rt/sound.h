#pragma once
// Sound clips played from memory. A clip is a complete RIFF WAVE image; playing one
// returns at once, a new clip stops the one still playing, and the service keeps the
// clip's bytes until it has finished with them. Where nothing can be played (no service
// of a program's installed, no audio device, data it cannot read) nothing is heard and
// nothing is raised.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

using WaveBytes = std::shared_ptr<const std::vector<uint8_t>>;

// What a WAVE image holds: its PCM format and where its samples lie in the image.
struct WaveInfo {
  uint16_t formatTag = 0;  // 1: integer PCM, 3: float
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint16_t bitsPerSample = 0;
  size_t dataOffset = 0;
  size_t dataSize = 0;  // whole frames only

  uint32_t Frames() const { return channels && bitsPerSample ? dataSize / (channels * (bitsPerSample / 8u)) : 0; }
};
// Reads the format and data chunks of a RIFF WAVE image; nothing when the image is not a
// WAVE of 8-, 16- or 32-bit PCM or 32-bit float, or its chunks run past its end.
std::optional<WaveInfo> ReadWave(const uint8_t* data, size_t size);

class SoundService {
 public:
  virtual ~SoundService() = default;
  // Starts the clip and returns at once; a clip still playing stops first.
  virtual void PlayWave(WaveBytes wave) = 0;
};

// Plays nothing.
class SilentSoundService : public SoundService {
 public:
  void PlayWave(WaveBytes) override {}
};

// For tests: plays nothing, records every clip, and plays each one until the test ends
// it (FinishPlaying) or a newer clip cuts it off.
class RecordingSoundService : public SoundService {
 public:
  void PlayWave(WaveBytes wave) override;

  // Copies of every clip started, in order.
  const std::vector<std::vector<uint8_t>>& Played() const { return played_; }
  // Positions in Played() of the clips that a newer clip cut off.
  const std::vector<size_t>& Cut() const { return cut_; }
  // The clip playing now (the service's own reference to its bytes), or nothing.
  const WaveBytes& Playing() const { return playing_; }
  // The playing clip reaches its end; the service lets go of its bytes.
  void FinishPlaying() { playing_.reset(); }

 private:
  std::vector<std::vector<uint8_t>> played_;
  std::vector<size_t> cut_;
  WaveBytes playing_;
};

// The service every clip goes through: the installed one, else the process default.
SoundService& Sound();
// Installs a service until the process reset; nullptr goes back to the default.
void InstallSound(std::shared_ptr<SoundService> service);
// The process default (silent until a program sets its own); the reset keeps it.
void SetDefaultSound(std::shared_ptr<SoundService> service);

}  // namespace rt
