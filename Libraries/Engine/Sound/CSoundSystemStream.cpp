#include "Engine/Sound/CSoundSystemStream.h"
#include "Base/Shell/CGlobalServices.h"

#include "Base/Shell/CKyUIController.h"
#include "Base/Shell/CMsgHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Sound/CSoundSystemData.h"
#include "Platform/Os/CScopedLock.h"

#include <algorithm>

namespace
{
SmartPtr<CSoundSystemStream> g_streams;
// Guards g_streams: the mixing thread's end callback reads it while the main
// thread makes and drops the player.
CCriticalSection g_streamsLock;
}

SmartPtr<CSoundSystemStream> CSoundSystemStream::Get()
{
  if (!g_streams)
  {
    SmartPtr<CSoundSystemStream> player(new CSoundSystemStream);
    CScopedLock lock(&g_streamsLock);
    g_streams.Swap(player);
    lock.Unlock();
    CGlobalServices::Started("CSoundSystemStream", &CSoundSystemStream::Destroy);
  }
  CScopedLock lock(&g_streamsLock);
  return g_streams;
}

void CSoundSystemStream::Destroy()
{
  // The player goes after the lock is left: closing its streams waits for
  // their running callbacks.
  SmartPtr<CSoundSystemStream> player;
  CScopedLock lock(&g_streamsLock);
  g_streams.Swap(player);
  lock.Unlock();
}

CSoundSystemStream::CSoundSystemStream() : m_core(CSoundSystemData::Get()), m_shell(CUIManager::Get())
{
  m_messageId = RegisterNamedMessage("KY_CB_STREAM");
  if (m_shell)
    m_messageHandlerId = m_shell->AddMsgHandler(
        m_messageId, new CMsgHandlerTempl<CSoundSystemStream>(this, &CSoundSystemStream::OnStreamMessage));
  m_volume = m_core->GetSavedMasterVolume();
}

CSoundSystemStream::~CSoundSystemStream()
{
  if (m_shell)
    m_shell->RemoveMsgHandler(m_messageId, m_messageHandlerId);
  while (!m_streams.empty())
    Close(m_streams.front().stream);
}

void CSoundSystemStream::SetVolume(int volume)
{
  const int old = m_volume;
  m_volume = volume;
  for (SEntry& entry : m_streams)
  {
    if (entry.volume == old || entry.volume > volume)
    {
      entry.volume = volume;
      AIL_set_stream_volume(entry.stream, volume);
    }
  }
}

HSTREAM CSoundSystemStream::Open(const char* fileName)
{
  if (m_core->GetDriver() == nullptr)
    return nullptr;
  const HSTREAM stream = AIL_open_stream(m_core->GetDriver(), fileName, 0);
  if (stream == nullptr)
    return nullptr;
  AIL_set_stream_volume(stream, m_volume);
  m_streams.push_back(SEntry{stream, m_volume});
  return stream;
}

void CSoundSystemStream::Close(HSTREAM stream)
{
  Pause(stream);
  std::erase_if(m_streams, [&](const SEntry& entry) { return entry.stream == stream; });
  AIL_close_stream(stream);
}

void CSoundSystemStream::Start(HSTREAM stream)
{
  if (!m_enabled)
    return;
  AIL_start_stream(stream);
  AIL_register_stream_callback(stream, &CSoundSystemStream::StreamEnded);
}

void CSoundSystemStream::Pause(HSTREAM stream)
{
  if (m_enabled)
    AIL_pause_stream(stream, 1);
}

void CSoundSystemStream::SetLoopCount(HSTREAM stream, int count)
{
  if (m_enabled && stream)
    AIL_set_stream_loop_count(stream, count);
}

void CSoundSystemStream::SetStreamVolume(HSTREAM stream, int volume)
{
  for (SEntry& entry : m_streams)
  {
    if (entry.stream == stream)
    {
      entry.volume = volume;
      break;
    }
  }
  AIL_set_stream_volume(stream, volume);
}

void CSoundSystemStream::SetPosition(HSTREAM stream, int32_t position)
{
  AIL_set_stream_position(stream, position);
}

int32_t CSoundSystemStream::GetPosition(HSTREAM stream) const
{
  return AIL_stream_position(stream);
}

bool CSoundSystemStream::IsOpen(HSTREAM stream) const
{
  return std::any_of(m_streams.begin(), m_streams.end(),
                     [&](const SEntry& entry) { return entry.stream == stream; });
}

void CSoundSystemStream::SetEndHandler(CSSStreamHandler* handler)
{
  m_endHandler.reset(handler);
}

void CSoundSystemStream::StreamEnded(HSTREAM stream)
{
  // Only a post, under the lock that keeps the player from going meanwhile;
  // the last reference is never dropped on this thread.
  CScopedLock lock(&g_streamsLock);
  const CSoundSystemStream* player = g_streams.Get();
  if (player && player->m_shell)
    player->m_shell->PostMessage(player->m_messageId, 0, reinterpret_cast<LPARAM>(stream));
}

void CSoundSystemStream::OnStreamMessage(WPARAM, LPARAM lParam)
{
  if (m_endHandler)
    m_endHandler->OnStreamEnd(reinterpret_cast<HSTREAM>(lParam));
}
