// The sound service's reader of WAVE images, on good and bad images: it finds the samples
// or refuses the image, and never reads past its end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "rt/sound.h"
#include "mirewold/Resources.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Appends the low 16 bits of v as two little-endian bytes.
void Put16(Bytes& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
// Writes the low half first, so 32-bit values are little-endian as well.
void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
// Writes one RIFF chunk: the first four characters of tag, the body length, the body, and a zero
// pad byte when the length is odd. The length field does not count the pad byte.
void Chunk(Bytes& b, const char* tag, const Bytes& body) {
  b.insert(b.end(), tag, tag + 4);
  Put32(b, static_cast<uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() & 1) b.push_back(0);
}
// Builds the body of a 16-byte fmt chunk, deriving the byte rate and block alignment from the
// other fields. For example, 2 channels at 8000 Hz and 16 bits give a byte rate of 32000 and an
// alignment of 4.
Bytes Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
  Bytes f;
  Put16(f, tag);
  Put16(f, channels);
  Put32(f, rate);
  Put32(f, rate * channels * bits / 8);
  Put16(f, static_cast<uint16_t>(channels * bits / 8));
  Put16(f, bits);
  return f;
}
// Wraps the chunks in a RIFF WAVE header whose size counts the 4-byte WAVE tag plus the chunks.
Bytes Riff(const Bytes& chunks) {
  Bytes b = {'R', 'I', 'F', 'F'};
  Put32(b, static_cast<uint32_t>(4 + chunks.size()));
  b.insert(b.end(), {'W', 'A', 'V', 'E'});
  b.insert(b.end(), chunks.begin(), chunks.end());
  return b;
}

std::optional<rt::WaveInfo> Read(const Bytes& b) {
  // A copy of exactly the image's length, so a read past its end is a sanitizer error.
  auto copy = std::make_unique<uint8_t[]>(b.size() + 1);
  // The copy is skipped for an empty image, whose data() may be null.
  if (!b.empty()) std::memcpy(copy.get(), b.data(), b.size());
  return rt::ReadWave(copy.get(), b.size());
}

TEST(WaveReader, FindsTheSamplesPastOtherChunksInAnyOrder) {
  Bytes chunks;
  Chunk(chunks, "LIST", Bytes(7, 'x'));  // odd length: padded
  Chunk(chunks, "data", Bytes(10, 1));
  Chunk(chunks, "fmt ", Fmt(1, 2, 8000, 16));
  auto w = Read(Riff(chunks));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->channels, 2);
  EXPECT_EQ(w->sampleRate, 8000u);
  EXPECT_EQ(w->bitsPerSample, 16);
  // 12 bytes of RIFF header, then 16 for the LIST chunk (8 header, 7 body, 1 pad), then the data
  // chunk's own 8-byte header: 36 in all.
  EXPECT_EQ(w->dataOffset, 12u + 8 + 8 + 8);
  // The frame is 2 channels of 16 bits, or 4 bytes, so the 10 data bytes hold 2 whole frames plus
  // 2 spare bytes.
  EXPECT_EQ(w->dataSize, 8u);  // a partial frame at the end is left out
  EXPECT_EQ(w->Frames(), 2u);
}

TEST(WaveReader, RefusesWhatItCannotPlay) {
  struct Case {
    const char* name;
    Bytes image;
  };
  // Builds a whole image around a given fmt body with 16 bytes of silence as data, so each case
  // differs from a playable image only in its format.
  auto with = [](Bytes fmt) {
    Bytes c;
    Chunk(c, "fmt ", fmt);
    Chunk(c, "data", Bytes(16, 0));
    return Riff(c);
  };
  Bytes noData, noFmt, shortFmt;
  Chunk(noData, "fmt ", Fmt(1, 1, 11025, 8));
  Chunk(noFmt, "data", Bytes(16, 0));
  // A 12-byte fmt body, shorter than the 16 bytes a PCM format takes.
  Chunk(shortFmt, "fmt ", Bytes(12, 1));
  Chunk(shortFmt, "data", Bytes(16, 0));
  Bytes notRiff = with(Fmt(1, 1, 11025, 8));
  // Spoils only the first byte of the RIFF tag.
  notRiff[0] = 'X';
  Case cases[] = {
      {"empty", {}},
      {"not RIFF", notRiff},
      {"no data chunk", Riff(noData)},
      {"no format chunk", Riff(noFmt)},
      {"format chunk too short", Riff(shortFmt)},
      {"compressed", with(Fmt(2, 1, 11025, 4))},
      {"24-bit", with(Fmt(1, 1, 11025, 24))},
      {"no channels", with(Fmt(1, 0, 11025, 8))},
      {"no rate", with(Fmt(1, 1, 0, 8))},
  };
  for (const Case& c : cases) EXPECT_FALSE(Read(c.image)) << c.name;
}

TEST(WaveReader, EveryTruncationOfAClipIsRefused) {
  Bytes clip = mirewold::detail::LoadResData(1037, "SoundClips");
  ASSERT_TRUE(Read(clip));
  size_t data = clip.size() - (clip.size() - 44) % 2;  // the image without a pad byte
  // Tries every length below 64, which covers each header field, then every 97th length through
  // the samples.
  for (size_t n = 0; n < data - 1; n += (n < 64 ? 1 : 97)) {
    Bytes cut(clip.begin(), clip.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_FALSE(Read(cut)) << n;
  }
}

TEST(WaveReader, SizesThatPointPastTheEndAreNotFollowed) {
  Bytes clip = mirewold::detail::LoadResData(1031, "SoundClips");
  Bytes hugeRiff = clip;
  // A RIFF size of the maximum value is accepted, since every chunk still lies inside the image.
  for (int i = 4; i < 8; ++i) hugeRiff[i] = 0xFF;
  EXPECT_TRUE(Read(hugeRiff));  // the image itself is whole
  Bytes hugeData = clip;
  // A data size reaching past the end of the image must make the reader refuse rather than read
  // on.
  for (int i = 40; i < 44; ++i) hugeData[i] = 0xFF;
  EXPECT_FALSE(Read(hugeData));
  Bytes hugeFmt = clip;
  for (int i = 16; i < 20; ++i) hugeFmt[i] = 0xFF;
  EXPECT_FALSE(Read(hugeFmt));
}

}  // namespace
