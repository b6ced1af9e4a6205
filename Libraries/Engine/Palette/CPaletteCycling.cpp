#include "Engine/Palette/CPaletteCycling.h"
#include "Base/Shell/CGlobalServices.h"

#include "Base/Files/CStdFile.h"
#include "Base/Shell/CTimerHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Palette/PaletteCyclingFile.h"

#include <algorithm>
#include <cstring>

namespace
{
int g_interval = 250;

SmartPtr<CPaletteCycling>& Instance()
{
  static SmartPtr<CPaletteCycling> instance;
  return instance;
}
} // namespace

void SetPaletteCyclingInterval(int milliseconds)
{
  g_interval = milliseconds;
}

SmartPtr<CPaletteCycling> CPaletteCycling::Get()
{
  SmartPtr<CPaletteCycling>& instance = Instance();
  if (!instance)
  {
    instance.Reset(new CPaletteCycling());
    CGlobalServices::Started("CPaletteCycling", &CPaletteCycling::Release);
  }
  return instance;
}

void CPaletteCycling::Release()
{
  Instance().Reset();
}

CPaletteCycling::CPaletteCycling() : m_shell(CUIManager::Get())
{
  AddTimer();
  if (SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get())
  {
    uint8_t entries[CPalette::kBytes];
    display->GetPalette(entries, nullptr);
    m_base.SetEntries(entries);
  }
}

CPaletteCycling::~CPaletteCycling()
{
  RemoveTimer();
}

void CPaletteCycling::AddTimer()
{
  if (!m_shell)
    return;
  auto* handler = new CTimerHandlerTempl<CPaletteCycling>(this, &CPaletteCycling::OnTick);
  m_timerId = m_shell->AddTimer(handler, static_cast<uint32_t>(std::max(g_interval, 0)));
  if (m_timerId == 0)
    delete handler; // refused: the shell did not take it
}

void CPaletteCycling::RemoveTimer()
{
  if (m_shell && m_timerId != 0)
    m_shell->RemoveTimer(m_timerId);
  m_timerId = 0;
}

void CPaletteCycling::SetInterval(int milliseconds)
{
  milliseconds = std::max(milliseconds, kMinInterval);
  if (milliseconds == g_interval)
    return;
  g_interval = milliseconds;
  RemoveTimer();
  AddTimer();
}

bool CPaletteCycling::Load(const char* path)
{
  CStdFile file;
  if (!file.Open(path, true, false))
    return false;
  m_tracks.Clear();
  int interval = g_interval;
  ReadPaletteCyclingFile(file, interval, m_tracks);
  SetInterval(interval);
  return true;
}

void CPaletteCycling::SetPalette(const uint8_t* screenEntries)
{
  m_base.SetEntries(screenEntries);
}

void CPaletteCycling::OnTick()
{
  if (m_active < 0 || (m_shell && !m_shell->IsActive()))
    return;
  uint8_t work[CPalette::kBytes];
  std::memcpy(work, m_base.GetEntries(), sizeof work);
  if (!m_tracks.Tick(work))
    return;
  if (SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get())
    display->SetPalette(work);
}
