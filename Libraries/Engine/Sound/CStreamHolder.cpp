#include "Engine/Sound/CStreamHolder.h"

#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CKyUIController.h"
#include "Base/Shell/CMsgHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Sound/CSoundSystemData.h"
#include "Engine/Sound/CSoundSystemStream.h"

CStreamHolder::CStreamHolder()
    : m_streams(CSoundSystemStream::Get()), m_core(CSoundSystemData::Get()), m_shell(CUIManager::Get())
{
  m_fadeMessageId = RegisterNamedMessage("KyCStreamHolderFade");
  if (m_shell)
    m_fadeMessageHandlerId = m_shell->AddMsgHandler(
        m_fadeMessageId, new CMsgHandlerTempl<CStreamHolder>(this, &CStreamHolder::OnFadeMessage));
}

CStreamHolder::~CStreamHolder()
{
  m_streams->SetEndHandler(nullptr);
  if (m_shell)
    m_shell->RemoveMsgHandler(m_fadeMessageId, m_fadeMessageHandlerId);
  CancelFade();
  CloseCurrent();
}

HSTREAM CStreamHolder::OpenAndStart(const char* file, int32_t position, bool playOnce)
{
  const HSTREAM stream = m_streams->Open(file);
  if (stream == nullptr)
    return nullptr;
  if (playOnce && position > 0)
    m_streams->SetPosition(stream, position);
  m_streams->SetLoopCount(stream, playOnce ? 1 : 0);
  m_streams->SetStreamVolume(stream, m_streams->GetVolume());
  m_streams->Start(stream);
  return stream;
}

void CStreamHolder::CloseCurrent()
{
  if (m_current)
    m_streams->Close(m_current);
  m_current = nullptr;
}

void CStreamHolder::CancelFade()
{
  if (m_fadeIdleId != 0 && m_shell)
    m_shell->RemoveIdleHandler(m_fadeIdleId);
  m_fadeIdleId = 0;
  m_fadeEnd = 0;
  m_fadeDuration = 0;
}

bool CStreamHolder::PlayLoop(const char* file)
{
  CancelFade();
  CloseCurrent();
  m_current = OpenAndStart(file, 0, true);
  if (m_current == nullptr)
    return false;
  m_loopFile = file;
  m_savedPosition = 0;
  m_looping = true;
  return true;
}

bool CStreamHolder::FadeTo(const char* file, int milliseconds)
{
  m_pendingFile = file;
  if (milliseconds > 0 && m_looping && m_current && m_shell)
  {
    CancelFade();
    m_fadeEnd = m_shell->GetTime() + static_cast<uint32_t>(milliseconds);
    m_fadeDuration = milliseconds;
    m_fadeIdleId =
        m_shell->AddIdleHandler(new CIdleHandlerTempl<CStreamHolder>(this, &CStreamHolder::OnFadeIdle));
  }
  else if (m_shell)
  {
    m_shell->PostMessage(m_fadeMessageId, 0, 0);
  }
  return true;
}

bool CStreamHolder::OnFadeIdle()
{
  return FadeStep(m_shell->GetTime());
}

bool CStreamHolder::FadeStep(uint32_t now)
{
  if (m_fadeDuration == 0)
    return false;
  // Times wrap: the fade still runs while its end lies ahead of now.
  const int32_t left = static_cast<int32_t>(m_fadeEnd - now);
  if (m_current && m_streams->IsOpen(m_current) && left > 0)
  {
    const int64_t volume = int64_t{m_streams->GetVolume()} * left / m_fadeDuration;
    m_streams->SetStreamVolume(m_current, static_cast<int>(volume));
    return true;
  }
  if (m_shell)
    m_shell->PostMessage(m_fadeMessageId, 0, 0);
  CancelFade();
  return false;
}

void CStreamHolder::OnFadeMessage(WPARAM, LPARAM)
{
  if (m_looping && m_current)
    m_savedPosition = m_streams->GetPosition(m_current);
  m_looping = false;
  CloseCurrent();
  m_current = OpenAndStart(m_pendingFile.c_str(), 0, false);
  m_pendingFile = easy_string();
}

void CStreamHolder::Resume()
{
  CancelFade();
  CloseCurrent();
  if (m_loopFile.IsEmpty())
    return;
  m_current = OpenAndStart(m_loopFile.c_str(), m_savedPosition, true);
  m_looping = true;
}

void CStreamHolder::Stop()
{
  CancelFade();
  CloseCurrent();
}

void CStreamHolder::SetEndHandler(CSSStreamHandler* handler)
{
  m_streams->SetEndHandler(handler);
}
