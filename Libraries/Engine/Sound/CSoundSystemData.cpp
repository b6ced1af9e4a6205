#include "Engine/Sound/CSoundSystemData.h"
#include "Base/Shell/CGlobalServices.h"

#include "Base/Shell/CAppActHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Video/CSmackRegistry.h"
#include "Platform/Video/Smack.h"

namespace
{
SmartPtr<CSoundSystemData> g_core;

SPcmFormat OutputFormat()
{
  SPcmFormat format;
  format.formatTag = 1;
  format.channels = CSoundSystemData::kChannels;
  format.samplesPerSec = CSoundSystemData::kRate;
  format.blockAlign = CSoundSystemData::kChannels * CSoundSystemData::kBits / 8;
  format.avgBytesPerSec = format.samplesPerSec * format.blockAlign;
  format.bitsPerSample = CSoundSystemData::kBits;
  return format;
}
}

SmartPtr<CSoundSystemData> CSoundSystemData::Get()
{
  if (!g_core)
  {
    g_core.Reset(new CSoundSystemData);
    CGlobalServices::Started("CSoundSystemData", &CSoundSystemData::Destroy);
    g_core->Start();
  }
  return g_core;
}

void CSoundSystemData::Destroy()
{
  g_core.Reset();
}

CSoundSystemData::CSoundSystemData() = default;

void CSoundSystemData::Start()
{
  m_shell = CUIManager::Get();
  m_registry = CSmackRegistry::Get();
  if (m_shell)
    m_activationId = m_shell->AddAppActHandler(
        new CAppActHandlerTempl<CSoundSystemData>(this, &CSoundSystemData::OnAppActivate));
  if (AIL_startup() == 0)
    return;
  OpenOutput();
}

bool CSoundSystemData::OpenOutput()
{
  AIL_set_preference(DIG_DEFAULT_VOLUME, 127);
  AIL_set_preference(DIG_USE_WAVEOUT, 0);
  const SPcmFormat format = OutputFormat();
  if (AIL_waveOutOpen(&m_driver, nullptr, 0, &format) != 0)
    m_driver = nullptr;
  if (m_driver && AIL_digital_emulated(m_driver) != 0)
  {
    AIL_waveOutClose(m_driver);
    m_driver = nullptr;
  }
  if (m_driver == nullptr)
  {
    AIL_set_preference(DIG_USE_WAVEOUT, 1);
    if (AIL_waveOutOpen(&m_driver, nullptr, 0, &format) != 0)
      m_driver = nullptr;
  }
  if (m_driver == nullptr)
    return false;
  m_savedMasterVolume = AIL_digital_master_volume(m_driver);
  m_handleHeld = true;
  if (AIL_get_preference(DIG_USE_WAVEOUT) == 0)
    AIL_set_DirectSound_HWND(m_driver, m_shell ? m_shell->GetWindow() : nullptr);
  return true;
}

CSoundSystemData::~CSoundSystemData()
{
  if (m_shell)
    m_shell->RemoveAppActHandler(m_activationId);
  OnAppActivate(false);
  if (m_driver)
    AIL_waveOutClose(m_driver);
  m_driver = nullptr;
  AIL_shutdown();
  m_registry.Reset();
  m_shell.Reset();
}

void CSoundSystemData::SetMasterVolume(int volume)
{
  if (m_driver)
    AIL_set_digital_master_volume(m_driver, volume);
}

int CSoundSystemData::GetMasterVolume() const
{
  return m_driver ? AIL_digital_master_volume(m_driver) : 0;
}

void CSoundSystemData::OnAppActivate(bool active)
{
  if (active)
  {
    if (!m_handleHeld && AIL_digital_handle_reacquire(m_driver) != 0)
      m_handleHeld = true;
    m_registry->EnableSound(true);
  }
  else
  {
    m_registry->EnableSound(false);
    if (m_handleHeld)
    {
      AIL_digital_handle_release(m_driver);
      m_handleHeld = false;
    }
  }
}

void SetSmackerSoundDriver(const SmartPtr<CSoundSystemData>& core)
{
  SmackSoundUseMSS(core ? core->GetDriver() : nullptr);
}
