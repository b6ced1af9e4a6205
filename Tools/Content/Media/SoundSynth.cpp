/*
 * Makes 16-bit mono samples from a text description and writes samples as a WAV file.
 * SynthesizeSound takes off an optional repeat count, splits the rest at ";" and lets Segment
 * append each piece to one buffer, which is then copied as often as asked. The noise seed starts
 * from a fixed number and is handed from segment to segment, so a description gives the same sound
 * each time while its noises differ from one another.
 */
#include "Content/Media/SoundSynth.h"

#include "Platform/Sound/WavFormat.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>

namespace
{
constexpr uint32_t kMaxMilliseconds = 600000;

int16_t Clip(double value)
{
  return static_cast<int16_t>(std::lround(std::fmax(-32767.0, std::fmin(32767.0, value))));
}

// Appends one segment's samples to out. The numbers are checked before any sample is made, so a
// refused segment adds nothing.
bool Segment(std::istringstream& words, std::vector<int16_t>& out, uint32_t& seed, std::string& error)
{
  std::string kind;
  words >> kind;
  double hz = 0, endHz = 0, ms = 0, volume = 0;
  if (kind == "tone" || kind == "pluck")
    words >> hz >> ms >> volume;
  else if (kind == "noise")
    words >> ms >> volume;
  else if (kind == "rest")
    words >> ms;
  else
  {
    error = "unknown segment \"" + kind + "\"";
    return false;
  }
  if (words.fail() || ms <= 0 || ms > kMaxMilliseconds || volume < 0 || volume > 100 || hz < 0 || hz > 11000)
  {
    error = "bad numbers in a \"" + kind + "\" segment";
    return false;
  }
  // Read after the check above, because a missing end pitch sets the stream's fail state. The
  // failed read also overwrites endHz, so it is set to hz here.
  if (kind == "tone" && !(words >> endHz))
    endHz = hz;
  const std::size_t count = static_cast<std::size_t>(ms * kSynthRate / 1000);
  const double amplitude = volume / 100.0 * 32767.0;
  const double edge = 0.005 * kSynthRate;
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i)
  {
    const double t = static_cast<double>(i) / static_cast<double>(count);
    double value = 0;
    if (kind == "tone")
    {
      // Rises and falls over 110.25 samples, 5 ms. A tone shorter than 10 ms does not reach full
      // volume.
      const double envelope = std::fmin(1.0, std::fmin(i / edge, (count - i) / edge));
      // The phase is summed step by step, so a sliding pitch bends the wave without jumps.
      phase += 2 * std::numbers::pi * (hz + (endHz - hz) * t) / kSynthRate;
      value = amplitude * envelope * std::sin(phase);
    }
    else if (kind == "pluck")
    {
      phase += 2 * std::numbers::pi * hz / kSynthRate;
      value = amplitude * std::exp(-5.0 * t) * std::fmin(1.0, i / edge) * std::sin(phase);
    }
    else if (kind == "noise")
    {
      seed = seed * 1103515245u + 12345u;
      // Takes 15 bits of the seed and maps 0 to -1 and 32767 to 1.
      const double white = static_cast<double>((seed >> 16) & 0x7FFF) / 16383.5 - 1.0;
      value = amplitude * std::exp(-4.0 * t) * white;
    }
    out.push_back(Clip(value));
  }
  return true;
}
}

bool SynthesizeSound(const std::string& description, std::vector<int16_t>& samples, std::string& error)
{
  samples.clear();
  std::string text = description;
  int repeats = 1;
  std::istringstream head(text);
  std::string first;
  head >> first;
  if (first == "repeat")
  {
    if (!(head >> repeats) || repeats < 1 || repeats > 100)
    {
      error = "bad repeat count";
      return false;
    }
    std::getline(head, text);
  }
  std::vector<int16_t> once;
  uint32_t seed = 2029;
  std::istringstream segments(text);
  std::string segment;
  while (std::getline(segments, segment, ';'))
  {
    // Blank pieces are passed over, so a ";" at the end does no harm.
    if (segment.find_first_not_of(" \t") == std::string::npos)
      continue;
    std::istringstream words(segment);
    if (!Segment(words, once, seed, error))
      return false;
  }
  if (once.empty())
  {
    error = "no segments";
    return false;
  }
  for (int r = 0; r < repeats; ++r)
    samples.insert(samples.end(), once.begin(), once.end());
  return true;
}

bool WriteWavFile(const std::string& path, const std::vector<int16_t>& samples, uint32_t rate,
                  uint16_t channels, std::string& error)
{
  uint8_t header[44];
  WriteWavHeader(header, rate, channels, 16, static_cast<uint32_t>(samples.size() * 2));
  std::FILE* file = std::fopen(path.c_str(), "wb");
  bool ok = file != nullptr && std::fwrite(header, 1, sizeof header, file) == sizeof header;
  for (std::size_t i = 0; ok && i < samples.size(); ++i)
  {
    // Low byte first, as WAV wants it, whatever the machine's own byte order.
    const uint8_t bytes[2] = {static_cast<uint8_t>(samples[i]), static_cast<uint8_t>(samples[i] >> 8)};
    ok = std::fwrite(bytes, 1, 2, file) == 2;
  }
  // Closed even after a failed write. Closing flushes the buffer, so a full disk may show only
  // here.
  if (file && std::fclose(file) != 0)
    ok = false;
  if (!ok)
    error = "cannot write " + path;
  return ok;
}
