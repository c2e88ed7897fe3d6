// Synthesises the library's sound clips and writes them, as complete RIFF WAVE images,
// into a C++ source file of byte arrays that the library compiles in.
//   mirewold_clipgen <output.cpp>
// Every clip is made here from oscillators and seeded noise, so the output is the same
// on every build.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Small seeded noise source: the same samples on every compiler and library.
class Noise {
 public:
  // The whole 32-bit seed becomes the state, so equal seeds always give equal sample sequences.
  explicit Noise(uint32_t seed) : state_(seed) {}
  double Next() {  // -1 .. 1
    // A linear congruential step; unsigned arithmetic wraps modulo 2^32 by the language's rules,
    // so no masking is needed.
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits run from 0 to 2^24-1; divided by 2^23 that is 0 to just under 2, minus 1
    // gives [-1, 1).
    return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
  }

 private:
  uint32_t state_;
};

using Signal = std::vector<double>;

// Short fades at both ends keep a clip from starting or stopping with a click.
void Fade(Signal& s, double rate, double ms = 4.0) {
  // Ramp length in frames, capped at half the clip so the two ramps never overlap. At 22050 Hz and
  // 4 ms it is 88 frames; an empty signal gives 0 and the loop does nothing.
  size_t n = std::min(s.size() / 2, static_cast<size_t>(rate * ms / 1000.0));
  for (size_t i = 0; i < n; ++i) {
    // Gain climbs from 0 to (n-1)/n; the same gain is applied to the mirrored frame at the end, so
    // both ramps are symmetric.
    double g = static_cast<double>(i) / n;
    s[i] *= g;
    s[s.size() - 1 - i] *= g;
  }
}

// A clicking riffle: short bursts of softened noise whose spacing narrows.
Signal Riffle(size_t frames, double rate, double firstGap, double lastGap, uint32_t seed) {
  Signal s(frames, 0.0);
  Noise noise(seed);
  double t = 0.02;
  double total = frames / rate;
  // The first burst starts at 20 ms, and no burst starts in the last 10 ms.
  while (t < total - 0.01) {
    size_t start = static_cast<size_t>(t * rate);
    double low = 0.0;
    // Each burst lasts at most 6 ms and is also stopped at the end of the signal.
    for (size_t i = 0; i < static_cast<size_t>(0.006 * rate) && start + i < frames; ++i) {
      // A one-pole low-pass that softens the noise; low restarts at zero for each burst.
      low += 0.35 * (noise.Next() - low);
      // Bursts are added, not written, so overlapping bursts sum. Wave later clamps the result
      // into range.
      s[start + i] += 0.9 * low * std::exp(-static_cast<double>(i) / (0.0015 * rate));
    }
    double progress = t / total;
    // The gap moves linearly from firstGap to lastGap with elapsed time. For clip 1001, halfway
    // through (t=0.465 of 0.93) the gap is 0.045 + (0.018-0.045)*0.5 = 0.0315 s.
    t += firstGap + (lastGap - firstGap) * progress;
  }
  return s;
}

// Phase is kept in cycles and advanced by freqAt each sample. A frequency that changes over time
// therefore glides without jumps in the waveform.
Signal Tone(size_t frames, double rate, const std::function<double(double)>& freqAt,
            const std::function<double(double)>& wave, const std::function<double(double)>& envelope) {
  Signal s(frames);
  double phase = 0.0;
  for (size_t i = 0; i < frames; ++i) {
    double t = i / rate;
    // The sample is taken before the phase advances, so the first sample is at phase 0.
    s[i] = wave(phase) * envelope(t);
    phase += freqAt(t) / rate;
    // Keeps phase in [0, 1), the range that Square, Saw and Triangle assume.
    phase -= std::floor(phase);
  }
  return s;
}

double Sine(double p) { return std::sin(2 * kPi * p); }
double Square(double p) { return p < 0.5 ? 0.8 : -0.8; }
double Saw(double p) { return 2.0 * p - 1.0; }
// -1 at phase 0, up to 1 at phase 0.5, back to -1 at phase 1.
double Triangle(double p) { return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p; }

// The id becomes both the array name suffix and the resource number.
struct Clip {
  int id;
  // Wave takes the header's block size from this count but writes every signal that make returns,
  // so the two must agree.
  int channels;
  int rate;
  // Wave writes 8-bit samples when this is 8, and 16-bit samples otherwise.
  int bits;
  double seconds;
  // Receives the frame count and rate; returns one Signal per channel, each exactly that many
  // frames long.
  std::function<std::vector<Signal>(size_t frames, double rate)> make;
};

// The order here is the order of the arrays and of the resource table in the generated file.
std::vector<Clip> Clips() {
  return {
      {1001, 1, 22050, 8, 0.93,
       [](size_t n, double r) { return std::vector<Signal>{Riffle(n, r, 0.045, 0.018, 1001)}; }},
      {1002, 2, 11025, 8, 0.75,
       [](size_t n, double r) {
         auto side = [&](double detune) {
           return Tone(
               n, r, [=](double t) { return 520.0 * std::pow(110.0 / 520.0, t / 0.75) + detune; },
               [](double p) { return 0.7 * Sine(p) + 0.25 * Sine(3 * p); },
               [](double t) { return 0.8 * std::exp(-t * 2.0); });
         };
         // The second channel is 3 Hz higher, so the two channels beat against each other.
         return std::vector<Signal>{side(0.0), side(3.0)};
       }},
      {1003, 1, 22050, 8, 0.29,
       [](size_t n, double r) {
         return std::vector<Signal>{Tone(
             n, r, [](double t) { return 140.0 + 180.0 * t; },
             [](double p) {
               // A voiced "huh": a few harmonics weighted like an open vowel.
               return 0.5 * Sine(p) + 0.3 * Sine(2 * p) + 0.35 * Sine(5 * p) + 0.2 * Sine(6 * p);
             },
             [](double t) { return std::min(1.0, t / 0.03) * std::exp(-t * 6.0); })};
       }},
      {1004, 1, 22050, 16, 0.74,
       [](size_t n, double r) {
         Signal s(n);
         for (size_t i = 0; i < n; ++i) {
           double t = i / r;
           // Two notes, the second starting at 0.37 s.
           double f = t < 0.37 ? 784.0 : 1046.5;
           // Time since the current note began, so the decay restarts at the second note.
           double local = t < 0.37 ? t : t - 0.37;
           // f*t is used directly as phase, which is valid because each note's frequency is
           // constant; a partial at 2.76 times f is added.
           s[i] = 0.6 * std::exp(-local * 7.0) * (Sine(f * t) + 0.3 * Sine(2.76 * f * t));
         }
         return std::vector<Signal>{s};
       }},
      {1005, 1, 22050, 16, 0.39,
       [](size_t n, double r) { return std::vector<Signal>{Riffle(n, r, 0.03, 0.012, 1005)}; }},
      {1031, 1, 11025, 8, 0.25,
       [](size_t n, double r) {
         return std::vector<Signal>{Tone(
             n, r, [](double t) { return t < 0.12 ? 392.0 : 294.0; }, Triangle,
             [](double t) { return 0.8 * std::exp(-(t < 0.12 ? t : t - 0.12) * 10.0); })};
       }},
      {1032, 1, 11025, 8, 0.62,
       [](size_t n, double r) {
         Signal s = Tone(
             n, r, [](double t) { return 85.0 - 20.0 * t; }, Saw,
             [](double t) { return 0.6 * (0.6 + 0.4 * Sine(30.0 * t)) * std::min(1.0, (0.62 - t) / 0.1); });
         Noise noise(1032);
         // Noise is scaled by the wave's own magnitude, so the roughness follows loudness and
         // vanishes where the wave crosses zero.
         for (double& v : s) v += 0.12 * noise.Next() * std::fabs(v);
         return std::vector<Signal>{s};
       }},
      {1033, 1, 11025, 8, 0.23,
       [](size_t n, double r) {
         return std::vector<Signal>{Tone(
             n, r, [](double) { return 150.0; }, Square, [](double) { return 0.7; })};
       }},
      {1034, 1, 11025, 8, 0.58,
       [](size_t n, double r) {
         return std::vector<Signal>{Tone(
             n, r, [](double t) { return static_cast<int>(t / 0.0725) % 2 ? 660.0 : 880.0; }, Square,
             [](double) { return 0.6; })};
       }},
      {1035, 1, 22050, 8, 0.80,
       [](size_t n, double r) {
         Signal s = Tone(
             n, r, [](double t) { return 60.0 + 60.0 * std::exp(-t * 30.0); }, Sine,
             [](double t) { return 0.9 * std::exp(-t * 14.0); });
         Noise noise(1035);
         // The noise decays far faster than the tone, so it only colours the attack.
         for (size_t i = 0; i < n; ++i) s[i] += 0.3 * noise.Next() * std::exp(-(i / r) * 120.0);
         return std::vector<Signal>{s};
       }},
      {1036, 1, 11025, 8, 1.02,
       [](size_t n, double r) {
         // A rising whoosh: noise through a resonant filter that sweeps upward.
         Signal s(n);
         Noise noise(1036);
         double low = 0.0, band = 0.0;
         for (size_t i = 0; i < n; ++i) {
           double t = i / r;
           // Coefficient of a state-variable filter, 2·sin(π·fc/rate), with fc sweeping from 300
           // Hz to 2500 Hz over the clip.
           double f = 2.0 * std::sin(kPi * (300.0 + 2200.0 * t / 1.02) / r);
           // The 0.25 damping on band sets a strong resonance at the swept frequency.
           double high = noise.Next() - low - 0.25 * band;
           band += f * high;
           low += f * band;
           // The band-pass output is taken and shaped by a half-sine that is zero at both ends.
           s[i] = 0.35 * band * std::sin(kPi * t / 1.02);
         }
         return std::vector<Signal>{s};
       }},
      {1037, 1, 11025, 8, 0.11,
       [](size_t n, double r) {
         Signal s = Tone(
             n, r, [](double) { return 2000.0; }, Sine, [](double t) { return 0.5 * std::exp(-t * 45.0); });
         Noise noise(1037);
         for (size_t i = 0; i < n; ++i) s[i] += 0.4 * noise.Next() * std::exp(-(i / r) * 200.0);
         return std::vector<Signal>{s};
       }},
  };
}

// Little-endian byte order, as the RIFF format requires.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
// Copies exactly four bytes, without the terminating null.
void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

std::vector<uint8_t> Wave(const Clip& c) {
  // Rounded to the nearest frame; clip 1037 gives 0.11*11025 = 1212.75, rounded to 1213.
  size_t frames = static_cast<size_t>(std::lround(c.seconds * c.rate));
  std::vector<Signal> channels = c.make(frames, c.rate);
  // Every clip gets its end ramps here, so the make functions need not apply them.
  for (Signal& s : channels) Fade(s, c.rate);
  uint32_t bytesPerSample = c.bits / 8;
  uint32_t blockAlign = c.channels * bytesPerSample;
  uint32_t dataSize = static_cast<uint32_t>(frames) * blockAlign;
  // RIFF chunks must have even length. An odd data size gets one zero byte that the data chunk's
  // size leaves out, but the RIFF size counts.
  uint32_t pad = dataSize & 1;

  std::vector<uint8_t> b;
  PutTag(b, "RIFF");
  // "WAVE" plus the 24-byte fmt chunk plus the data chunk header, data and pad. For clip 1037
  // (8-bit mono): 4 + 24 + 8 + 1213 + 1 = 1250.
  Put32(b, 4 + (8 + 16) + (8 + dataSize + pad));
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);  // integer PCM
  Put16(b, c.channels);
  Put32(b, c.rate);
  // Bytes per second, that is rate times block size.
  Put32(b, c.rate * blockAlign);
  Put16(b, blockAlign);
  Put16(b, c.bits);
  PutTag(b, "data");
  Put32(b, dataSize);
  // Samples are interleaved, with each frame holding one sample per channel in order.
  for (size_t i = 0; i < frames; ++i) {
    for (const Signal& s : channels) {
      // Clamped because summed bursts and added noise can exceed ±1.
      double v = std::clamp(s[i], -1.0, 1.0);
      // 8-bit WAV samples are unsigned around 128: -1 becomes 1, 0 becomes 128, and 1 becomes 255.
      if (c.bits == 8) b.push_back(static_cast<uint8_t>(128 + std::lround(v * 127.0)));
      else Put16(b, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0))));
    }
  }
  if (pad) b.push_back(0);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument, the output path; any other count exits with status 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output.cpp>\n", argv[0]);
    return 2;
  }
  // The arrays go into an unnamed namespace, so only Resources() reaches them from other files.
  std::string out =
      "// Made by mirewold_clipgen at build time; not edited by hand.\n"
      "#include \"mirewold/Resources.h\"\n\nnamespace mirewold::detail {\nnamespace {\n";
  std::vector<Clip> clips = Clips();
  for (const Clip& c : clips) {
    std::vector<uint8_t> bytes = Wave(c);
    out += "const unsigned char clip" + std::to_string(c.id) + "[" + std::to_string(bytes.size()) + "] = {";
    for (size_t i = 0; i < bytes.size(); ++i) {
      // A line break before every 24th byte; the trailing comma after the last element is legal in
      // C++.
      if (i % 24 == 0) out += "\n";
      out += std::to_string(bytes[i]) + ",";
    }
    out += "};\n";
  }
  // The function-local static builds the table once, on the first call.
  out += "}  // namespace\n\nconst std::vector<Resource>& Resources() {\n  static const std::vector<Resource> r = {\n";
  for (const Clip& c : clips) {
    std::string name = "clip" + std::to_string(c.id);
    // The type is written in upper case, as the Resource struct expects; sizeof yields the full
    // byte count of each array.
    out += "      {\"SOUNDCLIPS\", " + std::to_string(c.id) + ", " + name + ", sizeof(" + name + ")},\n";
  }
  out += "  };\n  return r;\n}\n\n}  // namespace mirewold::detail\n";

  // Binary mode writes the text unchanged, without newline translation.
  FILE* f = std::fopen(argv[1], "wb");
  if (!f) {
    std::perror(argv[1]);
    return 1;
  }
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // fclose runs even after a short write, and a failed close, which can lose buffered data, also
  // makes the exit status 1.
  ok = std::fclose(f) == 0 && ok;
  return ok ? 0 : 1;
}
