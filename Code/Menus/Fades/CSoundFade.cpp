#include "Menus/Fades/CSoundFade.h"

#include "Base/Shell/CTimerHandler.h"
#include "Base/Shell/CUIManager.h"

struct CSoundFade::Timer : CTimerHandler
{
  explicit Timer(CSoundFade* fade) : owner(fade) {}
  void OnTimer() override { owner->OnTick(); }
  CSoundFade* owner;
};

CSoundFade::CSoundFade(int steps, unsigned periodMs, GetVolume get, SetVolume set, EndHandler onEnd)
    : m_get(std::move(get)), m_set(std::move(set)), m_onEnd(std::move(onEnd))
{
  m_startVolume = m_get();
  m_decrement = steps > 0 ? static_cast<double>(m_startVolume / steps) : static_cast<double>(m_startVolume);
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (shell)
  {
    m_timer = new Timer(this); // the shell's registry owns the handler
    m_timerId = shell->AddTimer(m_timer, periodMs);
    if (m_timerId == 0)
      delete m_timer; // refused: the shell did not take it
  }
}

CSoundFade::~CSoundFade()
{
  RemoveTimer();
  if (!m_done)
    End();
}

void CSoundFade::RemoveTimer()
{
  if (m_timerId == 0)
    return;
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (shell)
    shell->RemoveTimer(m_timerId);
  m_timerId = 0;
}

void CSoundFade::End()
{
  m_done = true;
  // Handed out before it runs, so that it runs at most once even when it
  // deletes the fade.
  EndHandler handler = std::move(m_onEnd);
  m_onEnd = nullptr;
  if (handler)
    handler(m_startVolume);
}

void CSoundFade::OnTick()
{
  if (m_done)
    return;
  ++m_counter;
  if (m_get() <= 0)
  {
    RemoveTimer();
    End();
    return;
  }
  double volume = m_startVolume - m_counter * m_decrement;
  m_set(volume < 0 ? 0 : static_cast<int>(volume));
}
