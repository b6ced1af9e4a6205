#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Platform/Sound/Ail.h"

class CUIManager;
class CSmackRegistry;

// The one digital sound output of the program: started on the first Get,
// closed when the last holder lets go at exit. Without an output every
// operation answers as a silent one (no driver, volume 0).
class CSoundSystemData
{
public:
  static constexpr int kRate = 22050;
  static constexpr int kBits = 16;
  static constexpr int kChannels = 2;

  static SmartPtr<CSoundSystemData> Get();
  // Drops the process's pointer (program exit); the output closes when the
  // last copy goes.
  static void Destroy();

  ~CSoundSystemData();
  CSoundSystemData(const CSoundSystemData&) = delete;
  CSoundSystemData& operator=(const CSoundSystemData&) = delete;

  HDIGDRIVER GetDriver() const { return m_driver; }
  int GetSavedMasterVolume() const { return m_savedMasterVolume; }
  void SetMasterVolume(int volume);
  int GetMasterVolume() const;
  // Background: video sound off, then the device given up; foreground: the
  // device taken back, then video sound on.
  void OnAppActivate(bool active);

private:
  CSoundSystemData();
  void Start();
  bool OpenOutput();

  HDIGDRIVER m_driver = nullptr;
  bool m_handleHeld = false;
  int m_savedMasterVolume = 0;
  int m_activationId = 0;
  SmartPtr<CUIManager> m_shell;
  SmartPtr<CSmackRegistry> m_registry;
};

// Routes video sound through the core's output (once, at start-up).
void SetSmackerSoundDriver(const SmartPtr<CSoundSystemData>& core);
