// The clips built into the library: complete PCM WAVE images in the formats and lengths
// the player's callers expect, found by number and type name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "rt/sound.h"
#include "mirewold/Resources.h"
#include "rt/error.h"
#include "testsupport.h"

using mirewold::detail::LoadResData;

namespace {

// The format one clip's header must declare: channel count, sample rate in hertz, bits per sample,
// and playing time in seconds, matched to within a thousandth.
struct ClipFormat {
  int32_t id;
  uint16_t channels;
  uint32_t rate;
  uint16_t bits;
  double seconds;
};

// The clip numbers under test, each with the format and length its WAVE image must have.
const ClipFormat kClips[] = {
    {1001, 1, 22050, 8, 0.93},  {1002, 2, 11025, 8, 0.75},  {1003, 1, 22050, 8, 0.29},
    {1004, 1, 22050, 16, 0.74}, {1005, 1, 22050, 16, 0.39}, {1031, 1, 11025, 8, 0.25},
    {1032, 1, 11025, 8, 0.62},  {1033, 1, 11025, 8, 0.23},  {1034, 1, 11025, 8, 0.58},
    {1035, 1, 22050, 8, 0.80},  {1036, 1, 11025, 8, 1.02},  {1037, 1, 11025, 8, 0.11},
};

// Reads a little-endian 32-bit value at byte offset at; the top byte is widened to uint32_t first,
// so shifting it by 24 cannot run into the sign bit of an int.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
// The four bytes at offset at as a string, for comparing chunk tags such as "fmt ".
std::string Tag(const std::vector<uint8_t>& b, size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

using rt::testing::ErrorOf;

TEST(SoundClips, EachIsAPcmWaveOfItsFormatAndLength) {
  for (const ClipFormat& c : kClips) {
    SCOPED_TRACE(c.id);
    std::vector<uint8_t> b = LoadResData(c.id, "SoundClips");
    // 44 bytes is the fixed layout the reads below assume: a 12-byte RIFF header, a 24-byte fmt
    // chunk, then the data chunk's 8-byte header.
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(Tag(b, 0), "RIFF");
    // The RIFF size counts everything after its own tag and size field, which are the first 8
    // bytes.
    EXPECT_EQ(U32(b, 4), b.size() - 8);
    EXPECT_EQ(Tag(b, 8), "WAVE");
    EXPECT_EQ(Tag(b, 12), "fmt ");
    EXPECT_EQ(U32(b, 16), 16u);
    EXPECT_EQ(U16(b, 20), 1);  // integer PCM
    EXPECT_EQ(U16(b, 22), c.channels);
    EXPECT_EQ(U32(b, 24), c.rate);
    // Block alignment is the number of bytes per frame. For clip 1002, 2 channels of 8 bits give
    // 2, so the byte rate must be 11025 * 2 = 22050.
    uint16_t blockAlign = static_cast<uint16_t>(c.channels * c.bits / 8);
    EXPECT_EQ(U32(b, 28), c.rate * blockAlign);
    EXPECT_EQ(U16(b, 32), blockAlign);
    EXPECT_EQ(U16(b, 34), c.bits);
    EXPECT_EQ(Tag(b, 36), "data");
    uint32_t dataSize = U32(b, 40);
    EXPECT_EQ(b.size(), 44 + dataSize + (dataSize & 1));  // odd data is padded to an even length
    // Integer division counts whole frames only. For example, 4410 data bytes of 16-bit mono are
    // 2205 frames, which is 0.1 s at 22050 Hz.
    double seconds = static_cast<double>(dataSize / blockAlign) / c.rate;
    EXPECT_NEAR(seconds, c.seconds, 0.001);

    // Something to hear: the samples move well away from silence.
    int peak = 0;
    for (uint32_t i = 0; i < dataSize; i += c.bits / 8) {
      // 8-bit samples are unsigned with 128 as silence. 16-bit samples are signed and are divided
      // by 256, so both widths land on the same -128..127 scale that the threshold of 40 applies
      // to.
      int v = c.bits == 8 ? b[44 + i] - 128 : static_cast<int16_t>(U16(b, 44 + i)) / 256;
      peak = std::max(peak, std::abs(v));
    }
    EXPECT_GT(peak, 40);

    // The sound service reads the same format out of the image.
    auto info = rt::ReadWave(b.data(), b.size());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, c.channels);
    EXPECT_EQ(info->sampleRate, c.rate);
    EXPECT_EQ(info->bitsPerSample, c.bits);
    EXPECT_EQ(info->dataOffset, 44u);
    EXPECT_EQ(info->dataSize, dataSize);
  }
}

TEST(SoundClips, TheTypeNameComparesWithoutCase) {
  std::vector<uint8_t> b = LoadResData(1031, "SoundClips");
  EXPECT_EQ(LoadResData(1031, "SOUNDCLIPS"), b);
  EXPECT_EQ(LoadResData(1031, "soundclips"), b);
  // A different clip must differ, so equal results above cannot come from a lookup that ignores
  // the number.
  EXPECT_NE(LoadResData(1032, "SoundClips"), b);
}

TEST(SoundClips, MissingNumbersAndTypesRaise326) {
  // Numbers just outside each run of clips (1000, 1006, 1030, 1038) and numbers far from them must
  // all raise 326.
  for (int32_t id : {0, -1, 201, 240, 247, 260, 1000, 1006, 1030, 1038, 2000}) {
    EXPECT_EQ(ErrorOf([&] { LoadResData(id, "SoundClips"); }), 326) << id;
  }
  // Clip 1031 exists, so these fail on the type alone: another name, a prefix of the right name,
  // and the empty string.
  EXPECT_EQ(ErrorOf([] { LoadResData(1031, "WAVE"); }), 326);
  EXPECT_EQ(ErrorOf([] { LoadResData(1031, "SoundClip"); }), 326);
  EXPECT_EQ(ErrorOf([] { LoadResData(1031, ""); }), 326);
}

}  // namespace
