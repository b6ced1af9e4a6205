#pragma once

#include "Platform/Sound/Ail.h"
#include "Platform/Sound/WavFormat.h"

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <vector>

// A voice playing a WAV image from memory, resampled to the output rate.
struct SSampleVoice
{
  CSoundMixer* mixer = nullptr;
  uint32_t state = SMP_DONE;
  const uint8_t* image = nullptr;
  bool playable = false; // the image parsed; a start without it ends at once
  SWavFormat format;
  uint64_t position = 0; // frames in 16.16 fixed point
  uint32_t step = 1u << 16;
  int volume = 127;
  int loops = 1; // 0: endless
  int played = 0;
  AILSAMPLECB callback = nullptr;
  bool delivering = false; // its end callback is due or running on the mixing thread
};

// A voice playing a WAV file from disk through a small read buffer. The
// disk is read outside the mixer's lock (while reading is set); the buffer
// holds the data from bufferStart on, head the data from its start, which a
// looping stream comes back to.
struct SStreamVoice
{
  CSoundMixer* mixer = nullptr;
  std::FILE* file = nullptr;
  SWavFormat format;
  uint32_t position = 0; // bytes into the data
  bool playing = false;
  int loops = 1;
  int played = 0;
  int volume = 127;
  AILSTREAMCB callback = nullptr;
  bool delivering = false;
  bool reading = false; // its file is being read on the mixing thread
  std::vector<uint8_t> buffer;
  uint32_t bufferStart = 0; // data offset of buffer[0]
  uint32_t bufferBytes = 0;
  std::vector<uint8_t> head; // the data's first bytes
};

// The output of the sound library: its voices, the master volume and the
// device (none in pull mode). Every voice field is guarded by lock; end
// callbacks are gathered while mixing and run after the lock is left, and
// streams read what a pass needs from disk before it, outside the lock.
class CSoundMixer
{
public:
  static constexpr int kRate = 22050;

  CSoundMixer() = default;
  CSoundMixer(const CSoundMixer&) = delete;
  CSoundMixer& operator=(const CSoundMixer&) = delete;
  ~CSoundMixer();

  // Mixes frames into out and then runs the callbacks of the voices that ended.
  void Pull(int16_t* out, std::size_t frames);
  // Waits until no callback of the voice is running; the lock is held.
  void WaitDelivered(std::unique_lock<std::mutex>& held, const bool& delivering);
  // Waits until the stream's callback has run and its file is not being
  // read; the lock is held.
  void WaitStreamIdle(std::unique_lock<std::mutex>& held, const SStreamVoice& stream);
  void Delivered(bool& delivering);

  std::mutex lock;
  std::condition_variable deliveredSignal;
  int master = 127;
  unsigned device = 0; // SDL audio device id; 0 in pull mode
  bool released = false;
  std::vector<SSampleVoice*> samples;
  std::vector<SStreamVoice*> streams;
  std::vector<int16_t> video; // queued stereo values
  std::size_t videoRead = 0;

private:
  struct SEnded
  {
    SSampleVoice* sample;
    SStreamVoice* stream;
  };
  // One read of a stream's data: bytes from start into data, for its buffer
  // or its head.
  struct SRead
  {
    SStreamVoice* stream;
    std::FILE* file;
    uint64_t fileOffset;
    uint32_t start; // in the data
    uint32_t bytes;
    bool head;
    std::vector<uint8_t> data;
  };

  // Reads, with the lock left, the data that the playing streams need for
  // the next frames and that they do not hold yet.
  void ReadStreams(std::unique_lock<std::mutex>& held, std::size_t frames);
  void PlanReads(SStreamVoice& stream, std::size_t frames, std::vector<SRead>& reads) const;
  static void Read(SRead& read);
  static void Install(SRead& read);

  void MixLocked(std::size_t frames);
  void MixSample(SSampleVoice& voice, std::size_t frames);
  void MixStream(SStreamVoice& voice, std::size_t frames);
  void MixVideo(std::size_t frames);
  // The frame at the stream's position from what was read; false when it
  // is not there.
  static bool FetchStreamFrame(SStreamVoice& voice, int16_t& left, int16_t& right);
  // The bytes held in memory from the stream's position on (at least a
  // frame), and how many; null when they are not there.
  static const uint8_t* StreamData(const SStreamVoice& voice, uint64_t& bytes);
  // After each voice mixed: moves the 32-bit sums into the 64-bit ones
  // before they could overflow.
  void CountVoice();
  // Scales the sums by the master volume and clamps them once into out.
  void WriteOutput(int16_t* out, std::size_t values);

  // The sums of the voices of a pass in 32 bits; past kVoicesIn32Bits voices
  // they move on into m_wide.
  std::vector<int32_t> m_accumulator;
  std::vector<int64_t> m_wide;
  int m_voicesIn32Bits = 0;
  std::vector<SEnded> m_ended;
};
