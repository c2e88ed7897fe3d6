/*
 * Reads the layout of a RIFF WAVE image and routes played sounds to the service in a process-wide
 * slot, which starts silent; the recording service keeps every wave it is given.
 */
#include "rt/sound.h"

#include <algorithm>
#include <cstring>

#include "serviceslot.h"

namespace rt {

namespace {

// Little-endian reads: the bytes 0x34 0x12 give 0x1234.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

using Slot = detail::HeadlessServiceSlot<SoundService, SilentSoundService>;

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
  // The walk stops once both chunks are found or fewer than 8 header bytes remain; a chunk met
  // twice before then overwrites what the earlier one set.
  while (pos + 8 <= end && !(haveFormat && haveData)) {
    const uint8_t* chunk = data + pos;
    size_t length = U32(chunk + 4);
    size_t body = pos + 8;
    // Compared as length against end - body, which cannot wrap because body is at most end, so a
    // huge length never overflows body + length.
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
    // For example, a 5-byte chunk at 12 moves pos to 12 + 8 + 5 + 1 = 26.
    pos = body + length + (length & 1);  // chunks are padded to even lengths
  }
  if (!haveFormat || !haveData) return std::nullopt;
  bool pcm = w.formatTag == 1 && (w.bitsPerSample == 8 || w.bitsPerSample == 16 || w.bitsPerSample == 32);
  bool flt = w.formatTag == 3 && w.bitsPerSample == 32;
  if (!(pcm || flt) || w.channels == 0 || w.channels > 8 || w.sampleRate == 0 || w.sampleRate > 384000)
    return std::nullopt;
  size_t frameBytes = size_t{w.channels} * (w.bitsPerSample / 8u);
  // A partial last frame is cut: 2 channels of 16 bits make 4-byte frames, so 10 data bytes become
  // 8.
  w.dataSize -= w.dataSize % frameBytes;
  return w;
}

void RecordingSoundService::PlayWave(WaveBytes wave) {
  // A wave already playing is cut: the index of its entry, the last one in played_, goes into
  // cut_.
  if (playing_) cut_.push_back(played_.size() - 1);
  playing_ = std::move(wave);
  // Playing nothing still adds an entry, an empty byte vector, so played_ has one entry per call.
  played_.push_back(playing_ ? *playing_ : std::vector<uint8_t>{});
}

SoundService& Sound() { return *Slot::Get().Current(); }
void InstallSound(std::shared_ptr<SoundService> service) { Slot::Get().Install(std::move(service)); }
void SetDefaultSound(std::shared_ptr<SoundService> service) { Slot::Get().SetDefault(std::move(service)); }

}  // namespace rt
