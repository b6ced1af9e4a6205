#include "Engine/Sound/CSoundSystemSample.h"
#include "Base/Shell/CGlobalServices.h"

#include "Base/Shell/CKyUIController.h"
#include "Base/Shell/CMsgHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Sound/CSoundSystemData.h"
#include "Platform/Os/CScopedLock.h"

namespace
{
SmartPtr<CSoundSystemSample> g_samples;
// Guards g_samples: the mixing thread's end callbacks read it while the main
// thread makes and drops the player.
CCriticalSection g_samplesLock;
}

bool CSoundSystemSample::Create()
{
  if (g_samples)
    return false;
  SmartPtr<CSoundSystemSample> player(new CSoundSystemSample);
  CScopedLock lock(&g_samplesLock);
  g_samples.Swap(player);
  lock.Unlock();
  CGlobalServices::Started("CSoundSystemSample", &CSoundSystemSample::Destroy);
  return true;
}

SmartPtr<CSoundSystemSample> CSoundSystemSample::Get()
{
  CScopedLock lock(&g_samplesLock);
  return g_samples;
}

void CSoundSystemSample::Destroy()
{
  // The player goes after the lock is left: its destructor stops its voices,
  // which waits for their running callbacks.
  SmartPtr<CSoundSystemSample> player;
  CScopedLock lock(&g_samplesLock);
  g_samples.Swap(player);
  lock.Unlock();
}

CSoundSystemSample::CSoundSystemSample() : m_core(CSoundSystemData::Get()), m_shell(CUIManager::Get())
{
  m_messageId = RegisterNamedMessage("KY_CB_SAMPLE");
  if (m_shell)
    m_messageHandlerId = m_shell->AddMsgHandler(
        m_messageId, new CMsgHandlerTempl<CSoundSystemSample>(this, &CSoundSystemSample::OnSampleMessage));
  m_pending.reserve(64);
  m_volume = m_core->GetSavedMasterVolume();
  const HDIGDRIVER driver = m_core->GetDriver();
  m_slotCount = driver ? kSlots : 0;
  for (int i = 0; i < m_slotCount; ++i)
    m_slots[i].handle = AIL_allocate_sample_handle(driver);
}

CSoundSystemSample::~CSoundSystemSample()
{
  if (m_shell)
    m_shell->RemoveMsgHandler(m_messageId, m_messageHandlerId);
  StopAll();
  for (SSlot& slot : m_slots)
  {
    if (slot.handle)
    {
      AIL_register_EOS_callback(slot.handle, nullptr);
      AIL_release_sample_handle(slot.handle);
    }
  }
  for (SNotice& notice : m_pending)
    delete notice.handler;
}

void CSoundSystemSample::Enable(bool on)
{
  if (on != m_enabled && m_core->GetDriver())
    AIL_set_digital_master_volume(m_core->GetDriver(), on ? m_core->GetSavedMasterVolume() : 0);
  m_enabled = on;
}

void CSoundSystemSample::SetVolume(int volume)
{
  m_volume = volume;
  for (SSlot& slot : m_slots)
  {
    if (slot.handle && AIL_sample_status(slot.handle) != SMP_DONE)
      AIL_set_sample_volume(slot.handle, volume);
  }
}

int CSoundSystemSample::Play(const void* wave, int32_t bytes, int loops, CSSEndOfSampleHandler* handler)
{
  if (loops == 0 && handler)
    return 0;
  CScopedLock lock(&m_lock);
  if (m_enabled && wave)
  {
    for (int i = 0; i < m_slotCount; ++i)
    {
      SSlot& slot = m_slots[i];
      if (AIL_sample_status(slot.handle) != SMP_DONE)
        continue;
      slot.wave = wave;
      slot.handler = handler;
      slot.playId = m_nextPlayId++;
      const int playId = slot.playId;
      lock.Unlock();
      AIL_init_sample(slot.handle);
      AIL_set_sample_volume(slot.handle, m_volume);
      AIL_register_EOS_callback(slot.handle, &CSoundSystemSample::EndOfSample);
      AIL_set_sample_file(slot.handle, wave, bytes);
      AIL_set_sample_loop_count(slot.handle, loops);
      AIL_start_sample(slot.handle);
      return playId;
    }
  }
  QueueNotice(0, handler);
  return 0;
}

void CSoundSystemSample::QueueNotice(int playId, CSSEndOfSampleHandler* handler)
{
  if (handler == nullptr)
    return;
  m_pending.push_back(SNotice{playId, handler});
  if (m_shell)
    m_shell->PostMessage(m_messageId, 0, 0);
}

void CSoundSystemSample::EndOfSample(HSAMPLE sample)
{
  // The global lock is held throughout, so the player cannot go meanwhile;
  // the last reference is never dropped on this thread.
  CScopedLock global(&g_samplesLock);
  CSoundSystemSample* player = g_samples.Get();
  if (!player)
    return;
  CScopedLock lock(&player->m_lock);
  for (SSlot& slot : player->m_slots)
  {
    if (slot.handle != sample)
      continue;
    player->QueueNotice(slot.playId, slot.handler);
    slot.wave = nullptr;
    slot.handler = nullptr;
    slot.playId = 0;
    return;
  }
}

void CSoundSystemSample::OnSampleMessage(WPARAM, LPARAM)
{
  CScopedLock lock(&m_lock);
  if (m_pending.empty())
    return;
  const SNotice notice = m_pending.front();
  m_pending.erase(m_pending.begin());
  lock.Unlock();
  notice.handler->OnEndOfSample(notice.playId);
  delete notice.handler;
}

bool CSoundSystemSample::Stop(int playId)
{
  if (playId == 0)
    return false;
  CScopedLock lock(&m_lock);
  SSlot* found = nullptr;
  for (SSlot& slot : m_slots)
  {
    if (slot.playId == playId)
      found = &slot;
  }
  lock.Unlock();
  if (found)
  {
    AIL_end_sample(found->handle);
    lock.Lock();
    if (found->playId == playId)
    {
      delete found->handler;
      found->handler = nullptr;
      found->wave = nullptr;
      found->playId = 0;
    }
    lock.Unlock();
  }
  lock.Lock();
  for (auto it = m_pending.begin(); it != m_pending.end(); ++it)
  {
    if (it->playId == playId)
    {
      delete it->handler;
      m_pending.erase(it);
      break;
    }
  }
  return true;
}

void CSoundSystemSample::StopAll()
{
  for (SSlot& slot : m_slots)
  {
    if (slot.playId != 0)
      Stop(slot.playId);
  }
}
