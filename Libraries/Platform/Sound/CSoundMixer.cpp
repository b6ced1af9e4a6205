#include "Platform/Sound/CSoundMixer.h"

#include <algorithm>
#include <limits>

namespace
{
constexpr std::size_t kStreamBuffer = 16384;
constexpr int64_t kFullScale = 127 * 127;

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
  for (std::size_t i = 0; i < frames * 2; ++i)
  {
    const int64_t value = m_accumulator[i] * master / kFullScale;
    out[i] = static_cast<int16_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
  }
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

void CSoundMixer::MixLocked(std::size_t frames)
{
  m_accumulator.assign(frames * 2, 0);
  for (SSampleVoice* sample : samples)
  {
    if (sample->state == SMP_PLAYING && !sample->delivering)
      MixSample(*sample, frames);
  }
  for (SStreamVoice* stream : streams)
  {
    if (stream->playing && !stream->delivering)
      MixStream(*stream, frames);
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
    if (voice.step == 1u << 16 && voice.format.bits == 16 && voice.format.channels == 2)
    {
      // The output's own format: add whole stretches without conversion.
      const std::size_t run = static_cast<std::size_t>(std::min<uint64_t>(frames - i, count - frame));
      const uint8_t* at = data + frame * 4;
      int64_t* sum = &m_accumulator[2 * i];
      for (std::size_t k = 0; k < run * 2; ++k)
        sum[k] += int64_t{static_cast<int16_t>(at[2 * k] | (at[2 * k + 1] << 8))} * voice.volume;
      voice.position += uint64_t{run} << 16;
      i += run - 1;
      continue;
    }
    int16_t left = 0, right = 0;
    ReadWavFrame(data + frame * frameBytes, voice.format, left, right);
    m_accumulator[2 * i] += int64_t{left} * voice.volume;
    m_accumulator[2 * i + 1] += int64_t{right} * voice.volume;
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

bool CSoundMixer::FetchStreamFrame(SStreamVoice& voice, int16_t& left, int16_t& right)
{
  const uint32_t frameBytes = voice.format.FrameBytes();
  const uint64_t end = uint64_t{voice.position} + frameBytes;
  const uint8_t* frame = nullptr;
  if (end <= voice.head.size())
    frame = voice.head.data() + voice.position;
  else if (voice.position >= voice.bufferStart && end <= uint64_t{voice.bufferStart} + voice.bufferBytes)
    frame = voice.buffer.data() + (voice.position - voice.bufferStart);
  if (frame == nullptr)
    return false;
  ReadWavFrame(frame, voice.format, left, right);
  voice.position += frameBytes;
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
    int16_t left = 0, right = 0;
    // Data that is not read yet (the position has just been moved) stays
    // silent until the next pass reads it.
    if (!FetchStreamFrame(voice, left, right))
      return;
    m_accumulator[2 * i] += int64_t{left} * voice.volume;
    m_accumulator[2 * i + 1] += int64_t{right} * voice.volume;
  }
}

void CSoundMixer::MixVideo(std::size_t frames)
{
  const std::size_t available = (video.size() - videoRead) / 2;
  const std::size_t take = std::min(frames, available);
  for (std::size_t i = 0; i < take * 2; ++i)
    m_accumulator[i] += int64_t{video[videoRead + i]} * 127;
  videoRead += take * 2;
  if (videoRead == video.size())
  {
    video.clear();
    videoRead = 0;
  }
}
