#include "Platform/Sound/CSoundMixer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
// A stream reads its file in pieces this large: each piece is a seek and a
// read of the file, which cost more than the copy of a few kilobytes more.
constexpr std::size_t kStreamBuffer = 65536;
constexpr int64_t kFullScale = 127 * 127;
// Voices summed in 32 bits before the sum moves to 64: each adds at most
// 32768 * 127 in size, so 512 of them still fit.
constexpr int kVoicesIn32Bits = 512;

// Adds values of 16 bits, little-endian, at a volume.
void AddStretch(int32_t* __restrict sum, const uint8_t* __restrict at, std::size_t values, int volume)
{
  if constexpr (std::endian::native == std::endian::little)
  {
    std::size_t k = 0;
#if defined(__SSE2__)
    // Eight values at a time, each widened beside a zero and multiplied by
    // the volume (0 to 127) in one 16-bit multiply-add (the compiler's own loop
    // multiplies in 32 bits, which the base instruction set lacks).
    const __m128i scale = _mm_set1_epi32(volume);
    const __m128i zero = _mm_setzero_si128();
    for (; k + 8 <= values; k += 8)
    {
      const __m128i value = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 2 * k));
      auto* to = reinterpret_cast<__m128i*>(sum + k);
      const __m128i low = _mm_madd_epi16(_mm_unpacklo_epi16(value, zero), scale);
      const __m128i high = _mm_madd_epi16(_mm_unpackhi_epi16(value, zero), scale);
      _mm_storeu_si128(to, _mm_add_epi32(_mm_loadu_si128(to), low));
      _mm_storeu_si128(to + 1, _mm_add_epi32(_mm_loadu_si128(to + 1), high));
    }
#endif
    // Read as they lie, which lets the compiler add many at a time.
    for (; k < values; ++k)
    {
      int16_t value = 0;
      std::memcpy(&value, at + 2 * k, sizeof value);
      sum[k] += int32_t{value} * volume;
    }
    return;
  }
  for (std::size_t k = 0; k < values; ++k)
    sum[k] += int32_t{static_cast<int16_t>(at[2 * k] | (at[2 * k + 1] << 8))} * volume;
}

bool IsOutputFormat(const SWavFormat& format)
{
  return format.bits == 16 && format.channels == 2;
}

// Whether the stream holds the data bytes [from, to).
bool Holds(const SStreamVoice& stream, uint64_t from, uint64_t to)
{
  return from >= to || to <= stream.head.size() ||
         (from >= stream.bufferStart && to <= uint64_t{stream.bufferStart} + stream.bufferBytes);
}
}

CSoundMixer::~CSoundMixer()
{
  for (SSampleVoice* sample : samples)
    delete sample;
  for (SStreamVoice* stream : streams)
  {
    if (stream->file)
      std::fclose(stream->file);
    delete stream;
  }
}

void CSoundMixer::Pull(int16_t* out, std::size_t frames)
{
  std::unique_lock<std::mutex> held(lock);
  ReadStreams(held, frames);
  MixLocked(frames);
  WriteOutput(out, frames * 2);
  if (m_ended.empty())
    return;
  std::vector<SEnded> ended;
  ended.swap(m_ended);
  held.unlock();
  for (const SEnded& end : ended)
  {
    // Each voice stays alive while it is delivering: its release waits.
    if (end.sample)
      end.sample->callback(end.sample);
    else
      end.stream->callback(end.stream);
  }
  held.lock();
  for (const SEnded& end : ended)
  {
    if (end.sample)
      Delivered(end.sample->delivering);
    if (end.stream)
      Delivered(end.stream->delivering);
  }
  ended.clear();
  if (m_ended.empty())
    m_ended.swap(ended); // keep the capacity for the next pass
}

void CSoundMixer::WaitDelivered(std::unique_lock<std::mutex>& held, const bool& delivering)
{
  deliveredSignal.wait(held, [&] { return !delivering; });
}

void CSoundMixer::WaitStreamIdle(std::unique_lock<std::mutex>& held, const SStreamVoice& stream)
{
  deliveredSignal.wait(held, [&] { return !stream.delivering && !stream.reading; });
}

void CSoundMixer::Delivered(bool& delivering)
{
  delivering = false;
  deliveredSignal.notify_all();
}

void CSoundMixer::WriteOutput(int16_t* out, std::size_t values)
{
  constexpr int64_t low = std::numeric_limits<int16_t>::min();
  constexpr int64_t high = std::numeric_limits<int16_t>::max();
  if (!m_wide.empty())
  {
    for (std::size_t i = 0; i < values; ++i)
      out[i] = static_cast<int16_t>(
          std::clamp<int64_t>((m_wide[i] + m_accumulator[i]) * master / kFullScale, low, high));
    return;
  }
  if (master == 127)
  {
    // At full volume the scale is 127 / (127 * 127): one division.
    for (std::size_t i = 0; i < values; ++i)
      out[i] = static_cast<int16_t>(std::clamp<int32_t>(m_accumulator[i] / 127, low, high));
    return;
  }
  for (std::size_t i = 0; i < values; ++i)
    out[i] =
        static_cast<int16_t>(std::clamp<int64_t>(int64_t{m_accumulator[i]} * master / kFullScale, low, high));
}

void CSoundMixer::CountVoice()
{
  if (++m_voicesIn32Bits < kVoicesIn32Bits)
    return;
  if (m_wide.empty())
    m_wide.assign(m_accumulator.size(), 0);
  for (std::size_t i = 0; i < m_accumulator.size(); ++i)
    m_wide[i] += m_accumulator[i];
  std::fill(m_accumulator.begin(), m_accumulator.end(), 0);
  m_voicesIn32Bits = 0;
}

void CSoundMixer::MixLocked(std::size_t frames)
{
  m_accumulator.assign(frames * 2, 0);
  m_wide.clear();
  m_voicesIn32Bits = 0;
  for (SSampleVoice* sample : samples)
  {
    if (sample->state == SMP_PLAYING && !sample->delivering)
    {
      MixSample(*sample, frames);
      CountVoice();
    }
  }
  for (SStreamVoice* stream : streams)
  {
    if (stream->playing && !stream->delivering)
    {
      MixStream(*stream, frames);
      CountVoice();
    }
  }
  MixVideo(frames);
}

void CSoundMixer::MixSample(SSampleVoice& voice, std::size_t frames)
{
  const uint64_t count = voice.playable ? voice.format.FrameCount() : 0;
  const uint64_t end = count << 16;
  const uint8_t* data = voice.image + voice.format.dataOffset;
  const uint32_t frameBytes = voice.format.FrameBytes();
  for (std::size_t i = 0; i < frames; ++i)
  {
    if (voice.position >= end)
    {
      ++voice.played;
      if (count != 0 && (voice.loops == 0 || voice.played < voice.loops))
      {
        // A step can be longer than a short sample: wrap inside it.
        voice.position %= end;
      }
      else
      {
        voice.state = SMP_DONE;
        if (voice.callback)
        {
          voice.delivering = true;
          m_ended.push_back(SEnded{&voice, nullptr});
        }
        return;
      }
    }
    const uint64_t frame = voice.position >> 16;
    if (voice.step == 1u << 16 && IsOutputFormat(voice.format))
    {
      // The output's own format: add whole stretches without conversion.
      const std::size_t run = static_cast<std::size_t>(std::min<uint64_t>(frames - i, count - frame));
      AddStretch(&m_accumulator[2 * i], data + frame * 4, run * 2, voice.volume);
      voice.position += uint64_t{run} << 16;
      i += run - 1;
      continue;
    }
    int16_t left = 0, right = 0;
    ReadWavFrame(data + frame * frameBytes, voice.format, left, right);
    m_accumulator[2 * i] += int32_t{left} * voice.volume;
    m_accumulator[2 * i + 1] += int32_t{right} * voice.volume;
    voice.position += voice.step;
  }
}

void CSoundMixer::ReadStreams(std::unique_lock<std::mutex>& held, std::size_t frames)
{
  std::vector<SRead> reads;
  for (SStreamVoice* stream : streams)
    PlanReads(*stream, frames, reads);
  if (reads.empty())
    return;
  for (SRead& read : reads)
    read.stream->reading = true;
  held.unlock();
  for (SRead& read : reads)
    Read(read);
  held.lock();
  for (SRead& read : reads)
  {
    Install(read);
    read.stream->reading = false;
  }
  deliveredSignal.notify_all();
}

void CSoundMixer::PlanReads(SStreamVoice& stream, std::size_t frames, std::vector<SRead>& reads) const
{
  const uint32_t frameBytes = stream.format.FrameBytes();
  const uint32_t dataBytes = stream.format.dataBytes;
  if (!stream.playing || stream.delivering || stream.reading || frameBytes == 0)
    return;
  const uint64_t needed = uint64_t{frames} * frameBytes;
  const uint64_t end = std::min<uint64_t>(dataBytes, stream.position + needed);
  const uint64_t offset = stream.format.dataOffset;
  if (!Holds(stream, stream.position, end))
  {
    const uint64_t bytes =
        std::min<uint64_t>(std::max<uint64_t>(needed, kStreamBuffer), dataBytes - stream.position);
    reads.push_back(SRead{&stream,
                          stream.file,
                          offset + stream.position,
                          stream.position,
                          static_cast<uint32_t>(bytes),
                          false,
                          {}});
  }
  // A stream that comes back to its start within these frames plays it from
  // its head.
  const bool again = stream.loops == 0 || stream.played + 1 < stream.loops;
  const uint64_t want = std::min<uint64_t>(dataBytes, needed);
  if (again && stream.position + needed > dataBytes && stream.head.size() < want)
    reads.push_back(SRead{&stream, stream.file, offset, 0, static_cast<uint32_t>(want), true, {}});
}

void CSoundMixer::Read(SRead& read)
{
  read.data.resize(read.bytes);
  std::size_t got = 0;
  if (read.fileOffset <= static_cast<uint64_t>(std::numeric_limits<long>::max()) &&
      std::fseek(read.file, static_cast<long>(read.fileOffset), SEEK_SET) == 0)
    got = std::fread(read.data.data(), 1, read.data.size(), read.file);
  read.data.resize(got);
}

void CSoundMixer::Install(SRead& read)
{
  SStreamVoice& stream = *read.stream;
  const std::size_t frameBytes = stream.format.FrameBytes();
  const uint32_t got = static_cast<uint32_t>(read.data.size() - read.data.size() % frameBytes);
  read.data.resize(got);
  if (got < read.bytes)
  {
    // The file failed or ends early: the stream ends where its data does,
    // as a file cut short does.
    stream.format.dataBytes = std::min(stream.format.dataBytes, read.start + got);
    stream.position = std::min(stream.position, stream.format.dataBytes);
  }
  if (read.head)
  {
    stream.head = std::move(read.data);
    return;
  }
  stream.buffer = std::move(read.data);
  stream.bufferStart = read.start;
  stream.bufferBytes = got;
}

const uint8_t* CSoundMixer::StreamData(const SStreamVoice& voice, uint64_t& bytes)
{
  const uint64_t frameBytes = voice.format.FrameBytes();
  const uint64_t end = uint64_t{voice.position} + frameBytes;
  bytes = 0;
  if (end <= voice.head.size())
  {
    bytes = voice.head.size() - voice.position;
    return voice.head.data() + voice.position;
  }
  if (voice.position >= voice.bufferStart && end <= uint64_t{voice.bufferStart} + voice.bufferBytes)
  {
    bytes = uint64_t{voice.bufferStart} + voice.bufferBytes - voice.position;
    return voice.buffer.data() + (voice.position - voice.bufferStart);
  }
  return nullptr;
}

bool CSoundMixer::FetchStreamFrame(SStreamVoice& voice, int16_t& left, int16_t& right)
{
  uint64_t bytes = 0;
  const uint8_t* frame = StreamData(voice, bytes);
  if (frame == nullptr)
    return false;
  ReadWavFrame(frame, voice.format, left, right);
  voice.position += voice.format.FrameBytes();
  return true;
}

void CSoundMixer::MixStream(SStreamVoice& voice, std::size_t frames)
{
  for (std::size_t i = 0; i < frames; ++i)
  {
    if (voice.position >= voice.format.dataBytes)
    {
      ++voice.played;
      voice.position = 0;
      if (voice.format.dataBytes == 0 || (voice.loops != 0 && voice.played >= voice.loops))
      {
        voice.playing = false;
        if (voice.callback)
        {
          voice.delivering = true;
          m_ended.push_back(SEnded{nullptr, &voice});
        }
        return;
      }
    }
    // The output's own format: the whole frames held in memory are added at
    // once.
    uint64_t bytes = 0;
    const uint8_t* at = IsOutputFormat(voice.format) ? StreamData(voice, bytes) : nullptr;
    const std::size_t run = static_cast<std::size_t>(std::min<uint64_t>(
        frames - i, std::min<uint64_t>(bytes, voice.format.dataBytes - voice.position) / 4));
    if (run > 0)
    {
      AddStretch(&m_accumulator[2 * i], at, run * 2, voice.volume);
      voice.position += static_cast<uint32_t>(run * 4);
      i += run - 1;
      continue;
    }
    int16_t left = 0, right = 0;
    // Data that is not read yet (the position has just been moved) stays
    // silent until the next pass reads it.
    if (!FetchStreamFrame(voice, left, right))
      return;
    m_accumulator[2 * i] += int32_t{left} * voice.volume;
    m_accumulator[2 * i + 1] += int32_t{right} * voice.volume;
  }
}

void CSoundMixer::MixVideo(std::size_t frames)
{
  const std::size_t available = (video.size() - videoRead) / 2;
  const std::size_t take = std::min(frames, available);
  for (std::size_t i = 0; i < take * 2; ++i)
    m_accumulator[i] += int32_t{video[videoRead + i]} * 127;
  videoRead += take * 2;
  if (videoRead == video.size())
  {
    video.clear();
    videoRead = 0;
  }
}
