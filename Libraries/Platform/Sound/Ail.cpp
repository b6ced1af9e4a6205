#include "Platform/Sound/Ail.h"
#include "Platform/Os/PlatformLog.h"
#include "Platform/Paths/PathResolver.h"
#include "Platform/Sound/CSoundMixer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <utility>

namespace
{
std::array<int, 32> g_preferences = []
{
  std::array<int, 32> values{};
  values[DIG_DEFAULT_VOLUME] = 127;
  return values;
}();
std::atomic<bool> g_pull{false};
bool g_audioStarted = false;

int ClampVolume(int volume)
{
  return std::clamp(volume, 0, 127);
}

void SDLCALL DeviceCallback(void* user, Uint8* stream, int length)
{
  static_cast<CSoundMixer*>(user)->Pull(reinterpret_cast<int16_t*>(stream),
                                        static_cast<std::size_t>(length) / (2 * sizeof(int16_t)));
}

bool IsOutputFormat(const SPcmFormat* format)
{
  return format && format->formatTag == 1 && format->channels == 2 &&
         format->samplesPerSec == CSoundMixer::kRate && format->bitsPerSample == 16 &&
         format->blockAlign == 4 && format->avgBytesPerSec == CSoundMixer::kRate * 4u;
}

bool OpenDevice(CSoundMixer& mixer)
{
  SDL_AudioSpec want{};
  want.freq = CSoundMixer::kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = DeviceCallback;
  want.userdata = &mixer;
  SDL_AudioSpec have{};
  mixer.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (mixer.device == 0)
  {
    PlatformLog("Sound: no audio device: %s", SDL_GetError());
    return false;
  }
  SDL_PauseAudioDevice(mixer.device, 0);
  return true;
}

uint32_t StepFor(uint32_t rate)
{
  return static_cast<uint32_t>((static_cast<uint64_t>(rate) << 16) / CSoundMixer::kRate);
}
}

int AIL_startup()
{
  if (!g_audioStarted && !g_pull)
  {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
      PlatformLog("Sound: audio start-up failed: %s", SDL_GetError());
      return 0;
    }
    g_audioStarted = true;
  }
  return 1;
}

void AIL_shutdown()
{
  if (g_audioStarted)
  {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_audioStarted = false;
  }
}

int AIL_set_preference(unsigned number, int value)
{
  if (number >= g_preferences.size())
    return 0;
  return std::exchange(g_preferences[number], value);
}

int AIL_get_preference(unsigned number)
{
  return number < g_preferences.size() ? g_preferences[number] : 0;
}

int AIL_waveOutOpen(HDIGDRIVER* driver, void*, int, const SPcmFormat* format)
{
  if (driver == nullptr)
    return -1;
  *driver = nullptr;
  if (!IsOutputFormat(format))
    return -1;
  auto* mixer = new CSoundMixer;
  if (!g_pull && (!g_audioStarted || !OpenDevice(*mixer)))
  {
    delete mixer;
    return -1;
  }
  *driver = mixer;
  return 0;
}

void AIL_waveOutClose(HDIGDRIVER driver)
{
  if (driver == nullptr)
    return;
  if (driver->device != 0)
    SDL_CloseAudioDevice(driver->device); // waits for a running mix
  delete driver;
}

int AIL_digital_emulated(HDIGDRIVER)
{
  return 0;
}

void AIL_set_DirectSound_HWND(HDIGDRIVER, HWND) {}

int AIL_digital_master_volume(HDIGDRIVER driver)
{
  if (driver == nullptr)
    return 0;
  std::lock_guard<std::mutex> held(driver->lock);
  return driver->master;
}

void AIL_set_digital_master_volume(HDIGDRIVER driver, int volume)
{
  if (driver == nullptr)
    return;
  std::lock_guard<std::mutex> held(driver->lock);
  driver->master = ClampVolume(volume);
}

int AIL_digital_handle_release(HDIGDRIVER driver)
{
  if (driver == nullptr || driver->released)
    return 0;
  if (driver->device != 0)
    SDL_PauseAudioDevice(driver->device, 1);
  driver->released = true;
  return 1;
}

int AIL_digital_handle_reacquire(HDIGDRIVER driver)
{
  if (driver == nullptr || !driver->released)
    return 0;
  if (driver->device != 0)
    SDL_PauseAudioDevice(driver->device, 0);
  driver->released = false;
  return 1;
}

HSAMPLE AIL_allocate_sample_handle(HDIGDRIVER driver)
{
  if (driver == nullptr)
    return nullptr;
  auto* sample = new SSampleVoice;
  sample->mixer = driver;
  sample->volume = ClampVolume(g_preferences[DIG_DEFAULT_VOLUME]);
  std::lock_guard<std::mutex> held(driver->lock);
  driver->samples.push_back(sample);
  return sample;
}

void AIL_release_sample_handle(HSAMPLE sample)
{
  if (sample == nullptr)
    return;
  CSoundMixer& mixer = *sample->mixer;
  std::unique_lock<std::mutex> held(mixer.lock);
  mixer.WaitDelivered(held, sample->delivering);
  std::erase(mixer.samples, sample);
  delete sample;
}

void AIL_init_sample(HSAMPLE sample)
{
  if (sample == nullptr)
    return;
  std::unique_lock<std::mutex> held(sample->mixer->lock);
  sample->mixer->WaitDelivered(held, sample->delivering);
  sample->state = SMP_DONE;
  sample->image = nullptr;
  sample->playable = false;
  sample->format = SWavFormat{};
  sample->position = 0;
  sample->volume = ClampVolume(g_preferences[DIG_DEFAULT_VOLUME]);
  sample->loops = 1;
  sample->played = 0;
  sample->callback = nullptr;
}

int AIL_set_sample_file(HSAMPLE sample, const void* image, int32_t bytes)
{
  if (sample == nullptr)
    return 0;
  SWavFormat format;
  const bool playable =
      image != nullptr && bytes > 0 &&
      ParseWavImage(static_cast<const uint8_t*>(image), static_cast<std::size_t>(bytes), format);
  std::lock_guard<std::mutex> held(sample->mixer->lock);
  sample->image = static_cast<const uint8_t*>(image);
  sample->playable = playable;
  sample->format = format;
  sample->step = playable ? StepFor(format.rate) : 1u << 16;
  sample->position = 0;
  sample->played = 0;
  return playable ? 1 : 0;
}

void AIL_set_sample_volume(HSAMPLE sample, int volume)
{
  if (sample == nullptr)
    return;
  std::lock_guard<std::mutex> held(sample->mixer->lock);
  sample->volume = ClampVolume(volume);
}

int AIL_sample_volume(HSAMPLE sample)
{
  if (sample == nullptr)
    return 0;
  std::lock_guard<std::mutex> held(sample->mixer->lock);
  return sample->volume;
}

void AIL_set_sample_loop_count(HSAMPLE sample, int count)
{
  if (sample == nullptr)
    return;
  std::lock_guard<std::mutex> held(sample->mixer->lock);
  sample->loops = std::max(count, 0);
  sample->played = 0;
}

void AIL_start_sample(HSAMPLE sample)
{
  if (sample == nullptr)
    return;
  std::lock_guard<std::mutex> held(sample->mixer->lock);
  sample->position = 0;
  sample->played = 0;
  sample->state = SMP_PLAYING;
}

void AIL_end_sample(HSAMPLE sample)
{
  if (sample == nullptr)
    return;
  CSoundMixer& mixer = *sample->mixer;
  std::unique_lock<std::mutex> held(mixer.lock);
  mixer.WaitDelivered(held, sample->delivering);
  if (sample->state != SMP_PLAYING && sample->state != SMP_STOPPED)
    return;
  sample->state = SMP_DONE;
  const AILSAMPLECB callback = sample->callback;
  if (callback == nullptr)
    return;
  sample->delivering = true;
  held.unlock();
  callback(sample);
  held.lock();
  mixer.Delivered(sample->delivering);
}

uint32_t AIL_sample_status(HSAMPLE sample)
{
  if (sample == nullptr)
    return SMP_FREE;
  std::lock_guard<std::mutex> held(sample->mixer->lock);
  // A sample whose end is being reported still counts as playing, so that
  // its slot is not handed out before the report is in.
  return sample->delivering ? SMP_PLAYING : sample->state;
}

AILSAMPLECB AIL_register_EOS_callback(HSAMPLE sample, AILSAMPLECB callback)
{
  if (sample == nullptr)
    return nullptr;
  std::unique_lock<std::mutex> held(sample->mixer->lock);
  sample->mixer->WaitDelivered(held, sample->delivering);
  return std::exchange(sample->callback, callback);
}

HSTREAM AIL_open_stream(HDIGDRIVER driver, const char* fileName, int)
{
  if (driver == nullptr || fileName == nullptr)
    return nullptr;
  std::FILE* file = OpenResolved(fileName, "rb");
  if (file == nullptr)
    return nullptr;
  uint8_t header[512];
  const std::size_t got = std::fread(header, 1, sizeof header, file);
  SWavFormat format;
  bool ok = ParseWavHeader(header, got, format) && format.rate == CSoundMixer::kRate &&
            std::fseek(file, 0, SEEK_END) == 0;
  const long length = ok ? std::ftell(file) : -1;
  if (ok && (length < 0 || format.dataOffset > static_cast<unsigned long>(length)))
    ok = false;
  if (!ok)
  {
    std::fclose(file);
    return nullptr;
  }
  // A file cut short plays what it holds.
  const uint32_t present =
      static_cast<uint32_t>(std::min<unsigned long>(length - format.dataOffset, UINT32_MAX));
  if (format.dataBytes > present)
    format.dataBytes = present - present % format.FrameBytes();
  auto* stream = new SStreamVoice;
  stream->mixer = driver;
  stream->file = file;
  stream->format = format;
  stream->volume = ClampVolume(g_preferences[DIG_DEFAULT_VOLUME]);
  std::lock_guard<std::mutex> held(driver->lock);
  driver->streams.push_back(stream);
  return stream;
}

void AIL_close_stream(HSTREAM stream)
{
  if (stream == nullptr)
    return;
  CSoundMixer& mixer = *stream->mixer;
  std::unique_lock<std::mutex> held(mixer.lock);
  mixer.WaitStreamIdle(held, *stream);
  std::erase(mixer.streams, stream);
  std::fclose(stream->file);
  delete stream;
}

void AIL_start_stream(HSTREAM stream)
{
  if (stream == nullptr)
    return;
  std::lock_guard<std::mutex> held(stream->mixer->lock);
  stream->playing = true;
}

void AIL_pause_stream(HSTREAM stream, int onOff)
{
  if (stream == nullptr)
    return;
  std::lock_guard<std::mutex> held(stream->mixer->lock);
  stream->playing = onOff == 0;
}

void AIL_set_stream_loop_count(HSTREAM stream, int count)
{
  if (stream == nullptr)
    return;
  std::lock_guard<std::mutex> held(stream->mixer->lock);
  stream->loops = std::max(count, 0);
  stream->played = 0;
}

void AIL_set_stream_volume(HSTREAM stream, int volume)
{
  if (stream == nullptr)
    return;
  std::lock_guard<std::mutex> held(stream->mixer->lock);
  stream->volume = ClampVolume(volume);
}

int AIL_stream_volume(HSTREAM stream)
{
  if (stream == nullptr)
    return 0;
  std::lock_guard<std::mutex> held(stream->mixer->lock);
  return stream->volume;
}

void AIL_set_stream_position(HSTREAM stream, int32_t offset)
{
  if (stream == nullptr)
    return;
  std::lock_guard<std::mutex> held(stream->mixer->lock);
  const uint32_t frameBytes = stream->format.FrameBytes();
  const uint32_t at = static_cast<uint32_t>(std::max(offset, 0));
  stream->position = std::min(at - at % frameBytes, stream->format.dataBytes);
}

int32_t AIL_stream_position(HSTREAM stream)
{
  if (stream == nullptr)
    return 0;
  std::lock_guard<std::mutex> held(stream->mixer->lock);
  return static_cast<int32_t>(std::min<uint32_t>(stream->position, INT32_MAX));
}

AILSTREAMCB AIL_register_stream_callback(HSTREAM stream, AILSTREAMCB callback)
{
  if (stream == nullptr)
    return nullptr;
  std::unique_lock<std::mutex> held(stream->mixer->lock);
  stream->mixer->WaitDelivered(held, stream->delivering);
  return std::exchange(stream->callback, callback);
}

void SoundOutputUsePull(bool pull)
{
  g_pull = pull;
}

void SoundOutputPull(HDIGDRIVER driver, int16_t* out, std::size_t frames)
{
  if (driver == nullptr)
  {
    std::memset(out, 0, frames * 2 * sizeof(int16_t));
    return;
  }
  driver->Pull(out, frames);
}

void SoundOutputQueueVideo(HDIGDRIVER driver, const int16_t* frames, std::size_t count)
{
  if (driver == nullptr || frames == nullptr)
    return;
  std::lock_guard<std::mutex> held(driver->lock);
  driver->video.insert(driver->video.end(), frames, frames + count * 2);
}

void SoundOutputClearVideo(HDIGDRIVER driver)
{
  if (driver == nullptr)
    return;
  std::lock_guard<std::mutex> held(driver->lock);
  driver->video.clear();
  driver->videoRead = 0;
}

std::size_t SoundOutputVideoQueued(HDIGDRIVER driver)
{
  if (driver == nullptr)
    return 0;
  std::lock_guard<std::mutex> held(driver->lock);
  return (driver->video.size() - driver->videoRead) / 2;
}
