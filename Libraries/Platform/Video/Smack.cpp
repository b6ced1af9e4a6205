#include "Platform/Video/Smack.h"

#include "Platform/Os/Clock.h"
#include "Platform/Os/FileHandles.h"
#include "Platform/Os/PlatformLog.h"
#include "Platform/Sound/CSoundMixer.h"
#include "Platform/Video/CSmackDecoder.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
HDIGDRIVER g_videoSound = nullptr;
constexpr std::size_t kMaxMovieBytes = std::size_t{1} << 30;

// Reads from the file's position to its end, or only limit bytes when the
// movie is a record with more behind it.
bool ReadAll(OsFile file, uint64_t limit, std::vector<uint8_t>& bytes)
{
  const std::int64_t start = OsSeekFile(file, 0, FILE_CURRENT);
  const std::int64_t size = OsFileSize(file);
  if (start < 0 || size < start)
    return false;
  const uint64_t length = std::min<uint64_t>(static_cast<uint64_t>(size - start), limit);
  if (length > kMaxMovieBytes)
    return false;
  bytes.resize(static_cast<std::size_t>(length));
  return OsReadFile(file, bytes.data(), bytes.size()) == bytes.size();
}

Smack* OpenBytes(std::vector<uint8_t> bytes, uint32_t flags, const char* what)
{
  auto decoder = std::make_unique<CSmackDecoder>();
  std::string error;
  if (!decoder->Open(std::move(bytes), error))
  {
    PlatformLog("Video: %s: %s", what, error.c_str());
    return nullptr;
  }
  auto* movie = new Smack;
  movie->decoder = decoder.release();
  movie->Width = movie->decoder->Width();
  movie->Height = movie->decoder->Height();
  movie->Frames = movie->decoder->FrameCount();
  movie->trackMask = (flags & SMACKTRACKS) / SMACKTRACK1;
  movie->due = timeGetTime();
  return movie;
}

// Queues a frame's sound as output frames: every present track that the
// open flags asked for, the first one that holds sound.
void QueueSound(Smack& movie)
{
  if (!movie.soundOn || g_videoSound == nullptr)
    return;
  const CSmackDecoder& decoder = *movie.decoder;
  for (int t = 0; t < smackformat::kTracks; ++t)
  {
    const std::vector<uint8_t>& bytes = decoder.Sound(t);
    if (!(movie.trackMask & (1u << t)) || bytes.empty())
      continue;
    const CSmackDecoder::STrack& track = decoder.Track(t);
    const uint32_t frameBytes = static_cast<uint32_t>(track.channels * track.bits / 8);
    const uint64_t count = bytes.size() / frameBytes;
    const uint64_t out = count * CSoundMixer::kRate / track.rate;
    std::vector<int16_t> frames(out * 2);
    for (uint64_t i = 0; i < out; ++i)
    {
      const uint8_t* p = bytes.data() + (i * track.rate / CSoundMixer::kRate) * frameBytes;
      for (int c = 0; c < 2; ++c)
      {
        const uint8_t* s = p + (track.channels == 2 ? c : 0) * (track.bits / 8);
        frames[2 * i + c] = track.bits == 16 ? static_cast<int16_t>(s[0] | (s[1] << 8))
                                             : static_cast<int16_t>((s[0] - 128) * 256);
      }
    }
    SoundOutputQueueVideo(g_videoSound, frames.data(), out);
    return;
  }
}

void BuildRemap(Smack& movie)
{
  const std::size_t count = movie.remapEntries.size() / movie.remapEntrySize;
  for (int i = 0; i < 256; ++i)
  {
    const uint8_t* colour = movie.decoder->Palette() + i * 3;
    int best = 0;
    int bestDistance = INT32_MAX;
    for (std::size_t e = 0; e < count; ++e)
    {
      if (e == movie.remapTransparent)
        continue;
      const uint8_t* candidate = movie.remapEntries.data() + e * movie.remapEntrySize;
      const int dr = candidate[0] - colour[0], dg = candidate[1] - colour[1], db = candidate[2] - colour[2];
      const int distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance)
      {
        bestDistance = distance;
        best = static_cast<int>(e);
      }
    }
    movie.remapTable[i] = static_cast<uint8_t>(best);
  }
}

void CopyToBuffer(Smack& movie)
{
  const CSmackDecoder& decoder = *movie.decoder;
  std::memcpy(movie.Palette, decoder.Palette(), sizeof movie.Palette);
  if (movie.buffer == nullptr)
    return;
  const uint32_t width =
      std::min(movie.Width, movie.bufferPitch > movie.bufferLeft ? movie.bufferPitch - movie.bufferLeft : 0);
  const uint32_t height =
      std::min(movie.Height, movie.bufferHeight > movie.bufferTop ? movie.bufferHeight - movie.bufferTop : 0);
  for (uint32_t y = 0; y < height; ++y)
  {
    const uint8_t* from = decoder.Pixels() + static_cast<std::size_t>(y) * decoder.Pitch();
    uint8_t* to =
        movie.buffer + static_cast<std::size_t>(movie.bufferTop + y) * movie.bufferPitch + movie.bufferLeft;
    if (movie.remapped)
    {
      for (uint32_t x = 0; x < width; ++x)
        to[x] = movie.remapTable[from[x]];
    }
    else
    {
      std::memcpy(to, from, width);
    }
  }
}
}

Smack* SmackOpen(const char* name, uint32_t flags, int32_t extraBuffer)
{
  if (flags & SMACKFILEHANDLE)
    return SmackOpenHandle(static_cast<int>(reinterpret_cast<std::intptr_t>(name)), flags, extraBuffer,
                           kSmackToTheEnd);
  if (name == nullptr)
    return nullptr;
  const OsFile file = OsOpenFile(name, true, OPEN_EXISTING);
  if (file == kInvalidOsFile)
    return nullptr;
  std::vector<uint8_t> bytes;
  const bool read = ReadAll(file, kSmackToTheEnd, bytes);
  OsCloseFile(file);
  return read ? OpenBytes(std::move(bytes), flags, name) : nullptr;
}

Smack* SmackOpenHandle(int handle, uint32_t flags, int32_t, uint64_t size)
{
  if (handle == kInvalidOsFile)
    return nullptr;
  std::vector<uint8_t> bytes;
  if (!ReadAll(handle, size, bytes))
    return nullptr;
  return OpenBytes(std::move(bytes), flags, "movie from a file handle");
}

void SmackClose(Smack* movie)
{
  if (movie == nullptr)
    return;
  delete movie->decoder;
  delete movie;
}

void SmackUseMMX(uint32_t) {}

void SmackToBuffer(Smack* movie, uint32_t left, uint32_t top, uint32_t pitch, uint32_t height, void* buffer,
                   uint32_t)
{
  if (movie == nullptr)
    return;
  movie->buffer = static_cast<uint8_t*>(buffer);
  movie->bufferLeft = left;
  movie->bufferTop = top;
  movie->bufferPitch = pitch;
  movie->bufferHeight = height;
}

uint32_t SmackDoFrame(Smack* movie)
{
  if (movie == nullptr)
    return 1;
  CSmackDecoder& decoder = *movie->decoder;
  const int target = static_cast<int>(movie->FrameNum);
  if (decoder.Decoded() > target)
    decoder.Restart();
  bool palette = false;
  while (decoder.Decoded() < target)
  {
    if (!decoder.DecodeNext())
    {
      PlatformLog("Video: frame %d: %s", decoder.Decoded() + 1, decoder.Error().c_str());
      return 1;
    }
    palette = palette || decoder.PaletteChanged();
    if (decoder.Decoded() == target)
      QueueSound(*movie);
  }
  movie->NewPalette = palette ? 1 : 0;
  if (palette && movie->remapped)
    BuildRemap(*movie);
  CopyToBuffer(*movie);
  return 0;
}

void SmackNextFrame(Smack* movie)
{
  if (movie == nullptr)
    return;
  movie->FrameNum = movie->FrameNum + 1 >= movie->Frames ? 0 : movie->FrameNum + 1;
  const uint32_t now = timeGetTime();
  const uint32_t frameTime = movie->decoder->FrameTime();
  movie->due += frameTime;
  // Far behind (a pause, a slow machine): pace from now instead of racing.
  if (static_cast<int32_t>(now - movie->due) > static_cast<int32_t>(frameTime))
    movie->due = now + frameTime;
}

void SmackGoto(Smack* movie, uint32_t frame)
{
  if (movie == nullptr)
    return;
  movie->FrameNum = frame == 0 ? 0 : std::min(frame - 1, movie->Frames - 1);
  movie->due = timeGetTime();
}

uint32_t SmackWait(Smack* movie)
{
  if (movie == nullptr)
    return 0;
  return static_cast<int32_t>(timeGetTime() - movie->due) >= 0 ? 0 : 1;
}

uint32_t SmackSoundOnOff(Smack* movie, uint32_t on)
{
  if (movie == nullptr)
    return 0;
  movie->soundOn = on != 0;
  if (!movie->soundOn)
    SoundOutputClearVideo(g_videoSound);
  return 1;
}

uint8_t SmackSoundUseMSS(HDIGDRIVER driver)
{
  g_videoSound = driver;
  return 1;
}

void SmackColorRemapWithTrans(Smack* movie, const void* palette, uint32_t count, uint32_t entrySize,
                              uint32_t transparent)
{
  if (movie == nullptr || palette == nullptr || entrySize < 3)
    return;
  const uint8_t* entries = static_cast<const uint8_t*>(palette);
  movie->remapEntries.assign(entries, entries + std::size_t{std::min(count, 256u)} * entrySize);
  movie->remapEntrySize = entrySize;
  movie->remapTransparent = transparent;
  movie->remapped = true;
  BuildRemap(*movie);
}
